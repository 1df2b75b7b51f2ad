// Scratch asset folders for the stage tests.
#include "stage_test_support.h"

#include <fstream>
#include <sstream>

// Both methods resolve the path under the scratch root and open the file in binary mode, so bytes
// pass unchanged; writing first creates parent folders and replaces any earlier content.
void ScratchAssets::writeRaw(const std::string& relative, const std::string& bytes) const {
  const std::filesystem::path file = _root / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << bytes;
}

std::string ScratchAssets::readRaw(const std::string& relative) const {
  std::ifstream in(_root / relative, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

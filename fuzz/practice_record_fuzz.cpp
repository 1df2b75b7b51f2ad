// Fuzz target: the spare practice's counters file reader. Whatever the bytes, reading
// must not crash, every leave it keeps must be a leave with counts in range, and counters
// that read must write back to a file that reads the same, with nothing left out.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "profile/practice_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> problems;
  const auto record = PracticeRecord::parse(std::string_view(reinterpret_cast<const char*>(data), size), problems);
  if (!record) return 0;
  for (const auto& [leave, tally] : record->leaves()) {
    if (!PracticeRecord::isLeave(leave)) std::abort();
    if (tally.made < 0 || tally.made > PracticeRecord::MAX_COUNT) std::abort();
    if (tally.missed < 0 || tally.missed > PracticeRecord::MAX_COUNT) std::abort();
  }
  std::vector<std::string> again;
  const auto reread = PracticeRecord::parse(record->serialize(), again);
  if (!reread || *reread != *record || !again.empty()) std::abort();
  return 0;
}

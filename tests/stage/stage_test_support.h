// Shared set-up of the stage tests: a scratch asset folder and a headless engine.
#pragma once

#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/resources/resources.h"
#include "stage/map_file.h"

class ScratchAssets {
 public:
  explicit ScratchAssets(const std::string& name)
      // The process id keeps tests that CTest runs side by side out of each other's way.
      : _root(std::filesystem::temp_directory_path() / ("bowling_stage_" + name + "_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(_root);
    std::filesystem::create_directories(_root);
    Resources::setAssetRoot(_root.string());
  }
  ~ScratchAssets() {
    Resources::setAssetRoot("");
    std::filesystem::remove_all(_root);
  }
  ScratchAssets(const ScratchAssets&) = delete;
  ScratchAssets& operator=(const ScratchAssets&) = delete;

  std::string root() const { return _root.string(); }
  /// Writes raw bytes to <root>/<relative>.
  void writeRaw(const std::string& relative, const std::string& bytes) const;
  /// Writes a map file holding `text`.
  void writeMap(const std::string& relative, const std::string& text) const {
    writeRaw(relative, MapFile::encode(text));
  }
  std::string readRaw(const std::string& relative) const;
  bool exists(const std::string& relative) const { return std::filesystem::exists(_root / relative); }

 private:
  std::filesystem::path _root;
};

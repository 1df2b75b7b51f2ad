// Shipped data, loaded by the game's resource paths: "Map/12" is assets/Map/12.bytes,
// "GameData/BallPower" a text file. A path with nothing behind it is "no resource".
//
// The asset folder is $BOWLING_ASSETS when set, else the folder the build was made from.
#pragma once

#include <optional>
#include <string>

class Resources {
 public:
  /// The asset folder in use.
  static std::string assetRoot();
  /// Points the game at another asset folder (tests, tools).
  static void setAssetRoot(const std::string& root);

  /// The text of a text resource (tried with no extension, then .txt, .csv, .xml).
  static std::optional<std::string> loadText(const std::string& path);
  /// The bytes of a binary resource (tried with .bytes, then as given).
  static std::optional<std::string> loadBytes(const std::string& path);
  /// Full file name of a resource as stored, or "" when absent.
  static std::string locate(const std::string& path, const char* const* extensions);
};

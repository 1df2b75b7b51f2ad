// The game's text table: rows keyed by a numeric text id, one column per language, read
// once from the shipped resource "Localization/Localization" (XML Spreadsheet 2003).
// GetValue(id) gives the text of an id in the current game language, which the shared
// game state chooses from the device language.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "localization/xml_reader.h"

/// Text ids of the item descriptions.
namespace StringIds {
constexpr int ITEM_DESC_BALLSIZE = 1001;
constexpr int ITEM_DESC_GUTTER = 1002;
constexpr int ITEM_DESC_BONUSPIN = 1003;
constexpr int ITEM_DESC_TWIN_BALL = 1004;
constexpr int ITEM_DESC_GHOST_BALL = 1005;
}  // namespace StringIds

class XmlLocalization : public XmlReader {
 public:
  /// The table's language columns are named exactly like these members.
  enum class Language { ko = 0, en, ja, zhs, zht, de, it, es, fr, id, pt, vi, tr, th, ru, hi };
  static constexpr int LANGUAGE_COUNT = 16;
  /// "ko", "en", ... ; "" for a value outside the enumeration.
  static const char* languageName(Language language);
  /// The shipped table's resource path.
  static constexpr const char* RESOURCE = "Localization/Localization";

  /// The localization object of the run; null before one came alive.
  static XmlLocalization* Instance();
  /// The object of the run, created from the shipped table when there is none yet (an
  /// absent or unreadable table gives an object whose lookups are all "").
  static XmlLocalization& ensureLoaded();
  /// Makes an object from a table text. The first one becomes the instance; a later one
  /// while an instance lives is discarded and the instance is returned.
  static XmlLocalization& create(const std::string& tableText);
  /// Ends the instance (application quit; tests).
  static void destroy();

  /// The text of `nID` in the current language; "" when there is no object, no such row
  /// or no cell for the language. An empty cell reads "0".
  static std::string GetValue(int nID);
  /// Sets the current language (creating the object from the shipped table if needed).
  static void setGameLanguage(Language language);

  Language m_GameLanguage = Language::en;

  /// The text of an id in a given column ("" when absent).
  std::string valueOf(int nID, const std::string& column) const;
  bool hasId(int nID) const { return _dicTable.count(nID) != 0; }
  const std::map<int, std::map<std::string, std::string>>& table() const { return _dicTable; }
  /// False when the table had no "ID" column (every lookup is then "").
  bool isUsable() const { return _isUsable; }

  /// Parses a table text into a new, unregistered object (tools, tests, fuzzing).
  static std::unique_ptr<XmlLocalization> parse(const std::string& tableText);

 protected:
  void ParseRow(const std::vector<std::optional<std::string>>& values) override;

 private:
  void readText(const std::string& tableText);

  std::map<int, std::map<std::string, std::string>> _dicTable;
  int _idColumn = -1;
  bool _isUsable = false;
};

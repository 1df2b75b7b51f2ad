/*
 * Holds the shared text table, a map from id to column to text that the XmlReader base class fills
 * row by row. readText empties the table and runs LoadXml, which calls back into ParseRow for each
 * data row; after that the table is only read. ensureLoaded and setGameLanguage create the shared
 * object when there is none, while GetValue just answers "" without one. parse builds the same
 * kind of object without registering it.
 */
#include "localization/xml_localization.h"

#include <limits>

#include "platform/core/log.h"
#include "platform/resources/resources.h"

namespace {

std::unique_ptr<XmlLocalization> gInstance;

// The order must follow the Language enumeration, because languageName indexes this array with the
// enumerator's value: zhs is 3 and gives "zhs".
const char* const kLanguageNames[XmlLocalization::LANGUAGE_COUNT] = {
    "ko", "en", "ja", "zhs", "zht", "de", "it", "es", "fr", "id", "pt", "vi", "tr", "th", "ru", "hi"};

/// A decimal id as int.Parse reads it (white space around, optional sign).
bool parseId(const std::string& text, int& id) {
  std::size_t i = 0;
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (i < text.size() && space(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long value = 0;
  std::size_t digits = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    value = value * 10 + (text[i++] - '0');
    // Stopping after ten digits keeps value far from overflowing a long long; the range test below
    // then turns away ten-digit ids such as 2147483648.
    if (++digits > 10) return false;
  }
  while (i < text.size() && space(text[i])) ++i;
  if (digits == 0 || i != text.size()) return false;
  if (negative) value = -value;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
  id = static_cast<int>(value);
  return true;
}

}  // namespace

const char* XmlLocalization::languageName(Language language) {
  const int index = static_cast<int>(language);
  return index >= 0 && index < LANGUAGE_COUNT ? kLanguageNames[index] : "";
}

XmlLocalization* XmlLocalization::Instance() { return gInstance.get(); }

std::unique_ptr<XmlLocalization> XmlLocalization::parse(const std::string& tableText) {
  auto localization = std::make_unique<XmlLocalization>();
  localization->readText(tableText);
  return localization;
}

void XmlLocalization::readText(const std::string& tableText) {
  _dicTable.clear();
  _idColumn = -1;
  _isUsable = false;
  if (!LoadXml(tableText)) {
    Log::warning("the text table could not be read");
    return;
  }
  for (const std::string& column : columns()) _isUsable |= column == "ID";
  if (!_isUsable) Log::warning("the text table has no \"ID\" column");
}

XmlLocalization& XmlLocalization::create(const std::string& tableText) {
  if (!gInstance) gInstance = parse(tableText);
  return *gInstance;
}

XmlLocalization& XmlLocalization::ensureLoaded() {
  if (gInstance) return *gInstance;
  const auto text = Resources::loadText(RESOURCE);
  if (!text) Log::warning(std::string("the text table '") + RESOURCE + "' is missing");
  return create(text.value_or(std::string()));
}

void XmlLocalization::destroy() { gInstance.reset(); }

std::string XmlLocalization::GetValue(int nID) {
  if (!gInstance) return "";
  return gInstance->valueOf(nID, languageName(gInstance->m_GameLanguage));
}

void XmlLocalization::setGameLanguage(Language language) { ensureLoaded().m_GameLanguage = language; }

std::string XmlLocalization::valueOf(int nID, const std::string& column) const {
  auto row = _dicTable.find(nID);
  if (row == _dicTable.end()) return "";
  auto cell = row->second.find(column);
  return cell == row->second.end() ? std::string() : cell->second;
}

void XmlLocalization::ParseRow(const std::vector<std::optional<std::string>>& values) {
  // The header is complete before the first data row arrives, so the search can be done here.
  // Without an "ID" column the index stays -1 and each row is dropped.
  if (_idColumn < 0) {
    // First data row: find the id column once.
    for (std::size_t k = 0; k < columns().size(); ++k) {
      if (columns()[k] == "ID") {
        _idColumn = static_cast<int>(k);
        break;
      }
    }
    if (_idColumn < 0) return;
  }
  const auto& idText = values[static_cast<std::size_t>(_idColumn)];
  int id = 0;
  // An empty id cell arrives from the reader as "0" and is taken as id 0; only a row that ends
  // before the id column has no value here.
  if (!idText || !parseId(*idText, id)) {
    Log::warning("a text table row has an id that is not a number: '" + idText.value_or("") + "'");
    return;
  }
  if (_dicTable.count(id) != 0) return;  // the first row of an id wins
  std::map<std::string, std::string>& row = _dicTable[id];
  for (std::size_t k = 0; k < values.size(); ++k) {
    // A column without a value gets no entry, so valueOf gives "" for it. If two columns share a
    // name, the later value stays.
    if (values[k]) row[columns()[k]] = *values[k];
  }
}

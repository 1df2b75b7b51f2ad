// Splitting and joining the designers' tables.
#include "stage/authoring_table.h"

#include "stage/map_file.h"

namespace {

std::vector<std::string> splitComma(std::string_view line) {
  std::vector<std::string> fields;
  // The split gives views into the text; copying them into strings lets the table outlive it.
  for (std::string_view field : MapFile::splitFields(line, ',')) fields.emplace_back(field);
  return fields;
}

}  // namespace

AuthoringTable AuthoringTable::parse(std::string_view text) {
  AuthoringTable table;
  std::size_t start = 0;
  int number = 0;
  // "<=" gives a text ending in a line feed one last empty line: "a\nb\n" makes three entries in
  // lines, the third without fields.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    table.lines.push_back(splitComma(line));
    // Empty lines are numbered too, so a row's line is also its index in lines.
    if (number > 0 && !line.empty()) table.rows.push_back({number, table.lines.back()});
    ++number;
    if (end == text.size()) break;
    start = end + 1;
  }
  return table;
}

// Nothing is quoted, so a field must not contain a comma or a line feed.
std::string AuthoringTable::format(const std::vector<std::vector<std::string>>& lines) {
  std::string text;
  for (const auto& fields : lines) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) text.push_back(',');
      text += fields[i];
    }
    text.push_back('\n');
  }
  return text;
}

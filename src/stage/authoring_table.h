// The level designers' text tables ("Stage", "Obstacle", "position", and the bonus
// tables): lines separated by a line feed, fields by a comma, line 0 a header, empty
// lines skipped. A carriage return before the line feed is dropped (tables saved on
// Windows read the same).
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct AuthoringTable {
  struct Row {
    int line = 0;  ///< 0-based line number in the text, for messages
    std::vector<std::string> fields;
  };

  /// Every line after the header that is not empty.
  std::vector<Row> rows;
  /// Every line as split, the header and empty lines included (the "position" table is
  /// addressed by line number).
  std::vector<std::vector<std::string>> lines;

  static AuthoringTable parse(std::string_view text);
  /// Joins rows back into table text (header first), fields by commas, lines by "\n".
  static std::string format(const std::vector<std::vector<std::string>>& lines);
};

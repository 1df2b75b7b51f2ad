// A reader of tables in the XML Spreadsheet 2003 layout (what a spreadsheet program
// saves as "XML Spreadsheet"). Namespaces are resolved properly: the rows are the
// spreadsheet-namespace elements Worksheet/Table/Row in document order, whatever
// prefix (or default namespace) the file uses for them.
//
// Row 0 is the header (each cell's data text, trimmed, names a column), row 1 is
// skipped (free for notes), and every later row is a data row. In a data row a cell
// with "ss:Index" (1-based) jumps to that column, the skipped columns getting "0"; a
// cell without data, or with empty data, gives "0"; columns after the last cell get no
// value at all.
#pragma once

#include <optional>
#include <string>
#include <vector>

class XmlReader {
 public:
  static constexpr const char* NS_SPREADSHEET = "urn:schemas-microsoft-com:office:spreadsheet";
  static constexpr const char* NS_OFFICE = "urn:schemas-microsoft-com:office:office";
  static constexpr const char* NS_EXCEL = "urn:schemas-microsoft-com:office:excel";
  static constexpr const char* NS_HTML = "http://www.w3.org/TR/REC-html40";

  virtual ~XmlReader() = default;

  /// The most namespace declarations ("xmlns", "xmlns:p") a table may hold in all: a
  /// spreadsheet program writes about five; a table with more is refused, so a crafted
  /// one cannot make the reader's scopes grow without bound.
  static constexpr int MAX_NAMESPACE_DECLARATIONS = 256;

  /// Parses a whole table, handing each data row to ParseRow. False when the text is
  /// not XML, has no header row or declares more than MAX_NAMESPACE_DECLARATIONS
  /// namespaces.
  bool LoadXml(const std::string& text);

  /// The column names of the header row.
  const std::vector<std::string>& columns() const { return _columns; }

 protected:
  /// One data row: a value per column, nothing for a column the row has no cell for.
  virtual void ParseRow(const std::vector<std::optional<std::string>>& values) = 0;

 private:
  std::vector<std::string> _columns;
};

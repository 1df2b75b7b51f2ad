// The spreadsheet table reader's bounds: what a crafted table may cost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localization/xml_reader.h"

namespace {

class RowCounter : public XmlReader {
 public:
  std::vector<std::string> firstValues;

 protected:
  void ParseRow(const std::vector<std::optional<std::string>>& values) override {
    firstValues.push_back(values.empty() ? "" : values[0].value_or("-"));
  }
};

/// A table whose root declares `declarations` namespaces, with `rows` data rows.
std::string tableWith(int declarations, int rows) {
  std::string text = "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\"";
  for (int k = 1; k < declarations; ++k) text += " xmlns:p" + std::to_string(k) + "=\"urn:n" + std::to_string(k) + "\"";
  text += "><Worksheet><Table><Row><Cell><Data>ID</Data></Cell></Row><Row/>";
  for (int r = 0; r < rows; ++r) text += "<Row><Cell><Data>" + std::to_string(r) + "</Data></Cell></Row>";
  return text + "</Table></Worksheet></Workbook>";
}

}  // namespace

// Every row and cell used to take its own copy of the declarations: 2,000 of them on
// the root and 20,000 rows took gigabytes. The rows now share the root's scope.
TEST(XmlReader, ManyRowsShareTheDeclarationsOfTheirAncestors) {
  RowCounter table;
  ASSERT_TRUE(table.LoadXml(tableWith(XmlReader::MAX_NAMESPACE_DECLARATIONS, 20000)));
  ASSERT_EQ(table.firstValues.size(), 20000u);
  EXPECT_EQ(table.firstValues.back(), "19999");
}

TEST(XmlReader, ATableDeclaringMoreThanItsAllowanceIsRefused) {
  RowCounter table;
  EXPECT_FALSE(table.LoadXml(tableWith(XmlReader::MAX_NAMESPACE_DECLARATIONS + 1, 3)));
  EXPECT_TRUE(table.columns().empty());
  EXPECT_TRUE(table.firstValues.empty());
  // Spread over the rows instead of the root, the count is the same.
  std::string spread = "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\"><Worksheet><Table>"
                       "<Row><Cell><Data>ID</Data></Cell></Row><Row/>";
  for (int r = 0; r < XmlReader::MAX_NAMESPACE_DECLARATIONS; ++r) {
    spread += "<Row xmlns:q=\"urn:q\"><Cell><Data>" + std::to_string(r) + "</Data></Cell></Row>";
  }
  spread += "</Table></Worksheet></Workbook>";
  EXPECT_FALSE(table.LoadXml(spread));
}

/*
 * Turns spreadsheet XML into rows of optional strings and hands them to the derived class. LoadXml
 * parses the text with pugixml, rowsOf collects the Row elements together with the namespace scope
 * of each, and cellsOf reads the cells of one row using that scope. The first row fills the column
 * list, which fixes the width of each later row passed to ParseRow. One count of namespace
 * declarations runs through the whole walk and is checked before a single row is handed over.
 */
#include "localization/xml_reader.h"

#include <map>
#include <memory>
#include <pugixml.hpp>

namespace {

struct Name {
  std::string uri;
  std::string local;
};

using Scope = std::map<std::string, std::string>;  // prefix ("" = default) -> namespace
// Elements share their parent's scope until one declares a namespace, so a table's
// memory grows with its declarations, not with declarations times elements.
using SharedScope = std::shared_ptr<const Scope>;

std::string uriOf(const Scope& scope, const std::string& prefix) {
  auto it = scope.find(prefix);
  if (it != scope.end()) return it->second;
  // A table written without declarations still means the spreadsheet by "ss:".
  if (prefix == "ss") return XmlReader::NS_SPREADSHEET;
  return "";
}

bool isDeclaration(const std::string& name) { return name == "xmlns" || name.rfind("xmlns:", 0) == 0; }

/// The scope inside `element`; `declarationsLeft` counts down the table's allowance
/// and goes below 0 when the table declares more than it may.
SharedScope scopeOf(const pugi::xml_node& element, const SharedScope& parent, int& declarationsLeft) {
  std::shared_ptr<Scope> own;
  for (const pugi::xml_attribute& attribute : element.attributes()) {
    const std::string name = attribute.name();
    if (!isDeclaration(name)) continue;
    // Past the allowance the parent's scope is returned unchanged; the count stays negative, which
    // LoadXml takes as the sign to refuse the table.
    if (--declarationsLeft < 0) return parent;
    // The copy starts with all the parent's prefixes, so an inner declaration hides an outer one
    // of the same prefix for this subtree only.
    if (!own) own = std::make_shared<Scope>(*parent);
    (*own)[name == "xmlns" ? std::string() : name.substr(6)] = attribute.value();
  }
  return own ? SharedScope(std::move(own)) : parent;
}

// Splits at the first colon, so "ss:Cell" becomes the URI bound to "ss" and the local name "Cell".
// An attribute written plainly as "Index" gets no URI and therefore does not count as "ss:Index".
Name nameOf(const std::string& qualified, const Scope& scope, bool isAttribute) {
  const auto colon = qualified.find(':');
  if (colon == std::string::npos) {
    // Unprefixed attributes are in no namespace; unprefixed elements in the default one.
    return {isAttribute ? std::string() : uriOf(scope, ""), qualified};
  }
  return {uriOf(scope, qualified.substr(0, colon)), qualified.substr(colon + 1)};
}

bool isSpreadsheet(const Name& name, const char* local) {
  return name.uri == XmlReader::NS_SPREADSHEET && name.local == local;
}

struct Cell {
  std::optional<int> index;  // 1-based "ss:Index"
  bool hasData = false;
  std::string data;
};

// Joins text and CDATA at any depth, so a text split over nested formatting elements comes out as
// one string. The climb back up stops at `node`, which keeps the walk from running on into its
// siblings.
std::string innerText(const pugi::xml_node& node) {
  std::string text;
  for (pugi::xml_node child = node.first_child(); child;) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
    // Walk the subtree in document order without recursion.
    if (child.first_child()) {
      child = child.first_child();
      continue;
    }
    while (child && !child.next_sibling() && child != node) child = child.parent();
    if (!child || child == node) break;
    child = child.next_sibling();
  }
  return text;
}

std::optional<int> parseIndex(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  long long value = 0;
  std::size_t digits = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 10) {
    value = value * 10 + (text[i] - '0');
    ++i;
    ++digits;
  }
  while (i < text.size() && text[i] == ' ') ++i;
  // An eleventh digit is left unread, so i falls short of the end and the text is rejected. "0"
  // passes, but LoadXml then ignores it and the cell takes the next free column.
  if (digits == 0 || i != text.size() || value > 1000000000) return std::nullopt;
  return static_cast<int>(value);
}

/// The cells of one row. rowsOf has already counted every declaration of the table,
/// cells included, against its allowance.
std::vector<Cell> cellsOf(const pugi::xml_node& row, const SharedScope& rowScope) {
  int declarationsLeft = XmlReader::MAX_NAMESPACE_DECLARATIONS;
  std::vector<Cell> cells;
  for (const pugi::xml_node& element : row.children()) {
    if (element.type() != pugi::node_element) continue;
    const SharedScope scope = scopeOf(element, rowScope, declarationsLeft);
    if (!isSpreadsheet(nameOf(element.name(), *scope, false), "Cell")) continue;
    Cell cell;
    for (const pugi::xml_attribute& attribute : element.attributes()) {
      if (isSpreadsheet(nameOf(attribute.name(), *scope, true), "Index")) {
        cell.index = parseIndex(attribute.value());
      }
    }
    for (const pugi::xml_node& child : element.children()) {
      if (child.type() != pugi::node_element) continue;
      if (isSpreadsheet(nameOf(child.name(), *scopeOf(child, scope, declarationsLeft), false), "Data")) {
        cell.hasData = true;
        cell.data = innerText(child);
        break;
      }
    }
    cells.push_back(std::move(cell));
  }
  return cells;
}

std::string trimmed(const std::string& text) {
  const char* space = " \t\r\n";
  const auto begin = text.find_first_not_of(space);
  if (begin == std::string::npos) return "";
  return text.substr(begin, text.find_last_not_of(space) - begin + 1);
}

/// The Worksheet/Table/Row elements in document order, with the scope of each.
std::vector<std::pair<pugi::xml_node, SharedScope>> rowsOf(const pugi::xml_document& document,
                                                           int& declarationsLeft) {
  enum Parent { OTHER, WORKSHEET, TABLE_IN_WORKSHEET };
  struct Frame {
    pugi::xml_node node;
    SharedScope scope;  // of the parent
    Parent parent;
  };
  std::vector<std::pair<pugi::xml_node, SharedScope>> rows;
  std::vector<Frame> stack;
  const SharedScope empty = std::make_shared<const Scope>();
  for (pugi::xml_node top = document.last_child(); top; top = top.previous_sibling()) {
    if (top.type() == pugi::node_element) stack.push_back({top, empty, OTHER});
  }
  // Depth-first without recursion; children pushed in reverse come out in document order.
  while (!stack.empty()) {
    Frame frame = std::move(stack.back());
    stack.pop_back();
    SharedScope scope = scopeOf(frame.node, frame.scope, declarationsLeft);
    const Name name = nameOf(frame.node.name(), *scope, false);
    if (frame.parent == TABLE_IN_WORKSHEET && isSpreadsheet(name, "Row")) {
      rows.emplace_back(frame.node, scope);
    }
    // Each child is told what its parent is, so a Row counts only directly inside a Table that is
    // directly inside a Worksheet. The Worksheet itself may sit at any depth.
    Parent childParent = OTHER;
    if (isSpreadsheet(name, "Worksheet")) childParent = WORKSHEET;
    else if (frame.parent == WORKSHEET && isSpreadsheet(name, "Table")) childParent = TABLE_IN_WORKSHEET;
    for (pugi::xml_node child = frame.node.last_child(); child; child = child.previous_sibling()) {
      if (child.type() == pugi::node_element) stack.push_back({child, scope, childParent});
    }
  }
  return rows;
}

}  // namespace

bool XmlReader::LoadXml(const std::string& text) {
  _columns.clear();
  // The nodes in `rows` are handles into this document, so it must live until the last row is
  // read.
  pugi::xml_document document;
  if (!document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) {
    return false;
  }
  int declarationsLeft = MAX_NAMESPACE_DECLARATIONS;
  const auto rows = rowsOf(document, declarationsLeft);
  // Tested before the first ParseRow call, so a refused table hands over no rows at all.
  if (rows.empty() || declarationsLeft < 0) return false;

  for (const Cell& cell : cellsOf(rows[0].first, rows[0].second)) _columns.push_back(trimmed(cell.data));
  const std::size_t columnCount = _columns.size();

  for (std::size_t r = 2; r < rows.size(); ++r) {
    const std::vector<Cell> cells = cellsOf(rows[r].first, rows[r].second);
    std::vector<std::optional<std::string>> values(columnCount);
    std::size_t j = 0;
    for (std::size_t k = 0; k < columnCount; ++k) {
      if (j >= cells.size()) continue;  // no such cell: the column stays without a value
      const Cell& cell = cells[j];
      if (cell.index) {
        // With four columns, a first cell "1001" and a second cell with index 4, k is 1 and target
        // is 3: columns 1 and 2 get "0" and the second cell's text lands in column 3.
        const int target = *cell.index - 1;
        if (target < 0 || static_cast<std::size_t>(target) >= columnCount) {
          if (target >= 0) {
            // An index beyond the header fills the remaining columns with "0"; this cell and those
            // after it are dropped.
            for (std::size_t fill = k; fill < columnCount; ++fill) values[fill] = "0";
            break;
          }
        } else {
          for (std::size_t fill = k; fill < static_cast<std::size_t>(target); ++fill) values[fill] = "0";
          k = static_cast<std::size_t>(target);
        }
      }
      values[k] = cell.hasData && !cell.data.empty() ? cell.data : std::string("0");
      // j moves on with each placed cell, so the loop ends even when an index points back and
      // lowers k; such a cell overwrites the earlier column.
      ++j;
    }
    ParseRow(values);
  }
  return true;
}

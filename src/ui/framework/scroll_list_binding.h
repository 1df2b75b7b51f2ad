// Hooks up a scroll list laid out by a UI template: the template names the parts (rows,
// buttons, path segments) and this puts the list's behaviour on them, since templates
// carry only layout and looks. A screen calls it once, after its template is built:
//
//   const UiTemplateNode* row = ScrollListBinding::findNode(sourceTemplate()->root, "row");
//   _scroll = &ScrollListBinding::bind(*element("content"), *part<RectTransform>("viewport"),
//                                      {}, /*isRequireReverse*/ true, row);
//
// With the row's template node the list builds more rows from it when a tall window
// needs them.
#pragma once

#include <string>

class ButtonIndexManager;
class GameObject;
class RectTransform;
class ScrollController;
struct UiTemplateNode;

/// Names of a list's parts, as its template calls them.
struct ScrollListNames {
  /// The row objects: children of the content.
  std::string row = "row";
  /// The buttons: children of a row, in path order. Numbered "button/n".
  std::string button = "startGame";
  /// The path segments drawn to the buttons: children of a row, in path order. With one
  /// fewer than buttons, the first button has none.
  std::string segment = "segment";
  /// The segment joining a row to the previous one: a child of the row.
  std::string joining = "guideLine";
};

class ScrollListBinding {
 public:
  /// Makes `row` a list row of stage buttons found by `names`.
  static ButtonIndexManager& bindRow(GameObject& row, const ScrollListNames& names, bool isRequireReverse);
  /// Makes `content` a scroll list inside `viewport`, its children named `names.row` its
  /// row objects. `rowTemplate` (may be null) is what more rows are built from.
  static ScrollController& bind(GameObject& content, RectTransform& viewport, const ScrollListNames& names,
                                bool isRequireReverse, const UiTemplateNode* rowTemplate);
  /// The node named `name` at or below `root`, depth first; null when there is none.
  static const UiTemplateNode* findNode(const UiTemplateNode& root, const std::string& name);
};

// The spare practice's leave picker, a screen of the main menu's scene: "Random", "My most
// missed" and every leave of the leave table, each row with a pin diagram, the pins that
// stand and the player's makes and misses there. A tap on a row starts the practice; the
// back key and the back button return to the menu.
//
// The list runs on the recycling scroll list: a few row objects stand for all entries and
// are painted again whenever the list renumbers them. Rows are named "leave/INDEX".
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "ui/framework/ui_screen.h"
#include "ui/practice/practice_leaves.h"

class ButtonIndexManager;
class PinVisualizer;
class ScrollController;
class Text;

class UIPracticeSelect : public UIScreen {
 public:
  UIPracticeSelect();
  ~UIPracticeSelect() override;

  void awake() override;
  void onEnable() override;
  void lateUpdate() override;

  /// Starts practising entry `index` of the list (nothing for an entry without a leave).
  void startPractice(int index);

  const std::vector<PracticeLeaves::Entry>& entries() const { return _entries; }

 private:
  struct Row {
    Text* name = nullptr;
    Text* pins = nullptr;
    Text* counts = nullptr;
    GameObject* icon = nullptr;
    GameObject* diagramArea = nullptr;
    std::unique_ptr<PinVisualizer> diagram;
  };

  Row& rowOf(ButtonIndexManager& list);
  void paintAll();
  void paint(ButtonIndexManager& list);

  ScrollController* _scroll = nullptr;
  std::vector<PracticeLeaves::Entry> _entries;
  std::map<ButtonIndexManager*, Row> _rows;
  int _paintedIndex = -1;
  int _paintedRows = -1;
  int _paintedLanguage = -1;
};

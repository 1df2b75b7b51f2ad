/*
 * Fills a recycling scroll list with the practice entries and starts the one that is tapped.
 * onEnable fetches the entries and paints them; from then on lateUpdate compares the list with
 * what was last painted and repaints when something differs. rowOf looks up the parts of a row
 * object once and keeps them under its index manager, so painting only changes their content. What
 * a row stands for is always read from the manager's current index.
 */
#include "ui/practice/ui_practice_select.h"

#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_template.h"
#include "profile/practice_record.h"
#include "ui/framework/button_index_manager.h"
#include "ui/framework/scroll_controller.h"
#include "ui/framework/scroll_list_binding.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/pin_visualizer.h"
#include "ui/menus/menu_text.h"

namespace {
constexpr int RANDOM_HINT_ID = 1057;
constexpr int COUNTS_ID = 1058;
constexpr int NOT_PRACTISED_ID = 1059;
constexpr int NO_MISSES_ID = 1060;
constexpr float DIMMED = 0.45f;

using PracticeLeaves::Entry;
using PracticeLeaves::Kind;

// A leave without attempts gets a sentence of its own instead of two zeros. Otherwise the makes go
// in as the first argument and the misses as the second.
std::string countsText(int leave) {
  const PracticeRecord::Tally tally = PracticeRecord::Instance().tally(leave);
  if (tally.attempts() == 0) return MenuText::format(NOT_PRACTISED_ID, {});
  return MenuText::format(COUNTS_ID, {std::to_string(tally.made), std::to_string(tally.missed)});
}

void setText(Text* text, const std::string& value) {
  if (text != nullptr) text->setText(value);
}
}  // namespace

UIPracticeSelect::UIPracticeSelect() = default;
UIPracticeSelect::~UIPracticeSelect() = default;

void UIPracticeSelect::awake() {
  GameObject* content = element("content");
  auto* viewport = part<RectTransform>("viewport");
  const UiTemplate* source = sourceTemplate();
  // If one of the three is missing, _scroll stays null and the painting methods return at once.
  if (content != nullptr && viewport != nullptr && source != nullptr) {
    ScrollListNames names;
    names.row = "leave";
    // A row is one button of its own: no path buttons, segments or joining lines.
    names.button = names.segment = names.joining = "";
    _scroll = &ScrollListBinding::bind(*content, *viewport, names, false,
                                       ScrollListBinding::findNode(source->root, names.row));
  }
  onButton("close", [this] { close(); });
}

void UIPracticeSelect::onEnable() {
  _entries = PracticeLeaves::entries();
  // The list must know the number of entries before paintAll, which walks the rows the list holds
  // at that moment.
  if (_scroll != nullptr) _scroll->setScroll(static_cast<int>(_entries.size()), 1);
  paintAll();
}

void UIPracticeSelect::lateUpdate() {
  if (_scroll == nullptr) return;
  // The first painting is forced by the -1 the marks start with. A change of language counts too,
  // because the texts were formatted in the earlier one.
  const bool renumbered = _paintedIndex != _scroll->_applyIndex;
  const bool grown = _paintedRows != static_cast<int>(_scroll->_indexManager.size());
  if (renumbered || grown || _paintedLanguage != MenuText::languageRevision()) paintAll();
}

// The early return matters beyond speed: the click listener is added only on the first visit, and
// a second one would start the practice twice for one tap. A std::map keeps its elements in place
// when others are added, so the returned reference stays good.
UIPracticeSelect::Row& UIPracticeSelect::rowOf(ButtonIndexManager& list) {
  auto found = _rows.find(&list);
  if (found != _rows.end()) return found->second;
  Row& row = _rows[&list];
  GameObject& object = list.gameObject();
  auto textOf = [&object](const char* name) {
    GameObject* part = HudParts::named(object, name);
    return part != nullptr ? part->getComponent<Text>() : nullptr;
  };
  row.name = textOf("name");
  row.pins = textOf("pins");
  row.counts = textOf("counts");
  row.icon = HudParts::named(object, "icon");
  row.diagramArea = HudParts::named(object, "diagram");
  row.diagram = std::make_unique<PinVisualizer>(row.diagramArea);
  if (Button* button = object.getComponent<Button>()) {
    button->onClick.add([this, managed = &list] {
      playButtonSound();
      // The index is read at the tap, not captured: a row bound while it showed entry 2 may show
      // entry 9 after scrolling.
      startPractice(managed->_index);
    });
  }
  return row;
}

void UIPracticeSelect::paintAll() {
  if (_scroll == nullptr) return;
  _paintedIndex = _scroll->_applyIndex;
  _paintedRows = static_cast<int>(_scroll->_indexManager.size());
  _paintedLanguage = MenuText::languageRevision();
  for (ButtonIndexManager* list : _scroll->_indexManager) paint(*list);
}

void UIPracticeSelect::paint(ButtonIndexManager& list) {
  Row& row = rowOf(list);
  GameObject& object = list.gameObject();
  // With 5 entries the indices 0 to 4 are shown; a row numbered -1 or 5 is switched off, and comes
  // back when a later painting finds it in range.
  const bool inList = list._index >= 0 && list._index < static_cast<int>(_entries.size());
  object.setActive(inList);
  if (!inList) return;
  const Entry& entry = _entries[static_cast<std::size_t>(list._index)];
  // Three cases follow from this: a random entry, an entry with a real leave, and an entry whose
  // leave is not valid, which gets the "no misses" text.
  const bool hasLeave = entry.kind != Kind::RANDOM && PracticeRecord::isLeave(entry.leave);

  setText(row.name, MenuText::format(entry.nameId, {}));
  setText(row.pins, hasLeave ? PracticeLeaves::pinsText(entry.leave) : "");
  if (entry.kind == Kind::RANDOM) setText(row.counts, MenuText::format(RANDOM_HINT_ID, {}));
  else if (!hasLeave) setText(row.counts, MenuText::format(NO_MISSES_ID, {}));
  else setText(row.counts, countsText(entry.leave));

  HudParts::show(row.icon, !hasLeave);
  HudParts::show(row.diagramArea, hasLeave);
  if (hasLeave) row.diagram->setPins(entry.leave);
  // "My most missed" before any miss has nothing to practise yet.
  const bool playable = entry.kind == Kind::RANDOM || hasLeave;
  // The card stays solid (a disabled button's see-through tint reads badly over the
  // menu's picture); its texts fade, and a tap on it starts nothing.
  const float alpha = playable ? 1.0f : DIMMED;
  // Alpha is written for playable entries too, since the same row may have been dimmed for another
  // entry. The pins text needs no fading: it is empty whenever a row is dimmed.
  for (Text* text : {row.name, row.counts}) {
    if (text != nullptr) text->color.a = alpha;
  }
  if (Image* icon = row.icon != nullptr ? row.icon->getComponent<Image>() : nullptr) icon->color.a = alpha;
}

void UIPracticeSelect::startPractice(int index) {
  // Only the range is checked here; an entry without a leave is passed on to PracticeLeaves::start
  // like the others.
  if (index < 0 || index >= static_cast<int>(_entries.size())) return;
  PracticeLeaves::start(_entries[static_cast<std::size_t>(index)]);
}

/*
 * Gathers the waiting notices into one message when the popup is enabled. takeAll() hands them
 * over, and textOf() turns each into a sentence by way of the text table.
 */
#include "ui/menus/notice_popup.h"

#include "localization/text_format.h"
#include "localization/xml_localization.h"
#include "platform/ui/text.h"
#include "profile/game_manager.h"

namespace {

int textIdOf(PlayerNotices::Kind kind) {
  switch (kind) {
    case PlayerNotices::Kind::PROFILE_KEPT_ASIDE: return 920;
    case PlayerNotices::Kind::PROFILE_NOT_SAVED: return 921;
    case PlayerNotices::Kind::SNAPSHOT_KEPT_ASIDE: return 922;
    case PlayerNotices::Kind::SNAPSHOT_NOT_SAVED: return 923;
    case PlayerNotices::Kind::GAMES_SERVICE_KEPT_ASIDE: return 924;
  }
  // A kind not named above still gets a text, the one for a profile not saved.
  return 921;
}

}  // namespace

std::string NoticePopup::textOf(const PlayerNotices::Notice& notice) {
  const std::string pattern = XmlLocalization::GetValue(textIdOf(notice.kind));
  // Without a pattern in the table the notice's own text stands in.
  if (pattern.empty()) return notice.text();
  return TextFormat::format(pattern, {PlayerNotices::shownName(notice.keptCopy)});
}

void NoticePopup::awake() {
  _text = part<Text>("message");
  onButton("close", [this] { close(); });
}

void NoticePopup::onEnable() {
  std::string message;
  for (const PlayerNotices::Notice& notice : GameManager::Instance().playerNotices.takeAll()) {
    // A blank line goes between notices and none before the first.
    if (!message.empty()) message += "\n\n";
    message += textOf(notice);
  }
  if (_text != nullptr && !message.empty()) _text->text = message;
}

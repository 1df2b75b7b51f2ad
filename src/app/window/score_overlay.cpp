// Drawing the stand-in score board.
#include "window/score_overlay.h"

#include <algorithm>
#include <cctype>

#include "match/frame_scoring.h"
#include "match/game.h"
#include "localization/xml_localization.h"
#include "match/split_type.h"
#include "platform/render/renderer.h"
#include "profile/game_manager.h"
#include "profile/player_info.h"

// Draws a text score board over the lane, worked out afresh from the current game at each draw.
// The draw step queues a dark band, a title, two lines for each player and the last leave, top to
// bottom. Throws become marks and enum names become words in two static helpers that need no
// overlay. Positions and text sizes share one scale, so the layout keeps its proportions as the
// window changes.
std::vector<std::string> ScoreOverlay::frameMarks(const ScoreList& scores) {
  std::vector<std::string> marks;
  int frame = -1, standing = 10;
  for (const Score& s : scores) {
    // Throws of one frame must be adjacent in the list, since any change of frame number opens a
    // new entry. Starting at -1 makes a first throw in frame 0 open one before back() is used.
    if (s.frame != frame) {
      frame = s.frame;
      standing = 10;
      marks.emplace_back();
    }
    std::string& mark = marks.back();
    if (!mark.empty()) mark += ' ';
    // Throws of 7 and 3 leave 3 standing and then clear them, giving "7 /"; 10 on a full rack
    // gives "X".
    if (s.pinCount >= standing) {
      mark += standing == 10 ? "X" : "/";
      standing = 10;  // a fresh rack in the last frame
    } else {
      mark += s.pinCount == 0 ? "-" : std::to_string(s.pinCount);
      standing -= s.pinCount;
    }
  }
  return marks;
}

std::string ScoreOverlay::leaveName(std::string_view enumName) {
  std::string out;
  bool start = true;
  for (char c : enumName) {
    if (c == '_') {
      out += ' ';
      start = true;
      continue;
    }
    // "BEAD_POST" keeps B and P and lowers the rest. The cast matters because tolower is undefined
    // for negative char values.
    out += start ? c : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    start = false;
  }
  return out;
}

void ScoreOverlay::line(const std::string& text, float x, float y, int size, const glm::vec4& color) {
  auto picture = _text.render(text, "en", size, color);
  if (picture) _renderer.drawOverlay(OverlayImage{picture, x, y, static_cast<float>(picture->width), static_cast<float>(picture->height)});
}

float ScoreOverlay::textScale() const {
  // Sized for the 540 x 960 portrait window; a wider or shorter window keeps the text
  // within its height.
  const float width = static_cast<float>(_renderer.width()), height = static_cast<float>(_renderer.height());
  // The tighter side decides: 1080 x 960 gives min(2, 1) = 1. The floor of 0.25 keeps the small
  // text at 4 and the large at 6.
  return std::max(std::min(width / 540.0f, height / 960.0f), 0.25f);
}

void ScoreOverlay::draw() {
  Game* game = Game::Instance();
  if (game == nullptr || !_text.ready()) return;
  const float width = static_cast<float>(_renderer.width());
  const float scale = textScale();
  const int big = static_cast<int>(24 * scale), small = static_cast<int>(18 * scale);
  const GameManager& manager = GameManager::Instance();
  const bool bonusMode = manager.gameMode == GameManager::GameModeType::PIN_100 || manager.isBonusStage;
  const bool twoSides = manager.gameMode == GameManager::GameModeType::OFFLINE || manager.gameMode == GameManager::GameModeType::MULTI;

  // One row is the title and each player takes two, so the band is 104 units high for one side and
  // 164 for two.
  const float rows = twoSides ? 5.0f : 3.0f;
  _renderer.drawOverlayRect(0, 0, width, (rows * 30.0f + 14.0f) * scale, glm::vec4(0.02f, 0.02f, 0.05f, 0.62f));
  std::string title = manager.gameMode == GameManager::GameModeType::PIN_100 ? "100 Pins"
                      : manager.gameMode == GameManager::GameModeType::OFFLINE ? "Two Players"
                      : manager.gameMode == GameManager::GameModeType::MULTI   ? "Versus"
                                                                               : "Stage " + std::to_string(PlayerInfo::Instance().level);
  // The frame counts from 0; the cap keeps a finished match at "10/10" where the sum would give
  // 11.
  const int shownFrame = std::min(game->currentFrame + 1, game->currentMaxFrame);
  title += "   Frame " + std::to_string(shownFrame) + "/" + std::to_string(game->currentMaxFrame);
  line(title, 12 * scale, 6 * scale, big, glm::vec4(1.0f, 0.85f, 0.35f, 1.0f));

  float y = 38 * scale;
  for (int player : twoSides ? std::vector<int>{1, 2} : std::vector<int>{1}) {
    const ScoreList& scores = player == 1 ? game->myScore() : game->enemyScore();
    std::string marks;
    for (const std::string& m : frameMarks(scores)) marks += (marks.empty() ? "" : "  |  ") + m;
    const std::string who = twoSides ? (player == 1 ? "P1  " : "P2  ") : "";
    line(who + (marks.empty() ? "-" : marks), 12 * scale, y, small, glm::vec4(1.0f));
    std::string totals;
    if (bonusMode) {
      totals = "Pins " + std::to_string(FrameScoring::bonusTotalPin(scores));
    } else {
      // Frame scores of 9 and 20 are listed as "9  29", in brackets after the total.
      int running = 0;
      for (int frameScore : FrameScoring::frameScores(scores)) {
        running += frameScore;
        totals += (totals.empty() ? "" : "  ") + std::to_string(running);
      }
      totals = "Total " + std::to_string(game->getTotalScore(player)) + (totals.empty() ? "" : "   (" + totals + ")");
    }
    line(who + totals, 12 * scale, y + 26 * scale, small, glm::vec4(0.75f, 0.9f, 1.0f, 1.0f));
    y += 56 * scale;
  }
  // By now y is below the last player: 94 units for one side, 150 for two. ERROR stands for no
  // leave to name.
  if (game->lastSplitState() != SPLIT_TYPE::ERROR) {
    line(leaveName(splitTypeName(game->lastSplitState())), 12 * scale, y - 4 * scale, big, glm::vec4(1.0f, 0.55f, 0.3f, 1.0f));
  }
}

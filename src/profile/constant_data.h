// The game's compile-time constants: player numbers, match results, item and payment
// kinds, limits, sizes, scene and popup names.
#pragma once

#include <array>

namespace ConstantData {

// Player numbers.
constexpr int PLAYER_1 = 1;      ///< the local player (first player of a local match)
constexpr int PLAYER_2 = 2;      ///< the second local player in OFFLINE
constexpr int PLAYER_MULTI = 4;  ///< the versus opponent: computer or remote peer

// Match results from the local player's side.
constexpr int WIN = 1;
constexpr int LOSE = -1;
constexpr int DRAW = 0;

enum class ITEM_TYPE { SIZE_UP = 0, NO_GUTTER = 1, BONUS_PIN = 2, TWIN_BALL = 3, GHOST_BALL = 4 };
constexpr int ITEM_TYPE_COUNT = 5;
enum class PAY_TYPE { DIAMOND = 0, GOLD = 1, INAPP = 2 };

constexpr int MAX_STAGE = 1000;
constexpr int MAX_FRAME_COUNT = 99;  ///< the most frames a stage file may give a match
constexpr int MAX_CONTINUES = 1000;  ///< continues one match may buy (each adds a frame)
constexpr int MAX_GRADE = 4;  ///< a stage's grade: 0..3 stars, 4 for a perfect game
constexpr int BALL_PRODUCT_COUNT = 10;
constexpr int FULL_RACK = 1023;  ///< standing-pin bits of a full rack of ten

// Ball and pin scales for the size items.
constexpr float BALL_SIZE_DEFAULT = 1.0f;
constexpr float BALL_SIZE_BIG = 1.5f;
constexpr float PIN_SIZE_DEFAULT = 1.0f;
constexpr float PIN_SIZE_BIG = 1.5f;

// Lane ground collider widths (scene units) for the gutter-blocker item.
constexpr float GROUND_WIDTH_DEFAULT = 5.4f;
constexpr float GROUND_WIDTH_BLOCKER = 8.0f;
constexpr float GROUND_WIDTH_BONUS = 13.4f;
constexpr float GROUND_HEIGHT = 1.0f;
constexpr float GROUND_LENGTH = 117.0f;

// Scenes.
constexpr const char* SCENE_MAIN = "MainScene";
constexpr const char* SCENE_STAGE = "StageScene";
constexpr const char* SCENE_GAME = "GameScene";
constexpr const char* SCENE_BONUS = "BonusScene";

// Popups the match opens.
constexpr const char* POPUP_GAME_OVER = "GameOverPopup";
constexpr const char* POPUP_CONTINUE = "ContinuePopup";
constexpr const char* POPUP_MULTI_START = "MultiStartPopup";

// Screens and the other popups, opened by name through the screen manager.
constexpr const char* UI_MAINMENU = "MainMenuUI";
constexpr const char* UI_PROFILE = "ProfileUI";
constexpr const char* UI_STAGESELECT = "StageSelectUI";
constexpr const char* UI_PRACTICE = "PracticeUI";  ///< the spare practice's leave picker
constexpr const char* UI_INGAME = "IngameUI";
constexpr const char* POPUP_CHOICE = "ChoicePopup";
constexpr const char* POPUP_PAUSE = "PausePopup";
constexpr const char* POPUP_SHOP = "ShopPopup";
constexpr const char* POPUP_SHOP_GOLD = "GoldPopup";
constexpr const char* POPUP_SHOP_DIAMOND = "DiamondPopup";
constexpr const char* POPUP_SHOP_BALL = "BallPopup";
constexpr const char* POPUP_QUIT = "QuitPopup";
constexpr const char* POPUP_SETTING = "SettingPopup";
constexpr const char* POPUP_SLIDE = "SlidePopup";
constexpr const char* POPUP_ATTENDANCE = "AttendancePopup";
constexpr const char* POPUP_BETTING = "BettingPopup";
/// The special offer of a starter or item pack (SpecialShopPopup).
constexpr const char* POPUP_SPECIAL = "SpecialPopup";
/// A notice the player must answer: games service needed, versus link lost.
constexpr const char* POPUP_ALERT = "AlertPopup";

// Choice popup types the menus ask with.
constexpr int CHOICE_CONTINUE_STAGE = 6;
constexpr int CHOICE_CONTINUE_OFFLINE = 7;
constexpr int CHOICE_RETRY = 9;

// Versus opens from this cleared stage on (always, as the count starts at 0).
constexpr int MULTI_UNLOCK_STAGE = 0;

// Analytics button events: category, action, label.
constexpr const char* CATEGORY_MAIN = "MAINMENU";
constexpr const char* CATEGORY_SIDE = "SIDEBAR";
constexpr const char* ACTION_SELECT = "SELECT";
constexpr const char* LABEL_MAIN_MULTIPLAY = "MAIN_MULTIPLAY";
constexpr const char* LABEL_MAIN_GOOGLEGAME = "GOOGLEGAME";
constexpr const char* LABEL_MAIN_ACHIEVEMENT = "MAIN_ACHIEVEMENTS";
constexpr const char* LABEL_MAIN_LEADERBOARD = "MAIN_LEADERBOARDS";
constexpr const char* LABEL_MAIN_MOREGAME = "CALLHOME";
constexpr const char* LABEL_MAIN_SHARE = "SHARED";
constexpr const char* LABEL_MAIN_FACEBOOK = "FACEBOOK";
constexpr const char* LABEL_MAIN_YOUTUBE = "YOUTUBE";
constexpr const char* LABEL_SIDE_MULTIPLAY = "SIDE_MULTIPLAY";
constexpr const char* LABEL_SIDE_ACHIEVEMENT = "SIDE_ACHIEVEMENTS";
constexpr const char* LABEL_SIDE_LEADERBOARDS = "SIDE_LEADERBOARDS";
constexpr const char* LABEL_SIDE_INVITE = "INVITEFRIEND";
constexpr const char* LABEL_SIDE_INVITE_ACCEPT = "INVITATION";

// Resume snapshots, relative to the persistent data folder.
constexpr const char* TEMP_STAGE_FILE = "/temp_stage.dat";
constexpr const char* TEMP_OFFLINE_FILE = "/temp_offline.dat";

// Backgrounds and lanes of the hundred-pin field.
constexpr int BG_BONUS1 = 5;
constexpr int LANE_BONUS1 = 5;

// Games-service identifiers, issued by the service for this game's entry (18 characters).
constexpr const char* ACHI_STAR_600 = "CgkIoLbW1qEXEAIQAQ";
constexpr const char* ACHI_STAR_900 = "CgkIoLbW1qEXEAIQAg";
constexpr const char* ACHI_STAR_1200 = "CgkIoLbW1qEXEAIQAw";
constexpr const char* ACHI_CHIP_100M = "CgkIoLbW1qEXEAIQBA";
constexpr const char* ACHI_CHIP_5B = "CgkIoLbW1qEXEAIQBQ";
constexpr const char* ACHI_WIN_500 = "CgkIoLbW1qEXEAIQBg";
constexpr const char* ACHI_LOSE_100 = "CgkIoLbW1qEXEAIQBw";
constexpr const char* ACHI_STRIKE_1000 = "CgkIoLbW1qEXEAIQCA";
constexpr const char* ACHI_SPARE_1000 = "CgkIoLbW1qEXEAIQCQ";
constexpr const char* ACHI_PERFECT_1000 = "CgkIoLbW1qEXEAIQCg";
constexpr const char* LEADER_STAGE = "CgkIoLbW1qEXEAIQCw";
constexpr const char* LEADER_MULTI = "CgkIoLbW1qEXEAIQDA";
constexpr const char* LEADER_STRIKE = "CgkIoLbW1qEXEAIQDQ";
constexpr const char* LEADER_SPARE = "CgkIoLbW1qEXEAIQDg";
/// Steps that complete each incremental achievement.
constexpr int ACHI_STEP_TOTAL = 1000;

/// The games-service client's own logging.
constexpr bool DEBUG = false;

// In-app products; the first six indices are also the profile's cooldown indices.
constexpr int INAPP_DIA_3000 = 0;
constexpr int INAPP_DIA_5000 = 1;
constexpr int INAPP_DIA_10000 = 2;
constexpr int INAPP_DIA_30000 = 3;
constexpr int INAPP_DIA_50000 = 4;
constexpr int INAPP_DIA_100000 = 5;
constexpr int INAPP_PACK_10000 = 6;
constexpr int INAPP_PACK_30000 = 7;
constexpr int INAPP_PACK_50000 = 8;
constexpr int INAPP_COOLDOWN_COUNT = 6;
constexpr std::array<const char*, 9> INAPP_PIDS = {
    "bowling_dia_3000",      "bowling_dia_5000",      "bowling_dia_10000",
    "bowling_dia_30000",     "bowling_dia_50000",     "bowling_dia_100000",
    "bowling_conpack_10000", "bowling_conpack_30000", "bowling_conpack_50000"};

/// The store package of the game (review page, more-games service).
constexpr const char* PACKAGE_NAME = "com.quoplex.bowling";

}  // namespace ConstantData

/// What a stage or bonus stage pays per grade.
enum class RewardType {
  ITEM_SIZE_UP = 0,
  ITEM_NO_GUTTER = 1,
  ITEM_BONUS_PIN = 2,
  ITEM_TWIN_BALL = 3,
  ITEM_GHOST_BALL = 4,
  RES_DIAMOND = 5,
  VIP_SALE = 6,
  VIP_BONUS = 7,
};

// The game's sounds, made by our synthesizer and registered by name with AudioClips at
// start-up (made on a worker thread in the window, so the first frame does not wait): the ball (throw, roll, gutter, hitting the pins), the pins' clatter in three
// strengths, the buttons, the notices (strike fanfare, spare, miss), continue, items,
// and the two music loops.
#pragma once

namespace SoundNames {
// The ball.
constexpr const char* BALL_THROW = "ball_throw";
constexpr const char* BALL_ROLL = "ball_roll";
constexpr const char* BALL_GUTTER = "ball_gutter";
constexpr const char* BALL_GUTTER_ROLL = "ball_gutter_roll";
constexpr const char* BALL_PIN = "ball_pin";
// A pin knocking another (each contact plays one, so a big hit clatters by itself) and a
// pin landing on the deck.
constexpr const char* PIN_HIT = "pin_hit";
constexpr const char* PIN_FALL = "pin_fall";
// The clatter of pins going down together: one or two, a handful, most of the rack.
constexpr const char* PIN_HIT_LIGHT = "pin_hit_light";
constexpr const char* PIN_HIT_MEDIUM = "pin_hit_medium";
constexpr const char* PIN_HIT_STRONG = "pin_hit_strong";
// Screens and notices.
constexpr const char* BUTTON_CLICK = "button_click";
constexpr const char* STRIKE = "strike";
constexpr const char* SPARE = "spare";
constexpr const char* MISS = "miss";
constexpr const char* CONTINUE = "continue";
constexpr const char* ITEM_USE = "item_use";
// Music loops.
constexpr const char* BGM_MENU = "bgm_menu";
constexpr const char* BGM_MATCH = "bgm_match";
}  // namespace SoundNames

namespace GameSounds {

/// Makes every sound and both music loops now and registers them (once; later calls, or
/// calls after registerInBackground, do nothing).
void registerAll();
/// Registers every sound at once as not ready and makes them on a worker thread, reading
/// them from the data folder's cache (ContentCache) when an earlier run kept them there.
/// Sounds played before theirs is ready are silent; music starts when it is ready.
void registerInBackground();
/// Stops the worker (the game calls it at exit).
void finishMaking();
/// The clatter for `pinsHit` pins going down together: light, medium or strong.
const char* pinClatterFor(int pinsHit);

}  // namespace GameSounds

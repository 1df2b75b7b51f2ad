// Building and reading scripted throws.
#include "lane/throw_gesture.h"

#include <charconv>
#include <cmath>

#include "lane/move_ball.h"
#include "platform/input/scripted_input_source.h"

namespace {
/// Screen heights of the backswing drag and of the release flick.
constexpr float SWING_DRAG = 0.3f;
constexpr float FLICK = 0.36f;
/// Aim per screen width, release speed per screen width (as the ball reads the gesture).
constexpr float AIM_PER_SCREEN = 4.0f;
// Taken from the ball itself, so that a gesture's v still gives the same release speed if the
// ball's scale changes.
constexpr float SPEED_PER_SCREEN = MoveBall::RELEASE_SPEED_PER_SCREEN;
constexpr int AIM_STEPS = 4;

std::optional<float> number(std::string_view text) {
  float value = 0;
  // The whole text must be used: "1e2" stops at the e and is refused. "inf" does parse, which is
  // why finiteness is checked, and a leading plus sign is not accepted.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}
}  // namespace

// Must agree with the touches queue() sends. Press, drag, four aim moves, flick and lift make 8;
// steering adds a press, steerFrames holds and a lift, so 30 holds give 40.
int ThrowGesture::frames() const { return 4 + AIM_STEPS + (steer != 0 ? steerFrames + 2 : 0); }

void ThrowGesture::queue(ScriptedInputSource& input, float ballX) const {
  const float w = input.screenWidth();
  const float h = input.screenHeight();
  const float releaseDx = v / SPEED_PER_SCREEN;  // screen widths
  // The flick's sideways part also shifts the aim, so the aim moves stop short by that amount. For
  // x = 1 and releaseDx = 0.1 they end at 0.6, and the flick adds the last 0.4.
  const float aimX = x - releaseDx * AIM_PER_SCREEN;
  float px = w * 0.5f;
  float py = h * 0.6f;
  input.queueTouch(TouchPhase::Began, px, py);
  py -= SWING_DRAG * h;
  input.queueTouch(TouchPhase::Moved, px, py);
  // Measured from where the ball stands: going from 0 to 0.6 takes 0.15 of the screen width, or
  // 0.0375 in each of the four moves.
  const float aimStep = (aimX - ballX) / AIM_PER_SCREEN * w / AIM_STEPS;
  for (int i = 0; i < AIM_STEPS; ++i) {
    px += aimStep;
    input.queueTouch(TouchPhase::Moved, px, py);
  }
  // One flick up past the release point: its sideways part is the release speed.
  px += releaseDx * w;
  // The finger starts at 0.6 of the height, drops to 0.3 and ends at 0.96, still on the screen.
  py += (SWING_DRAG + FLICK) * h;
  input.queueTouch(TouchPhase::Moved, px, py);
  input.queueTouch(TouchPhase::Ended, px, py);
  if (steer != 0) {
    const float sx = steer < 0 ? w * 0.25f : w * 0.75f;
    const float sy = h * 0.3f;
    input.queueTouch(TouchPhase::Began, sx, sy);
    // A held finger trembles: each frame reports a move in place, which keeps the pull.
    for (int i = 0; i < steerFrames; ++i) input.queueTouch(TouchPhase::Moved, sx, sy);
    input.queueTouch(TouchPhase::Ended, sx, sy);
  }
}

// Reads X@V with an optional ~S: "0.5@-2~1" gives x 0.5, v -2 and steer 1. Without ~S the gesture
// keeps its default steer. error is written only on failure.
std::optional<ThrowGesture> ThrowGesture::parse(std::string_view token, std::string& error) {
  ThrowGesture gesture;
  const std::size_t at = token.find('@');
  if (at == std::string_view::npos) {
    error = "throw '" + std::string(token) + "' is not X@V";
    return std::nullopt;
  }
  std::string_view speed = token.substr(at + 1);
  std::string_view steering;
  const std::size_t tilde = speed.find('~');
  if (tilde != std::string_view::npos) {
    steering = speed.substr(tilde + 1);
    speed = speed.substr(0, tilde);
  }
  const auto x = number(token.substr(0, at));
  const auto v = number(speed);
  if (!x || !v) {
    error = "throw '" + std::string(token) + "': X and V must be decimal numbers";
    return std::nullopt;
  }
  if (*x < -MoveBall::AIM_X_LIMIT || *x > MoveBall::AIM_X_LIMIT) {
    // The limits are spelled out in the text, so change them together with the constants.
    error = "throw '" + std::string(token) + "': X must lie in -1.4..1.4";
    return std::nullopt;
  }
  if (*v < -MoveBall::RELEASE_X_LIMIT || *v > MoveBall::RELEASE_X_LIMIT) {
    error = "throw '" + std::string(token) + "': V must lie in -7..7";
    return std::nullopt;
  }
  if (tilde != std::string_view::npos) {
    if (steering == "-1") {
      gesture.steer = -1;
    } else if (steering == "0") {
      gesture.steer = 0;
    } else if (steering == "1" || steering == "+1") {
      gesture.steer = 1;
    } else {
      error = "throw '" + std::string(token) + "': S must be -1, 0 or 1";
      return std::nullopt;
    }
  }
  gesture.x = *x;
  gesture.v = *v;
  return gesture;
}

std::optional<std::vector<ThrowGesture>> ThrowGesture::parseList(std::string_view list, std::string& error) {
  std::vector<ThrowGesture> throws;
  if (list.empty()) {
    error = "no throws given";
    return std::nullopt;
  }
  std::size_t begin = 0;
  // Using <= gives a trailing comma one more, empty token, which parse refuses. After the last
  // token begin is size + 1 and the loop ends.
  while (begin <= list.size()) {
    const std::size_t end = std::min(list.find(',', begin), list.size());
    const auto gesture = parse(list.substr(begin, end - begin), error);
    // One bad token rejects the whole list, and error keeps the message parse wrote for it.
    if (!gesture) return std::nullopt;
    throws.push_back(*gesture);
    begin = end + 1;
  }
  return throws;
}

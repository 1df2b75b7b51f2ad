// The lane's text readers on arbitrary input: the two ball tables and the scripted
// throw list of the simulator. Each must refuse or accept, never crash or hang.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "lane/ball.h"
#include "lane/throw_gesture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  std::vector<BallData> powers;
  if (Ball::parsePowerInfo(text, powers, error)) {
    std::map<int, BallData> catalogue;
    Ball::parseBallData(text, powers, catalogue, error);
  }
  const std::vector<BallData> fixed{BallData(0.6f, 1.2f, 100), BallData(0.7f, 1.5f, 400)};
  std::map<int, BallData> catalogue;
  Ball::parseBallData(text, fixed, catalogue, error);
  ThrowGesture::parseList(text, error);
  return 0;
}

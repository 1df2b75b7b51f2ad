// Scripted ball results for headless matches: a list of roll tokens, one per ball, in
// the order the match hands out the balls.
//   N      N more of the standing pins fall, lowest pin numbers first
//   mMASK  the standing-pin mask of the first rack after the ball (decimal)
//   g      a gutter ball: no pin falls and the ball is in the gutter
#pragma once

#include <optional>
#include <string>
#include <vector>

class RollScript {
 public:
  struct Roll {
    enum class Kind { COUNT, MASK, GUTTER };
    Kind kind = Kind::COUNT;
    int value = 0;
    std::string text;  ///< the token as written, for messages
  };

  /// Parses a comma-separated token list; on a malformed token returns nothing and
  /// sets `error` to a message naming it.
  static std::optional<RollScript> parse(const std::string& list, std::string& error);

  bool hasNext() const { return _next < _rolls.size(); }
  /// The next roll, consumed.
  const Roll& take() { return _rolls[_next++]; }
  int remaining() const { return static_cast<int>(_rolls.size() - _next); }
  int used() const { return static_cast<int>(_next); }

 private:
  std::vector<Roll> _rolls;
  std::size_t _next = 0;
};

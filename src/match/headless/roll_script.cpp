/*
 * Turns the comma-separated list into rolls, checking only the form and range of each token.
 * Whether enough pins stand for a roll is decided later, when the ball plays it.
 */
#include "match/headless/roll_script.h"

#include <cctype>
#include <sstream>

namespace {

std::optional<int> parseNumber(const std::string& digits, int maximum) {
  // Nine digits at most keep std::stoi within a 32-bit int (999999999 fits), and the empty check
  // rejects a bare "m".
  if (digits.empty() || digits.size() > 9) return std::nullopt;
  for (char c : digits) {
    // The cast matters because std::isdigit is undefined for negative char values.
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
  }
  const int value = std::stoi(digits);
  if (value > maximum) return std::nullopt;
  return value;
}

std::string trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<RollScript> RollScript::parse(const std::string& list, std::string& error) {
  RollScript script;
  // A blank list is valid and gives a script without rolls.
  if (trim(list).empty()) return script;
  std::stringstream stream(list);
  int position = 0;
  // An empty token in the middle is an error: "3,,4" fails at roll 2. A single trailing comma adds
  // no token, so "3," is one roll.
  for (std::string token; std::getline(stream, token, ',');) {
    ++position;
    token = trim(token);
    Roll roll;
    roll.text = token;
    if (token == "g" || token == "G") {
      roll.kind = Roll::Kind::GUTTER;
    } else if (!token.empty() && (token[0] == 'm' || token[0] == 'M')) {
      const auto mask = parseNumber(token.substr(1), 1023);
      if (!mask) {
        error = "roll " + std::to_string(position) + " '" + token + "': a mask is m followed by 0..1023";
        return std::nullopt;
      }
      roll.kind = Roll::Kind::MASK;
      roll.value = *mask;
    } else {
      const auto count = parseNumber(token, 100);
      if (!count) {
        error = "roll " + std::to_string(position) + " '" + token + "': expected N (0..100), mMASK or g";
        return std::nullopt;
      }
      roll.kind = Roll::Kind::COUNT;
      roll.value = *count;
    }
    script._rolls.push_back(roll);
  }
  return script;
}

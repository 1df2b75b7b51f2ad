/*
 * Turns the text of a UI script into a list of typed steps, giving up at the first bad line. The
 * text is cut into lines, comments and blanks are dropped, and the words of each remaining line go
 * with a fresh step to a LineReader, which chooses a reader by the first word. The readers answer
 * with a string: empty means the step is filled in, anything else is the reason, to which parse
 * adds the line number and load the path. Nothing is played here, so whether a named element
 * exists only shows when the script runs.
 */
#include "ui/framework/ui_script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace {

// Splits on whitespace and knows no quoting, so an argument cannot hold a space: "tap Play Now" is
// three words and fails the count.
std::vector<std::string> wordsOf(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// The whole word must be a finite number: "5s" leaves an unread tail, and from_chars accepts "inf"
// and "nan", so isfinite turns those away.
std::optional<double> number(const std::string& word) {
  double value = 0.0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The '\r' matters: load reads in binary, so a file with CRLF line ends still carries one at the
// end of each line.
std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r\f\v");
  if (first == std::string::npos) return "";
  const std::size_t last = text.find_last_not_of(" \t\r\f\v");
  return text.substr(first, last - first + 1);
}

/// Reads one command into `step`; returns "" or why it is wrong.
class LineReader {
 public:
  // Keeps references only, so the words and the step must outlive the reader.
  LineReader(const std::vector<std::string>& words, UiScriptStep& step) : _w(words), _step(step) {}

  // Needs at least one word; parse skips empty lines before it gets here.
  std::string read() {
    const std::string& command = _w[0];
    if (command == "tap") return named(UiScriptStep::Kind::TAP);
    if (command == "press") return press();
    if (command == "drag") return drag();
    if (command == "key") return key();
    if (command == "wait") return wait();
    if (command == "until") return condition(UiScriptStep::Kind::UNTIL);
    if (command == "expect") return condition(UiScriptStep::Kind::EXPECT);
    if (command == "shot") return named(UiScriptStep::Kind::SHOT);
    if (command == "autoplay") return autoplay();
    if (command == "throw") return throwBall();
    return "unknown command '" + command + "'";
  }

 private:
  std::string autoplay() {
    if (const std::string why = count(2); !why.empty()) return why;
    if (_w[1] != "on" && _w[1] != "off") return "autoplay is 'on' or 'off', not '" + _w[1] + "'";
    _step.kind = UiScriptStep::Kind::AUTOPLAY;
    _step.name = _w[1];
    return "";
  }

  std::string throwBall() {
    _step.kind = UiScriptStep::Kind::THROW;
    if (std::string bad = count(2); !bad.empty()) return bad;
    std::string why;
    const auto gesture = ThrowGesture::parse(_w[1], why);
    if (!gesture) return why;
    _step.gesture = *gesture;
    _step.name = _w[1];
    _step.seconds = UiScript::THROW_TIMEOUT;
    return "";
  }

  // `expected` includes the command word, so count(2) means one argument. Readers call it before
  // they index `_w`, which is what keeps those accesses in range.
  std::string count(std::size_t expected) const {
    if (_w.size() == expected) return "";
    return "'" + _w[0] + "' takes " + std::to_string(expected - 1) + " argument" + (expected == 2 ? "" : "s");
  }

  // Both ends of the range are accepted, and `out` is left alone on an error.
  std::string seconds(const std::string& word, double& out) const {
    const auto value = number(word);
    if (!value || *value < 0.0 || *value > UiScript::MAX_SECONDS) {
      return "bad number of seconds '" + word + "' (0 to " + std::to_string(static_cast<int>(UiScript::MAX_SECONDS)) + ")";
    }
    out = *value;
    return "";
  }

  // Reads the words at `at` and `at + 1` without a size check, so the caller must have checked the
  // count.
  std::string point(std::size_t at, Vector2& out) const {
    // Far beyond any screen is a typo, and would not even fit a float.
    const auto onScreenScale = [](std::optional<double> v) { return v && std::abs(*v) <= UiScript::MAX_COORDINATE; };
    const auto x = number(_w[at]), y = number(_w[at + 1]);
    if (!onScreenScale(x)) return "bad number '" + _w[at] + "'";
    if (!onScreenScale(y)) return "bad number '" + _w[at + 1] + "'";
    out = {static_cast<float>(*x), static_cast<float>(*y)};
    return "";
  }

  std::string named(UiScriptStep::Kind kind) {
    _step.kind = kind;
    if (std::string bad = count(2); !bad.empty()) return bad;
    _step.name = _w[1];
    return "";
  }

  std::string press() {
    _step.kind = UiScriptStep::Kind::PRESS;
    if (std::string bad = count(3); !bad.empty()) return bad;
    return point(1, _step.from);
  }

  // Words 1 and 2 are the start, 3 and 4 the end, 5 the duration.
  std::string drag() {
    _step.kind = UiScriptStep::Kind::DRAG;
    if (std::string bad = count(6); !bad.empty()) return bad;
    if (std::string bad = point(1, _step.from); !bad.empty()) return bad;
    if (std::string bad = point(3, _step.to); !bad.empty()) return bad;
    return seconds(_w[5], _step.seconds);
  }

  std::string key() {
    _step.kind = UiScriptStep::Kind::KEY;
    if (std::string bad = count(2); !bad.empty()) return bad;
    // The comparison is exact, so "escape" is refused.
    for (const char* known : {"Escape", "Left", "Right", "Up", "Down", "Return", "Space", "F11"}) {
      if (_w[1] == known) {
        _step.name = _w[1];
        return "";
      }
    }
    return "unknown key '" + _w[1] + "' (Escape, Left, Right, Up, Down, Return, Space or F11)";
  }

  std::string wait() {
    _step.kind = UiScriptStep::Kind::WAIT;
    if (std::string bad = count(2); !bad.empty()) return bad;
    return seconds(_w[1], _step.seconds);
  }

  std::string condition(UiScriptStep::Kind kind) {
    _step.kind = kind;
    const bool until = kind == UiScriptStep::Kind::UNTIL;
    // With the command word, until takes three or four words and expect exactly three.
    if (_w.size() < 3 || _w.size() > (until ? 4u : 3u)) {
      return "'" + _w[0] + "' takes screen|popup|scene NAME" + (until ? " [TIMEOUT]" : "");
    }
    if (_w[1] == "screen") _step.target = UiScriptStep::Target::SCREEN;
    else if (_w[1] == "popup") _step.target = UiScriptStep::Target::POPUP;
    else if (_w[1] == "scene") _step.target = UiScriptStep::Target::SCENE;
    else return "'" + _w[0] + "' waits for a screen, popup or scene, not '" + _w[1] + "'";
    _step.name = _w[2];
    // Overwritten when a fourth word is given: "until popup none 5" ends with 5 instead of 30.
    _step.seconds = UiScript::DEFAULT_TIMEOUT;
    if (_w.size() == 4) return seconds(_w[3], _step.seconds);
    return "";
  }

  const std::vector<std::string>& _w;
  UiScriptStep& _step;
};

}  // namespace

std::optional<UiScript> UiScript::parse(const std::string& text, std::string& error) {
  UiScript script;
  std::istringstream lines(text);
  // Counts blank and comment lines too, so the reported number matches the file.
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    // Without a '#', find gives npos and substr keeps the whole line. A '#' inside a name cuts it
    // there as well.
    const std::string content = trimmed(line.substr(0, line.find('#')));
    const std::vector<std::string> words = wordsOf(content);
    if (words.empty()) continue;  // blank, or only form feeds and the like
    UiScriptStep step;
    step.line = number;
    step.text = content;
    if (std::string why = LineReader(words, step).read(); !why.empty()) {
      error = "line " + std::to_string(number) + ": " + why;
      return std::nullopt;
    }
    script._steps.push_back(std::move(step));
  }
  return script;
}

std::optional<UiScript> UiScript::load(const std::string& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read the script '" + path + "'";
    return std::nullopt;
  }
  std::stringstream text;
  text << file.rdbuf();
  std::string why;
  // An empty file is no error: it gives a script without steps.
  auto script = parse(text.str(), why);
  if (!script) error = path + ": " + why;
  return script;
}

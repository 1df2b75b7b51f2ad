// The stake choice before a quick versus match, as the betting popup shows it: one
// button per stake, locked-looking when the player's chips do not cover it. Pressing a
// stake sets the coming match's stake; with too few chips the not-enough-chips choice
// opens instead, otherwise a quick match is asked of the bridge (a match against the
// computer starts at once). A touch-restore request from the host enables the buttons
// again.
//
// The popup builds one BettingChoice with its buttons' stakes, calls onShown(), update()
// each displayed frame, press() from its buttons, and draws title(), the buttons'
// states and texts.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class BettingChoice {
 public:
  /// The choice popup's kind for "not enough chips".
  static constexpr int PURCHASE_GOLD = 2;
  /// The title shown where the regional flag asks for it.
  static constexpr const char* REGIONAL_TITLE = "1 VS 1";

  struct Hooks {
    std::function<void()> playButtonSound;
    /// Opens the choice popup of a CHOICE_POPUP_TYPE value.
    std::function<void(int choiceType)> openChoice;
    /// Asks for a quick match (MULTIPLAY with the player record); the bridge by default.
    std::function<void()> requestQuickMatch;
  };

  BettingChoice(std::vector<std::int64_t> stakes, Hooks hooks);

  /// All buttons enabled; the title chosen.
  void onShown();
  /// Takes a pending touch-restore request of the host: the buttons are enabled again.
  void update();
  /// The stake button `index`; false for an index that is no button or a disabled one.
  bool press(std::size_t index);

  /// The title to show instead of the scene's text, if any.
  const std::optional<std::string>& title() const { return _title; }
  std::size_t buttonCount() const { return _stakes.size(); }
  std::int64_t stake(std::size_t index) const { return _stakes.at(index); }
  bool isEnabled(std::size_t index) const { return _enabled.at(index); }
  /// The locked image shows while the player's chips are below the stake.
  bool isLocked(std::size_t index) const;
  /// The stake in the short unit form.
  std::string stakeText(std::size_t index) const;

 private:
  void enableAll(bool enabled);

  std::vector<std::int64_t> _stakes;
  std::vector<bool> _enabled;
  Hooks _hooks;
  std::optional<std::string> _title;
};

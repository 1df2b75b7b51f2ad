// The terms agreement asked of a new player before the first game. The phone build takes
// it from the maker's agreement module; on the desktop the game asks with a popup of its
// own and remembers the answer in the data folder ("/terms_agreed"), so the question is
// asked once per profile folder.
#pragma once

class AgreeManager {
 public:
  /// True while the player has not agreed yet: the start-up must ask.
  static bool IsAgreeSceneView();
  /// Records the agreement. False (logged) when it could not be stored; the game still
  /// goes on and asks again at the next launch.
  static bool setAgreed();

  /// Whether the player agreed during this run.
  static bool agreedThisRun() { return _agreedThisRun; }
  /// Forgets an agreement given in this run (tests).
  static void resetForTests() { _agreedThisRun = false; }

  static constexpr const char* AGREED_FILE = "/terms_agreed";
  /// Bumped when the terms change, so players are asked again.
  static constexpr const char* TERMS_VERSION = "terms 1";

 private:
  // An agreement given now counts even when the disk refused to keep it.
  static inline bool _agreedThisRun = false;
};

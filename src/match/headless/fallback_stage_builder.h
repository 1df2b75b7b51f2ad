// The stage builder of a headless match without stage content: it records the
// background and lane it is asked for and leaves the match its defaults (five frames)
// with fixed score targets, so a stage match plays and grades.
#pragma once

#include "match/match_stage_builder.h"

class FallbackStageBuilder : public MatchStageBuilder {
 public:
  /// Targets of a stage without a stage file.
  static constexpr int TARGET_ONE_STAR = 60;
  static constexpr int TARGET_TWO_STARS = 90;
  static constexpr int TARGET_THREE_STARS = 120;

  bool loadStageData(int level, bool isBonusStage) override;
  bool loadFrameData(int, int, bool) override { return false; }
  void removeAllBG() override {}
  void createBG(int bgType) override { _bgType = bgType; }
  void createLane(int laneType) override { _laneType = laneType; }
  int bgType() const override { return _bgType; }
  int laneType() const override { return _laneType; }

 private:
  int _bgType = 0;
  int _laneType = 0;
};

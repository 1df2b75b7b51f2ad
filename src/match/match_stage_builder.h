// What the match asks of the stage map builder: load a stage's data and a frame's
// obstacles, and build backgrounds and lanes by type.
#pragma once

class MatchStageBuilder {
 public:
  virtual ~MatchStageBuilder() = default;

  /// Loads the stage file of `level` (targets, rewards, background, lane, frame count);
  /// also sets both frame maxima of the match. Returns false when the file is missing or
  /// bad (the match then keeps its defaults).
  virtual bool loadStageData(int level, bool isBonusStage) = 0;
  /// Builds the obstacles of one frame (0-based) of the stage.
  virtual bool loadFrameData(int level, int frame, bool isBonusStage) = 0;
  virtual void removeAllBG() = 0;
  virtual void createBG(int bgType) = 0;
  virtual void createLane(int laneType) = 0;
  virtual int bgType() const = 0;
  virtual int laneType() const = 0;
};

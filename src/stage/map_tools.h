// The stage map builder: places the background and lane of a game, and in stage mode
// reads the stage's map file (background, lane, frame count, score targets, rewards)
// and each frame's obstacle file, creating the obstacles under itself. It hands the
// targets and rewards to GameManager and the frame count to the match.
//
// The same class holds the level-authoring side (map_tools_authoring.cpp): writing map
// files from a laid-out scene and converting the authoring tables "Stage", "Obstacle"
// and "position" into map files.
//
// Coordinates: obstacle positions are relative to this object, which stands at
// STAGE_ROOT_POSITION in the world; frame files' target positions are world positions.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "match/match_stage_builder.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "profile/game_manager.h"
#include "stage/map_types.h"
#include "stage/obstacle.h"

class Game;
class MapFieldReader;
class Scene;

class MapTools : public Component, public MatchStageBuilder {
 public:
  /// Where the stage root stands: 60 down the lane, so frame-file targets (world) are
  /// the table positions (local) plus 60 in z.
  static constexpr Vector3 STAGE_ROOT_POSITION{0.0f, 0.0f, 60.0f};
  /// Fields of one frame-file entry.
  static constexpr std::size_t OBSTACLE_FIELDS = 8;
  /// Fields of one obstacle group of an "Obstacle" table line.
  static constexpr std::size_t OBSTACLE_GROUP_FIELDS = 16;
  /// Fields of a stage file, without and with the bonus part.
  static constexpr std::size_t STAGE_FIELDS = 11;
  static constexpr std::size_t BONUS_STAGE_FIELDS = 16;
  /// Grades with a target and a reward: one, two, three stars and perfect.
  static constexpr int GRADE_COUNT = 4;

  /// One frame-file entry.
  struct ObstacleData {
    Obstacle::ObstacleType _type = Obstacle::ObstacleType::JUMP_2;
    Obstacle::ObstacleActionType _action = Obstacle::ObstacleActionType::NONE;
    Vector3 _position{0.0f};
    Vector3 _rotation{0.0f};
    Vector3 _scale{1.0f};
    Vector3 _targetPosition{0.0f};
    float _extraValue = 1.0f;
    float _stopTime = 1.0f;
  };

  /// Adds an object "MapTools" at STAGE_ROOT_POSITION carrying the builder.
  static MapTools& createInScene(Scene& scene);

  MapTools();

  void awake() override;

  // What the match calls.
  bool loadStageData(int level, bool isBonusStage) override;
  bool loadFrameData(int level, int frame, bool isBonusStage) override;
  void removeAllBG() override;
  void createBG(int type) override;
  void createLane(int type) override;
  int bgType() const override { return _bgType; }
  int laneType() const override { return _laneType; }
  int getBGType() const { return _bgType; }
  int getLaneType() const { return _laneType; }

  /// The match whose frame maxima a stage load sets (its defaultMaxFrame and
  /// currentMaxFrame). Only fields are written, no Game function is called.
  void setGame(Game* game);
  /// Alternatively (or as well): told the frame count of every stage loaded.
  void setFrameCountListener(std::function<void(int frameCount)> listener);
  /// In authoring mode a load does not touch GameManager or the match.
  void setAuthoringMode(bool authoring) { _isAuthoring = authoring; }

  /// Places a copy of the obstacle template of `type` under this object and sets it up.
  Obstacle* createObstacle(Obstacle::ObstacleType type, Obstacle::ObstacleActionType actionType,
                           const Vector3& position, const Vector3& rotation, const Vector3& scale,
                           const Vector3& targetPosition, float actionTime, float stopTime);
  /// Destroys every obstacle below this object at once.
  void clearAllObstacles();
  /// The live obstacles below this object, in scene order.
  std::vector<Obstacle*> obstacles() const;

  /// "(x, y, z)" to three floats; nothing when the text holds no three numbers.
  static std::optional<Vector3> Vector3Parsing(std::string_view parseData);

  /// The problem of the last failed load ("" after a good one), as logged.
  const std::string& lastError() const { return _lastError; }

  // Authoring (map_tools_authoring.cpp).
  bool generateMapfile();
  bool loadMapFile();
  /// The file inside the project's resource folder ("Map/12.bytes" -> <assets>/Map/12.bytes).
  std::string getFilePath(const std::string& filename) const;
  /// The folder authoring writes into; the asset folder when never set.
  void setAuthoringRoot(std::string root) { _authoringRoot = std::move(root); }
  bool saveStageData();
  bool saveFrameData();
  GameObject* createDefaultObstacle();
  /// Table "Stage" into Map/<n>.bytes; false (logged) on a malformed line, nothing written.
  bool convertStage();
  /// Table "Obstacle" into Frame/<n>_<f>.bytes; false (logged) on a malformed line.
  bool convertFrame();
  /// One frame-file entry (8 fields joined by "|") for authoring index `index` at
  /// position index `position` of the "position" table. `targetPosition` is not read.
  std::string getObstacleData(int index, int position, const Vector3& targetPosition = Vector3(0.0f));
  /// (x, 0, z) of table "position", line `type` + 2, fields 2 x posIndex and 2 x posIndex + 1.
  Vector3 getObstablePosition(int type, int posIndex) const;
  /// Reads the 16-field obstacle group at `at` of a table line (type, action, position,
  /// rotation, scale, target offset, extra value, stop time) into a frame entry.
  static bool readObstacleGroup(MapFieldReader& reader, const std::vector<std::string>& fields, std::size_t at,
                                ObstacleData& data);
  /// Template index of an authoring index (outside 1..23: template 0).
  static int authoringTemplate(int index);

  // Stage values (the authoring side sets them before writing).
  int _level = 0;
  bool _isBonusStage = false;
  int _selectFrame = 0;
  int _createObstacleType = 0;
  Transform* _backgroundParents = nullptr;
  std::vector<std::string> _backgroundList;
  std::vector<std::string> _laneList;
  std::vector<std::string> _obstacleList;
  int _bgType = 0;
  int _laneType = 0;
  std::array<int, GRADE_COUNT> _score{};
  std::array<int, GRADE_COUNT> _reward{};
  std::array<RewardType, GRADE_COUNT> _rewardType{};
  int _rewardChip = 0;
  int _frameCount = 3;

  /// Resource names of the files.
  static std::string stageResource(int level, bool bonus);
  static std::string frameResource(int level, int frame, bool bonus);
  /// Everything a stage file holds.
  struct StageData {
    int bgType = 0;
    int laneType = 0;
    int frameCount = 0;
    std::array<int, GRADE_COUNT> score{};
    std::array<int, GRADE_COUNT> reward{};
    int rewardChip = 0;
    std::array<RewardType, GRADE_COUNT> rewardType{};
  };
  /// Parses one stage file's text (with the bonus part when `bonus`); false with `error`
  /// set when malformed.
  static bool parseStageText(std::string_view file, std::string_view text, bool bonus, StageData& data,
                             std::string& error);
  /// Parses one frame file's text into entries; false with `error` set when malformed.
  static bool parseFrameText(std::string_view file, std::string_view text, std::vector<ObstacleData>& entries,
                             std::string& error);

 private:
  void placeBackdrop(const std::vector<std::string>& list, int type, const char* kind);
  void reportError(std::string message);
  bool useBonusPaths(bool isBonusStage) const { return isBonusStage || _isBonusStage; }

  std::function<void(int)> _frameCountListener;
  Game* _game = nullptr;
  bool _isAuthoring = false;
  std::string _lastError;
  std::string _authoringRoot;
};

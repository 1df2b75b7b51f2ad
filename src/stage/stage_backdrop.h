// A background or lane placed by the stage builder: a named object ("BG_3", "Lane_2")
// that records its kind and type, so the art can dress it. Templates are registered
// under "Prefab/BG/<name>" and "Prefab/Lane/<name>"; the window's art may replace them
// (keeping the name and this component).
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

class StageBackdrop : public Component {
 public:
  enum class Kind { BACKGROUND, LANE };

  StageBackdrop(Kind kind, int type) : kind(kind), type(type) {}

  Kind kind;
  /// BGType or LaneType value.
  int type;

  /// "Prefab/BG/BG_1" ... and "Prefab/Lane/Lane_1" ..., indexed by type.
  static std::vector<std::string> backgroundList();
  static std::vector<std::string> laneList();
  /// Registers the plain templates for every type not registered yet.
  static void registerTemplates();
};

// Builders of the obstacle templates: each makes a root with the Obstacle behaviour, a
// "Body" with the parts, an optional "Target" marker, and the defaults the authoring
// generator copies (action, extra value, stop time).
#include "stage/obstacle_templates.h"

#include <functional>
#include <optional>

#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene.h"
#include "platform/scene/templates.h"
#include "stage/obstacle.h"
#include "stage/obstacle_physics.h"
#include "stage/obstacle_shape.h"

namespace {

using namespace ObstacleGeometry;
using Type = Obstacle::ObstacleType;
using Action = Obstacle::ObstacleActionType;
using Shape = ObstacleShape::Shape;
using Role = ObstacleShape::Role;

// Colours (linear RGB) by family, so each kind reads at a glance down the lane.
constexpr Vector3 RAMP_COLOUR{0.95f, 0.55f, 0.10f};
constexpr Vector3 LADDER_COLOUR{0.55f, 0.35f, 0.18f};
constexpr Vector3 PILLAR_COLOUR{0.80f, 0.82f, 0.86f};
constexpr Vector3 SPIN_COLOUR{0.85f, 0.15f, 0.20f};
constexpr Vector3 SPEED_COLOUR{0.10f, 0.85f, 0.95f};
constexpr Vector3 GATE_COLOUR{0.25f, 0.27f, 0.32f};
constexpr Vector3 SHUTTER_COLOUR{0.95f, 0.85f, 0.15f};

// Every shape in these templates is made here, so all get the obstacle layer and an ObstacleShape,
// from which ObstaclePhysics later builds the collider. The position is local to the parent and
// marks the centre of the part, hence the half heights passed by the builders.
GameObject& part(Transform& parent, const std::string& name, Shape shape, const Vector3& size, Role role,
                 const Vector3& colour, const Vector3& at, bool push = false) {
  GameObject& object = parent.gameObject().scene().createObject(name, &parent);
  object.setLayer(Layers::OBSTACLE);
  object.transform().setLocalPosition(at);
  object.addComponent<ObstacleShape>(shape, size, role, colour, push);
  return object;
}

void buildRamp(Transform& body, const Vector3& size) {
  part(body, "Ramp", Shape::WEDGE, size, Role::SOLID, RAMP_COLOUR, {0.0f, size.y / 2.0f, 0.0f});
  // The volume stands on the lane and reaches above the ramp's top: the small ramp is 0.6 high, so
  // its volume is 1.2 high and centred at 0.6.
  const Vector3 volume{size.x, size.y + RAMP_PUSH_HEIGHT, size.z};
  part(body, "PushVolume", Shape::BOX, volume, Role::TRIGGER, RAMP_COLOUR, {0.0f, volume.y / 2.0f, 0.0f}, true);
}

void buildLadder(Transform& body, const Vector3& rung, int rungs, bool rails) {
  // Centres the row on the body. Five rungs at 0.9 spacing start at -1.8 and end at 1.8; eight run
  // from -3.15 to 3.15.
  const float first = -RUNG_SPACING * static_cast<float>(rungs - 1) / 2.0f;
  for (int i = 0; i < rungs; ++i) {
    part(body, "Rung_" + std::to_string(i), Shape::BOX, rung, Role::SOLID, LADDER_COLOUR,
         {0.0f, rung.y / 2.0f, first + RUNG_SPACING * static_cast<float>(i)});
  }
  if (!rails) return;
  for (int side = -1; side <= 1; side += 2) {
    // The rail length is a constant and does not follow the rung count. Its 6.6 just covers eight
    // wide rungs, 6.3 between the outer centres plus 0.3 of rung depth, so a change to count or
    // spacing needs a new rail length.
    part(body, side < 0 ? "Rail_L" : "Rail_R", Shape::BOX, LADDER_RAIL, Role::SOLID, LADDER_COLOUR,
         {static_cast<float>(side) * (rung.x / 2.0f), LADDER_RAIL.y / 2.0f, 0.0f});
  }
}

void pillarAt(Transform& body, const std::string& name, float x, float z) {
  part(body, name, Shape::CYLINDER, PILLAR, Role::SOLID, PILLAR_COLOUR, {x, PILLAR.y / 2.0f, z});
}

void buildPillars(Transform& body, int count, float gap) {
  // Centres the row across the lane: two pillars with a gap of 1.8 stand at -0.9 and 0.9, three
  // with 1.6 at -1.6, 0 and 1.6. A single pillar stands at 0 whatever the gap.
  const float first = -gap * static_cast<float>(count - 1) / 2.0f;
  for (int i = 0; i < count; ++i) pillarAt(body, "Pillar_" + std::to_string(i), first + gap * static_cast<float>(i), 0.0f);
}

void buildPillarV(Transform& body) {
  // Point toward the bowler: the ball meets the tip first and is split to a side.
  pillarAt(body, "Pillar_0", 0.0f, 0.0f);
  for (int row = 1; row <= 2; ++row) {
    // Each row goes as far back as it goes out, so the arms open at 45 degrees: pillars at 1.1 to
    // each side and 1.1 back, then at 2.2 and 2.2.
    const float step = PILLAR_V_GAP * static_cast<float>(row);
    pillarAt(body, "Pillar_L" + std::to_string(row), -step, step);
    pillarAt(body, "Pillar_R" + std::to_string(row), step, step);
  }
}

void buildColumn(Transform& body) {
  // The foot of the column is at the body's origin. WAKEUP_DOWN turns the root, so the column tips
  // about its foot and not about its middle.
  part(body, "Column", Shape::BOX, COLUMN, Role::SOLID, PILLAR_COLOUR, {0.0f, COLUMN.y / 2.0f, 0.0f});
}

void buildSpinner(Transform& body, int arms, const Vector3& arm) {
  part(body, "Hub", Shape::CYLINDER, SPIN_HUB, Role::SOLID, SPIN_COLOUR, {0.0f, SPIN_HUB.y / 2.0f, 0.0f});
  for (int i = 0; i < arms; ++i) {
    GameObject& object = part(body, "Arm_" + std::to_string(i), Shape::BOX, arm, Role::SOLID, SPIN_COLOUR, {});
    // An arm that crosses the hub reaches out on both sides, so half a turn is shared out: two
    // arms lie at 0 and 90 degrees.
    const float angle = 180.0f / static_cast<float>(arms) * static_cast<float>(i);
    // Odd counts are arms from the hub, so each sits beside it; even counts cross it.
    const bool fromHub = arms % 2 == 1 && arms > 1;
    // An arm on one side of the hub needs a share of the full turn: three arms point to 0, 120 and
    // 240 degrees. A lone arm is treated as a crossing one and stays at 0.
    const float spread = fromHub ? 360.0f / static_cast<float>(arms) * static_cast<float>(i) : angle;
    object.transform().setLocalEulerAngles({0.0f, spread, 0.0f});
    // Moves the arm half its length along its own turned x axis, which puts its inner end at the
    // hub's centre. The offset must use the same angle as the rotation, or the arm would not point
    // away from the hub.
    const Vector3 offset = fromHub ? math::fromEuler({0.0f, spread, 0.0f}) * Vector3(arm.x / 2.0f, 0.0f, 0.0f)
                                   : Vector3(0.0f);
    object.transform().setLocalPosition(offset + Vector3(0.0f, arm.y / 2.0f, 0.0f));
  }
}

void buildSpeedPad(Transform& body, const Vector3& pad) {
  // The plate is only drawn, so the ball rolls through it on the lane; the taller trigger below is
  // what detects the ball.
  part(body, "Pad", Shape::BOX, pad, Role::MODEL, SPEED_COLOUR, {0.0f, pad.y / 2.0f, 0.0f});
  const Vector3 volume{pad.x, SPEED_TRIGGER_HEIGHT, pad.z};
  GameObject& trigger =
      part(body, "SpeedZone", Shape::BOX, volume, Role::TRIGGER, SPEED_COLOUR, {0.0f, volume.y / 2.0f, 0.0f}, true);
  trigger.setTag("SpeedUp");
}

void buildShutters(Transform& body, int panels) {
  for (int side = -1; side <= 1; side += 2) {
    part(body, side < 0 ? "Post_L" : "Post_R", Shape::BOX, GATE_POST, Role::SOLID, GATE_COLOUR,
         {static_cast<float>(side) * (GATE_WIDTH / 2.0f + GATE_POST.x / 2.0f), GATE_POST.y / 2.0f, 0.0f});
  }
  part(body, "Beam", Shape::BOX, GATE_BEAM, Role::SOLID, GATE_COLOUR, {0.0f, GATE_HEIGHT, 0.0f});
  // The panels share the opening without gaps: two are 2.7 wide and centred at -1.35 and 1.35,
  // three are 1.8 wide and centred at -1.8, 0 and 1.8.
  const float width = GATE_WIDTH / static_cast<float>(panels);
  for (int i = 0; i < panels; ++i) {
    // The shutter's origin is at its top edge, so scaling y rolls the panel up.
    GameObject& shutter = body.gameObject().scene().createObject("Shutter_" + std::to_string(i), &body);
    // The shutter object has no shape of its own, only the Panel below it. Its name must begin
    // with Shutter and it must be a direct child of Body, or Obstacle will not find it.
    shutter.setLayer(Layers::OBSTACLE);
    shutter.transform().setLocalPosition(
        {-GATE_WIDTH / 2.0f + width * (static_cast<float>(i) + 0.5f), SHUTTER_PANEL_HEIGHT, 0.0f});
    // Hung half its height below the shutter's origin, the panel reaches from 1.6 down to the lane
    // at scale 1 and shrinks toward 1.6 as the scale falls to 0.
    part(shutter.transform(), "Panel", Shape::BOX, {width, SHUTTER_PANEL_HEIGHT, SHUTTER_PANEL_DEPTH}, Role::SOLID,
         SHUTTER_COLOUR, {0.0f, -SHUTTER_PANEL_HEIGHT / 2.0f, 0.0f});
  }
}

// One row of the template table. The meaning of extraValue depends on the row: push strength for
// ramps and speed pads, seconds per turn for spinners, seconds per phase for the other moving
// kinds. The build function fills only the Body; the rest of the tree is made by build below.
struct TemplateDef {
  Type type;
  Action action;
  float extraValue;
  float stopTime;
  std::optional<Vector3> targetOffset;  // local offset of the MOVE target marker
  std::function<void(Transform&)> build;
};

// A row's position is its template index and becomes part of its path, so the first 17 rows must
// follow the ObstacleType values and a row put in between would rename those after it. The table
// is made once and lives until the program ends, which the pointers kept by registerAll rely on.
const std::vector<TemplateDef>& definitions() {
  static const std::vector<TemplateDef> defs = {
      {Type::JUMP_2, Action::NONE, 2.0f, 1.0f, std::nullopt, [](Transform& b) { buildRamp(b, RAMP_SMALL); }},
      {Type::JUMP_4, Action::NONE, 3.0f, 1.0f, std::nullopt, [](Transform& b) { buildRamp(b, RAMP_LARGE); }},
      {Type::LADDER_1, Action::NONE, 1.0f, 1.0f, std::nullopt,
       [](Transform& b) { buildLadder(b, RUNG, LADDER_1_RUNGS, false); }},
      {Type::LADDER_2, Action::NONE, 1.0f, 1.0f, std::nullopt,
       [](Transform& b) { buildLadder(b, RUNG_WIDE, LADDER_2_RUNGS, true); }},
      {Type::PILLAR_1, Action::NONE, 1.0f, 1.0f, std::nullopt, [](Transform& b) { buildPillars(b, 1, 0.0f); }},
      {Type::PILLAR_2, Action::MOVE, 2.0f, 1.0f, Vector3(1.5f, 0.0f, 0.0f),
       [](Transform& b) { buildPillars(b, 2, PILLAR_2_GAP); }},
      {Type::PILLAR_3, Action::NONE, 1.0f, 1.0f, std::nullopt, [](Transform& b) { buildPillars(b, 3, PILLAR_3_GAP); }},
      {Type::PILLAR_4, Action::WAKEUP_DOWN, 0.6f, 1.5f, std::nullopt, buildColumn},
      {Type::PILLAR_V, Action::NONE, 1.0f, 1.0f, std::nullopt, buildPillarV},
      {Type::SPIN_1, Action::ROTATE, 4.0f, 0.0f, std::nullopt, [](Transform& b) { buildSpinner(b, 1, SPIN_ARM); }},
      {Type::SPIN_2, Action::ROTATE, 3.0f, 0.0f, std::nullopt, [](Transform& b) { buildSpinner(b, 2, SPIN_ARM); }},
      {Type::SPIN_3, Action::ROTATE, 2.5f, 0.0f, std::nullopt,
       [](Transform& b) { buildSpinner(b, 3, SPIN_ARM_SHORT); }},
      {Type::SPEED_1, Action::NONE, 0.3f, 1.0f, std::nullopt, [](Transform& b) { buildSpeedPad(b, SPEED_PAD_SMALL); }},
      {Type::SPEED_2, Action::NONE, 0.5f, 1.0f, std::nullopt, [](Transform& b) { buildSpeedPad(b, SPEED_PAD_LARGE); }},
      {Type::SHUTTER_1, Action::SHUTTER, 1.0f, 1.5f, std::nullopt, [](Transform& b) { buildShutters(b, 1); }},
      {Type::SHUTTER_2, Action::SHUTTER2, 0.8f, 1.0f, std::nullopt, [](Transform& b) { buildShutters(b, 2); }},
      {Type::SHUTTER_3, Action::SHUTTER2, 0.6f, 0.8f, std::nullopt, [](Transform& b) { buildShutters(b, 3); }},
      // Moving variants for the authoring generator.
      {Type::PILLAR_1, Action::MOVE, 2.5f, 0.5f, Vector3(2.0f, 0.0f, 0.0f),
       [](Transform& b) { buildPillars(b, 1, 0.0f); }},
      {Type::PILLAR_2, Action::MOVE, 3.0f, 1.0f, Vector3(-2.0f, 0.0f, 0.0f),
       [](Transform& b) { buildPillars(b, 2, PILLAR_2_GAP); }},
      {Type::SPIN_1, Action::ROTATE, 2.0f, 0.0f, std::nullopt, [](Transform& b) { buildSpinner(b, 1, SPIN_ARM); }},
      {Type::JUMP_2, Action::MOVE, 3.0f, 1.0f, Vector3(2.5f, 0.0f, 0.0f), [](Transform& b) { buildRamp(b, RAMP_SMALL); }},
  };
  return defs;
}

// The order matters: parts and marker first, then the Obstacle that looks for them, and the
// physics last because it reads both the shapes and the Obstacle's shutter list.
GameObject& build(const TemplateDef& def, Scene& scene, Transform* parent) {
  GameObject& root = scene.createObject(Obstacle::typeName(def.type), parent);
  root.setLayer(Layers::OBSTACLE);
  GameObject& body = scene.createObject("Body", &root.transform());
  body.setLayer(Layers::OBSTACLE);
  def.build(body.transform());
  // Only MOVE rows have an offset. Without one there is no Target, and the obstacle gets along
  // with a null marker.
  if (def.targetOffset) {
    GameObject& target = scene.createObject("Target", &root.transform());
    target.transform().setLocalPosition(*def.targetOffset);
  }
  // Added last so it finds its parts when it wakes.
  Obstacle& obstacle = root.addComponent<Obstacle>(def.type);
  obstacle.setAction(def.action);
  obstacle.setExtraValue(def.extraValue);
  obstacle.setStopTime(def.stopTime);
  ObstaclePhysics::attach(root);
  return root;
}

}  // namespace

namespace ObstacleTemplates {

// Registration and list both take their paths from here, so the two agree. The index keeps
// variants of one type apart: 4_PILLAR_1 stands still and 17_PILLAR_1 moves. An index outside the
// table gives an empty string.
std::string path(int templateIndex) {
  const auto& defs = definitions();
  if (templateIndex < 0 || templateIndex >= static_cast<int>(defs.size())) return "";
  return "Prefab/Obstacle/" + std::to_string(templateIndex) + "_" +
         Obstacle::typeName(defs[static_cast<std::size_t>(templateIndex)].type);
}

void registerAll() {
  const auto& defs = definitions();
  for (std::size_t i = 0; i < defs.size(); ++i) {
    // The builder keeps this pointer and runs later, whenever the template is used, so it must
    // point into the lasting table and not at a local copy.
    const TemplateDef* def = &defs[i];
    if (Templates::exists(path(static_cast<int>(i)))) continue;  // a dressed template stays
    Templates::add(path(static_cast<int>(i)),
                   [def](Scene& scene, Transform* parent) -> GameObject& { return build(*def, scene, parent); });
  }
}

std::vector<std::string> list() {
  std::vector<std::string> paths;
  // Counts to the constant from the header while registerAll counts the table's rows, so the two
  // must be changed together; a larger constant would add empty paths here.
  for (int i = 0; i < TEMPLATE_COUNT; ++i) paths.push_back(path(i));
  return paths;
}

}  // namespace ObstacleTemplates

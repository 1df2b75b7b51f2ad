// Dressing obstacle parts.
#include "window/obstacle_dressing.h"

#include "content/art/obstacle_art.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "stage/obstacle_shape.h"

// Looks through the scene's obstacle parts on every update and gives a mesh and material to each
// that has no mesh renderer yet, passing over triggers. The added renderer is itself the mark of a
// dressed part, so parts placed later are picked up and none is dressed twice.
void ObstacleDressing::update() {
  for (ObstacleShape* part : gameObject().scene().findComponents<ObstacleShape>(true)) {
    if (part->role == ObstacleShape::Role::TRIGGER) continue;
    GameObject& object = part->gameObject();
    if (object.getComponent<MeshRenderer>() != nullptr) continue;
    ObstacleArt::PartShape shape = ObstacleArt::PartShape::BOX;
    if (part->shape == ObstacleShape::Shape::CYLINDER) shape = ObstacleArt::PartShape::CYLINDER;
    if (part->shape == ObstacleShape::Shape::WEDGE) shape = ObstacleArt::PartShape::WEDGE;
    ObstacleArt::PartStyle style = ObstacleArt::PartStyle::PLAIN;
    const std::string& name = object.name();
    // Shape is tested before name: a wedge called "Pad" still gets HAZARD, and a box with neither
    // name stays PLAIN.
    if (shape == ObstacleArt::PartShape::WEDGE) style = ObstacleArt::PartStyle::HAZARD;
    else if (shape == ObstacleArt::PartShape::CYLINDER) style = ObstacleArt::PartStyle::BANDS;
    else if (name == "Pad") style = ObstacleArt::PartStyle::CHEVRONS;
    else if (name == "Panel") style = ObstacleArt::PartStyle::SLATS;
    auto& renderer = object.addComponent<MeshRenderer>(ObstacleArt::partMesh(shape, style, part->size, part->colour),
                                                      ObstacleArt::partMaterial(style));
    // Only boxes named "Pad" get CHEVRONS, so they alone neither reflect nor cast shadows.
    renderer.reflected = style != ObstacleArt::PartStyle::CHEVRONS;
    renderer.castShadows = style != ObstacleArt::PartStyle::CHEVRONS;
    ++_dressed;
  }
}

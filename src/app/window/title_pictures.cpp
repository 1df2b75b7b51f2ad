#include "window/title_pictures.h"

#include <algorithm>
#include <string>

#include "platform/ui/canvas_scaler.h"
#include "platform/ui/sprite_library.h"
#include "platform/ui/ui_builder.h"
#include "ui/menus/game_scenes.h"

namespace TitlePictures {

namespace {

// Each image of `node` and below, at the size it is shown inside a parent of `parent`
// layout units (anchors stretch it, as the layout pass will).
void makeAheadBelow(const UiTemplateNode& node, Vector2 parent, float pixelsPerUnit) {
  const Vector2 shown = node.size * node.scale + (node.anchorMax - node.anchorMin) * parent;
  if (node.image && !node.image->sprite.empty()) {
    // Nine-slice pictures are made at the window's scale alone.
    const bool sliced = node.image->type == Image::Type::SLICED;
    SpriteLibrary::instance().makeAhead(node.image->sprite, pixelsPerUnit, sliced ? Vector2{0, 0} : shown);
  }
  for (const UiTemplateNode& child : node.children) makeAheadBelow(child, shown, pixelsPerUnit);
}

}  // namespace

void makeAhead(int width, int height) {
  std::string error;
  const UiTemplate* title = UiTemplates::load(std::string("Prefab/Scene/") + GameScenes::UI_LOGO, error);
  if (title == nullptr) return;  // the scene will say so when it loads it
  const float pixelsPerUnit = CanvasScaler().scaleFactor(static_cast<float>(width), static_cast<float>(height));
  // The title fills the canvas, which spans the window.
  const Vector2 canvas{static_cast<float>(width) / pixelsPerUnit, static_cast<float>(height) / pixelsPerUnit};
  for (const UiTemplateNode& node : title->root.children) makeAheadBelow(node, canvas, pixelsPerUnit);
}

}  // namespace TitlePictures

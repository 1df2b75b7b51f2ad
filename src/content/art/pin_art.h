// The pins: a turned maple-white body with two red stripes round the neck, and the gold
// look of a bonus pin. Every pin shares one mesh and one material, so a rack of ten (or a
// field of a hundred) is a single draw.
#pragma once

#include <memory>

#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace PinArt {

/// The pin standing on its base: origin at the centre of the base, 1.75 tall.
std::shared_ptr<const Mesh> mesh();
/// From this far from the camera on, a pin is drawn with its far mesh: about 120 pixels
/// tall on a 1280-pixel-high view, where eight facets still look round.
constexpr float FAR_DISTANCE = 16.0f;
/// From this far on (about 30 pixels tall), the silhouette is drawn in the view too: the
/// two neck stripes are a pixel or two each there and read as one band.
constexpr float DISTANT_DISTANCE = 65.0f;
/// The same pin with fewer facets and profile rows, for pins far from the camera (and the
/// shadows and mirror images of near ones).
std::shared_ptr<const Mesh> farMesh();
/// Fewer facets still and only the outline with one neck band: the neighbours' pins near
/// by, far pins drawn in the view, and the shadows and mirror images of far pins.
std::shared_ptr<const Mesh> distantMesh();
/// From this far on (about 20 pixels tall and four wide), a neighbour's pin is drawn as a
/// speck: a few facets and rows that keep its outline and band.
constexpr float SPECK_DISTANCE = 80.0f;
/// Four facets and five rows round the band: the neighbours' pins seen from the foul line
/// (sixty of them in view), and the shadows and mirror images of pins drawn as
/// silhouettes. A software renderer pays each triangle's set-up whatever its size.
std::shared_ptr<const Mesh> speckMesh();
std::shared_ptr<Material> material();
/// A bonus pin: gold with a glow.
std::shared_ptr<Material> bonusMaterial();

}  // namespace PinArt

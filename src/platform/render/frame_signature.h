// A fingerprint of everything a frame would draw: the camera, the light, each batch's
// mesh, material and instance matrices, the overlay and the UI's vertices. Two frames
// with the same fingerprint look the same, so the window skips drawing the second (the
// picture on screen stays) and the frame pacer can drop to its idle rate.
#pragma once

#include <cstdint>
#include <vector>

struct OverlayImage;
struct RenderList;
struct UiDrawList;

namespace FrameSignature {

std::uint64_t of(const RenderList& list, const std::vector<OverlayImage>& overlay, const UiDrawList* ui, int width,
                 int height);

}  // namespace FrameSignature

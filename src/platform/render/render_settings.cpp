// The picture settings.
#include "platform/render/render_settings.h"

#include "platform/core/frame_pacer.h"

namespace {
bool gAntiAliasing = true;
}  // namespace

bool RenderSettings::antiAliasing() { return gAntiAliasing; }

void RenderSettings::setAntiAliasing(bool on) {
  if (on == gAntiAliasing) return;
  gAntiAliasing = on;
  FramePacer::global().requestRedraw();  // the still picture changes too
  if (changed) changed(on);
}

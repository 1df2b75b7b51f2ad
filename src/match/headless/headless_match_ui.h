// The parts every headless match scene shares, with or without physics: the in-game
// screen with its notice timings, the popups, the fly-over cameras, and the stage
// builder (the one given, else one without stage content).
#pragma once

#include <memory>

class Scene;
class HeadlessScreen;
class HeadlessPopups;
class HeadlessCameras;
class MatchStageBuilder;

struct HeadlessMatchUi {
  HeadlessScreen* screen = nullptr;
  HeadlessPopups* popups = nullptr;
  HeadlessCameras* cameras = nullptr;
};

/// Adds "UIIngame" (screen and popups) and "CameraMove" to `scene`.
HeadlessMatchUi addHeadlessMatchUi(Scene& scene, bool autoTap, int continuesToBuy);

/// `given` when set; otherwise a builder without stage content, made into `fallback`.
MatchStageBuilder* stageBuilderOrFallback(MatchStageBuilder* given, std::unique_ptr<MatchStageBuilder>& fallback);

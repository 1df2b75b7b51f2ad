/*
 * Creates the objects shared by the match scenes and hands back plain pointers to their
 * components, which the scene owns. The stage builder is the exception: a fallback belongs to the
 * caller.
 */
#include "match/headless/headless_match_ui.h"

#include "match/headless/fallback_stage_builder.h"
#include "match/headless/headless_cameras.h"
#include "match/headless/headless_popups.h"
#include "match/headless/headless_screen.h"
#include "platform/scene/scene.h"

HeadlessMatchUi addHeadlessMatchUi(Scene& scene, bool autoTap, int continuesToBuy) {
  HeadlessMatchUi ui;
  GameObject& screenObject = scene.createObject("UIIngame");
  ui.screen = &screenObject.addComponent<HeadlessScreen>(autoTap);
  ui.popups = &screenObject.addComponent<HeadlessPopups>(continuesToBuy);
  GameObject& cameraRig = scene.createObject("CameraMove");
  ui.cameras = &cameraRig.addComponent<HeadlessCameras>();
  return ui;
}

// The result may point into `fallback`, so the caller must keep that alive while the builder is in
// use. When `given` is set, `fallback` is left untouched.
MatchStageBuilder* stageBuilderOrFallback(MatchStageBuilder* given, std::unique_ptr<MatchStageBuilder>& fallback) {
  if (given != nullptr) return given;
  fallback = std::make_unique<FallbackStageBuilder>();
  return fallback.get();
}

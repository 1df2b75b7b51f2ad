// Recording a throw for its replay: the cost of keeping one physics step's poses (the
// ball and ten pins) beside the cost of that step, measured on the same throws.
// Goal: recording adds at most 5 % to a physics step.
#include <chrono>
#include <cstdio>

#include "lane/move_ball.h"
#include "lane/pin.h"
#include "lane/replay/throw_recorder.h"
#include "lane/scene/throw_lab.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace {

using Steady = std::chrono::steady_clock;

double millisecondsOf(Steady::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

/// Times `throws` computer first balls; with `record` each is recorded.
double throwsMilliseconds(ThrowLab& lab, ThrowRecorder& recorder, int throws, bool record, long long& steps) {
  double total = 0.0;
  steps = 0;
  for (int i = 0; i < throws; ++i) {
    if (record) recorder.startTake();
    const auto begin = Steady::now();
    lab.throwComputerFirstBall();
    total += millisecondsOf(Steady::now() - begin);
    recorder.stop();
    steps += recorder.last().frameCount();
  }
  return total;
}

}  // namespace

int main() {
  ThrowLab lab(0, 11);
  std::vector<Transform*> bodies{&lab.ball().transform()};
  for (Pin* pin : lab.engine().activeScene().findComponents<Pin>()) bodies.push_back(&pin->transform());
  ThrowRecorder& recorder = lab.engine().activeScene().createObject("Replay").addComponent<ThrowRecorder>();
  recorder.watch(bodies);

  // The recorder's own work per step, timed directly over many steps.
  recorder.startTake();
  constexpr int FRAMES = 200000;
  const auto begin = Steady::now();
  for (int i = 0; i < FRAMES; ++i) {
    if (i % 900 == 0) recorder.startTake();  // stay under the longest-throw limit
    recorder.fixedUpdate();
  }
  const double recordMicros = millisecondsOf(Steady::now() - begin) * 1000.0 / FRAMES;
  recorder.stop();

  // Whole throws with and without recording, to see the step's cost.
  constexpr int THROWS = 20;
  long long steps = 0;
  throwsMilliseconds(lab, recorder, 3, true, steps);  // warm up
  const double plain = throwsMilliseconds(lab, recorder, THROWS, false, steps);
  long long recordedSteps = 0;
  const double recorded = throwsMilliseconds(lab, recorder, THROWS, true, recordedSteps);
  // Steps of the plain throws are counted by a recording of the same throws.
  const double stepMicros = plain * 1000.0 / static_cast<double>(recordedSteps);

  std::printf("replay recording of a throw (ball and ten pins, %zu bytes a step):\n", bodies.size() * ThrowRecording::BYTES_PER_POSE);
  std::printf("  recording one step: %.3f us\n", recordMicros);
  std::printf("  a throw's step (physics and game, %lld steps in %d throws): %.1f us\n", recordedSteps, THROWS, stepMicros);
  std::printf("  recording adds %.2f %% to a step (goal at most 5 %%: %s)\n", 100.0 * recordMicros / stepMicros,
              recordMicros / stepMicros <= 0.05 ? "met" : "NOT met");
  std::printf("  whole throws: %.1f ms plain, %.1f ms recorded (%+.1f %%, machine noise included)\n", plain, recorded,
              100.0 * (recorded - plain) / plain);
  std::printf("  a recorded throw: %.1f kB over %.1f s\n",
              static_cast<double>(recordedSteps) * static_cast<double>(bodies.size() * ThrowRecording::BYTES_PER_POSE) / THROWS / 1024.0,
              static_cast<double>(recordedSteps) * ThrowRecording::FRAME_SECONDS / THROWS);
  return 0;
}

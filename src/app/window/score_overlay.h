// A stand-in score board until the in-game screen exists: the stage and frame, both
// sides' marks and running totals, and the name of the last leave, drawn as text over the
// lane.
#pragma once

#include <string>
#include <vector>

#include "match/score.h"
#include "platform/render/text_layer.h"

class Renderer;

class ScoreOverlay {
 public:
  explicit ScoreOverlay(Renderer& renderer) : _renderer(renderer) {}
  /// Queues this frame's overlay (nothing outside a match).
  void draw();
  /// Queues the notice of a paused match: dimmed lane, "Paused" in the game's language
  /// and the key that resumes.

  /// The marks of each frame ("X", "7/", "9-", "X X 8" in the last frame).
  static std::vector<std::string> frameMarks(const ScoreList& scores);
  /// "BEAD_POST" -> "Bead Post".
  static std::string leaveName(std::string_view enumName);

 private:
  void line(const std::string& text, float x, float y, int size, const glm::vec4& color);
  /// Text size against the portrait window the board was laid out for.
  float textScale() const;

  /// The pause popup's title in the text table.
  static constexpr int PAUSED_TEXT_ID = 609;

  Renderer& _renderer;
  TextLayer _text;
};

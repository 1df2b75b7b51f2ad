#include "content/ui/effect_art.h"

#include "content/ui/shape_kit.h"

namespace {

constexpr float SIZE = 128.0f;

glm::vec4 white(float alpha) { return {1, 1, 1, alpha}; }

void drawGlow(VectorCanvas& canvas) {
  // Falls off like light, quickly near the middle and long at the rim, and reaches nothing
  // at the square's edge so the picture shows no border however large it is drawn.
  const glm::vec2 c(SIZE * 0.5f);
  canvas.fill(Path().addCircle(c, SIZE * 0.5f), Paint::radial(c, SIZE * 0.5f, {{0.0f, white(1.0f)},
                                                                               {0.2f, white(0.72f)},
                                                                               {0.45f, white(0.32f)},
                                                                               {0.75f, white(0.08f)},
                                                                               {1.0f, white(0.0f)}}));
}

void drawShine(VectorCanvas& canvas) {
  // A wide soft band with a narrow bright core beside it, both leaning 25 degrees.
  canvas.save();
  canvas.concat(Affine::rotate(25.0f, {SIZE * 0.5f, SIZE * 0.5f}));
  const float reach = SIZE;  // past the corners once turned
  canvas.fill(Path().addRect({SIZE * 0.5f - 26.0f, -reach}, {52.0f, SIZE + 2.0f * reach}),
              Paint::linear({SIZE * 0.5f - 26.0f, 0}, {SIZE * 0.5f + 26.0f, 0},
                            {{0.0f, white(0.0f)}, {0.5f, white(0.55f)}, {1.0f, white(0.0f)}}));
  canvas.fill(Path().addRect({SIZE * 0.5f + 22.0f, -reach}, {14.0f, SIZE + 2.0f * reach}),
              Paint::linear({SIZE * 0.5f + 22.0f, 0}, {SIZE * 0.5f + 36.0f, 0},
                            {{0.0f, white(0.0f)}, {0.5f, white(0.7f)}, {1.0f, white(0.0f)}}));
  canvas.restore();
  // Fade out toward the top and bottom so a tall stretch never shows a hard end.
  canvas.setBlend(Blend::Erase);
  canvas.fill(Path().addRect({0, 0}, {SIZE, SIZE}),
              Paint::linear({0, 0}, {0, SIZE}, {{0.0f, white(1.0f)}, {0.3f, white(0.0f)}, {0.7f, white(0.0f)},
                                                {1.0f, white(1.0f)}}));
  canvas.setBlend(Blend::Over);
}

}  // namespace

void EffectArt::addTo(UiPictureCatalogue& catalogue) {
  catalogue["fx/glow"] = {{SIZE, SIZE}, {0, 0, 0, 0}, drawGlow};
  catalogue["fx/shine"] = {{SIZE, SIZE}, {0, 0, 0, 0}, drawShine};
}

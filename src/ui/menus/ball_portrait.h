// A shop ball turning slowly on its own axis: the very finish the lane draws (its painted
// texture, highlight, rim and glow), lit by a key light from the upper left, painted into
// a small picture a few times a second. Only the texture look-up changes as the ball
// turns, so each pixel's place on the sphere and its light are worked out once.
#pragma once

#include <memory>
#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/component.h"

class Image;

class BallPortrait : public Component {
 public:
  /// Picture size in pixels, and how often it is painted again.
  static constexpr int SIZE = 128;
  static constexpr float PAINTS_PER_SECOND = 20.0f;
  /// Degrees the ball turns per second.
  static constexpr float TURN_SPEED = 50.0f;

  /// Shows ball type `ballType` in `image` (the Image on this object when null).
  void setup(int ballType, Image* image = nullptr);
  void update() override;

  int ballType() const { return _ballType; }
  float angle() const { return _angle; }
  /// Paints the ball at the current angle (tests call it directly).
  void paint();
  const Texture* texture() const { return _texture.get(); }

 private:
  struct Pixel {
    float u = 0, v = 0;      ///< texture place at angle 0, 0..1
    float shade = 0;         ///< diffuse and ambient light
    glm::vec3 added{0};      ///< highlight, rim and glow
    float alpha = 0;         ///< coverage at the outline
  };
  void prepare();

  int _ballType = 0;
  Image* _image = nullptr;
  std::shared_ptr<Texture> _texture;
  std::shared_ptr<const Texture> _finish;
  std::vector<Pixel> _pixels;
  float _angle = 0;
  float _sincePaint = 0;
};

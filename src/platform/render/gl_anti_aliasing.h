// Smoothing the 3D picture's edges (lane edges, gutters, the deck's line, far boards).
// The scene is drawn into a picture of its own and then put on the window's: on a GPU
// through 4x multisampling, resolved by a blit; on a software rasterizer (llvmpipe),
// where every extra sample is paid pixel by pixel, through a fast approximate blend
// (FXAA-like) across the edges it finds: one pass copies the picture and marks its edge
// pixels in the window's depth buffer, a second blends at the marked pixels only. The
// 2D interface is drawn on the window's picture afterwards and is not touched. Needs the
// renderer's GL context.
#pragma once

class GlAntiAliasing {
 public:
  enum class Method { Off, Multisample, PostProcess };

  /// The method for a kind of rasterizer.
  static Method methodFor(bool softwareRasterizer) { return softwareRasterizer ? Method::PostProcess : Method::Multisample; }

  GlAntiAliasing() = default;
  ~GlAntiAliasing();
  GlAntiAliasing(const GlAntiAliasing&) = delete;
  GlAntiAliasing& operator=(const GlAntiAliasing&) = delete;

  /// `edgeProgram` and `blendProgram`: the two linked passes of the approximate
  /// smoothing; `cornerVao`: a unit quad's vertex array.
  void initialize(Method method, unsigned edgeProgram, unsigned blendProgram, unsigned cornerVao);
  Method method() const { return _method; }

  /// Before the 3D scene: returns the framebuffer it is to be drawn into (0, the
  /// window's, when `on` is false or the targets cannot be made), sized `width` x `height`.
  unsigned beginScene(int width, int height, bool on);
  /// After the 3D scene: puts it on the window's framebuffer, smoothed.
  void endScene();
  /// Whether the picture holds a scene drawn at `width` x `height` (the last one begun
  /// with smoothing on, and ended).
  bool holdsScene(int width, int height) const { return _holdsScene && width == _width && height == _height; }
  /// Puts the picture held from the last scene on the window again, smoothed.
  void resolveAgain(int width, int height);
  /// The framebuffer the scene draws into this frame (for passes that bind their own).
  unsigned sceneFramebuffer() const { return _drawing ? _framebuffer : 0; }

  /// Samples per pixel of the multisampled picture.
  static constexpr int SAMPLES = 4;

 private:
  bool makeTargets(int width, int height);
  void releaseTargets();

  Method _method = Method::Off;
  unsigned _edgeProgram = 0, _blendProgram = 0, _cornerVao = 0;
  int _edgeSceneLocation = -1, _blendSceneLocation = -1;
  unsigned _framebuffer = 0, _colorTexture = 0, _colorBuffer = 0, _depthBuffer = 0;
  int _width = 0, _height = 0;
  bool _failed = false;
  bool _drawing = false;
  bool _holdsScene = false;
  void resolve();
  void drawCorners(unsigned program, int sceneLocation);
};

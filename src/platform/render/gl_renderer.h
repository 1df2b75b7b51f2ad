// The OpenGL renderer (GL 3.3 core or GL ES 3.0 through libepoxy): a shadow map from the
// key light, the lane's mirror image of pins and balls, instanced batches, see-through
// objects back to front and the screen overlay. Needs a current GL context; only the
// window app includes this header.
#pragma once

#include "platform/render/gl_anti_aliasing.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/render/frustum.h"
#include "platform/render/renderer.h"
#include "platform/render/ui_cover.h"

class Mesh;
struct RenderBatch;
struct RenderList;

class GlRenderer : public Renderer {
 public:
  /// Compiles the shaders; the GL context must be current. Returns false (with a log
  /// line) when the context cannot run them.
  bool initialize();
  ~GlRenderer() override;
  /// Compiles the 3D scene's programs (once; the first frame of a scene does it when
  /// nobody did before). The window calls it after its first picture, which needs only
  /// the UI's. Returns false (with a log line) when they do not compile here.
  bool prepareScenePrograms();

  void render() override;
  void endFrame() override;

  /// Reads the last drawn picture as RGBA rows from the top.
  std::vector<std::uint8_t> readPixels() const;
  /// Waits for the GPU to finish (benchmarks time frames with it).
  void finish() const;

  /// Whether a GL_RENDERER string names a software rasterizer (Mesa's llvmpipe,
  /// softpipe or swrast, SwiftShader), which draws faster when handed a frame in parts.
  static bool isSoftwareRasterizer(std::string_view rendererName);

  /// How edges are smoothed on this GPU (when the player's setting has it on).
  GlAntiAliasing::Method antiAliasingMethod() const { return _antiAliasing.method(); }

  /// The most texels a glancing look at a texture averages, on GPUs that filter so.
  static constexpr float MAX_ANISOTROPY = 8.0f;

  /// Shadow map size in texels: narrow across the lane, long down it, as the box it covers.
  static constexpr int SHADOW_MAP_WIDTH = 1024;
  static constexpr int SHADOW_MAP_HEIGHT = 2048;

 private:
  struct GpuMesh {
    std::weak_ptr<const Mesh> source;
    unsigned vao = 0, vbo = 0, ibo = 0;
    int indexCount = 0;
  };
  struct GpuTexture {
    std::weak_ptr<const Texture> source;
    unsigned id = 0;
    std::uint64_t revision = 0;
    int width = 0, height = 0;
    std::optional<bool> opaque;  ///< no see-through pixel; unknown until asked
  };
  struct Program {
    unsigned id = 0;
    long long frame = -1;  ///< the frame whose camera and light it was last given
    std::unordered_map<const char*, int> locations;
    int at(const char* name);
  };
  /// Shader variants of the lit program.
  enum Variant { TEXTURE = 1, SHADOW = 2, UNLIT = 4, MIRROR = 8, RIM = 16, VARIANTS = 32 };
  /// The program of `variant`, compiled on first use, in use and given this frame's
  /// camera and light.
  Program& useVariant(int variant);

  GpuMesh& upload(const std::shared_ptr<const Mesh>& source);
  unsigned textureFor(const std::shared_ptr<const Texture>& texture);
  void uploadInstances(const std::vector<Matrix4>& models);
  /// Draws the instances of `batch` that `seen` takes in (their mirror images when
  /// `mirrored`); none, no draw call. `standIn`: the shadow map or the mirror, which take
  /// the batch's lighter stand-in.
  void drawBatch(const RenderBatch& batch, const Frustum& seen, bool standIn = false, bool mirrored = false);
  void setMaterial(const RenderBatch& batch);
  /// Turns back-face culling on or off, skipping the call when it already is.
  void setCulling(bool cull);
  void setFrameUniforms(Program& program);
  void shadowPass(const RenderList& list, const Matrix4& lightViewProj);
  void drawOverlay();
  /// The opaque picture over the whole window that the UI begins with, if any.
  UiCover::Cover uiCover();
  /// The UI over the picture, its cover (when it has one) drawn without blending.
  void drawUi(const UiCover::Cover& cover = {});
  void drawUiCover(const UiCover::Cover& cover, const UiDrawCommand& command);
  void drawUiIndices(std::uint32_t first, std::uint32_t count);
  void collectGarbage();
  /// True when the scene is the one the anti-aliasing picture holds from the last frame,
  /// which is then put on the window again instead of drawing the scene.
  bool reusesSmoothedScene(const RenderList& list);
  /// True when this frame would look like the one on screen (or the window is hidden).
  bool skipsUnchangedFrame(const RenderList& list);

  GlAntiAliasing _antiAliasing;
  bool _ready = false;
  enum class ScenePrograms { UNMADE, READY, FAILED };
  ScenePrograms _scenePrograms = ScenePrograms::UNMADE;
  bool _hasDrawn = false;
  std::uint64_t _lastSignature = 0;
  std::uint64_t _smoothedScene = 0;  ///< the scene the anti-aliasing picture holds; 0: none
  bool _es = false;
  bool _softwareRasterizer = false;
  Program _shadow, _overlay, _uiProgram, _uiCopyProgram;
  unsigned _nearestSampler = 0;
  unsigned _blendProgram = 0;
  unsigned _edgeProgram = 0;
  float _anisotropy = 1.0f;  ///< texture filtering along glancing views; 1: none
  std::array<Program, VARIANTS> _variants;
  std::string _header;
  Program* _active = nullptr;  ///< the lit variant in use
  // This frame's values for the lit variants.
  Matrix4 _viewProj{1.0f}, _lightViewProj{1.0f};
  std::vector<Matrix4> _visible;  ///< the instances of the batch being drawn that show
  const RenderList* _list = nullptr;
  glm::vec4 _clip{0, 0, 0, 0};
  float _mirrorStrength = 0.0f;
  bool _culling = false;
  unsigned _instanceBuffer = 0;
  std::size_t _instanceCapacity = 0;
  unsigned _shadowFbo = 0, _shadowTexture = 0;
  unsigned _overlayVao = 0, _overlayVbo = 0;
  unsigned _uiVao = 0, _uiVbo = 0, _uiIbo = 0;
  std::unordered_map<const Mesh*, GpuMesh> _meshes;
  std::unordered_map<const Texture*, GpuTexture> _textures;
  std::shared_ptr<const Texture> _whiteTexture;
  long long _frame = 0;
};

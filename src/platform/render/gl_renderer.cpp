// The OpenGL renderer.
//
// A frame: shadow map from the key light (casters only) -> clear -> the mirrored pins and
// balls clipped to the reflective surfaces -> opaque batches smaller than those surfaces
// -> the surfaces (the lane) blended over their reflection -> the other opaque batches
// (the room) -> see-through objects back to front -> overlay. Every batch is one
// instanced draw of the instances the view (or the light's box) takes in.
#include "platform/render/gl_renderer.h"

#include <cstddef>

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/gl_shaders.h"
#include "platform/render/light.h"
#include "platform/core/frame_pacer.h"
#include "platform/render/frame_signature.h"
#include "platform/render/material.h"
#include "platform/render/mip_chain.h"
#include "platform/render/mesh.h"
#include "platform/render/render_list.h"
#include "platform/render/render_settings.h"
#include "platform/render/ui_cover.h"

namespace {

unsigned compileShader(GLenum kind, const std::string& source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    std::array<char, 2048> message{};
    glGetShaderInfoLog(shader, static_cast<GLsizei>(message.size()), nullptr, message.data());
    Log::error(std::string("shader does not compile: ") + message.data());
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

unsigned linkProgram(const std::string& header, const char* vertex, const char* fragment) {
  const unsigned vs = compileShader(GL_VERTEX_SHADER, header + vertex);
  const unsigned fs = compileShader(GL_FRAGMENT_SHADER, header + fragment);
  if (vs == 0 || fs == 0) return 0;
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    std::array<char, 2048> message{};
    glGetProgramInfoLog(program, static_cast<GLsizei>(message.size()), nullptr, message.data());
    Log::error(std::string("shader program does not link: ") + message.data());
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

// The box the shadow map covers, seen from the light.
Matrix4 lightViewProjection(const Light& light, const Camera& camera) {
  const Vector3 direction = glm::normalize(light.direction());
  const float startZ = camera.transform().position().z - 6.0f;
  const Vector3 centre(0.0f, 0.0f, startZ + light.shadowHalfLength);
  // Light-space up along the lane, so the map's long side lies down the lane.
  const Vector3 up = std::abs(direction.z) > 0.95f ? Vector3(0, 1, 0) : Vector3(0, 0, 1);
  const Matrix4 view = glm::lookAtLH(centre - direction * 100.0f, centre, up);
  Vector3 low(1e9f), high(-1e9f);
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 world(corner & 1 ? light.shadowHalfWidth : -light.shadowHalfWidth, corner & 2 ? 8.0f : -3.0f,
                        corner & 4 ? startZ + 2.0f * light.shadowHalfLength : startZ);
    const Vector3 seen = Vector3(view * glm::vec4(world, 1.0f));
    low = glm::min(low, seen);
    high = glm::max(high, seen);
  }
  return glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z - 20.0f, high.z + 1.0f) * view;
}

}  // namespace

bool GlRenderer::isSoftwareRasterizer(std::string_view rendererName) {
  for (std::string_view software : {"llvmpipe", "softpipe", "swrast", "SwiftShader"}) {
    if (rendererName.find(software) != std::string_view::npos) return true;
  }
  return false;
}

int GlRenderer::Program::at(const char* name) {
  auto found = locations.find(name);
  if (found != locations.end()) return found->second;
  const int location = glGetUniformLocation(id, name);
  locations.emplace(name, location);
  return location;
}

bool GlRenderer::initialize() {
  _es = !epoxy_is_desktop_gl();
  const auto* rendererName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  _softwareRasterizer = isSoftwareRasterizer(rendererName != nullptr ? rendererName : "");
  const std::string header = _es ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
  _header = header;
  // Only what the title screen draws compiles now; the 3D scene's programs wait for
  // prepareScenePrograms, so the window shows its first picture sooner.
  _overlay.id = linkProgram(header, GlShaders::OVERLAY_VERTEX, GlShaders::OVERLAY_FRAGMENT);
  _uiProgram.id = linkProgram(header, GlShaders::UI_VERTEX, GlShaders::UI_FRAGMENT);
  _uiCopyProgram.id = linkProgram(header, GlShaders::UI_VERTEX, GlShaders::UI_COPY_FRAGMENT);
  glGenSamplers(1, &_nearestSampler);
  glSamplerParameteri(_nearestSampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glSamplerParameteri(_nearestSampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glSamplerParameteri(_nearestSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(_nearestSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (_overlay.id == 0 || _uiProgram.id == 0 || _uiCopyProgram.id == 0) return false;

  glGenBuffers(1, &_instanceBuffer);

  glGenTextures(1, &_shadowTexture);
  glBindTexture(GL_TEXTURE_2D, _shadowTexture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, SHADOW_MAP_WIDTH, SHADOW_MAP_HEIGHT, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  // Linear: the comparison blends the four nearest texels, so shadow edges are soft
  // rather than stepped.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &_shadowFbo);
  glBindFramebuffer(GL_FRAMEBUFFER, _shadowFbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowTexture, 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    Log::error("shadow map framebuffer is incomplete");
    return false;
  }

  const float corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
  glGenVertexArrays(1, &_overlayVao);
  glGenBuffers(1, &_overlayVbo);
  glBindVertexArray(_overlayVao);
  glBindBuffer(GL_ARRAY_BUFFER, _overlayVbo);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glBindVertexArray(0);

  glGenVertexArrays(1, &_uiVao);
  glGenBuffers(1, &_uiVbo);
  glGenBuffers(1, &_uiIbo);
  glBindVertexArray(_uiVao);
  glBindBuffer(GL_ARRAY_BUFFER, _uiVbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _uiIbo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, color)));
  glBindVertexArray(0);

  if (!_softwareRasterizer && epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic")) {
    GLfloat most = 1.0f;
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &most);
    _anisotropy = std::min(MAX_ANISOTROPY, static_cast<float>(most));
  }
  auto white = std::make_shared<Texture>(1, 1);
  white->mipmaps = false;
  _whiteTexture = std::move(white);
  _ready = true;
  return true;
}

bool GlRenderer::prepareScenePrograms() {
  if (_scenePrograms != ScenePrograms::UNMADE) return _scenePrograms == ScenePrograms::READY;
  _scenePrograms = ScenePrograms::FAILED;
  if (!_ready) return false;
  // The variants the alley uses compile together, so a frame never waits on the compiler.
  for (int variant : {0, int{TEXTURE}, TEXTURE | SHADOW, int{SHADOW}, int{UNLIT}, UNLIT | TEXTURE, int{MIRROR}, MIRROR | TEXTURE}) {
    if (useVariant(variant).id == 0) return false;
    // Pins, balls and metal catch the sky at their edges.
    if ((variant & UNLIT) == 0 && useVariant(variant | RIM).id == 0) return false;
  }
  _active = nullptr;
  _shadow.id = linkProgram(_header, GlShaders::SHADOW_VERTEX, GlShaders::SHADOW_FRAGMENT);
  if (_shadow.id == 0) return false;
  const std::string reads = GlShaders::SMOOTH_READS;
  _edgeProgram = linkProgram(_header, GlShaders::SMOOTH_VERTEX, (reads + GlShaders::SMOOTH_EDGE_FRAGMENT).c_str());
  _blendProgram = linkProgram(_header, GlShaders::SMOOTH_VERTEX, (reads + GlShaders::SMOOTH_FRAGMENT).c_str());
  _antiAliasing.initialize(GlAntiAliasing::methodFor(_softwareRasterizer), _edgeProgram, _blendProgram, _overlayVao);
  _scenePrograms = ScenePrograms::READY;
  return true;
}

GlRenderer::~GlRenderer() {
  if (!_ready) return;
  for (auto& [key, mesh] : _meshes) {
    glDeleteVertexArrays(1, &mesh.vao);
    glDeleteBuffers(1, &mesh.vbo);
    glDeleteBuffers(1, &mesh.ibo);
  }
  for (auto& [key, texture] : _textures) glDeleteTextures(1, &texture.id);
  glDeleteBuffers(1, &_instanceBuffer);
  glDeleteFramebuffers(1, &_shadowFbo);
  glDeleteTextures(1, &_shadowTexture);
  glDeleteVertexArrays(1, &_overlayVao);
  glDeleteBuffers(1, &_overlayVbo);
  glDeleteVertexArrays(1, &_uiVao);
  glDeleteBuffers(1, &_uiVbo);
  glDeleteBuffers(1, &_uiIbo);
  for (Program& program : _variants) {
    if (program.id != 0) glDeleteProgram(program.id);
  }
  if (_shadow.id != 0) glDeleteProgram(_shadow.id);
  if (_blendProgram != 0) glDeleteProgram(_blendProgram);
  if (_edgeProgram != 0) glDeleteProgram(_edgeProgram);
  glDeleteProgram(_overlay.id);
  glDeleteProgram(_uiProgram.id);
  glDeleteProgram(_uiCopyProgram.id);
  glDeleteSamplers(1, &_nearestSampler);
}

GlRenderer::GpuMesh& GlRenderer::upload(const std::shared_ptr<const Mesh>& source) {
  GpuMesh& gpu = _meshes[source.get()];
  if (gpu.vao != 0 && !gpu.source.expired()) return gpu;
  if (gpu.vao == 0) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ibo);
  }
  const Mesh& mesh = *source;
  gpu.source = source;
  gpu.indexCount = static_cast<int>(mesh.indices.size());
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)), mesh.vertices.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
  for (int column = 0; column < 4; ++column) {
    const GLuint location = 4 + static_cast<GLuint>(column);
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4),
                          reinterpret_cast<void*>(sizeof(glm::vec4) * static_cast<std::size_t>(column)));
    glVertexAttribDivisor(location, 1);
  }
  glBindVertexArray(0);
  return gpu;
}

unsigned GlRenderer::textureFor(const std::shared_ptr<const Texture>& texture) {
  const std::shared_ptr<const Texture>& source = texture ? texture : _whiteTexture;
  GpuTexture& gpu = _textures[source.get()];
  const bool current = gpu.id != 0 && !gpu.source.expired();
  if (current && gpu.revision == source->revision) return gpu.id;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (current && gpu.revision >= source->dirtySince && gpu.width == source->width && gpu.height == source->height &&
      !source->mipmaps) {
    // A picture that changed in place (an atlas page): only its changed rows go up.
    const int top = std::clamp(source->dirtyTop, 0, source->height);
    const int bottom = std::clamp(source->dirtyBottom, top, source->height);
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    if (bottom > top) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, source->width, bottom - top, GL_RGBA, GL_UNSIGNED_BYTE,
                      source->pixels.data() + static_cast<std::size_t>(top) * source->width * 4);
    }
    gpu.revision = source->revision;
    gpu.opaque.reset();
    return gpu.id;
  }
  if (gpu.id == 0) glGenTextures(1, &gpu.id);
  gpu.opaque.reset();
  gpu.source = source;
  gpu.revision = source->revision;
  gpu.width = source->width;
  gpu.height = source->height;
  glBindTexture(GL_TEXTURE_2D, gpu.id);
  if (source->startsBlank && source->dirtySince == 0 && !source->mipmaps) {
    // A new atlas page: only its filled rows hold anything the UI samples.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, source->width, source->height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    const int top = std::clamp(source->dirtyTop, 0, source->height);
    const int bottom = std::clamp(source->dirtyBottom, top, source->height);
    if (bottom > top) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, source->width, bottom - top, GL_RGBA, GL_UNSIGNED_BYTE,
                      source->pixels.data() + static_cast<std::size_t>(top) * source->width * 4);
    }
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, source->width, source->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 source->pixels.data());
  }
  const GLint wrap = source->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  if (source->mipmaps) {
    const std::vector<MipLevel> levels = MipChain::below(*source);
    for (std::size_t i = 0; i < levels.size(); ++i) {
      glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i + 1), GL_RGBA8, levels[i].width, levels[i].height, 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, levels[i].pixels.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels.size()));
    if (_softwareRasterizer) {
      // Bilinear within the nearest mip level: trilinear and anisotropic filtering cost
      // the software rasterizer more than all the lighting.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    } else {
      // A GPU filters for free: the far boards and the deck's line stay whole lines at a
      // glancing angle instead of breaking into dashes.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
      if (_anisotropy > 1.0f) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, _anisotropy);
    }
  } else {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  }
  return gpu.id;
}

void GlRenderer::uploadInstances(const std::vector<Matrix4>& models) {
  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
  const std::size_t bytes = models.size() * sizeof(Matrix4);
  if (bytes > _instanceCapacity) {
    _instanceCapacity = std::max(bytes, _instanceCapacity * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceCapacity), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), models.data());
}

void GlRenderer::setCulling(bool cull) {
  if (cull == _culling) return;
  if (cull) glEnable(GL_CULL_FACE);
  else glDisable(GL_CULL_FACE);
  _culling = cull;
}

void GlRenderer::drawBatch(const RenderBatch& batch, const Frustum& seen, bool standIn, bool mirrored) {
  _visible.clear();
  for (const Matrix4& model : batch.models) {
    BoundingSphere sphere = batch.sphere.transformed(model);
    if (mirrored) sphere.centre.y = -sphere.centre.y;
    if (seen.intersects(sphere)) _visible.push_back(model);
  }
  if (_visible.empty()) return;
  GpuMesh& gpu = upload(standIn && batch.standIn ? batch.standIn : batch.meshRef);
  setCulling(batch.material->cullBackFaces);
  uploadInstances(_visible);
  glBindVertexArray(gpu.vao);
  glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(_visible.size()));
  ++_stats.drawCalls;
  _stats.instances += static_cast<int>(_visible.size());
  _stats.triangles += static_cast<long long>(gpu.indexCount / 3) * static_cast<long long>(_visible.size());
}

void GlRenderer::setMaterial(const RenderBatch& batch) {
  const Material& m = *batch.material;
  glUniform4fv(_active->at("uColor"), 1, glm::value_ptr(m.color));
  glUniform2fv(_active->at("uUvScale"), 1, glm::value_ptr(m.uvScale));
  glUniform1f(_active->at("uSpecular"), m.specular);
  // The highlight's falloff is an approximation made for exponents from 8 up.
  glUniform1f(_active->at("uShininess"), std::max(m.shininess, 8.0f));
  glUniform1f(_active->at("uRim"), m.rim);
  glUniform3fv(_active->at("uEmission"), 1, glm::value_ptr(m.emission));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, textureFor(m.texture));
}

void GlRenderer::shadowPass(const RenderList& list, const Matrix4& lightViewProj) {
  glBindFramebuffer(GL_FRAMEBUFFER, _shadowFbo);
  glViewport(0, 0, SHADOW_MAP_WIDTH, SHADOW_MAP_HEIGHT);
  glClear(GL_DEPTH_BUFFER_BIT);
  glUseProgram(_shadow.id);
  glUniformMatrix4fv(_shadow.at("uLightViewProj"), 1, GL_FALSE, glm::value_ptr(lightViewProj));
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 2.0f);
  const Frustum lightBox = Frustum::fromViewProjection(lightViewProj);
  for (const RenderBatch& batch : list.opaque) {
    if (batch.castShadows) drawBatch(batch, lightBox, true);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  setCulling(false);
  glBindFramebuffer(GL_FRAMEBUFFER, _antiAliasing.sceneFramebuffer());
}

GlRenderer::Program& GlRenderer::useVariant(int variant) {
  Program& program = _variants[static_cast<std::size_t>(variant)];
  if (program.id == 0) {
    std::string defines = _header;
    if (variant & TEXTURE) defines += "#define HAS_TEXTURE 1\n";
    if (variant & SHADOW) defines += "#define SHADOW 1\n";
    if (variant & UNLIT) defines += "#define UNLIT 1\n";
    if (variant & MIRROR) defines += "#define MIRROR 1\n";
    if (variant & RIM) defines += "#define RIM 1\n";
    program.id = linkProgram(defines, GlShaders::LIT_VERTEX, GlShaders::LIT_FRAGMENT);
    if (program.id == 0) return program;
  }
  if (_active != &program) {
    glUseProgram(program.id);
    _active = &program;
  }
  if (program.frame != _frame && _list != nullptr) setFrameUniforms(program);
  return program;
}

void GlRenderer::setFrameUniforms(Program& program) {
  program.frame = _frame;
  const RenderList& list = *_list;
  glUniformMatrix4fv(program.at("uViewProj"), 1, GL_FALSE, glm::value_ptr(_viewProj));
  glUniformMatrix4fv(program.at("uLightViewProj"), 1, GL_FALSE, glm::value_ptr(_lightViewProj));
  glUniform4fv(program.at("uClip"), 1, glm::value_ptr(_clip));
  glUniform1f(program.at("uMirrorStrength"), _mirrorStrength);
  const Light fallback;
  const Light& light = list.light != nullptr ? *list.light : fallback;
  const Vector3 lightDir = list.light != nullptr ? glm::normalize(light.direction()) : glm::normalize(Vector3(0.3f, -1, 0.4f));
  glUniform3fv(program.at("uLightDir"), 1, glm::value_ptr(lightDir));
  const glm::vec3 lightColor = light.color * light.intensity;
  glUniform3fv(program.at("uLightColor"), 1, glm::value_ptr(lightColor));
  glUniform3fv(program.at("uAmbientSky"), 1, glm::value_ptr(light.ambientSky));
  glUniform3fv(program.at("uAmbientGround"), 1, glm::value_ptr(light.ambientGround));
  glUniform3fv(program.at("uFogColor"), 1, glm::value_ptr(light.fogColor));
  glUniform1f(program.at("uFogDensity"), light.fogDensity);
  glUniform1f(program.at("uShadowStrength"), light.shadowStrength);
  const Vector3 eye = list.camera->transform().position();
  glUniform3fv(program.at("uCameraPos"), 1, glm::value_ptr(eye));
  glUniform1i(program.at("uTexture"), 0);
  glUniform1i(program.at("uShadowMap"), 1);
}

void GlRenderer::render() {
  ++_frame;
  _drewLastFrame = false;
  Scene* scene = drawScene();
  if (!_ready || scene == nullptr) return;
  const RenderList list = RenderList::gather(*scene, keptScene());
  if (_skipUnchanged && skipsUnchangedFrame(list)) {
    takeOverlay();
    return;
  }
  _drewLastFrame = true;
  _stats = RenderStats{};
  _stats.batches = static_cast<int>(list.opaque.size() + list.transparent.size() + list.reflective.size());

  glViewport(0, 0, _width, _height);
  glDisable(GL_CULL_FACE);
  _culling = false;
  glCullFace(GL_BACK);
  // The art's closed bodies wind clockwise seen from outside (the world is left-handed).
  glFrontFace(GL_CW);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  // A menu's backdrop over the whole window hides the scene: nothing of it is drawn.
  const UiCover::Cover cover = uiCover();
  // Programs that do not compile leave the scene out; the UI still shows.
  const bool sceneShown = list.camera != nullptr && cover.indices == 0 && prepareScenePrograms();
  if (!sceneShown) {
    // A software rasterizer pays for every cleared pixel, and the cover writes them all.
    // A GPU clears for nothing, and a tiled one would read the old picture back without.
    if (cover.indices == 0 || !_softwareRasterizer) {
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    if (cover.indices > 0) takeOverlay();
    else drawOverlay();
    drawUi(cover);
    _smoothedScene = 0;
    return;
  }
  if (reusesSmoothedScene(list)) {
    drawOverlay();
    drawUi();
    return;
  }
  _active = nullptr;
  const Camera& camera = *list.camera;
  _antiAliasing.beginScene(_width, _height, RenderSettings::antiAliasing());
  const bool shadows = list.light != nullptr && list.light->shadows;
  const Matrix4 lightViewProj = shadows ? lightViewProjection(*list.light, camera) : Matrix4(1.0f);
  if (shadows) shadowPass(list, lightViewProj);

  glViewport(0, 0, _width, _height);
  const glm::vec4& clear = camera.backgroundColor;
  glClearColor(clear.r, clear.g, clear.b, 0.0f);  // alpha 0: nothing mirrored yet
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  const float aspect = static_cast<float>(_width) / static_cast<float>(std::max(_height, 1));
  const Matrix4 viewProj = camera.projectionMatrix(aspect) * camera.viewMatrix();
  _viewProj = viewProj;
  _lightViewProj = lightViewProj;
  _list = &list;
  _mirrorStrength = 0.0f;
  const Frustum seen = Frustum::fromViewProjection(viewProj);

  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, _shadowTexture);
  auto drawLit = [&](const RenderBatch& batch, bool mirrored) {
    const Material& m = *batch.material;
    int variant = m.texture ? TEXTURE : 0;
    if (m.unlit) variant |= UNLIT;
    else if (shadows && m.receiveShadows && !mirrored) variant |= SHADOW;
    if (mirrored) variant = (variant & TEXTURE) | MIRROR | (m.unlit ? UNLIT : 0);
    // The glancing-angle term costs every pixel: only surfaces that have it run it.
    if (!m.unlit && m.rim > 0.0f) variant |= RIM;
    Program& program = useVariant(variant);
    if (program.id == 0) return;
    setMaterial(batch);
    drawBatch(batch, seen, mirrored, mirrored);
  };

  // Opaque objects smaller than the mirror surfaces (pins, balls, gutters) are drawn before
  // the lane so that the lane's costly pixels behind them fail the depth test; the room,
  // mostly hidden behind the lane, comes after it.
  float mirrorSize = 0.0f;
  for (const RenderBatch& batch : list.reflective) mirrorSize = std::max(mirrorSize, batch.sphere.radius);
  auto drawnBeforeLane = [&](const RenderBatch& batch) { return batch.sphere.radius < mirrorSize; };

  if (!list.reflective.empty()) {
    // The mirror: clip the mirrored objects to the reflective surfaces' extent.
    Vector3 low(1e9f), high(-1e9f);
    for (const RenderBatch& batch : list.reflective) {
      for (const Matrix4& model : batch.models) {
        for (int corner = 0; corner < 8; ++corner) {
          const Vector3 a = batch.boundsMin, b = batch.boundsMax;
          const Vector3 p(corner & 1 ? b.x : a.x, corner & 2 ? b.y : a.y, corner & 4 ? b.z : a.z);
          const Vector3 world = Vector3(model * glm::vec4(p, 1.0f));
          low = glm::min(low, world);
          high = glm::max(high, world);
        }
      }
    }
    // The mirrored objects leave their strength in the destination alpha (cleared to 0),
    // so the surface drawn over them blends with them and stays opaque elsewhere: one
    // pass over the lane instead of two.
    float strength = 0.0f;
    for (const RenderBatch& batch : list.reflective) strength = std::max(strength, batch.material->reflectivity);
    _mirrorStrength = glm::clamp(strength, 0.0f, 1.0f);
    _clip = glm::vec4(low.x, high.x, low.z, high.z);
    // The mirror turns the winding of every triangle round.
    glFrontFace(GL_CCW);
    for (const RenderBatch& batch : list.opaque) {
      if (batch.reflected) drawLit(batch, true);
    }
    glFrontFace(GL_CW);
    // They keep the alpha as it is: 0 where nothing is mirrored, so the lane drawn over
    // anything of theirs that lies behind it covers it.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    for (const RenderBatch& batch : list.opaque) {
      if (drawnBeforeLane(batch)) drawLit(batch, false);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    setCulling(false);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ONE_MINUS_DST_ALPHA, GL_DST_ALPHA, GL_ZERO, GL_ONE);
    for (const RenderBatch& batch : list.reflective) drawLit(batch, false);
    glDisable(GL_BLEND);
  }

  // A software rasterizer starts on the pixels only when handed the frame: handing it
  // the lane, pins and balls now lets its threads draw them while this thread prepares
  // the room (a third less time a frame). A GPU gains nothing and a tiled phone GPU
  // would pay for it, so only software rasterizers get it.
  if (_softwareRasterizer) glFlush();
  for (const RenderBatch& batch : list.opaque) {
    if (!drawnBeforeLane(batch)) drawLit(batch, false);
  }

  if (!list.transparent.empty()) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const RenderBatch& batch : list.transparent) drawLit(batch, false);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  setCulling(false);
  _list = nullptr;
  _antiAliasing.endScene();
  drawOverlay();
  drawUi();
  _active = nullptr;
}

UiCover::Cover GlRenderer::uiCover() {
  const UiDrawList* list = ui();
  if (list == nullptr) return {};
  return UiCover::find(*list, _width, _height, [this](const std::shared_ptr<const Texture>& texture) {
    const std::shared_ptr<const Texture>& source = texture ? texture : _whiteTexture;
    textureFor(source);
    GpuTexture& gpu = _textures[source.get()];
    if (!gpu.opaque) gpu.opaque = UiCover::isOpaque(*source);
    return *gpu.opaque;
  });
}

void GlRenderer::drawUi(const UiCover::Cover& cover) {
  const UiDrawList* list = ui();
  if (list == nullptr || list->empty()) return;
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  // Straight alpha for colour; the picture stays opaque where the UI draws.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(_uiProgram.id);
  glUniform2f(_uiProgram.at("uScreen"), static_cast<float>(_width), static_cast<float>(_height));
  glUniform1i(_uiProgram.at("uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(_uiVao);
  glBindBuffer(GL_ARRAY_BUFFER, _uiVbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->vertices.size() * sizeof(UiVertex)), list->vertices.data(),
               GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _uiIbo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->indices.size() * sizeof(std::uint32_t)),
               list->indices.data(), GL_STREAM_DRAW);
  bool scissor = false;
  for (const UiDrawCommand& command : list->commands) {
    if (command.indexCount == 0) continue;
    if (command.clip.z > 0) {
      if (!scissor) glEnable(GL_SCISSOR_TEST);
      scissor = true;
      // GL's scissor box counts rows from the bottom.
      glScissor(static_cast<GLint>(command.clip.x), static_cast<GLint>(_height - command.clip.y - command.clip.w),
                static_cast<GLsizei>(command.clip.z), static_cast<GLsizei>(command.clip.w));
    } else if (scissor) {
      glDisable(GL_SCISSOR_TEST);
      scissor = false;
    }
    glBindTexture(GL_TEXTURE_2D, textureFor(command.texture));
    std::uint32_t first = command.firstIndex, count = command.indexCount;
    if (&command == &list->commands.front() && cover.indices > 0) {
      drawUiCover(cover, command);
      first += cover.indices;
      count -= cover.indices;
    }
    if (count > 0) drawUiIndices(first, count);
  }
  if (scissor) glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
}

void GlRenderer::drawUiCover(const UiCover::Cover& cover, const UiDrawCommand& command) {
  // The opaque backdrop replaces what is under it: no blending, so the rasterizer never
  // reads the window's pixels back for it.
  glDisable(GL_BLEND);
  const Texture& picture = command.texture ? *command.texture : *_whiteTexture;
  const bool copy = cover.whole && picture.width == _width && picture.height == _height;
  if (copy) {
    // Texel for pixel: a nearest read gives what the filtered one does at texel centres.
    glUseProgram(_uiCopyProgram.id);
    glUniform2f(_uiCopyProgram.at("uScreen"), static_cast<float>(_width), static_cast<float>(_height));
    glUniform1i(_uiCopyProgram.at("uTexture"), 0);
    glBindSampler(0, _nearestSampler);
  }
  drawUiIndices(command.firstIndex, cover.indices);
  if (copy) {
    glBindSampler(0, 0);
    glUseProgram(_uiProgram.id);
  }
  glEnable(GL_BLEND);
}

void GlRenderer::drawUiIndices(std::uint32_t first, std::uint32_t count) {
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(static_cast<std::uintptr_t>(first) * sizeof(std::uint32_t)));
  ++_stats.drawCalls;
  ++_stats.uiDrawCalls;
}

void GlRenderer::drawOverlay() {
  std::vector<OverlayImage> images = takeOverlay();
  if (images.empty()) return;
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(_overlay.id);
  glUniform2f(_overlay.at("uScreen"), static_cast<float>(_width), static_cast<float>(_height));
  glUniform1i(_overlay.at("uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(_overlayVao);
  for (const OverlayImage& image : images) {
    glBindTexture(GL_TEXTURE_2D, textureFor(image.texture));
    glUniform4f(_overlay.at("uRect"), image.x, image.y, image.width, image.height);
    glUniform4fv(_overlay.at("uTint"), 1, glm::value_ptr(image.tint));
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++_stats.drawCalls;
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
}

bool GlRenderer::reusesSmoothedScene(const RenderList& list) {
  // Only the window reuses: benchmarks and screenshots draw every frame whole.
  const bool smoothing = _skipUnchanged && RenderSettings::antiAliasing() && _antiAliasing.method() != GlAntiAliasing::Method::Off;
  const std::uint64_t scene = smoothing ? FrameSignature::of(list, {}, nullptr, _width, _height) : 0;
  const bool same = smoothing && scene == _smoothedScene && _antiAliasing.holdsScene(_width, _height);
  // What the scene's picture will hold after this frame: this scene when it is drawn
  // into it now (0: nothing to reuse).
  _smoothedScene = scene;
  if (!same) return false;
  // Only the UI changed (a tween, a counter): the scene's picture from the last frame is
  // still right, so it is smoothed onto the window again without drawing the scene.
  _antiAliasing.resolveAgain(_width, _height);
  return true;
}

bool GlRenderer::skipsUnchangedFrame(const RenderList& list) {
  FramePacer& pacer = FramePacer::global();
  if (!pacer.drawingWanted()) return true;
  const std::uint64_t signature = FrameSignature::of(list, pendingOverlay(), ui(), _width, _height);
  const bool redraw = pacer.takeRedrawRequest();
  if (!redraw && _hasDrawn && signature == _lastSignature) return true;
  if (signature != _lastSignature) pacer.noteChangedFrame();
  _hasDrawn = true;
  _lastSignature = signature;
  return false;
}

void GlRenderer::endFrame() {
  if (_frame % 300 == 0) collectGarbage();
}

void GlRenderer::collectGarbage() {
  std::erase_if(_meshes, [](auto& entry) {
    if (!entry.second.source.expired()) return false;
    glDeleteVertexArrays(1, &entry.second.vao);
    glDeleteBuffers(1, &entry.second.vbo);
    glDeleteBuffers(1, &entry.second.ibo);
    return true;
  });
  std::erase_if(_textures, [](auto& entry) {
    if (!entry.second.source.expired()) return false;
    glDeleteTextures(1, &entry.second.id);
    return true;
  });
}

std::vector<std::uint8_t> GlRenderer::readPixels() const {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(_width) * _height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // The alpha channel only carried the mirror's strength: the picture is opaque.
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  // GL's rows start at the bottom.
  const std::size_t row = static_cast<std::size_t>(_width) * 4;
  std::vector<std::uint8_t> line(row);
  for (int y = 0; y < _height / 2; ++y) {
    std::uint8_t* a = &pixels[static_cast<std::size_t>(y) * row];
    std::uint8_t* b = &pixels[static_cast<std::size_t>(_height - 1 - y) * row];
    std::memcpy(line.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, line.data(), row);
  }
  return pixels;
}

void GlRenderer::finish() const { glFinish(); }

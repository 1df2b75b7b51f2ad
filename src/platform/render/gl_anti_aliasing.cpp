// The anti-aliasing targets and the passes that resolve them.
#include "platform/render/gl_anti_aliasing.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "platform/core/log.h"

GlAntiAliasing::~GlAntiAliasing() { releaseTargets(); }

void GlAntiAliasing::initialize(Method method, unsigned edgeProgram, unsigned blendProgram, unsigned cornerVao) {
  _method = method;
  _edgeProgram = edgeProgram;
  _blendProgram = blendProgram;
  _cornerVao = cornerVao;
  if (_method == Method::PostProcess && (_edgeProgram == 0 || _blendProgram == 0)) _method = Method::Off;
  if (_edgeProgram != 0) _edgeSceneLocation = glGetUniformLocation(_edgeProgram, "uScene");
  if (_blendProgram != 0) _blendSceneLocation = glGetUniformLocation(_blendProgram, "uScene");
}

void GlAntiAliasing::releaseTargets() {
  if (_framebuffer != 0) glDeleteFramebuffers(1, &_framebuffer);
  if (_colorTexture != 0) glDeleteTextures(1, &_colorTexture);
  if (_colorBuffer != 0) glDeleteRenderbuffers(1, &_colorBuffer);
  if (_depthBuffer != 0) glDeleteRenderbuffers(1, &_depthBuffer);
  _framebuffer = _colorTexture = _colorBuffer = _depthBuffer = 0;
  _width = _height = 0;
  _holdsScene = false;
}

bool GlAntiAliasing::makeTargets(int width, int height) {
  releaseTargets();
  glGenFramebuffers(1, &_framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glGenRenderbuffers(1, &_depthBuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, _depthBuffer);
  if (_method == Method::Multisample) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    const int samples = std::min(SAMPLES, static_cast<int>(most));
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
    glGenRenderbuffers(1, &_colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _colorBuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colorBuffer);
  } else {
    // Float depth without stencil (the scene uses none): a software rasterizer compares
    // it as it is, without unpacking 24 bits from beside a stencil byte.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT32F, width, height);
    glGenTextures(1, &_colorTexture);
    glBindTexture(GL_TEXTURE_2D, _colorTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Linear: the pass samples between pixels along the edge it follows.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colorTexture, 0);
  }
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, _method == Method::Multisample ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                            GL_RENDERBUFFER, _depthBuffer);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    // Never retried: the picture stays sharp-edged rather than blank.
    Log::warning("the anti-aliasing picture cannot be made on this GPU; drawing without it");
    releaseTargets();
    _failed = true;
    return false;
  }
  _width = width;
  _height = height;
  return true;
}

unsigned GlAntiAliasing::beginScene(int width, int height, bool on) {
  _drawing = false;
  _holdsScene = false;
  if (!on || _method == Method::Off || _failed || width <= 0 || height <= 0) return 0;
  if ((width != _width || height != _height) && !makeTargets(width, height)) return 0;
  _drawing = true;
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  return _framebuffer;
}

void GlAntiAliasing::endScene() {
  if (!_drawing) return;
  _drawing = false;
  _holdsScene = true;
  resolve();
}

void GlAntiAliasing::resolveAgain(int width, int height) {
  if (holdsScene(width, height)) resolve();
}

void GlAntiAliasing::resolve() {
  if (_method == Method::Multisample) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, _width, _height);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _colorTexture);
  glBindVertexArray(_cornerVao);
  // Every pixel copied, the edge ones marked deeper than the quad (the window's depth is
  // not otherwise used once the scene went into the picture).
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_ALWAYS);
  glDepthMask(GL_TRUE);
  drawCorners(_edgeProgram, _edgeSceneLocation);
  // The blend where the mark lets it through: the rasterizer skips the shading of any
  // block whose pixels all fail the depth test, which is most of the picture.
  glDepthFunc(GL_LESS);
  glDepthMask(GL_FALSE);
  drawCorners(_blendProgram, _blendSceneLocation);
  glBindVertexArray(0);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
}

void GlAntiAliasing::drawCorners(unsigned program, int sceneLocation) {
  glUseProgram(program);
  glUniform1i(sceneLocation, 0);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

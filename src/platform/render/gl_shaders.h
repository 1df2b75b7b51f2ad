// GLSL of the GL renderer, written to the common subset of GL 3.3 core and GL ES 3.0; the
// version line is put in front at run time.
#pragma once

namespace GlShaders {

inline constexpr const char* LIT_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform vec2 uUvScale;
uniform vec3 uCameraPos;
uniform float uFogDensity;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vLightPos;
out float vFog;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  // Scales are uniform (the ball's size item), so the model matrix turns normals too.
  vec3 normal = mat3(aModel) * aNormal;
#ifdef MIRROR
  // Mirrored in the lane's plane y = 0.
  world.y = -world.y;
  normal.y = -normal.y;
#endif
  vWorld = world.xyz;
  vNormal = normal;
  vUv = aUv * uUvScale;
  vColor = aColor;
  vLightPos = uLightViewProj * world;
  // Fog per corner: it changes slowly over a triangle, and the software rasterizer pays
  // for an exponential on every pixel otherwise.
  vFog = clamp(1.0 - exp(-uFogDensity * length(uCameraPos - world.xyz)), 0.0, 1.0);
  gl_Position = uViewProj * world;
}
)";

// Compiled in variants by the defines HAS_TEXTURE, SHADOW, UNLIT, MIRROR and RIM: the software
// rasterizer runs every branch of a shader for every pixel, so what a surface does not
// need is left out of its program rather than switched off.
inline constexpr const char* LIT_FRAGMENT = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vLightPos;
in float vFog;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform highp sampler2DShadow uShadowMap;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPos;
uniform float uSpecular;
uniform float uShininess;
uniform float uRim;
uniform vec3 uEmission;
uniform float uShadowStrength;
uniform vec3 uFogColor;
uniform vec4 uClip;
uniform float uMirrorStrength;
out vec4 fragColor;

#ifdef SHADOW
float shadowAt(vec3 n) {
  vec3 p = vLightPos.xyz / vLightPos.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float slope = 1.0 - clamp(dot(n, -uLightDir), 0.0, 1.0);
  float bias = 0.0008 + 0.0025 * slope;
  // One tap: the hardware compares the four nearest texels and blends them.
  return texture(uShadowMap, vec3(p.xy, p.z - bias));
}
#endif

void main() {
#ifdef MIRROR
  // Only mirror programs discard: a discard anywhere in a program stops the early depth
  // test that saves the software rasterizer most of its work.
  if (vWorld.x < uClip.x || vWorld.x > uClip.y || vWorld.z < uClip.z || vWorld.z > uClip.w || vWorld.y > 0.0) discard;
#endif
  vec4 base = uColor * vColor;
#ifdef HAS_TEXTURE
  base *= texture(uTexture, vUv);
#endif
#ifdef UNLIT
  vec3 colour = base.rgb;
#else
  vec3 n = normalize(vNormal);
  vec3 toEye = normalize(uCameraPos - vWorld);
  if (dot(n, toEye) < 0.0) n = -n;
  vec3 toLight = -uLightDir;
  float diffuse = max(dot(n, toLight), 0.0);
#ifdef SHADOW
  float shadow = mix(1.0, shadowAt(n), uShadowStrength);
#else
  float shadow = 1.0;
#endif
  vec3 halfway = normalize(toLight + toEye);
  // pow(facing, shininess) as (1 - shininess (1 - facing) / 16)^16: four squarings instead
  // of a logarithm and an exponential, which a software rasterizer works out as long
  // polynomials on every pixel. For the exponents from 8 up it stays within 2 % of the
  // highlight's peak.
  float facing = max(dot(n, halfway), 0.0);
  float falloff = max(1.0 - uShininess * (1.0 - facing) * (1.0 / 16.0), 0.0);
  falloff *= falloff;
  falloff *= falloff;
  falloff *= falloff;
  falloff *= falloff;
  float highlight = falloff * uSpecular * step(0.0, diffuse);
  vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
#ifdef RIM
  float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0) * uRim;
#else
  float rim = 0.0;
#endif
  vec3 lit = base.rgb * (ambient + uLightColor * diffuse * shadow) + uLightColor * highlight * shadow + uAmbientSky * rim + uEmission;
  vec3 colour = mix(lit, uFogColor, vFog);
#endif
#ifdef MIRROR
  // A mirrored object fades the deeper it lies below the mirror, as in oiled wood. Its
  // alpha tells the mirror surface drawn over it how much of it shows.
  fragColor = vec4(colour * 0.85 * exp(vWorld.y * 1.1), uMirrorStrength);
#else
  fragColor = vec4(colour, base.a);
#endif
}
)";

inline constexpr const char* SHADOW_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * aModel * vec4(aPosition, 1.0); }
)";

inline constexpr const char* SHADOW_FRAGMENT = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

inline constexpr const char* OVERLAY_VERTEX = R"(
layout(location = 0) in vec2 aCorner;
uniform vec4 uRect;
uniform vec2 uScreen;
out vec2 vUv;
void main() {
  vec2 pixel = uRect.xy + aCorner * uRect.zw;
  vUv = aCorner;
  gl_Position = vec4(pixel.x / uScreen.x * 2.0 - 1.0, 1.0 - pixel.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

inline constexpr const char* OVERLAY_FRAGMENT = R"(
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uTint;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * uTint; }
)";

// The anti-aliasing passes over the finished 3D picture: where the brightness changes
// sharply, blend along the edge's direction (found from the four diagonal neighbours);
// elsewhere the pixel stays as it is, after three reads. The picture's alpha (the lane
// mirror's strength) passes through untouched. Both draw this full-window quad.
inline constexpr const char* SMOOTH_VERTEX = R"(
layout(location = 0) in vec2 aCorner;
out vec2 vUv;
void main() {
  vUv = aCorner;
  gl_Position = vec4(aCorner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// What both smoothing passes read: the scene's picture, texel by texel (exact reads are
// cheaper than filtered ones on a software rasterizer), and its brightness.
inline constexpr const char* SMOOTH_READS = R"(
uniform sampler2D uScene;
out vec4 fragColor;
vec4 texelAt(ivec2 p) { return texelFetch(uScene, clamp(p, ivec2(0), textureSize(uScene, 0) - 1), 0); }
float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
float lumaAt(ivec2 p) { return luma(texelAt(p).rgb); }
)";

// The smoothing's first pass: every pixel of the scene put on the window, and the ones at
// an edge (a step in brightness with the pixel above or beside) marked in its depth
// buffer, so that the second pass runs there only. A software rasterizer runs both sides
// of a branch, so this split is what saves it the work on the flat pixels.
inline constexpr const char* SMOOTH_EDGE_FRAGMENT = R"(
// Edges fainter than this (absolute, and relative to the brightest neighbour) are left:
// they do not crawl, and leaving them keeps textures sharp.
const float EDGE_MIN = 1.0 / 24.0;
const float EDGE_RELATIVE = 1.0 / 8.0;
void main() {
  ivec2 p = ivec2(gl_FragCoord.xy);
  vec4 centre = texelAt(p);
  float lM = luma(centre.rgb);
  float lN = lumaAt(p + ivec2(0, 1));
  float lE = lumaAt(p + ivec2(1, 0));
  float nearMax = max(lM, max(lN, lE));
  bool edge = nearMax - min(lM, min(lN, lE)) >= max(EDGE_MIN, nearMax * EDGE_RELATIVE);
  fragColor = centre;
  // The second pass's quad lies at depth 0.5 and passes where the mark is deeper.
  gl_FragDepth = edge ? 1.0 : 0.0;
}
)";

// The smoothing's second pass, on the marked pixels only: a blend along the edge.
inline constexpr const char* SMOOTH_FRAGMENT = R"(
in vec2 vUv;
// How far along an edge the blend may reach, in pixels, and how little a faint edge's
// direction is trusted.
const float SPAN_MAX = 4.0;
const float REDUCE_MIN = 1.0 / 128.0;
const float REDUCE_MUL = 1.0 / 8.0;
void main() {
  vec2 texel = 1.0 / vec2(textureSize(uScene, 0));
  ivec2 p = ivec2(gl_FragCoord.xy);
  vec4 centre = texelAt(p);
  float lM = luma(centre.rgb);
  float lNW = lumaAt(p + ivec2(-1, 1));
  float lNE = lumaAt(p + ivec2(1, 1));
  float lSW = lumaAt(p + ivec2(-1, -1));
  float lSE = lumaAt(p + ivec2(1, -1));
  float lMin = min(lM, min(min(lNW, lNE), min(lSW, lSE)));
  float lMax = max(lM, max(max(lNW, lNE), max(lSW, lSE)));
  // Along the edge: at right angles to the brightness gradient (texture y points up).
  vec2 dir = vec2((lSW + lSE) - (lNW + lNE), (lNE + lSE) - (lNW + lSW));
  float reduce = max((lNW + lNE + lSW + lSE) * 0.25 * REDUCE_MUL, REDUCE_MIN);
  float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
  dir = clamp(dir * scale, vec2(-SPAN_MAX), vec2(SPAN_MAX)) * texel;
  vec3 inner = 0.5 * (texture(uScene, vUv + dir * (1.0 / 3.0 - 0.5)).rgb +
                      texture(uScene, vUv + dir * (2.0 / 3.0 - 0.5)).rgb);
  vec3 outer = inner * 0.5 + 0.25 * (texture(uScene, vUv - dir * 0.5).rgb + texture(uScene, vUv + dir * 0.5).rgb);
  float lOuter = luma(outer);
  // The wide blend overshot the neighbourhood: it crossed another edge, keep the narrow one.
  fragColor = vec4((lOuter < lMin || lOuter > lMax) ? inner : outer, centre.a);
}
)";

// The 2D UI: vertices in window pixels from the top left, colour per vertex.
inline constexpr const char* UI_VERTEX = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

inline constexpr const char* UI_FRAGMENT = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

// An opaque picture put on the window pixel for pixel (a menu's backdrop): a plain copy,
// which a software rasterizer recognises and copies row by row instead of shading.
inline constexpr const char* UI_COPY_FRAGMENT = R"(
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv); }
)";

}  // namespace GlShaders

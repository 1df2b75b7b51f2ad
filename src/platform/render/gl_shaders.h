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
uniform mat4 uMirror;
uniform vec2 uUvScale;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vLightPos;
void main() {
  mat4 model = uMirror * aModel;
  vec4 world = model * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = transpose(inverse(mat3(model))) * aNormal;
  vUv = aUv * uUvScale;
  vColor = aColor;
  vLightPos = uLightViewProj * world;
  gl_Position = uViewProj * world;
}
)";

inline constexpr const char* LIT_FRAGMENT = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vLightPos;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform highp sampler2DShadow uShadowMap;
uniform int uHasTexture;
uniform int uUseShadow;
uniform int uUnlit;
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
uniform float uFogDensity;
uniform vec4 uClip;
uniform int uClipOn;
uniform float uShadowTexel;
out vec4 fragColor;

float shadowAt(vec3 n) {
  vec3 p = vLightPos.xyz / vLightPos.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float slope = 1.0 - clamp(dot(n, -uLightDir), 0.0, 1.0);
  float bias = 0.0008 + 0.0025 * slope;
  float lit = 0.0;
  for (int i = -1; i <= 1; ++i) {
    for (int j = -1; j <= 1; ++j) {
      lit += texture(uShadowMap, vec3(p.xy + vec2(float(i), float(j)) * uShadowTexel, p.z - bias));
    }
  }
  return lit / 9.0;
}

void main() {
  if (uClipOn == 1 && (vWorld.x < uClip.x || vWorld.x > uClip.y || vWorld.z < uClip.z || vWorld.z > uClip.w || vWorld.y > 0.0)) discard;
  vec4 base = uColor * vColor;
  if (uHasTexture == 1) base *= texture(uTexture, vUv);
  if (uUnlit == 1) {
    fragColor = base;
    return;
  }
  vec3 n = normalize(vNormal);
  vec3 toEye = normalize(uCameraPos - vWorld);
  if (dot(n, toEye) < 0.0) n = -n;
  vec3 toLight = -uLightDir;
  float diffuse = max(dot(n, toLight), 0.0);
  float shadow = uUseShadow == 1 ? shadowAt(n) : 1.0;
  shadow = mix(1.0, shadow, uShadowStrength);
  vec3 halfway = normalize(toLight + toEye);
  float spec = pow(max(dot(n, halfway), 0.0), uShininess) * uSpecular * step(0.0, diffuse);
  vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
  float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0) * uRim;
  vec3 lit = base.rgb * (ambient + uLightColor * diffuse * shadow) + uLightColor * spec * shadow + uAmbientSky * rim + uEmission;
  float distance = length(uCameraPos - vWorld);
  float fog = 1.0 - exp(-uFogDensity * distance);
  // A mirrored object fades the deeper it lies below the mirror, as in oiled wood.
  if (uClipOn == 1) lit *= 0.8 * exp(vWorld.y * 1.1);
  fragColor = vec4(mix(lit, uFogColor, clamp(fog, 0.0, 1.0)), base.a);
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

}  // namespace GlShaders

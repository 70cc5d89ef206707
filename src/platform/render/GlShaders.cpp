#include "platform/render/GlShaders.h"

// Every source here builds for both OpenGL 3.3 core and OpenGL ES 3.0: GlProgram puts the
// version line, the precision lines and the variant's defines in front. Keep to what both
// languages share (no default precision of their own, no desktop-only built-ins).

namespace hh {

// The corners' darkening. Every program that draws the scene darkens its own pixels as it
// draws them, so the picture needs no pass of its own at the screen's size: alpha blending
// and additive light over darkened pixels give the darkened blend. uVignette: xy 2 / the
// picture's size in pixels, zw the aspect scale that keeps the darkening round.
#define HH_VIGNETTE                                                               \
    "uniform highp vec4 uVignette;\n"                                             \
    "uniform float uVignetteStrength;\n"                                          \
    "float VignetteKeep() {\n"                                                    \
    "    highp vec2 p = (gl_FragCoord.xy * uVignette.xy - 1.0) * uVignette.zw;\n" \
    "    return 1.0 - uVignetteStrength * smoothstep(0.55, 1.35, length(p));\n"   \
    "}\n"

const char* const GlShaders::kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uMainScaleOffset;
uniform vec4 uEmissionScaleOffset;
out highp vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec2 vEmissionUv;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
#ifdef MAIN_TEXTURE
    // Texture rows are uploaded top first, so v is flipped after the scale and offset.
    vUv = vec2(aUv.x * uMainScaleOffset.x + uMainScaleOffset.z,
               1.0 - (aUv.y * uMainScaleOffset.y + uMainScaleOffset.w));
#else
    vUv = vec2(0.0);
#endif
#ifdef EMISSION_MAP
    vEmissionUv = vec2(aUv.x * uEmissionScaleOffset.x + uEmissionScaleOffset.z,
                       1.0 - (aUv.y * uEmissionScaleOffset.y + uEmissionScaleOffset.w));
#else
    vEmissionUv = vec2(0.0);
#endif
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

// Variants: LIT (sun, sky-and-ground ambient and POINT_LIGHTS, 0 to 2, of the object's point
// lights) or unlit; EMISSION_MAP when the material has an emission texture; MAIN_TEXTURE when
// it has a main texture (most surfaces are vertex colours times the material colour and read
// none); FOG when some of the object is far enough for it. Every part a variant leaves out
// would add nothing to its pixels: llvmpipe runs both sides of a branch and one pass more of
// a loop than it needs, so what varies is chosen here, not at run time. The lit look:
// diffuse that wraps past the terminator (soft, toy-like shading without black sides), a
// small highlight and rim, colours above 0.8 rolling off toward 1 instead of clipping,
// distance fog.
const char* const GlShaders::kSurfaceFragment = HH_VIGNETTE R"(
in highp vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec2 vEmissionUv;
in vec4 vColor;
uniform sampler2D uMainTex;
uniform sampler2D uEmissionMap;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec4 uOverlay;
uniform highp vec3 uCamera;
uniform vec3 uFogColor;
// x: start, y: 1 / (end - start), z: strength (0 without fog).
uniform highp vec3 uFog;
#ifdef LIT
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec3 uSunDirection;  // toward the sun
uniform vec3 uSunColor;
uniform highp vec3 uPoint[2];
uniform vec3 uPointColor[2];
uniform highp float uPointInverseRange2[2];
#endif
out vec4 outColor;

#ifdef LIT
float Wrapped(float nDotL) { return max(nDotL * 0.7407 + 0.2593, 0.0); }

vec3 SoftClip(vec3 c) {
    vec3 over = max(c - 0.8, 0.0);
    return min(c, 0.8) + 0.2 * (1.0 - exp2(over * -7.2134752));
}

float Pow40(float x) {
    float x2 = x * x, x4 = x2 * x2, x8 = x4 * x4, x16 = x8 * x8;
    return x16 * x16 * x8;
}

// Wrapped diffuse of one point light, fading to nothing at its range.
vec3 PointLight(highp vec3 position, vec3 color, highp float inverseRange2, vec3 n) {
    highp vec3 d = position - vWorld;
    highp float d2 = dot(d, d);
    float fade = clamp(1.0 - d2 * inverseRange2, 0.0, 1.0);
    return color * (Wrapped(dot(n, d * inversesqrt(max(d2, 1e-8)))) * fade * fade);
}
#endif

void main() {
#ifdef MAIN_TEXTURE
    vec4 base = texture(uMainTex, vUv) * uColor * vColor;
#else
    vec4 base = uColor * vColor;
#endif
    vec3 color = base.rgb;
    highp vec3 toCamera = uCamera - vWorld;
    highp float distance = length(toCamera);
#ifdef LIT
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 v = toCamera / max(distance, 1e-4);
    vec3 light = mix(uGround, uSky, n.y * 0.5 + 0.5);
    float nDotL = dot(n, uSunDirection);
    light += uSunColor * Wrapped(nDotL);
    vec3 h = normalize(uSunDirection + v);
    vec3 highlight = uSunColor * (Pow40(max(dot(n, h), 0.0)) * 0.18 * step(0.0, nDotL));
#if POINT_LIGHTS > 0
    light += PointLight(uPoint[0], uPointColor[0], uPointInverseRange2[0], n);
#endif
#if POINT_LIGHTS > 1
    light += PointLight(uPoint[1], uPointColor[1], uPointInverseRange2[1], n);
#endif
    float edge = 1.0 - max(dot(n, v), 0.0);
    float rim = edge * edge * edge * 0.22;
    color = SoftClip(base.rgb * (light + rim * uSky) + highlight);
#endif
#ifdef EMISSION_MAP
    color += uEmission * texture(uEmissionMap, vEmissionUv).rgb;
#else
    color += uEmission;
#endif
    // A see-through sheet lying on the surface (a safe zone's mark on the floor): the very
    // pixel of blending it over the lit surface, in one opaque pass. Fog and the darkening
    // are linear, so they may come after it.
    color = mix(color, uOverlay.rgb, uOverlay.a);
#ifdef FOG
    float f = clamp((distance - uFog.x) * uFog.y, 0.0, 1.0) * uFog.z;
    color = mix(color, uFogColor, f);
#endif
    outColor = vec4(color * VignetteKeep(), base.a);
}
)";

const char* const GlShaders::kOutlineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec3 aSmoothNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec2 uViewport;
uniform float uWidth;
void main() {
    vec4 clip = uViewProjection * uModel * vec4(aPosition, 1.0);
    vec3 n = normalize(uNormalMatrix * aSmoothNormal);
    vec2 screenDir = (uViewProjection * vec4(n, 0.0)).xy * uViewport;
    if (dot(screenDir, screenDir) > 1e-12) {
        // Pixels to clip space: 2 / viewport per pixel, times w to undo the divide.
        clip.xy += normalize(screenDir) * uWidth * 2.0 / uViewport * clip.w;
    }
    gl_Position = clip;
}
)";

const char* const GlShaders::kOutlineFragment = HH_VIGNETTE R"(
uniform vec4 uOutlineColor;
out vec4 outColor;
void main() { outColor = vec4(uOutlineColor.rgb * VignetteKeep(), uOutlineColor.a); }
)";

// The ring outside the ellipse inside which nothing darkens, or probe points in it (clip
// space, see BackgroundRing), on the far plane: only pixels nothing was drawn on pass the depth
// test.
const char* const GlShaders::kBackgroundVertex = R"(
layout(location = 0) in vec2 aPosition;
void main() {
    gl_Position = vec4(aPosition, 1.0, 1.0);
    gl_PointSize = 1.0;
}
)";

const char* const GlShaders::kBackgroundFragment = HH_VIGNETTE R"(
uniform vec3 uBackground;
out vec4 outColor;
void main() { outColor = vec4(uBackground * VignetteKeep(), 1.0); }
)";

const char* const GlShaders::kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aParams;
layout(location = 4) in vec4 aShadow;
layout(location = 5) in vec3 aShadowShift;
layout(location = 6) in vec4 aBox;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vParams;
out vec4 vShadow;
out vec3 vShadowShift;
out vec4 vBox;
void main() {
    vUv = aUv;
    vColor = aColor;
    vParams = aParams;
    vShadow = aShadow;
    vShadowShift = aShadowShift;
    vBox = aBox;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Variants, one per kind of batch: TEXT (a distance field from the glyph atlas, with the
// text's shadow under it in the same quad), IMAGE (a sprite times the colour) or neither
// (plain colour, no texture read).
const char* const GlShaders::kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vParams;
in vec4 vShadow;
in vec3 vShadowShift;
in vec4 vBox;
uniform sampler2D uTexture;
out vec4 outColor;
#if defined(TEXT)
// The glyph's distance field; nothing outside its own image in the atlas.
float Field(vec2 uv) {
    vec2 inside = step(vBox.xy, uv) * step(uv, vBox.zw);
    return texture(uTexture, uv).r * inside.x * inside.y;
}

float Coverage(float d, float edge) {
    float w = max(fwidth(d) * 0.7, 1e-3);
    return smoothstep(edge - w, edge + w, d);
}
#endif
void main() {
#if defined(TEXT)
    vec4 top = vec4(vColor.rgb, vColor.a * Coverage(Field(vUv), vParams.y));
    float shadow = vShadow.a * Coverage(Field(vUv - vShadowShift.xy), vShadowShift.z);
    // The glyph over its shadow, as two blended layers would give.
    float a = top.a + shadow * (1.0 - top.a);
    vec3 c = (top.rgb * top.a + vShadow.rgb * shadow * (1.0 - top.a)) / max(a, 1e-6);
    outColor = vec4(c, a);
#elif defined(IMAGE)
    outColor = texture(uTexture, vUv) * vColor;
#else
    outColor = vColor;
#endif
}
)";

}  // namespace hh

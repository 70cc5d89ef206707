#include "platform/render/GlShaders.h"

namespace hh {

const char* const GlShaders::kSurfaceVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uMainScaleOffset;
uniform vec4 uEmissionScaleOffset;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec2 vEmissionUv;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    // Texture rows are uploaded top first, so v is flipped after the scale and offset.
    vUv = vec2(aUv.x * uMainScaleOffset.x + uMainScaleOffset.z,
               1.0 - (aUv.y * uMainScaleOffset.y + uMainScaleOffset.w));
    vEmissionUv = vec2(aUv.x * uEmissionScaleOffset.x + uEmissionScaleOffset.z,
                       1.0 - (aUv.y * uEmissionScaleOffset.y + uEmissionScaleOffset.w));
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

const char* const GlShaders::kSurfaceFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec2 vEmissionUv;
in vec4 vColor;
uniform sampler2D uMainTex;
uniform sampler2D uEmissionMap;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform int uUnlit;
uniform vec3 uCamera;
uniform vec3 uSky;
uniform vec3 uGround;
uniform int uDirectionalCount;
uniform vec3 uDirectional[4];
uniform vec3 uDirectionalColor[4];
uniform int uPointCount;
uniform vec3 uPoint[8];
uniform vec3 uPointColor[8];
uniform float uPointRange[8];
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 outColor;

// Diffuse that wraps past the terminator: soft, toy-like shading without black sides.
float Wrapped(float nDotL) { return max((nDotL + 0.35) / 1.35, 0.0); }

// Colours up to 0.8 stay as they are; brighter ones roll off toward 1 instead of clipping,
// so sunlit light surfaces keep their tint.
vec3 SoftClip(vec3 c) {
    vec3 over = max(c - 0.8, 0.0);
    return min(c, 0.8) + 0.2 * (1.0 - exp(-over / 0.2));
}

void main() {
    vec4 base = texture(uMainTex, vUv) * uColor * vColor;
    vec3 color = base.rgb;
    if (uUnlit == 0) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        vec3 v = normalize(uCamera - vWorld);
        vec3 light = mix(uGround, uSky, n.y * 0.5 + 0.5);
        vec3 highlight = vec3(0.0);
        for (int i = 0; i < uDirectionalCount; ++i) {
            vec3 l = -uDirectional[i];
            float nDotL = dot(n, l);
            light += uDirectionalColor[i] * Wrapped(nDotL);
            vec3 h = normalize(l + v);
            highlight += uDirectionalColor[i] * pow(max(dot(n, h), 0.0), 40.0) * 0.18 * step(0.0, nDotL);
        }
        for (int i = 0; i < uPointCount; ++i) {
            vec3 d = uPoint[i] - vWorld;
            float dist = length(d);
            float fade = clamp(1.0 - (dist * dist) / (uPointRange[i] * uPointRange[i]), 0.0, 1.0);
            light += uPointColor[i] * Wrapped(dot(n, d / max(dist, 1e-4))) * fade * fade;
        }
        float rim = pow(1.0 - max(dot(n, v), 0.0), 3.0) * 0.22;
        color = SoftClip(base.rgb * light + highlight + rim * uSky * base.rgb);
    }
    color += uEmission * texture(uEmissionMap, vEmissionUv).rgb;
    if (uFog != 0) {
        float f = clamp((length(uCamera - vWorld) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
        color = mix(color, uFogColor, f * 0.85);
    }
    outColor = vec4(color, base.a);
}
)";

const char* const GlShaders::kOutlineVertex = R"(#version 330 core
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

const char* const GlShaders::kOutlineFragment = R"(#version 330 core
uniform vec4 uOutlineColor;
out vec4 outColor;
void main() { outColor = uOutlineColor; }
)";

const char* const GlShaders::kVignetteVertex = R"(#version 330 core
out vec2 vPos;
void main() {
    // One triangle that covers the screen.
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    vPos = p;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

const char* const GlShaders::kVignetteFragment = R"(#version 330 core
in vec2 vPos;
uniform float uStrength;
uniform float uAspect;
out vec4 outColor;
void main() {
    vec2 p = vPos * vec2(min(uAspect, 1.0), min(1.0 / uAspect, 1.0));
    float d = length(p);
    outColor = vec4(0.0, 0.0, 0.0, uStrength * smoothstep(0.55, 1.35, d));
}
)";

const char* const GlShaders::kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aParams;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vParams;
void main() {
    vUv = aUv;
    vColor = aColor;
    vParams = aParams;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const GlShaders::kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec2 vParams;
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
    if (vParams.x > 0.5) {
        float d = texture(uTexture, vUv).r;
        float w = max(fwidth(d) * 0.7, 1e-3);
        outColor = vec4(vColor.rgb, vColor.a * smoothstep(vParams.y - w, vParams.y + w, d));
    } else {
        outColor = texture(uTexture, vUv) * vColor;
    }
}
)";

}  // namespace hh

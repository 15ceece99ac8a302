#include "engine/render/GlShaderSources.h"

namespace engine::GlShaderSources {

// The sky gradient, shared by the sky pass and by fog, so distant things fade into exactly the
// sky behind them. A soft sun glow sits toward the light.
#define HEDGEHOP_SKY_GLSL                                                                        \
    "uniform vec3 uSkyTop;\n"                                                                    \
    "uniform vec3 uSkyHorizon;\n"                                                                \
    "uniform vec3 uSunDir;\n"                                                                    \
    "uniform vec3 uSunColor;\n"                                                                  \
    "vec3 Sky(vec3 dir) {\n"                                                                     \
    "    float e = clamp(dir.y, 0.0, 1.0);\n"                                                    \
    "    vec3 c = mix(uSkyHorizon, uSkyTop, pow(e, 0.55));\n"                                    \
    "    float s = max(dot(dir, uSunDir), 0.0);\n"                                               \
    "    c += uSunColor * (pow(s, 300.0) * 0.55 + pow(s, 10.0) * 0.14);\n"                       \
    "    return c;\n"                                                                            \
    "}\n"

#define HEDGEHOP_FOG_GLSL                                                                        \
    "uniform vec3 uCamPos;\n"                                                                    \
    "uniform vec2 uFogRange;\n"                                                                  \
    "uniform vec3 uFogColor;\n"                                                                  \
    "uniform float uFogToSky;\n"                                                                 \
    "float FogFactor(vec3 world, out vec3 target) {\n"                                           \
    "    vec3 d = world - uCamPos;\n"                                                            \
    "    float dist = length(d);\n"                                                              \
    "    target = uFogToSky > 0.5 ? Sky(d / max(dist, 0.0001)) : uFogColor;\n"                   \
    "    return clamp((dist - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);\n" \
    "}\n"

const char* const kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 iM0;
layout(location = 4) in vec4 iM1;
layout(location = 5) in vec4 iM2;
layout(location = 6) in vec4 iM3;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iParams; // emission, unlit, fog on, unused
uniform mat4 uViewProj;
uniform vec3 uLightDir;   // the way the light travels
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec3 vWorld;
flat out vec4 vColor;
flat out float vFogOn;
void main() {
    mat4 m = mat4(iM0, iM1, iM2, iM3);
    vec4 w = m * vec4(aPos, 1.0);
    vec3 n = normalize(transpose(inverse(mat3(m))) * aNormal);
    float diffuse = max(dot(n, -uLightDir), 0.0);
    // Sky light from above, a little bounce from below: faces read apart even in shade.
    float hemi = 0.5 + 0.5 * n.y;
    vec3 light = uAmbient * (0.72 + 0.42 * hemi) + uLightColor * diffuse;
    vec3 base = aColor.rgb * iColor.rgb;
    vec3 lit = mix(base * light, base, iParams.y) + base * iParams.x;
    vColor = vec4(lit, aColor.a * iColor.a);
    vFogOn = iParams.z;
    vWorld = w.xyz;
    gl_Position = uViewProj * w;
}
)";

const char* const kMeshFragment = "#version 300 es\nprecision highp float;\n" HEDGEHOP_SKY_GLSL HEDGEHOP_FOG_GLSL R"(
in vec3 vWorld;
flat in vec4 vColor;
flat in float vFogOn;
out vec4 outColor;
void main() {
    vec3 target;
    float f = FogFactor(vWorld, target) * vFogOn;
    outColor = vec4(mix(vColor.rgb, target, f), vColor.a);
}
)";

const char* const kSkyVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = "#version 300 es\nprecision highp float;\n" HEDGEHOP_SKY_GLSL R"(
uniform mat4 uInvViewProj;
uniform vec3 uCamPos;
in vec2 vNdc;
out vec4 outColor;
void main() {
    vec4 w = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(w.xyz / w.w - uCamPos);
    outColor = vec4(Sky(dir), 1.0);
}
)";

const char* const kEffectVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aShape; // u, v, mode (0 disc, 1 ribbon), softness
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec4 vShape;
out vec4 vColor;
void main() {
    vWorld = aPos;
    vShape = aShape;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

const char* const kEffectFragment = "#version 300 es\nprecision highp float;\n" HEDGEHOP_SKY_GLSL HEDGEHOP_FOG_GLSL R"(
uniform float uAdditive;
in vec3 vWorld;
in vec4 vShape;
in vec4 vColor;
out vec4 outColor;
void main() {
    float soft = max(vShape.w, 0.02);
    float r = vShape.z < 0.5 ? length(vShape.xy) : abs(vShape.y);
    float a = vColor.a * (1.0 - smoothstep(1.0 - soft, 1.0, r));
    if (a <= 0.002) discard;
    vec3 target;
    float f = FogFactor(vWorld, target);
    // Premultiplied: additive glows fade out in fog, blended smoke fades into it.
    if (uAdditive > 0.5) outColor = vec4(vColor.rgb * a * (1.0 - f), 0.0);
    else outColor = vec4(mix(vColor.rgb, target, f) * a, a);
}
)";

const char* const kUIVertex = R"(#version 300 es
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec4 aExtra;
uniform vec2 uUISize;
out vec2 vLocal;
out vec4 vColor;
flat out vec4 vShape;
flat out vec4 vExtra;
void main() {
    vLocal = aLocal;
    vColor = aColor;
    vShape = aShape;
    vExtra = aExtra;
    gl_Position = vec4(aPos / uUISize * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kUIFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uAtlas;
in vec2 vLocal;
in vec4 vColor;
flat in vec4 vShape;
flat in vec4 vExtra;
out vec4 outColor;
void main() {
    int mode = int(vShape.x + 0.5);
    float alpha;
    if (mode == 0) {
        float d = texture(uAtlas, vLocal).r;
        float w = max(fwidth(d) * 0.7, 0.004);
        alpha = smoothstep(vExtra.x - w, vExtra.x + w, d);
    } else {
        vec2 p = vLocal;
        vec2 b = vShape.yz;
        float r = vShape.w;
        vec2 q = abs(p) - b + r;
        float sd = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
        if (mode == 2) sd = abs(sd + vExtra.x * 0.5) - vExtra.x * 0.5;
        float soft = vExtra.w;
        float w = max(fwidth(sd) * 0.5, 0.0001) + soft * 0.5;
        alpha = 1.0 - smoothstep(-w, w, sd);
        float fill = vExtra.y;
        int method = int(vExtra.z + 0.5);
        if (fill < 0.9999) {
            if (method == 2) {
                float ang = atan(p.x, p.y) / 6.2831853;
                if (ang < 0.0) ang += 1.0;
                alpha *= step(ang, fill);
            } else {
                float t = method == 1 ? (p.y + b.y) / (2.0 * b.y) : method == 3 ? (b.x - p.x) / (2.0 * b.x)
                                                                                 : (p.x + b.x) / (2.0 * b.x);
                float span = method == 1 ? 2.0 * b.y : 2.0 * b.x;
                float px = max(method == 1 ? fwidth(p.y) : fwidth(p.x), 0.0001);
                alpha *= clamp((fill - t) * span / px + 0.5, 0.0, 1.0);
            }
        }
    }
    float a = vColor.a * alpha;
    if (a <= 0.002) discard;
    outColor = vec4(vColor.rgb, a);
}
)";

} // namespace engine::GlShaderSources

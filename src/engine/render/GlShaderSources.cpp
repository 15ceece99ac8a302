#include "engine/render/GlShaderSources.h"

namespace engine::GlShaderSources {

// The sky gradient, shared by the sky pass and by fog, so distant things fade into exactly the
// sky behind them. A soft sun glow sits toward the light.
#define HEDGEHOP_SKY_GLSL                                                                                    \
    "uniform vec3 uSkyTop;\n"                                                                                \
    "uniform vec3 uSkyHorizon;\n"                                                                            \
    "uniform vec3 uSunDir;\n"                                                                                \
    "uniform vec3 uSunColor;\n"                                                                              \
    "vec3 Sky(vec3 dir) {\n"                                                                                 \
    "    float e = clamp(dir.y, 0.0, 1.0);\n"                                                                \
    "    vec3 c = mix(uSkyHorizon, uSkyTop, sqrt(e));\n"                                                     \
    "    float s = max(dot(dir, uSunDir), 0.0);\n"                                                           \
    "    float s2 = s * s, s4 = s2 * s2, s8 = s4 * s4;\n"                                                    \
    "    c += uSunColor * (s8 * s2 * 0.16);\n"                                                               \
    "    return c;\n"                                                                                        \
    "}\n"

// Things fade into the sky behind them; with a plain clear instead of a sky, the renderer sets the
// sky's colours to the fog's and its sun to nothing, so the same code fades into the fog's colour.
// (A choice between the two in the shader cost a fifth of the mesh shader's instructions.)
#define HEDGEHOP_FOG_GLSL                                                                                    \
    "uniform vec3 uCamPos;\n"                                                                                \
    "uniform vec2 uFogRange;\n"                                                                              \
    "float FogFactor(vec3 world, out vec3 target) {\n"                                                       \
    "    vec3 d = world - uCamPos;\n"                                                                        \
    "    float dist = length(d);\n"                                                                          \
    "    target = Sky(d / max(dist, 0.0001));\n"                                                             \
    "    return clamp((dist - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);\n"            \
    "}\n"

// Compiled two ways: with SPOT_LIGHTS defined after the version line for a world with spot lights
// (the garage), without for the rest. A software rasteriser runs even an empty loop's set-up
// for every vertex: in a run the loop cost a third of the mesh shader's instructions.
const char* const kMeshVertex = HEDGEHOP_SKY_GLSL HEDGEHOP_FOG_GLSL R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 iM0;
layout(location = 4) in vec4 iM1;
layout(location = 5) in vec4 iM2;
layout(location = 6) in vec4 iM3;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iParams; // emission, unlit, fog on, unused
layout(location = 9) in vec3 iN0;     // normal matrix (inverse transpose), made once per object
layout(location = 10) in vec3 iN1;
layout(location = 11) in vec3 iN2;
uniform mat4 uViewProj;
uniform vec3 uLightDir;   // the way the light travels
uniform vec3 uLightColor;
uniform vec3 uAmbient;
#ifdef SPOT_LIGHTS
uniform int uSpotCount;
uniform vec3 uSpotPos[2];
uniform vec3 uSpotDir[2];
uniform vec3 uSpotColor[2];
uniform vec3 uSpotShape[2]; // cosines of the cone's outer and inner half-angles, 1 / reach
#endif
// One colour per vertex, lit and fogged: every face has vertices of its own, so the three agree
// on the lighting and only the fog varies across a face. A single interpolated input is what
// costs least per pixel on a software rasteriser.
out vec4 vColor;
void main() {
    mat4 m = mat4(iM0, iM1, iM2, iM3);
    vec4 w = m * vec4(aPos, 1.0);
    vec3 n = normalize(mat3(iN0, iN1, iN2) * aNormal);
    float diffuse = max(dot(n, -uLightDir), 0.0);
    // Sky light from above, a little bounce from below: faces read apart even in shade.
    float hemi = 0.5 + 0.5 * n.y;
    vec3 light = uAmbient * (0.72 + 0.42 * hemi) + uLightColor * diffuse;
#ifdef SPOT_LIGHTS
    for (int i = 0; i < uSpotCount; ++i) {
        vec3 toSpot = uSpotPos[i] - w.xyz;
        float d = length(toSpot);
        vec3 l = toSpot / max(d, 0.0001);
        float cone = smoothstep(uSpotShape[i].x, uSpotShape[i].y, dot(-l, uSpotDir[i]));
        float reach = clamp(1.0 - d * uSpotShape[i].z, 0.0, 1.0);
        light += uSpotColor[i] * (max(dot(n, l), 0.0) * cone * reach * reach);
    }
#endif
    vec3 base = aColor.rgb * iColor.rgb;
    vec3 lit = mix(base * light, base, iParams.y) + base * iParams.x;
    // Fog per vertex: the pieces are small next to the fog's span, and fill is what costs.
    vec3 target;
    float f = FogFactor(w.xyz, target) * iParams.z;
    vColor = vec4(mix(lit, target, f), aColor.a * iColor.a);
    gl_Position = uViewProj * w;
}
)";

const char* const kMeshFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 outColor;
void main() {
    outColor = vColor;
}
)";

// The sky is a screen-covering grid coloured per vertex: the gradient is smooth, and a
// per-pixel evaluation costs more than the rest of the frame on a software rasteriser.
const char* const kSkyVertex = "#version 300 es\n" HEDGEHOP_SKY_GLSL R"(
uniform mat4 uInvViewProj;
uniform vec3 uCamPos;
uniform vec2 uGrid; // columns, rows
layout(location = 0) in float aCell; // only the cells that differ from the clear colour are drawn
out vec3 vColor;
void main() {
    int cell = int(aCell + 0.5), corner = gl_VertexID % 6;
    int cols = int(uGrid.x);
    int cx = cell % cols, cy = cell / cols;
    // Two triangles per cell: corners (0,0) (1,0) (1,1), (0,0) (1,1) (0,1).
    int ox = (corner == 1 || corner == 2 || corner == 4) ? 1 : 0;
    int oy = (corner == 2 || corner == 4 || corner == 5) ? 1 : 0;
    vec2 p = vec2(float(cx + ox) / uGrid.x, float(cy + oy) / uGrid.y) * 2.0 - 1.0;
    vec4 w = uInvViewProj * vec4(p, 1.0, 1.0);
    vColor = Sky(normalize(w.xyz / w.w - uCamPos));
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 300 es
precision mediump float;
in vec3 vColor;
out vec4 outColor;
void main() {
    outColor = vec4(vColor, 1.0);
}
)";

const char* const kEffectVertex = "#version 300 es\n" HEDGEHOP_SKY_GLSL HEDGEHOP_FOG_GLSL R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aShape; // u, v across the shape, in disc radii
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aFade;  // the fade's polynomial in r squared, past its leading 1
uniform mat4 uViewProj;
uniform float uAdditive;
out vec2 vShape;
flat out vec4 vFade; // the same at every corner: not interpolated
out vec4 vColor;
void main() {
    vShape = aShape;
    vFade = aFade;
    vec3 target;
    float f = FogFactor(aPos, target);
    // Additive glows fade out in fog; blended smoke fades into it. Premultiplied, so one blend
    // state serves both and the fragment shader has a single multiply left.
    vec3 rgb = uAdditive > 0.5 ? aColor.rgb * (1.0 - f) : mix(aColor.rgb, target, f);
    vColor = vec4(rgb * aColor.a, uAdditive > 0.5 ? 0.0 : aColor.a);
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// The fade toward the rim is a polynomial in the squared radius, fitted to a smooth step on the
// CPU (EffectBatch::FadeCurve): a square root and a clamp cost more than the four multiply-adds
// on a software rasteriser, and particles are the most blended pixels. Past the rim the
// polynomial goes negative, and the blend clamps the colour to nothing.
const char* const kEffectFragment = R"(#version 300 es
precision mediump float;
in vec2 vShape;
flat in vec4 vFade;
in vec4 vColor;
out vec4 outColor;
void main() {
    float q = dot(vShape, vShape);
    outColor = vColor * (1.0 + q * (vFade.x + q * (vFade.y + q * (vFade.z + q * vFade.w))));
}
)";

const char* const kUIVertex = R"(#version 300 es
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec4 aExtra;
layout(location = 5) in vec4 aBorder;
uniform vec2 uUISize;
out vec2 vLocal;
out vec4 vColor;
flat out vec4 vShape;
flat out vec4 vExtra;
flat out vec4 vBorder;
void main() {
    vLocal = aLocal;
    vColor = aColor;
    vShape = aShape;
    vExtra = aExtra;
    vBorder = aBorder;
    gl_Position = vec4(aPos / uUISize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Compiled five ways (UI_PLAIN, UI_GLYPH, UI_SHAPE, UI_RADIAL, UI_FILL after the version line):
// a software rasteriser pays for every branch of a shader, so each kind of quad gets only its
// own, and a whole shape (most of them) skips the fill's maths.
const char* const kUIFragment = R"(
precision highp float;
uniform sampler2D uAtlas;
in vec2 vLocal;
in vec4 vColor;
flat in vec4 vShape;
flat in vec4 vExtra;
flat in vec4 vBorder;
out vec4 outColor;
void main() {
#if defined(UI_PLAIN)
    outColor = vColor;
#elif defined(UI_GLYPH)
    float d = texture(uAtlas, vLocal).r;
    float w = max(fwidth(d) * 0.7, 0.004);
    float a = vColor.a * smoothstep(vExtra.x - w, vExtra.x + w, d);
    if (a <= 0.002) discard;
    outColor = vec4(vColor.rgb, a);
#elif defined(UI_SHAPE)
    // Every whole shape: rounded rectangles, circles, rings, soft edges, and a border with its
    // fill in one quad: the fill's edge is the border's distance less the border width, and the
    // two are blended here as they would be one over the other. No border is a clear one.
    vec2 q = abs(vLocal) - vShape.yz + vShape.w;
    float sd = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.w;
    if (vShape.x > 1.5 && vShape.x < 2.5) sd = abs(sd + vExtra.x * 0.5) - vExtra.x * 0.5; // ring
    float inset = vShape.x > 3.5 ? vExtra.x : 0.0; // bordered
    float w = max(fwidth(sd) * 0.5, 0.0001) + vExtra.w * 0.5;
    float border = vBorder.a * (1.0 - smoothstep(-w, w, sd));
    float fill = vColor.a * (1.0 - smoothstep(-w, w, sd + inset));
    float a = fill + border * (1.0 - fill);
    if (a <= 0.002) discard;
    outColor = vec4((vColor.rgb * fill + vBorder.rgb * (border * (1.0 - fill))) / a, a);
#else
    // Partly filled shapes (bars, radial timers).
    vec2 p = vLocal;
    vec2 b = vShape.yz;
    float r = vShape.w;
    vec2 q = abs(p) - b + r;
    float sd = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    if (vShape.x > 1.5) sd = abs(sd + vExtra.x * 0.5) - vExtra.x * 0.5; // ring
    float soft = vExtra.w;
    float w = max(fwidth(sd) * 0.5, 0.0001) + soft * 0.5;
    float alpha = 1.0 - smoothstep(-w, w, sd);
    float fill = vExtra.y;
#if defined(UI_RADIAL)
    float ang = atan(p.x, p.y) / 6.2831853;
    if (ang < 0.0) ang += 1.0;
    alpha *= step(ang, fill);
#else
    int method = int(vExtra.z + 0.5);
    float t = method == 1 ? (p.y + b.y) / (2.0 * b.y) : method == 3 ? (b.x - p.x) / (2.0 * b.x) : (p.x + b.x) / (2.0 * b.x);
    float span = method == 1 ? 2.0 * b.y : 2.0 * b.x;
    float px = max(method == 1 ? fwidth(p.y) : fwidth(p.x), 0.0001);
    alpha *= fill >= 0.9999 ? 1.0 : clamp((fill - t) * span / px + 0.5, 0.0, 1.0);
#endif
    float a = vColor.a * alpha;
    if (a <= 0.002) discard;
    outColor = vec4(vColor.rgb, a);
#endif
}
)";

} // namespace engine::GlShaderSources

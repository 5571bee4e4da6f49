/*
 * These are the shader texts for four kinds of drawing: lit shapes, the same shapes as depth in
 * the sun's view, the sky and the falling weather. The two world bodies have no version line and
 * lean on defines put ahead of them, MATERIAL, the SHADING_ numbers and SHADOW_SIZE among them,
 * with LAMPS for night; the other sources begin with their version and compile as they stand. The
 * lit and depth vertex stages read position and model rows from the same attribute locations, so
 * one layout of mesh and instance data serves both. The depth pass must run before the lit one
 * samples uShadowMap, which decides where sunlight reaches.
 */
#pragma once
// GLSL ES 3.00 sources of the world's passes.

namespace frontend::shaders {

// A copy of a mesh placed by its instance's model rows, its normals turned by the same rows
// after scaling by the instance's normal scale. Compiled once per shading, as the surface below
// is, and SEASONED for leaves and grass under a season: only what uses the season's colour or
// the water's depth pays for it. The source follows the version line and the defines.
inline constexpr const char* kWorldVertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 iRow0;
layout(location = 4) in vec4 iRow1;
layout(location = 5) in vec4 iRow2;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec3 iNormalScale;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
#if SEASONED
uniform vec4 uSeason;  // what green turns to, by the alpha
uniform float uSeasonSpread;  // how far one copy's colour may run towards brown
float hash(float n) { return fract(sin(n * 12.9898) * 43758.5453); }
// Only what is green turns with the season: bark and earth keep their colour. Brightness is
// kept, so a dark crown turns a dark orange; from crown to crown (by where it stands) it runs
// from orange to brown. Per vertex, not per pixel: a colour the same over a copy.
vec3 seasoned(vec3 base) {
    float green = clamp((base.g - max(base.r, base.b)) * 6.0, 0.0, 1.0);
    vec3 turned = uSeason.rgb * (dot(base, vec3(0.9)) / max(dot(uSeason.rgb, vec3(0.6)), 0.05));
    turned *= mix(vec3(1.0), vec3(0.75, 0.55, 0.45),
                  uSeasonSpread * hash(iRow0.w * 0.37 + iRow2.w * 0.71));
    return mix(base, turned, uSeason.a * green);
}
#else
vec3 seasoned(vec3 base) { return base; }
#endif
#if MATERIAL == SHADING_WATER
out float vAcross;  // 0 along the middle of the water, 1 at its banks (its sides across z)
#endif
void main() {
    vec4 p = vec4(aPosition, 1.0);
    vec3 world = vec3(dot(iRow0, p), dot(iRow1, p), dot(iRow2, p));
    vWorld = world;
    vec3 n = aNormal * iNormalScale;
    vNormal = vec3(dot(iRow0.xyz, n), dot(iRow1.xyz, n), dot(iRow2.xyz, n));
    // The colour's alpha is how brightly the surface glows.
    vColor = vec4(seasoned(iColor.rgb * aColor.rgb), iColor.a);
#if MATERIAL == SHADING_WATER
    vAcross = abs(aPosition.z) * 2.0;
#endif
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// The lit surface, compiled once per shading with MATERIAL defined as one of the SHADING_
// numbers the programs define from the shading enum: each draw runs only its own shading, where one
// program branching on a uniform would run every branch for every pixel on a software rasterizer.
// The source follows the version line.
inline constexpr const char* kWorldFragmentBody = R"(
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
uniform mat4 uShadowMatrix;
uniform vec3 uEye;
uniform vec3 uTowardSun;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform float uWet;
uniform float uTime;  // seconds, wrapped
uniform sampler2DShadow uShadowMap;
#if MATERIAL == SHADING_WATER
in float vAcross;
#endif
out vec4 fragColor;
#define SHINES (MATERIAL == SHADING_ROAD || MATERIAL == SHADING_GLASS || MATERIAL == SHADING_PAINT || MATERIAL == SHADING_METAL || MATERIAL == SHADING_WATER)

uniform sampler2D uNoise;
uniform sampler2D uLayeredNoise;
// Smooth value noise from a tiling texture: one filtered fetch, cheap on software GL.
float noise(vec2 p) {
    return texture(uNoise, p * (1.0 / 64.0)).r;
}
float sunShadow() {
    // The sun's view is orthographic: no divide. Found per pixel from the world position
    // rather than passed from each vertex, which would cost every triangle's setup four more
    // values to interpolate.
    vec3 p = (uShadowMatrix * vec4(vWorld, 1.0)).xyz;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // Two comparison fetches half a texel either way along a diagonal, each blending its
    // four nearest texels' results: the edge spreads over three texels and runs smooth
    // rather than stepping from texel to texel.
    float r = p.z - 0.0015;
    vec2 d = vec2(0.5 / SHADOW_SIZE, -0.5 / SHADOW_SIZE);
    return 0.5 * (texture(uShadowMap, vec3(p.xy + d, r)) + texture(uShadowMap, vec3(p.xy - d, r)));
}
#ifdef LAMPS
// The night's lamps, LAMPS at most, the first uLampCount of them lit: each a cone (or all
// round) fading to nothing at its range. Compiled only into the night's programs, so a day
// frame runs none of it.
uniform int uLampCount;
uniform vec4 uLampAt[LAMPS];     // position, 1 / range squared
uniform vec4 uLampAim[LAMPS];    // where the cone points, cosine of its edge
uniform vec4 uLampColor[LAMPS];  // colour times intensity, 1 / the cone's soft band
vec3 lampLight(vec3 n) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < LAMPS; ++i) {
        if (i >= uLampCount) break;
        vec3 d = uLampAt[i].xyz - vWorld;
        float d2 = dot(d, d);
        float fade = max(1.0 - d2 * uLampAt[i].w, 0.0);
        if (fade == 0.0) continue;
        vec3 l = d * inversesqrt(max(d2, 1e-4));
        float cone = clamp((dot(-l, uLampAim[i].xyz) - uLampAim[i].w) * uLampColor[i].w, 0.0, 1.0);
        // The square root lifts light that grazes a surface: a lamp low over a road still
        // pools on it well ahead.
        sum += uLampColor[i].rgb * (fade * fade * cone * sqrt(max(dot(n, l), 0.0)));
    }
    return sum;
}
#endif
void main() {
    vec3 n = normalize(vNormal);
    vec3 toEye = uEye - vWorld;
    float dist = length(toEye);
    // The side facing the eye needs no unit vector; only what shines or shows the sky does.
    if (dot(n, toEye) < 0.0) n = -n;
#if SHINES
    toEye /= max(dist, 1e-4);
#endif
    vec3 base = vColor.rgb;
#if MATERIAL == SHADING_GROUND
    // Two octaves (0.0875 and 0.7 a metre) in one fetch of the texture that holds both.
    float v = texture(uLayeredNoise, vWorld.xz * (0.0875 / 64.0)).r;
    base *= 0.78 + 0.4 * v;
#elif MATERIAL == SHADING_ROAD
    base *= 0.94 + 0.12 * noise(vWorld.xz * 11.0);
    float shine = 0.5 * uWet, power = 24.0 + 40.0 * uWet;
#elif MATERIAL == SHADING_GLASS
    const float shine = 0.9, power = 60.0;
#elif MATERIAL == SHADING_PAINT
    const float shine = 0.45, power = 40.0;
#elif MATERIAL == SHADING_METAL
    const float shine = 0.7, power = 30.0;
#elif MATERIAL == SHADING_FOLIAGE
    base *= 0.8 + 0.4 * noise(vWorld.xz * 1.7 + vWorld.y * 1.3);
#elif MATERIAL == SHADING_WATER
    // Two trains of ripples drifting across each other tilt the surface: the sun's highlight
    // breaks up and moves on them, and the sky shows more at a glancing look.
    vec2 q = vWorld.xz * 0.8;
    float r1 = noise(q + vec2(uTime * 0.9, uTime * 0.35));
    float r2 = noise(q * 1.9 - vec2(uTime * 0.4, uTime * 0.8));
    n = normalize(vec3(r1 - 0.5, 1.6, r2 - 0.5));
    // Shallow and light over its bed at the banks, darkening to the deep middle.
    float deep = 1.0 - vAcross * vAcross;
    base = mix(base * 1.25 + vec3(0.1, 0.08, 0.02), base * 0.5, deep);
    base *= 0.8 + 0.35 * (r1 + r2 - 1.0);
    const float shine = 1.2, power = 80.0;
#endif
    // A face turned from the sun is unlit whatever shadows it: it skips the shadow's fetch.
    float lit = dot(n, uTowardSun);
    if (lit > 0.0) lit *= sunShadow();
    else lit = 0.0;
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vec3 c = base * (ambient + uSunColor * lit);
#ifdef LAMPS
    c += base * lampLight(n);
#endif
#if SHINES
    vec3 h = normalize(uTowardSun + toEye);
    c += uSunColor * shine * pow(max(dot(n, h), 0.0), power) * (0.3 + 0.7 * lit);
#endif
#if MATERIAL == SHADING_GLASS || MATERIAL == SHADING_WATER
    float rim = 1.0 - max(dot(n, toEye), 0.0);
    c += uSkyAmbient * 0.25 * rim * rim * rim;
#endif
    c += base * vColor.a;
    float fog = exp(-uFogDensity * dist);
    fragColor = vec4(mix(uFogColor, c, fog), 1.0);
}
)";

// Casts a shape into the sun's view using its position alone; the normals, colours and normal
// scale at the other locations are not read. Each row holds one line of the model matrix with the
// translation in w, so a dot product with p, whose w is 1, gives one world coordinate: row (2, 0,
// 0, 5) and position (3, 0, 0) give 2 * 3 + 5 = 11. The world position must be worked out just as
// kWorldVertexBody does it, and any movement added there belongs here too, or a shadow no longer
// lies where its shape stands.
inline constexpr const char* kDepthVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 iRow0;
layout(location = 4) in vec4 iRow1;
layout(location = 5) in vec4 iRow2;
uniform mat4 uLightViewProjection;
void main() {
    vec4 p = vec4(aPosition, 1.0);
    gl_Position = uLightViewProjection * vec4(dot(iRow0, p), dot(iRow1, p), dot(iRow2, p), 1.0);
}
)";

// Has no output because the pass is wanted for its depth, which the GPU writes from gl_Position
// without help; GLSL ES programs still need a fragment stage to link. With no discard and no depth
// written by hand, pixels can be rejected before this stage runs. What is stored here is compared
// in sunShadow with a depth drawn 0.0015 nearer: a surface stored at 0.5000 and found again at
// 0.5010 is compared as 0.4995, so small rounding differences do not make it shadow itself. A
// larger offset would let light in where a shape meets the ground.
inline constexpr const char* kDepthFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Rectangles of the screen (SkyCells); each pixel's view ray picks its sky colour.
inline constexpr const char* kSkyVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
uniform mat3 uCameraRotation;
uniform vec2 uTanHalf;
out vec3 vRay;
void main() {
    vec2 p = aCorner;
    vRay = uCameraRotation * vec3(p * uTanHalf, 1.0);
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Blends the sky by the height of the view ray, which is normalized per pixel because
// interpolation between corners changes its length. Above the horizon the blend is the square root
// of d.y times its eighth root, the power 0.625: at d.y = 0.25 the colour is about 0.42 of the way
// to the zenith. Below, it reaches uBelow fully at d.y = -1/6. Both sides give uHorizon at zero,
// so no seam shows. uTowardSun must be a unit vector, since s1 is used as a cosine. The disc's
// exponent is 3 * 128 + 16 = 400; keep the products in step with it.
inline constexpr const char* kSkyFragment = R"(#version 300 es
precision highp float;
in vec3 vRay;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uBelow;
uniform vec3 uTowardSun;
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
    vec3 d = normalize(vRay);
    // Powers by square roots and products: a software rasterizer pays dearly for pow().
    // Each side of the horizon works out only its own colour.
    vec3 c;
    if (d.y >= 0.0) {
        float r = sqrt(d.y);
        c = mix(uHorizon, uZenith, r * sqrt(sqrt(r)));
    } else {
        c = mix(uHorizon, uBelow, min(1.0, -d.y * 6.0));
    }
    float s1 = max(dot(d, uTowardSun), 0.0);
    // Past 60 degrees from the sun its glow adds under a hundredth of an 8-bit step: skipped,
    // which spares most of the sky's pixels the powers.
    if (s1 > 0.5) {
        float s2 = s1 * s1, s4 = s2 * s2, s8 = s4 * s4, s16 = s8 * s8;
        float s128 = s16 * s16 * s16 * s16 * s16 * s16 * s16 * s16;
        // The disc (the 400th power) and the glow round it (the 12th).
        c += uSunColor * (s128 * s128 * s128 * s16 * 1.5 + s8 * s4 * 0.12);
    }
    fragColor = vec4(c, 1.0);
}
)";

// Falling streaks or flakes round the camera, four corners each; where each is comes from its
// number and the clock, so no buffer of particles is kept.
inline constexpr const char* kWeatherVertex = R"(#version 300 es
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uCameraRight;
uniform float uTime;
uniform float uFallSpeed;
uniform vec2 uSize;
uniform float uBox;
uniform float uSway;
uniform vec3 uForward;
uniform vec2 uNearFade;  // hidden at or nearer than x, whole from y on
out vec2 vCorner;
out float vFade;
float hash(float n) { return fract(sin(n * 12.9898) * 43758.5453); }
void main() {
    float i = float(gl_VertexID >> 2);
    vec3 seed = vec3(hash(i + 0.1), hash(i + 7.3), hash(i + 3.7));
    float speed = uFallSpeed * (0.7 + 0.6 * hash(i + 11.0));
    vec3 p = seed * uBox;
    p.y -= uTime * speed;
    p.x += sin(uTime * 1.7 + i) * uSway;
    // Wrapped into a box that follows the camera, so the weather never runs out.
    vec3 origin = uEye - vec3(uBox * 0.5);
    p = origin + mod(p - origin, vec3(uBox));
    vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)) - 0.5;
    vCorner = corner;
    float depth = dot(p - uEye, uForward);
    vFade = smoothstep(uNearFade.x, uNearFade.y, depth);
    // Too near to draw: all four corners on one point beyond the far plane, no area.
    if (depth <= uNearFade.x) { gl_Position = vec4(0.0, 0.0, 2.0, 1.0); return; }
    vec3 world = p + uCameraRight * corner.x * uSize.x + vec3(0.0, 1.0, 0.0) * corner.y * uSize.y;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

inline constexpr const char* kWeatherFragment = R"(#version 300 es
precision mediump float;
in vec2 vCorner;
in float vFade;
uniform vec4 uTint;
uniform float uRound;
out vec4 fragColor;
void main() {
    float edge = uRound > 0.5 ? 1.0 - smoothstep(0.3, 0.5, length(vCorner)) : 1.0 - smoothstep(0.2, 0.5, abs(vCorner.x));
    fragColor = vec4(uTint.rgb, uTint.a * edge * vFade);
}
)";

}  // namespace frontend::shaders

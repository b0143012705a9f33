/*
 * Supplies the GLSL text for surfaces, the sky and its bake, widgets, the interface overlay and
 * particles. A vertex stage hands values to its fragment stage through out and in variables of the
 * same name, so renaming one means renaming both. Uniform names must match the table in
 * GlProgram.cpp, or their location reads -1 and the value is silently dropped. Attribute locations
 * are fixed in the text, so vertex layouts have to follow them. The sky works in two steps: the
 * bake writes two cube maps, and the sky stage then samples them each frame.
 */
#include "engine/systems/render/gl/GlShaders.h"

namespace eng::glsl {

// Surfaces, one program per kind (the backend defines MODE): 0 lit, 1 unlit, 2 water (moving waves,
// sky sheen, sun glints), 3 glow (additive pulse), 4 foam (rides the water's swells, bands
// spreading outward).
const char* kLitVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;  // per instance
uniform mat4 uViewProj;
uniform vec2 uTiling;
uniform float uTime;
uniform float uWaveHeight;
uniform float uWaveSpeed;
uniform vec3 uCamPos;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 w = aModel * vec4(aPos, 1.0);
    // Normals by the cofactor matrix (the inverse transpose up to its determinant).
    mat3 m = mat3(aModel);
    mat3 cof = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    float det = dot(m[0], cof[0]);
    vec3 n = normalize(cof * aNormal) * (det < 0.0 ? -1.0 : 1.0);
    if (MODE == 2 || MODE == 4) {
        // Two long swells; the normal comes from their slopes. Their wavelengths (about 80 and
        // 55 m) stay well above the water plane's cells near the camera, so foam laid on the
        // same swells (mode 4) rides on the surface the cells draw. The sea's cells grow with
        // the distance from the camera; past 300 m the swells flatten out, gone by 700 m, before
        // the cells grow too coarse to follow them (they would only flicker as the camera moves).
        float t = uTime * uWaveSpeed;
        float a1 = w.x * 0.078 + w.z * 0.02 + t * 0.9, a2 = w.z * 0.11 - w.x * 0.035 + t * 0.7;
        float height = uWaveHeight * clamp((700.0 - length(w.xz - uCamPos.xz)) * 0.0025, 0.0, 1.0);
        w.y += height * (0.6 * sin(a1) + 0.4 * sin(a2)) + (MODE == 4 ? 0.12 : 0.0);
        float dx = height * (0.6 * 0.078 * cos(a1) - 0.4 * 0.035 * cos(a2));
        float dz = height * (0.6 * 0.02 * cos(a1) + 0.4 * 0.11 * cos(a2));
        n = normalize(vec3(-dx, 1.0, -dz));
    }
    vWorld = w.xyz;
    vNormal = n;
    vUv = aUv * uTiling;
    vColor = aColor;
    gl_Position = uViewProj * w;
}
)";

// MODE picks one shading path, then fog is laid over the result. Back faces flip the normal, so
// both sides are lit. Water reflectance runs from 0.1 looking straight down to 0.55 at grazing
// angles, and ripples keep 0.15 of their strength past 200 m. With fog density 0.005 at 200 m, fd
// is 1 and a lit surface keeps exp(-1), about 0.37 of its colour; water has fd 0.75 and keeps
// about 0.57. The sea's haze uses -v.y where kSkyFragment uses h, both the height of the view
// direction: change them together, or a seam shows at the horizon.
const char* kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uCamPos;
uniform vec4 uFog;        // rgb, density
uniform float uSpecular;
uniform float uTime;
uniform float uPulse;
uniform float uRim;
uniform float uWaveSpeed;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSeaFar;     // water and foam fade to this far away instead of the fog colour
out vec4 fragColor;
void main() {
    vec4 base = texture(uTex, vUv) * uColor * vColor;
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 toCam = uCamPos - vWorld;
    float dist = length(toCam);
    vec3 v = toCam / max(dist, 0.0001);
    vec3 c;
    float alpha = base.a;
    if (MODE == 1) {
        c = base.rgb + uEmission;
    } else if (MODE == 3) {
        float pulse = 0.75 + 0.25 * sin(uTime * uPulse);
        c = base.rgb * pulse + uEmission;
        // A rim glow shows only toward the outline: a halo round whatever it wraps.
        if (uRim > 0.0) alpha *= pow(1.0 - abs(dot(n, v)), uRim);
    } else {
        float t = uTime * uWaveSpeed;
        if (MODE == 2) {
            // Ripples between the swells: four short waves crossing at angles, moving with time,
            // on a gently warped grid so they never line up into a pattern. They fade out with
            // distance, where they would only shimmer.
            vec2 p = vWorld.xz;
            p += 3.0 * vec2(sin(p.y * 0.13 + t * 0.4), sin(p.x * 0.11 - t * 0.35));
            float near = clamp(1.0 - dist * 0.005, 0.0, 1.0);
            vec2 s1 = vec2(0.55, 0.3) * cos(p.x * 0.55 + p.y * 0.3 + t * 1.9);
            vec2 s2 = vec2(-0.27, 0.7) * cos(p.y * 0.7 - p.x * 0.27 + t * 1.5);
            vec2 s3 = vec2(1.3, -0.9) * cos(p.x * 1.3 - p.y * 0.9 + t * 2.7);
            vec2 s4 = vec2(0.83, 1.47) * cos(p.x * 0.83 + p.y * 1.47 - t * 2.3);
            vec2 slope = (s1 + s2) * 0.16 + (s3 + s4) * 0.07;
            n = normalize(n + vec3(slope.x, 0.0, slope.y) * (0.15 + 0.85 * near));
        }
        float ndl = max(dot(n, uToSun), 0.0);
        // Hemisphere ambient: a little brighter from above.
        vec3 amb = uAmbient * (0.75 + 0.25 * n.y);
        c = base.rgb * (amb + uSunColor * ndl);
        vec3 h = normalize(uToSun + v);
        float nh = max(dot(n, h), 0.0);
        if (MODE == 2) {
            // Reflected sky, strongest at grazing angles but never all of it, so the sea keeps
            // its own colour out to the horizon.
            float k = 1.0 - max(dot(n, v), 0.0);
            float fres = 0.1 + 0.45 * k * k * k;
            vec3 sky = mix(uSkyHorizon, uSkyTop, clamp(reflect(-v, n).y * 2.0, 0.0, 1.0));
            c = mix(c, sky, fres);
            // The sun: hard glints on the ripples and a broad sheen around them.
            float nh2 = nh * nh, nh8 = nh2 * nh2 * nh2 * nh2;
            float glint = pow(nh, 400.0) * 2.5 + nh8 * nh8 * 0.18;
            c += uSunColor * uSpecular * glint;
        } else if (MODE == 4) {
            // Foam: vUv.x runs 0 at the pillar to 1 at the band's outer edge. Bands run outward
            // with time and break up along the ring.
            float u = clamp(vUv.x, 0.0, 1.0);
            float bands = 0.5 + 0.5 * sin(u * 11.0 - t * 2.6 + 1.7 * sin((vWorld.x + vWorld.z) * 0.9 + t * 0.8));
            float lace = 0.6 + 0.4 * sin(vWorld.x * 2.9 + t * 1.3) * sin(vWorld.z * 3.3 - t * 1.1);
            float fade = 1.0 - u * u;
            alpha *= clamp(fade * (0.5 + 0.5 * bands) * lace * 2.2, 0.0, 1.0);
            c += uSunColor * 0.15;  // foam is whiter than anything the sun lights around it
        } else {
            c += uSunColor * uSpecular * pow(nh, 24.0) * step(0.0, ndl);
        }
        c += uEmission;
    }
    if (uFog.w > 0.0) {
        bool sea = MODE == 2 || MODE == 4;
        // Squares by hand: pow costs a log and an exp per pixel. The sea takes the fog a little
        // more lightly than the course, so its waves read further out.
        float fd = uFog.w * dist * (sea ? 0.75 : 1.0);
        float f = clamp(exp(-fd * fd), 0.0, 1.0);
        // Far water takes the sea's own far colour, which the sky also draws below the horizon,
        // so the horizon reads as a line between sea and sky; a thin haze lies on it just below
        // the line, the same in both.
        vec3 fogColor = sea ? mix(uSeaFar, uFog.rgb, 0.3 * exp(-v.y * 60.0)) : uFog.rgb;
        c = mix(fogColor, c, f);
        if (MODE == 3) alpha *= f;
    }
    fragColor = vec4(c, alpha);
}
)";

// The sky: a triangle over the viewport at the far plane, drawn after the opaque geometry so that
// only the pixels nothing covers are shaded. The direction per pixel comes from the inverse
// view-projection at the corners (the far plane's points are affine in the screen, so it
// interpolates exactly); the colour comes from the baked cube maps (GlBackend_Sky.cpp): the sky
// without its clouds, plus the turning, drifting cloud cover times its baked weight. Below the
// horizon, past the water's far edge, the sea goes on in its far colour.
const char* kSkyVertex = R"(
uniform mat4 uInvViewProj;
uniform vec3 uCamPos;
out vec3 vDir;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = uInvViewProj * vec4(p, 1.0, 1.0);
    vDir = far.xyz / far.w - uCamPos;
    gl_Position = vec4(p, 1.0, 1.0);  // depth 1: behind everything drawn
}
)";

// Only the clouds turn: both cube maps are sampled with the unrotated dir, since the baked
// gradient and sun stay put. Adding 0.12 to rd.y keeps the division finite near the horizon, where
// uv reaches about 13 at most before the drift. The factor 0.125 makes one unit of uv one noise
// cell, so a drift of 0.01 per unit of time crosses a cell in 100. With uClouds 0.5, a sample of
// 0.75 lies halfway between 0.5 and 1 and gives cover 0.5. The test for uClouds above 0 also keeps
// the two smoothstep edges apart, as equal edges are undefined in GLSL.
const char* kSkyFragment = R"(
in vec3 vDir;
uniform vec2 uRotation;       // cos and sin of the clouds' turn about the vertical
uniform float uClouds;
uniform vec4 uFog;
uniform vec4 uSea;            // rgb: the far sea below the horizon; a 0: no water in view
uniform float uTime;
uniform sampler2D uCloudTex;  // tiling cloud cover, 8 noise cells across
uniform samplerCube uSkyBase;  // the sky without clouds
uniform samplerCube uSkyCloud; // what full cloud cover adds
out vec4 fragColor;
void main() {
    vec3 dir = normalize(vDir);
    float h = dir.y;
    if (uSea.a > 0.0 && h < 0.0) {
        fragColor = vec4(mix(uSea.rgb, uFog.rgb, 0.3 * exp(h * 60.0)), 1.0);
        return;
    }
    vec3 c = texture(uSkyBase, dir).rgb;
    if (h > 0.0 && uClouds > 0.0) {
        vec3 rd = vec3(uRotation.x * dir.x - uRotation.y * dir.z, dir.y, uRotation.y * dir.x + uRotation.x * dir.z);
        vec2 uv = rd.xz / (rd.y + 0.12) * 1.6 + vec2(uTime * 0.01, 0.0);
        float cl = smoothstep(1.0 - uClouds, 1.0, texture(uCloudTex, uv * 0.125).r);
        c += cl * texture(uSkyCloud, dir).rgb;
    }
    fragColor = vec4(c, 1.0);
}
)";

// The bake: one face of the sky's two cube maps per draw, the direction of each texel from the
// face's centre and the directions its s and t run along.
const char* kSkyBakeVertex = R"(
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// vNdc spans -1 to 1 over a face: on +x, (1, 0) gives (1, 0, -1) before normalizing, the edge
// shared with -z. The gradient reaches uGround at h = -0.2, and a uSunSize of 1 puts the disc's
// soft edge between cosines 0.98 and 0.985, so uToSun must have unit length. Haze is mixed into
// skyBase and also scales skyCloud by 1 - haze; that lets the sky stage simply add cover times
// weight and get the same result as hazing the clouded sky. The weight is 0 at and below the
// horizon and stops growing with height at h = 1/6.
const char* kSkyBakeFragment = R"(
in vec2 vNdc;
uniform vec3 uFaceCentre;
uniform vec3 uFaceS;
uniform vec3 uFaceT;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform float uSunSize;
uniform vec4 uFog;
layout(location = 0) out vec4 skyBase;
layout(location = 1) out vec4 skyCloud;
void main() {
    vec3 dir = normalize(uFaceCentre + vNdc.x * uFaceS + vNdc.y * uFaceT);
    float h = dir.y;
    vec3 g;
    if (h >= 0.0) g = mix(uHorizon, uTop, pow(clamp(h, 0.0, 1.0), 0.45));
    else g = mix(uHorizon, uGround, clamp(-h * 5.0, 0.0, 1.0));
    float s = max(dot(dir, uToSun), 0.0);
    float disc = smoothstep(1.0 - uSunSize * 0.02, 1.0 - uSunSize * 0.015, s);
    vec3 c = g + uSunColor * (disc * 2.0 + pow(s, 64.0) * 0.25);
    // The haze on the horizon lies over everything, the clouds included.
    float haze = uFog.w > 0.0 ? exp(-abs(h) * 12.0) * 0.85 : 0.0;
    skyBase = vec4(mix(c, uFog.rgb, haze), 1.0);
    // Cloud cover cl whitens the gradient by cl * 0.85 toward the zenith, under the haze.
    skyCloud = vec4((vec3(1.0) - g) * (0.85 * clamp(h * 6.0, 0.0, 1.0) * (1.0 - haze)), 1.0);
}
)";

// Widgets: every vertex samples the distance-field atlas; uThreshold per vertex.
const char* kUiVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aThreshold;
layout(location = 4) in float aSoftness;
layout(location = 5) in vec4 aOutline;
layout(location = 6) in float aOutlineThreshold;
uniform mat4 uTransform;
out vec2 vUv;
out vec4 vColor;
out float vThreshold;
out float vSoftness;
out vec4 vOutline;
out float vOutlineThreshold;
void main() {
    vUv = aUv;
    vColor = aColor;
    vThreshold = aThreshold;
    vSoftness = aSoftness;
    vOutline = aOutline;
    vOutlineThreshold = aOutlineThreshold;
    gl_Position = uTransform * vec4(aPos, 0.0, 1.0);
}
)";

const char* kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vThreshold;
in float vSoftness;
in vec4 vOutline;
in float vOutlineThreshold;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    float d = texture(uAtlas, vUv).r;
    float w = clamp(fwidth(d) * 0.7, 0.004, 0.25) + vSoftness;
    float a = vColor.a * smoothstep(vThreshold - w, vThreshold + w, d);
    if (vOutline.a > 0.0) {
        // The fill over its outline, as if the outline were drawn first and the fill on top.
        float o = vOutline.a * smoothstep(vOutlineThreshold - w, vOutlineThreshold + w, d) * (1.0 - a);
        float alpha = a + o;
        fragColor = vec4((vColor.rgb * a + vOutline.rgb * o) / max(alpha, 0.0001), alpha);
    } else {
        fragColor = vec4(vColor.rgb, a);
    }
}
)";

// Solid rectangles of the interface: the vertex colour alone (same vertex stage as widgets).
const char* kUiSolidFragment = R"(
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

// The interface target laid over the frame: its pixels hold colour already multiplied by alpha.
const char* kOverlayVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
uniform mat4 uTransform;
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = uTransform * vec4(aPos, 0.0, 1.0);
}
)";

// The texel passes through unchanged, so blending must add it as it is and scale only the frame
// behind by 1 - alpha. Multiplying by alpha again would darken soft edges: half-transparent white
// is stored as 0.5 and would land as 0.25.
const char* kOverlayFragment = R"(
in vec2 vUv;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    fragColor = texture(uTex, vUv);
}
)";

// There is no model matrix here: aPos must already be in world space, with each particle's size
// and turn worked into its corners. The corners' aUv must run from 0 to 1 across the particle,
// because the fragment stage measures its round shape from the middle at (0.5, 0.5).
const char* kParticleVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// Draws a soft round spot without a texture. r is 0 in the middle and 1 at the middle of each
// side, and the cubic eases alpha at both ends: at uv (0.75, 0.5), r and a are both 0.5 and half
// of the vertex alpha remains. The clamp is needed for the corners, where r is about 1.41: a would
// be -0.41 there, and the cubic would turn it into roughly 0.66, making the corners visible.
const char* kParticleFragment = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float r = length(vUv * 2.0 - 1.0);
    float a = clamp(1.0 - r, 0.0, 1.0);
    fragColor = vec4(vColor.rgb, vColor.a * a * a * (3.0 - 2.0 * a));
}
)";

}  // namespace eng::glsl

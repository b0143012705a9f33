#include "engine/systems/render/gl/GlShaders.h"

namespace eng::glsl {

// Surfaces. uMode: 0 lit, 1 unlit, 2 water (moving waves, sky sheen), 3 glow (additive pulse).
const char* kLitVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;  // per instance
uniform mat4 uViewProj;
uniform vec2 uTiling;
uniform int uMode;
uniform float uTime;
uniform float uWaveHeight;
uniform float uWaveSpeed;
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
    if (uMode == 2) {
        float t = uTime * uWaveSpeed;
        // Three travelling waves; the normal comes from their slopes.
        float a1 = w.x * 0.11 + t * 1.1, a2 = w.z * 0.17 + t * 0.8, a3 = (w.x + w.z) * 0.31 + t * 1.9;
        w.y += uWaveHeight * (0.5 * sin(a1) + 0.35 * sin(a2) + 0.15 * sin(a3));
        float dx = uWaveHeight * (0.5 * 0.11 * cos(a1) + 0.15 * 0.31 * cos(a3));
        float dz = uWaveHeight * (0.35 * 0.17 * cos(a2) + 0.15 * 0.31 * cos(a3));
        n = normalize(vec3(-dx, 1.0, -dz));
    }
    vWorld = w.xyz;
    vNormal = n;
    vUv = aUv * uTiling;
    vColor = aColor;
    gl_Position = uViewProj * w;
}
)";

const char* kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform int uMode;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uCamPos;
uniform vec4 uFog;        // rgb, density
uniform float uSpecular;
uniform float uTime;
uniform float uPulse;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
out vec4 fragColor;
void main() {
    vec4 base = texture(uTex, vUv) * uColor * vColor;
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 toCam = uCamPos - vWorld;
    float dist = length(toCam);
    vec3 v = toCam / max(dist, 0.0001);
    vec3 c;
    if (uMode == 1) {
        c = base.rgb + uEmission;
    } else if (uMode == 3) {
        float pulse = 0.75 + 0.25 * sin(uTime * uPulse);
        c = base.rgb * pulse + uEmission;
    } else {
        float ndl = max(dot(n, uToSun), 0.0);
        // Hemisphere ambient: a little brighter from above.
        vec3 amb = uAmbient * (0.75 + 0.25 * n.y);
        c = base.rgb * (amb + uSunColor * ndl);
        vec3 h = normalize(uToSun + v);
        float shininess = uMode == 2 ? 120.0 : 24.0;
        c += uSunColor * uSpecular * pow(max(dot(n, h), 0.0), shininess) * step(0.0, ndl);
        if (uMode == 2) {
            // Reflected sky: the horizon colour at grazing angles, the sky overhead otherwise.
            float k = 1.0 - max(dot(n, v), 0.0);
            float fres = k * k * k;
            vec3 sky = mix(uSkyHorizon, uSkyTop, clamp(reflect(-v, n).y, 0.0, 1.0));
            c = mix(c, sky, 0.15 + 0.6 * fres);
        }
        c += uEmission;
    }
    float alpha = base.a;
    if (uFog.w > 0.0) {
        float fd = uFog.w * dist;  // squares by hand: pow costs a log and an exp per pixel
        float f = exp(-fd * fd);
        c = mix(uFog.rgb, c, clamp(f, 0.0, 1.0));
        if (uMode == 3) alpha *= clamp(f, 0.0, 1.0);
    }
    fragColor = vec4(c, alpha);
}
)";

// A triangle over the viewport at the far plane, drawn after the opaque geometry so that only
// the pixels nothing covers are shaded; the direction per pixel comes from the inverse
// view-projection.
const char* kSkyVertex = R"(
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);  // depth 1: behind everything drawn
}
)";

const char* kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uCamPos;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform float uRotation;   // degrees about the vertical
uniform float uClouds;
uniform float uSunSize;
uniform vec4 uFog;
uniform float uTime;
uniform sampler2D uCloudTex;  // tiling cloud cover, 8 noise cells across
out vec4 fragColor;
void main() {
    vec4 far = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCamPos);
    float h = dir.y;
    vec3 c;
    if (h >= 0.0) c = mix(uHorizon, uTop, pow(clamp(h, 0.0, 1.0), 0.45));
    else c = mix(uHorizon, uGround, clamp(-h * 5.0, 0.0, 1.0));
    float rot = radians(uRotation);
    vec3 rd = vec3(cos(rot) * dir.x - sin(rot) * dir.z, dir.y, sin(rot) * dir.x + cos(rot) * dir.z);
    if (h > 0.0 && uClouds > 0.0) {
        vec2 uv = rd.xz / (rd.y + 0.12) * 1.6 + vec2(uTime * 0.01, 0.0);
        float cl = smoothstep(1.0 - uClouds, 1.0, texture(uCloudTex, uv * 0.125).r);
        c = mix(c, vec3(1.0), cl * 0.85 * clamp(h * 6.0, 0.0, 1.0));
    }
    float s = max(dot(dir, uToSun), 0.0);
    float disc = smoothstep(1.0 - uSunSize * 0.02, 1.0 - uSunSize * 0.015, s);
    c += uSunColor * (disc * 2.0 + pow(s, 64.0) * 0.25);
    if (uFog.w > 0.0) c = mix(c, uFog.rgb, exp(-abs(h) * 12.0) * 0.85);
    fragColor = vec4(c, 1.0);
}
)";

// Widgets: every vertex samples the distance-field atlas; uThreshold per vertex.
const char* kUiVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aThreshold;
layout(location = 4) in float aSoftness;
uniform mat4 uTransform;
out vec2 vUv;
out vec4 vColor;
out float vThreshold;
out float vSoftness;
void main() {
    vUv = aUv;
    vColor = aColor;
    vThreshold = aThreshold;
    vSoftness = aSoftness;
    gl_Position = uTransform * vec4(aPos, 0.0, 1.0);
}
)";

const char* kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vThreshold;
in float vSoftness;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    float d = texture(uAtlas, vUv).r;
    float w = clamp(fwidth(d) * 0.7, 0.004, 0.25) + vSoftness;
    float a = smoothstep(vThreshold - w, vThreshold + w, d);
    fragColor = vec4(vColor.rgb, vColor.a * a);
}
)";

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

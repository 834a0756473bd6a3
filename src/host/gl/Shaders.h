/*
 * Holds the GLSL bodies for four kinds of drawing: lit meshes, shadow depth, flat triangles and
 * the sky. A vertex body is linked with the fragment body of the same kind, and Program puts the
 * version, precision and defines in front of both, so the two agree on which optional outputs
 * exist. Attribute locations 0 to 2 must match DescribeVertices, and uniform names the Set calls
 * in the renderer.
 */
#pragma once

// Light is worked out per vertex, since a software renderer pays dearly for each instruction per pixel. Colours leave
// every shader premultiplied, as the textures are.
namespace host::shaders {

// Keeps sunlight apart from the rest, so that a shadow can later dim the sun's share alone. With
// surface.y at 0 the ambient factor becomes 1 and the sun's share 0, which leaves an unlit mesh
// its plain paint. The shadow point is moved from -1..1 to the 0..1 of texture coordinates and
// depth.
inline constexpr const char* MeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 normal;
uniform mat4 world, normals, viewProjection, toShadowMap;
uniform vec4 tint, tiling, eye, sunColor, above, below;
uniform vec4 toSun;    // w: how far a point is lifted off its surface before the shadow map is asked
uniform vec4 surface;  // x: gloss, y: 1 when lit
out vec4 inShade;
out vec3 fromSun;
#ifdef SHADOWED
out vec3 shadowPoint;
#endif
#ifdef TEXTURED
out vec2 texturePoint;
#endif
#ifdef FOGGY
out float away;
#endif
void main() {
    vec4 point = world * vec4(position, 1.0), paint = color * tint;
    vec3 n = normalize(mat3(normals) * normal), toEye = normalize(eye.xyz - point.xyz);
    float facing = dot(n, toSun.xyz), rim = 1.0 - abs(dot(n, toEye));
    float shine = surface.x * pow(max(dot(n, normalize(toEye + toSun.xyz)), 0.0), 24.0);
    vec3 ambient = mix(below.rgb, above.rgb, n.y * 0.5 + 0.5) * (0.95 + 0.05 * facing) + 0.06 * rim * rim * rim;
    inShade = vec4(paint.rgb * mix(vec3(1.0), ambient, surface.y), 1.0) * paint.a;
    fromSun = (paint.rgb * 0.36 * smoothstep(-0.1, 0.95, facing) + 0.5 * shine) * sunColor.rgb * surface.y * paint.a;
#ifdef SHADOWED
    shadowPoint = (toShadowMap * vec4(point.xyz + n * toSun.w, 1.0)).xyz * 0.5 + 0.5;
#endif
#ifdef TEXTURED
    texturePoint = uv * tiling.xy + tiling.zw;
#endif
#ifdef FOGGY
    away = distance(eye.xyz, point.xyz);
#endif
    gl_Position = viewProjection * point;
})";

inline constexpr const char* MeshFragment = R"(
in vec4 inShade;
in vec3 fromSun;
#ifdef SHADOWED
in vec3 shadowPoint;
uniform highp sampler2DShadow shadowMap;
uniform vec4 sunColor;  // a: the shadows' strength
#endif
#ifdef TEXTURED
in vec2 texturePoint;
uniform sampler2D picture;
#endif
#ifdef FOGGY
in float away;
uniform vec4 fogColor;
uniform vec4 fog;  // start, 1 / length, density, squared density: those of the other modes are 0
#endif
out vec4 result;
void main() {
    float sun = 1.0;
#ifdef SHADOWED
    sun = mix(1.0, texture(shadowMap, vec3(shadowPoint.xy, min(shadowPoint.z, 1.0))), sunColor.a);
#endif
    result = inShade + vec4(fromSun * sun, 0.0);
#ifdef TEXTURED
    result *= texture(picture, texturePoint);
#endif
#ifdef FOGGY
    float clarity = clamp(1.0 - (away - fog.x) * fog.y, 0.0, 1.0) * exp(-away * (fog.z + away * fog.w));
    result.rgb = mix(fogColor.rgb * result.a, result.rgb, clarity);
#endif
})";

inline constexpr const char* DepthVertex = R"(
layout(location = 0) in vec3 position;
uniform mat4 toClip;
void main() { gl_Position = toClip * vec4(position, 1.0); })";

inline constexpr const char* DepthFragment = "void main() {}";

inline constexpr const char* FlatVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 toClip;
out vec2 texturePoint;
out vec4 paint;
void main() {
    texturePoint = uv;
    paint = vec4(color.rgb, 1.0) * color.a;
    gl_Position = toClip * vec4(position, 1.0);
})";

inline constexpr const char* FlatFragment = R"(
in vec2 texturePoint;
in vec4 paint;
uniform sampler2D picture;
out vec4 result;
void main() {
    result = paint;
#ifdef TEXTURED
    result *= texture(picture, texturePoint, -0.3);
#endif
})";

// Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3), one triangle that covers the whole
// view. Depth equals w, so the sky lies at the far end, behind solid meshes.
inline constexpr const char* SkyVertex = R"(
uniform mat4 toWorld;
out vec3 ray;
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    ray = mat3(toWorld) * vec3(corner, 1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
})";

inline constexpr const char* SkyFragment = R"(
in vec3 ray;
uniform vec4 top, horizon, ground;
out vec4 result;
void main() {
    float height = normalize(ray).y;
    result = mix(mix(horizon, top, smoothstep(0.0, 0.55, height)), ground, smoothstep(0.0, 0.25, -height));
})";

}  // namespace host::shaders

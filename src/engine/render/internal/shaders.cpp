/*
 * Builds the GLSL ES text of a shader variant from a Shader value and feature bits, without
 * calling the graphics driver. Source writes the version line, the stage's macro and a 0 or 1 for
 * each feature, then appends kCommon and what Body picks. Bodies that draw materials begin with
 * kMaterial, whose PassOn sets position, fog and texture place for each vertex, and whose Finish,
 * where a body calls it, writes the pixel. Numbers arrive through the View block, `values` and
 * `transform`.
 */
#include "engine/render/internal/shaders.h"

#include <string_view>

#include <fmt/format.h>

// A software renderer pays for every instruction on every pixel, and most for reading textures. So light is worked out
// for each vertex, both in the sun and in the shade, and a pixel only chooses between the two.
//
// Each shader is one text for both stages: `passed` marks what goes from one to the other.
namespace engine::detail {
namespace {

// Goes in front of every body. View has only mat4 and vec4 members, so std140 adds no padding and
// ViewUniforms can match it, as long as both keep the same order. The columns of `placement` are
// the rows of the instance's matrix, which is why vectors stand on its left; it fills input
// locations 5 to 7. In SkyAt the high colour begins at 0.22 * 0.6 = 0.132 and has taken over at
// 0.132 + 1 / 1.7, about 0.72.
constexpr std::string_view kCommon = R"(
precision highp float;
precision mediump sampler2DArray;
precision highp sampler2DShadow;

layout(std140) uniform View {
    mat4 viewProjection, toNearShadow;
    vec4 nearShadowUv, farShadowUv, shadowSizes;
    vec4 eye, forward, toSun, sunLight, fillAbove, fillBelow, horizon, skyLow, skyHigh, fogRamp;
    vec4 lightPlaces[MOST_LIGHTS], lightColors[MOST_LIGHTS];
};
uniform vec4 values[5];
uniform mat4 transform;

#define saturate(x) clamp(x, 0.0, 1.0)

// The sine of the elevation at which the sky has its low colour.
const float kLowSky = 0.22;

vec3 SkyAt(float elevation) {
    return mix(mix(horizon.rgb, skyLow.rgb, saturate(elevation / kLowSky)), skyHigh.rgb,
               saturate((elevation - kLowSky * 0.6) * 1.7));
}

// Raises to the power of 32.
float Sharpen(float x) {
    x *= x; x *= x; x *= x; x *= x;
    return x * x;
}

#if PAGED
#define Uv vec3
uniform sampler2DArray picture;
#else
#define Uv vec2
uniform sampler2D picture;
#endif

#ifdef VERTEX
#define passed out
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec3 finish;  // glow, page, gloss
layout(location = 5) in mat3x4 placement;

vec3 WorldPosition() {
    return vec4(position, 1.0) * placement;
}
#else
#define passed in
out vec4 pixel;
#endif
)";

/// For the shaders that draw a material.
constexpr std::string_view kMaterial = R"(
#define tint values[0]
#define uvTransform values[1]
#define emission values[2].rgb
#define extraGloss values[2].a
#define glossTint values[3].rgb
#define additive values[4].x
#define fogged values[4].y

#if TEXTURED
passed Uv vUv;
#endif
passed vec2 vAir;  // fog, and the elevation as if at its end: both grow evenly across a triangle

#ifdef VERTEX
void PassOn(vec3 world) {
    gl_Position = viewProjection * vec4(world, 1.0);
    vec3 away = world - eye.xyz;
    vAir = vec2((dot(away, forward.xyz) * fogRamp.x + fogRamp.y) * fogged,
                away.y * fogRamp.w * (1.0 - fogRamp.z) * (0.8 / kLowSky));
#if TEXTURED
    vUv = Uv(vec3(uv * uvTransform.xy + uvTransform.zw, finish.y));
#endif
}
#else
vec4 Texel() {
#if TEXTURED
    return texture(picture, vUv, -0.5);
#else
    return vec4(1.0);
#endif
}

// Far things melt into the colour of the sky behind them.
vec3 Fogged(vec3 shown, float covering) {
    return mix(shown, mix(horizon.rgb, skyLow.rgb, saturate(abs(vAir.y))) * covering, saturate(vAir.x));
}

// Pixels are written with their colour already times their alpha, so that one blend both covers and adds.
void Finish(vec3 shown, float alpha, float adding) {
#if CUTOUT
    if (alpha < 0.5) discard;
#endif
#if BLENDED
    alpha *= tint.a;
    pixel = vec4(Fogged(shown, 1.0 - adding), 1.0 - adding) * alpha;
#else
    pixel = vec4(Fogged(shown, 1.0), 1.0) * tint.a;
#endif
}
#endif
)";

// Light is summed in linear form and its square root taken, since paint is in colours as shown;
// point lights are added by squaring, summing and taking the root again. Dividing the normal by
// the squared scale before turning it keeps it upright on a stretched shape: with scale 2 along x,
// its x is divided by 4, then multiplied by 2, and so halved. Sunshine uses the near map inside
// 0.99 of its reach, and caps u in the far map lest a look-up stray into its neighbour. A point
// light at half its range keeps 0.75 squared, about 0.56.
constexpr std::string_view kLit = R"(
passed vec4 vSunny;
#if SHADOWED
passed vec3 vShady;
passed vec3 vShadowPlace;
#endif
#if GLOSSY
passed vec4 vMirrored;  // the mirrored line of sight, and how far it goes towards the sun
passed vec2 vGloss;  // how much of the sky, and of the sun
#endif
#if POINT_LIGHTS
passed vec3 vWorld;
passed vec3 vNormal;
passed vec3 vPaint;
#endif

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    PassOn(world);
    mat3 axes = mat3(placement);
    vec3 scaleSquared = axes[0] * axes[0] + axes[1] * axes[1] + axes[2] * axes[2];
    vec3 facing = normalize((normal / max(scaleSquared, 1e-12)) * axes + 1e-12);

    vec3 paint = color.rgb * tint.rgb;
    vec3 fill = mix(fillBelow.rgb, fillAbove.rgb, facing.y * 0.5 + 0.5);
    // The sky is brighter on the sun's side, which keeps shapes readable in the shade.
    float towardsSun = dot(facing, toSun.xyz);
    fill *= 1.0 + 0.16 * towardsSun + 0.1 * (facing.x * toSun.z - facing.z * toSun.x);
    const vec3 kGlowing = vec3(1.15);
    vSunny = vec4(paint * mix(sqrt(fill + sunLight.rgb * max(towardsSun, 0.0)), kGlowing, finish.x), color.a);
#if SHADOWED
    vShady = paint * mix(sqrt(fill), kGlowing, finish.x);
    vShadowPlace = (toNearShadow * vec4(world + facing * shadowSizes.w, 1.0)).xyz;
#endif
#if GLOSSY
    vec3 away = world - eye.xyz;
    vMirrored.xyz = reflect(away, facing);
    vMirrored.w = dot(vMirrored.xyz, toSun.xyz);
    float slant = 1.0 - abs(dot(normalize(away), facing));
    vGloss = saturate(finish.z + extraGloss) * vec2(0.16 + 0.5 * slant * slant * slant, saturate(towardsSun * 8.0) * sunLight.r * 0.5);
#endif
#if POINT_LIGHTS
    vWorld = world;
    vNormal = facing;
    vPaint = paint;
#endif
}
#else

#if SHADOWED
uniform sampler2DShadow shadows;

// Both maps lie in one texture, so that a pixel needs only one look-up.
float Sunshine() {
    vec2 place = vShadowPlace.xy;
    vec2 far = place * farShadowUv.xy + farShadowUv.zw;
    bool isNear = max(abs(place.x), abs(place.y)) < 0.99;
    vec3 at = vec3(isNear ? place * nearShadowUv.xy + nearShadowUv.zw : vec2(min(far.x, shadowSizes.z), far.y),
                   vShadowPlace.z);
#if SOFTER_SHADOWS
    vec3 a = vec3(shadowSizes.xy * vec2(0.7, 0.3), 0.0), b = vec3(shadowSizes.xy * vec2(-0.3, 0.7), 0.0);
    return 0.25 * (texture(shadows, at + a) + texture(shadows, at - a) + texture(shadows, at + b) +
                   texture(shadows, at - b));
#else
    return texture(shadows, at);
#endif
}
#endif

void main() {
    vec4 texel = Texel();
#if SHADOWED
    float sunshine = Sunshine();
    vec3 shown = mix(vShady, vSunny.rgb, sunshine);
#else
    float sunshine = 1.0;
    vec3 shown = vSunny.rgb;
#endif
#if POINT_LIGHTS
    vec3 light = vec3(0.0);
    for (int i = 0; i < MOST_LIGHTS; ++i) {
        vec3 toLight = lightPlaces[i].xyz - vWorld;
        float squared = dot(toLight, toLight) + 1e-4;
        float near = saturate(1.0 - squared * lightPlaces[i].w);
        light += lightColors[i].rgb * (near * near * saturate(dot(vNormal, toLight) * inversesqrt(squared) * 0.8 + 0.2));
    }
    shown = sqrt(shown * shown + vPaint * vPaint * light);
#endif
    shown *= texel.rgb;
#if GLOSSY
    vec2 mirrored = vec2(vMirrored.y, vMirrored.w) * inversesqrt(dot(vMirrored.xyz, vMirrored.xyz));
    vec2 gloss = vGloss * (BLENDED == 1 ? 1.0 : texel.a);
    float darkBelow = clamp(mirrored.x * 2.75 + 1.0, 0.45, 1.0);
    float glint = Sharpen(max(mirrored.y, 0.0)) * gloss.y * sunshine;
    // The sun's glint is in the horizon's colour, which is near enough to its own.
    vec3 sheen = mix(horizon.rgb, skyLow.rgb, saturate(mirrored.x / kLowSky)) * (darkBelow * gloss.x) + horizon.rgb * glint;
    shown = shown * (1.0 - gloss.x) + sheen * glossTint;
#endif
    Finish(shown + emission, vSunny.a * texel.a, additive);
}
#endif
)";

// `vAdding` lets one blended draw hold both covering and glowing vertices. At 1, Finish writes the
// colour times alpha but an alpha of 0, so what lies behind stays in full, and fog fades the
// colour to black, as added light must not bring haze with it. Without BLENDED, Finish ignores it.
constexpr std::string_view kUnlit = R"(
passed vec4 vPaint;
passed float vAdding;

#ifdef VERTEX
void main() {
    PassOn(WorldPosition());
    vPaint = vec4(color.rgb * tint.rgb, color.a);
    vAdding = max(additive, finish.x);
}
#else
void main() {
    vec4 paint = vPaint * Texel();
    Finish(paint.rgb + emission, paint.a, vAdding);
}
#endif
)";

/// Its picture is a tile of slopes.
constexpr std::string_view kWater = R"(
passed vec4 vPaint;
passed vec3 vAway;
passed vec4 vRipples;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    PassOn(world);
    vPaint = vec4(color.rgb * tint.rgb * sqrt(fillAbove.rgb + sunLight.rgb * max(toSun.y, 0.0)), color.a);
    vAway = world - eye.xyz;
    vRipples = vec4(world.xz / 29.0, (world.zx + world.xz * vec2(0.4, -0.4)) / 8.0) +
               eye.w * vec4(0.013, 0.007, -0.021, 0.03);
}
#else
void main() {
    vec2 slope = (texture(picture, vRipples.xy).xy + texture(picture, vRipples.zw).xy - 1.0) * 0.3;
    vec3 away = normalize(vAway);
    vec3 facing = normalize(vec3(slope.x, 1.0, slope.y));
    vec3 mirrored = reflect(away, facing);
    float slant = 1.0 - abs(dot(away, facing));
    slant *= slant;
    vec3 body = vPaint.rgb * (1.0 + dot(slope, toSun.xz) * 0.7);
    vec3 shown = mix(body, SkyAt(abs(mirrored.y) + 0.12), 0.05 + 0.7 * slant * slant);
    float glint = Sharpen(saturate(dot(mirrored, toSun.xyz)));
    shown += sunLight.rgb * (glint * 0.2 + Sharpen(glint) * 0.7);
    Finish(shown, vPaint.a, 0.0);
}
#endif
)";

// PassOn runs for the texture coordinates that the cutout test reads; its gl_Position is then
// replaced, so `transform` has to come after it. No colour is written, as only depth counts. The
// test has the same threshold as in Finish, so that a leaf's shadow has the leaf's shape.
constexpr std::string_view kDepth = R"(
#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    PassOn(world);
    gl_Position = transform * vec4(world, 1.0);
}
#else
void main() {
#if CUTOUT
    if (Texel().a < 0.5) discard;
#endif
}
#endif
)";

// Geometry keeps its usual place on the screen, but the picture is looked up by where a point lies
// in the clip space of `transform`. The division by w waits for the pixel, since the quotient does
// not vary evenly over a triangle. The test also drops what has a negative w, as no absolute value
// is below that. For example, (1, -1, 0, 2) passes and looks up (0.75, 0.25).
constexpr std::string_view kProjected = R"(
passed vec4 vInBeam;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    PassOn(world);
    vInBeam = transform * vec4(world, 1.0);
}
#else
void main() {
    if (any(greaterThan(abs(vInBeam.xyz), vInBeam.www))) discard;
#if TEXTURED
    vec4 texel = texture(picture, Uv(vec3(vInBeam.xy / vInBeam.w * 0.5 + 0.5, 0.0)));
#else
    vec4 texel = vec4(1.0);
#endif
    Finish(texel.rgb * tint.rgb, texel.a, additive);
}
#endif
)";

/// One triangle over the whole view, at the far clip. `transform` turns a place in the view into a direction.
constexpr std::string_view kSky = R"(
#define cloudLight values[0].rgb
#define cloudShade values[1].rgb
#define cloudTurn mat2(values[2])

passed vec3 vRay;

#ifdef VERTEX
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    gl_Position = vec4(corner, 1.0, 1.0);
    vRay = mat3(transform) * vec3(corner, 1.0);
}
#else
void main() {
    vec3 ray = normalize(vRay);
    // Below the horizon the haze turns blue again, so that from a height it passes for the distant sea.
    vec3 shown = SkyAt(max(ray.y, min(-ray.y, kLowSky * 0.9)));
    float aboveHaze = saturate(ray.y * 6.0);
    vec3 sunColor = sqrt(sunLight.rgb / max(sunLight.r, 1e-3));
    float nearSun = saturate(dot(ray, toSun.xyz));
    float halo = Sharpen(nearSun);
    float warmth = nearSun * nearSun;
    shown = mix(shown, sunColor, (warmth * warmth * 0.22 + halo * 0.4) * aboveHaze);
    shown += Sharpen(halo * halo) * 0.9 + Sharpen(sqrt(sqrt(halo))) * 0.12;
#if TEXTURED
    vec4 cloud = texture(picture, cloudTurn * ray.xz * (0.21 / (abs(ray.y) + 0.22)) + eye.w * vec2(0.0009, 0.0004));
    shown = mix(shown, mix(cloudShade, cloudLight, cloud.r) + halo * 0.2,
                smoothstep(0.5, 0.62, cloud.a) * aboveHaze * 0.92);
#endif
    pixel = vec4(mix(shown, horizon.rgb, fogRamp.z), 1.0);
}
#endif
)";

// A w of 0 makes the position a direction, so the camera's own place drops out and the skyline
// never comes nearer. `xyww` puts the depth at the far clip, and the factor then brings it in by a
// hair, in front of the sky's triangle at exactly 1. `placement` is not read, so vertices must
// already be in world axes.
constexpr std::string_view kSkyline = R"(
passed vec3 vPaint;

#ifdef VERTEX
void main() {
    gl_Position = (viewProjection * vec4(position, 0.0)).xyww;
    gl_Position.z *= 0.9999999;
    vPaint = color.rgb;
}
#else
void main() {
    pixel = vec4(vPaint, 1.0);
}
#endif
)";

/// One triangle over the whole view, which copies a picture and blurs it along the edges in it.
constexpr std::string_view kEdgeFilter = R"(
#define pixelSize values[0].xy

passed vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
#else
float Brightness(vec2 pixelsAway) {
    return texture(picture, vUv + pixelsAway * pixelSize).g;
}

void main() {
    // Pixels are shaded in squares of four. Each looks outwards, so that together they feel a square of sixteen.
    float around = Brightness(fract(gl_FragCoord.xy * 0.5) * 2.0 - 1.0);
    vec2 slope = vec2(dFdx(around), dFdy(around));
    float steepness = dot(slope, slope);
    vec2 along = vec2(-slope.y, slope.x) * inversesqrt(steepness + 0.001) * saturate(steepness * 2000.0) * 0.8 * pixelSize;
    pixel = (texture(picture, vUv + along) + texture(picture, vUv - along)) * 0.5;
}
#endif
)";

// `transform` alone decides where vertices land. The colour is multiplied by alpha, as in Finish:
// white at an alpha of 0.25 becomes 0.25 in all four channels. The look-up takes a vec2, so this
// body cannot be built with PAGED.
constexpr std::string_view kOverlay = R"(
passed vec4 vPaint;
passed vec2 vUv;

#ifdef VERTEX
void main() {
    gl_Position = transform * vec4(position, 1.0);
    vPaint = color;
    vUv = uv;
}
#else
void main() {
#if TEXTURED
    vec4 paint = vPaint * texture(picture, vUv);
#else
    vec4 paint = vPaint;
#endif
    pixel = vec4(paint.rgb, 1.0) * paint.a;
}
#endif
)";

// Every row is written out for each shader, on or off, because GLSL ES rejects an `#if` on an
// undefined name, and kLit also uses BLENDED as a number. A new feature needs a row here before a
// text may test it. SOFTER_SHADOWS has an effect only together with SHADOWED.
constexpr std::pair<Feature, std::string_view> kFeatureNames[] = {
    {kTextured, "TEXTURED"},
    {kPaged, "PAGED"},
    {kCutout, "CUTOUT"},
    {kBlended, "BLENDED"},
    {kGlossy, "GLOSSY"},
    {kShadowed, "SHADOWED"},
    {kSofterShadows, "SOFTER_SHADOWS"},
    {kPointLights, "POINT_LIGHTS"},
};

// kMaterial has to come first, as the bodies after it use its functions and macros. The others go
// without: EdgeFilter and Overlay declare a `vUv` of their own, which would clash with the one
// there under TEXTURED.
std::string Body(Shader shader) {
    switch (shader) {
        case Shader::Lit: return std::string{kMaterial}.append(kLit);
        case Shader::Unlit: return std::string{kMaterial}.append(kUnlit);
        case Shader::Water: return std::string{kMaterial}.append(kWater);
        case Shader::Depth: return std::string{kMaterial}.append(kDepth);
        case Shader::Projected: return std::string{kMaterial}.append(kProjected);
        case Shader::Sky: return std::string{kSky};
        case Shader::Skyline: return std::string{kSkyline};
        case Shader::EdgeFilter: return std::string{kEdgeFilter};
        case Shader::Overlay: break;
    }
    return std::string{kOverlay};
}

std::string Source(std::string_view stage, Shader shader, std::uint32_t features) {
    // GLSL ES wants `#version` before anything else. MOST_LIGHTS comes from the constant that
    // sizes the arrays in ViewUniforms, so that the block and the struct agree on their length.
    std::string source = fmt::format("#version 300 es\n#define {}\n#define MOST_LIGHTS {}\n", stage, kMostLights);
    // `:d` prints the test as 1 or 0, where a bool would otherwise come out as true or false.
    // Features of 33, for example, turn on TEXTURED and SHADOWED alone.
    for (const auto& [feature, name] : kFeatureNames)
        source += fmt::format("#define {} {:d}\n", name, (features & feature) != 0);
    return source.append(kCommon).append(Body(shader));
}

}  // namespace

// Needs the same shader and features as FragmentSource: they decide which `passed` variables
// exist, and the two stages link only if these agree.
std::string VertexSource(Shader shader, std::uint32_t features) {
    return Source("VERTEX", shader, features);
}

std::string FragmentSource(Shader shader, std::uint32_t features) {
    return Source("FRAGMENT", shader, features);
}

}  // namespace engine::detail

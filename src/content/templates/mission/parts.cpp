/*
 * Supplies the building blocks that mission templates share: cached models, zone looks, point
 * sounds, self-removing effects and map icons. Most helpers add components to an object the caller
 * is already building, while the effect wrappers return a new template that builds the given
 * effect and then adds to it. Meshes, materials and icon pictures go through `Cached`, so objects
 * that ask under one name share one asset.
 */
#include "content/templates/mission/parts.h"

#include "content/art/atlas/atlas.h"
#include "content/art/effects/effects.h"
#include "content/art/props/mission_props.h"
#include "content/layers.h"
#include "engine/audio/audio.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/font.h"
#include "game/mission/pieces/scene_pieces.h"

namespace content::mission {

using namespace engine;

MeshRenderer& AddModel(Object& object, Symbol name, std::function<Model()> model) {
    // The inner lambda keeps its own copy of `model`, because the mesh is built after this call
    // has returned. `name` alone picks the mesh, so two shapes under one name would both show the
    // first.
    const Asset<Mesh>& mesh = Cached(name, [&] { return MakeMeshLater([model] { return model().Build(); }); });
    MeshRenderer& renderer = object.Add<MeshRenderer>(mesh, AtlasMaterial());
    renderer.shadow = Shadow::Near;
    return renderer;
}

void AddZoneLook(Object& object, float radius, float height) {
    // Radius and height go into the name, so that zones of different sizes don't share a mesh.
    const auto name = [&](std::string_view part) { return Symbol{fmt::format("Zone{} {} {}", part, radius, height)}; };
    AddModel(object, name("Ring"), [=] { return mission_props::ZoneRing(radius); }).shadow = Shadow::None;
    MeshRenderer& light = AddModel(object, name("Light"), [=] { return mission_props::ZoneLight(radius, height); });
    light.shadow = Shadow::None;
    light.SetMaterial(
        Cached([] { return MakeMaterial({.shading = Shading::Unlit, .blend = Blend::Alpha, .twoSided = true}); }));
}

void AddNoise(Object& object, Sound sound, bool loops) {
    object.Add<SoundSource>(
        SoundSettings{.clip = ClipOf(sound), .looping = loops, .playsOnEnable = true, .reach = Reach::Point});
}

Template Noisy(const Template& effect, Sound sound) {
    return {"Noisy" + effect.Name(), [=](Object& root) {
                effect.BuildOn(root);
                AddNoise(root, sound);
            }};
}

Template OneOff(const Template& effect, Sound sound) {
    return {"OneOff" + effect.Name(), [=](Object& root) {
                Noisy(effect, sound).BuildOn(root);
                // The longer of the two decides: a 2 s effect with a 3 s sound stays for 3 s, so
                // neither is cut off.
                root.Add<game::Lifetime>().seconds = std::max(effects::Seconds(effect), ClipOf(sound)->Length());
            }};
}

Template Passing(const Template& effect) {
    return {"Passing" + effect.Name(), [=](Object& root) {
                effect.BuildOn(root);
                root.Add<game::Lifetime>().seconds = effects::Seconds(effect);
            }};
}

void DrawMapIcon(Object& mark, ui::Icon icon, Color color, float metres) {
    constexpr int kPixels = 48;
    constexpr float kRimScale = 1.4f;
    // Cached by icon alone, so colour and width have to come from the renderers below.
    const Asset<Texture>& picture =
        Cached(ui::ToText(icon), [icon] { return MakeTexture(ui::IconPicture(icon, kPixels), {.mipmaps = true}); });
    const auto sprite = [&](float across) {
        return Sprite{.texture = picture, .size = Vec2{across * SpriteRenderer::kPixelsPerMetre}};
    };

    mark.SetLayer(layer::kMiniMap);
    // A dark copy, 1.4 times as wide and one order lower, forms the rim: a 7 m dot gets a 9.8 m
    // backing.
    mark.Add<SpriteRenderer>(sprite(metres * kRimScale), kBlack.WithAlpha(0.8f)).order = 1;
    mark.Add<SpriteRenderer>(sprite(metres), color).order = 2;
}

void AddMapMarker(Object& object, ui::Icon icon, Color color, float metres) {
    Object& mark = object.AddChild("Map icon");
    DrawMapIcon(mark, icon, color, metres);
    object.Add<game::MapMarker>().icon = mark;
}

void AddMapMarker(Object& object, Color color) {
    constexpr ui::Icon kDot{0xEF4A};
    AddMapMarker(object, kDot, color, 7.f);
}

}  // namespace content::mission

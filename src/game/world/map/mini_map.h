#pragma once

#include <optional>
#include <vector>

#include "engine/physics/queries.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace engine {
class Camera;
}

namespace KavoGame::MiniMap {

/// The rectangle of the world that the map shows. It lies flat, below all ground, and the icons are its children.
class WorldSpaceForMiniMap final : public engine::Component {
public:
    engine::Vec2 Size;  // metres
    /// How an editor would draw it; the game does not.
    engine::Color GizmoColor{1.f, 1.f, 1.f, 0.75f};
};

/// The map of the city: a camera below this object that looks down on a picture and on the icons of the marks. Small,
/// it follows its target; full, the player scrolls and zooms it.
class MiniMap final : public engine::Component {
public:
    /// So that marks find it while they are being created.
    static constexpr engine::Order kOrder = engine::Order::Early;

    static constexpr std::string_view MiniMapLayerName = "MiniMap";
    /// How far beyond the world's edge the view may reach, in metres.
    static constexpr float AdditionalBorderSize = 1000.f;
    static constexpr engine::Symbol HorizontalScrollAxis = "Horizontal_Map";
    static constexpr engine::Symbol VerticalScrollAxis = "Vertical_Map";
    static constexpr engine::Symbol ZoomAxis = "MapZoom";
    static constexpr engine::Symbol ShaderSpecularColorPropertyName = "_SpecColor";
    static constexpr engine::Symbol ShaderEmissionPropertyName = "_Emission";

    /// The first that was created. Throws when the scene has none.
    static MiniMap& Instance();
    static bool Exists() { return static_cast<bool>(instance); }

    void SetTarget(engine::Ref<engine::Object> newTarget) { Target = newTarget; }
    void ResetTarget() { Target = firstTarget; }
    void ChangeMapSize(bool fullScreen);

    // `pointerPosition` is metres over the ground from the middle of the view.
    void LocateUserMark(engine::Vec3 pointerPosition);
    void MarkOnClick(engine::Vec3 pointerPosition);

    /// The player, or what it drives.
    engine::Ref<engine::Object> Target;
    engine::Ref<engine::Object> GameCamera;
    engine::Ref<engine::Camera> MiniMapCamera;
    engine::Ref<WorldSpaceForMiniMap> WorldSpace;
    /// On the screen; they turn with the target and with the game's camera.
    engine::Ref<engine::Object> PlayerIcon, VisibleAreaImage;

    engine::Shading MapPlaneShader = engine::Shading::Unlit;
    engine::Asset<engine::Texture> MapTexture;
    engine::Color tintColor{1.f, 1.f, 1.f, 0.9f};
    engine::Color specularColor{1.f, 1.f, 1.f, 0.9f};
    engine::Color emessiveColor{0.f, 0.f, 0.f, 0.9f};

    // Half the height of the view, in metres.
    float MiniMapOrthographicSize = 120.f;
    float FullMapOrthographicSize = 550.f;
    float MinOrthographicSize = 250.f;
    float ScrollSpeed = 2.f;
    float ZoomSpeed = 10.f;

    /// What a long press places, and what stands for the player on the full map.
    engine::Ref<engine::Object> UserMark, PlayerMark;
    /// Where people flee to.
    std::vector<engine::Ref<engine::Object>> NpcSafePoints;
    /// How an editor would show the safe points; the game does not.
    bool DebugGizmos = false;
    float DebugSphereSize = 1.f;
    bool IsFullScreen = false;

private:
    void OnCreate() override;
    void OnFrame() override;

    void BuildPlane();
    void FollowTarget();
    void ScrollAndZoom();
    std::optional<engine::physics::Hit> Pick(engine::Vec3 pointerPosition) const;

    static inline engine::Ref<MiniMap> instance;
    static inline int miniMapLayerNumber = -1;

    engine::Ref<engine::Object> firstTarget;
};

}  // namespace KavoGame::MiniMap

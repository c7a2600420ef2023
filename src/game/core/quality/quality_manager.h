#pragma once

#include "engine/scene/object.h"

namespace KavoGame::GlobalComponent::Quality {

/// The stored quality of the city: a level of the engine, how far the camera sees, the fog, and how busy the streets
/// are. In a scene, it applies them at the start. It needs the camera manager, so menus have none.
class QualityManager final : public engine::Component {
public:
    static constexpr int LowQualityLevelIndex = 6;
    static constexpr int MidQualityLevelIndex = 7;
    static constexpr int HighQualityLevelIndex = 8;
    static constexpr int UltraQualityLevelIndex = 9;
    // Metres
    static constexpr int LowQualityClipPlane = 165;
    static constexpr int MidQualityClipPlane = 265;
    static constexpr int HighQualityClipPlane = 365;
    static constexpr int UltraQualityClipPlane = 450;
    static constexpr int MinFarClipPlane = 100;
    static constexpr int MaxFarClipPlane = 650;
    // For the stored caps
    static constexpr int MinCountVehicles = 3;
    static constexpr int MaxCountVehicles = 10;
    static constexpr int MinCountPedestrians = 3;
    static constexpr int MaxCountPedestrians = 10;

    /// Throws when the scene has none.
    static QualityManager& Instance();

    // What is stored
    static int QualityLevel();
    static void SetQualityLevel(int level);
    static int FarClipPlane();
    static void SetFarClipPlane(int metres);
    static int CountVehicles();
    static int CountPedestrians();

    /// Stores both. Without `change`, all but the traffic waits for the next scene with a manager.
    static void SetQuality(int level, int farClip, bool change);
    /// With the level's own far clip. An unknown level does nothing.
    static void ChangeQuality(int level, bool setNow);
    /// The lowest level has none.
    static void ChangeFog(bool disable);
    static void SwitchPlayerMaterial(int level);
    /// The lowest level overwrites both caps with the least; the others leave them as they are.
    static void ChangeTrafficDensity(int qualityLevel);
    /// The stored cap is clamped; that of the running traffic is not.
    static void SetCountPedestrians(int value);
    static void SetCountVehicles(int value);

    void ChangeCameraCliping(float farClip);

private:
    void OnCreate() override { instance = this; }
    void OnStart() override { SetQuality(QualityLevel(), FarClipPlane(), true); }

    static inline engine::Ref<QualityManager> instance;
};

}  // namespace KavoGame::GlobalComponent::Quality

#pragma once

#include "game/camera_input/mobile/gesture_controls.h"
#include "game/camera_input/mobile/one_finger_controls.h"

namespace KavoGame::Character::Input::Mobile {

/// The touch controls of the kit's presets: it updates and draws the controls on its object, and answers for them by
/// name. The game's own touch controls are the panels in controls/.
class MobileControls final : public engine::Component {
public:
    enum class Layout { Empty, FPS, Orbit, RPG, RTS, ThirdPerson };
    /// Only kept: nothing decides by it.
    enum class ControlPriority { Pan, ZoomRotate };
    /// The records of the controls, under "0", "1" and so on.
    using LayoutMap = game::Dictionary<std::string, ControlRecord>;

    /// Before the input slots are filled.
    static constexpr engine::Order kOrder = engine::Order::Early;

    /// Made on first use in a scene that has none.
    static MobileControls& Instance();

    // The first control of that name answers. None, or one of another kind, gives 0 or false.

    float GetAxis(engine::Symbol name) const;
    bool GetButton(engine::Symbol name) const;
    bool GetButtonDown(engine::Symbol name) const;
    bool GetButtonUp(engine::Symbol name) const;
    /// These two give 0 while the last `GetPan` found a pan.
    float GetZoom(engine::Symbol name) const;
    float GetRotation(engine::Symbol name) const;
    engine::Vec2 GetPan(engine::Symbol name);

    // Authoring

    std::vector<engine::Ref<BaseControl>> GetControls() const;
    Button& CreateButton(engine::Symbol name);
    Zoom& CreateZoom(engine::Symbol name);
    Rotate& CreateRotation(engine::Symbol name);
    Pan& CreatePan(engine::Symbol name);
    /// A stick or a camera panel, in place of whatever was on that side. Empty for another type.
    engine::Ref<BaseControl> CreateMasterControl(engine::Symbol name0, engine::Symbol name1, ControlType type,
                                                 ControlSide side);
    void RemoveControl(engine::Ref<BaseControl> control);
    static void DuplicateBasicValues(BaseControl& target, const BaseControl& source);
    static void DuplicateButtonValues(Button& target, const Button& source);

    LayoutMap Serialize() const;
    /// Replaces all controls.
    void Deserialize(const LayoutMap& layout);
    /// Only says whether there is a text for that layout.
    static bool LoadLayout(Layout layout);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDebugGui() override;
    /// Also each frame while the scene has lost its instance.
    void Initialise();

    template <class Visit>
    void ForEachControl(Visit visit) const;
    template <class Kind>
    Kind& Create(engine::Symbol name = {});
    engine::Ref<BaseControl> Create(ControlType type);
    template <class Kind>
    Kind* Find(engine::Symbol name) const;

    static inline engine::Ref<MobileControls> instance;
    ControlPriority controlPriority = ControlPriority::Pan;
    int LeftPanelIndex = 0;  // these two are only reset by a layout
    int RightPanelIndex = 0;
    TouchProcessor touchProcessor;
    bool isPanning = false;
};

}  // namespace KavoGame::Character::Input::Mobile

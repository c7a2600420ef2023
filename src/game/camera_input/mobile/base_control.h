#pragma once

#include <stdexcept>
#include <string>
#include <variant>

#include "engine/base/per_run.h"
#include "engine/math/geometry.h"
#include "engine/scene/component.h"
#include "game/camera_input/input/input_slots.h"
#include "game/camera_input/mobile/touch_processor.h"
#include "game/core/dictionary.h"

namespace engine {
class Texture;
}

namespace KavoGame::Character::Input::Mobile {

enum class ControlType { None, Stick, CameraPanel, Button, Zoom, Rotate, Pan };
enum class ControlSide { Left, Right, Arbitrary };

/// What a layout holds of one control.
using ControlRecord = game::Dictionary<std::string, std::variant<bool, int, float, std::string>>;

/// A picture of a control, with the name by which a layout knows it.
struct ControlTexture {
    std::string name;
    engine::Asset<engine::Texture> texture;
};

/// One of the kit's touch controls. `MobileControls`, on the same object, updates and draws it.
class BaseControl : public engine::Component {
public:
    /// Its area, as shares of the screen from the top left.
    engine::Vec2 Position;
    engine::Vec2 Size;
    /// The half of the screen whose fingers a control without an area takes.
    ControlSide Side = ControlSide::Left;
    /// These slots take no input while it is held.
    InputGroup DisableInputGroup = InputGroup::None;
    /// The names that it answers to.
    engine::Symbol InputKey0;
    engine::Symbol InputKey1;
    bool HideGUI = false;
    /// These two are only kept in the layout.
    bool PreserveTextureRatio = true;
    int Priority = 1;

    /// Whether it has all the fingers that it needs.
    bool Active = false;
    /// A pan's confidence: the timer that wears it down, whether it moved this frame, and the count itself.
    float OperationTimer = 0.f;
    bool Operating = false;
    int Operations = 0;

    virtual ControlType Type() const = 0;
    virtual void Init(const TouchProcessor& processor);
    virtual void GameUpdate() {}
    virtual void Draw() = 0;
    virtual engine::Vec2 GetInputAxis() const { return {}; }
    /// Whether the controls after it should skip their frame. None asks that, and nothing asks it.
    virtual bool AbortUpdateOtherControls() const { return false; }

    ControlRecord SerializeJSON();
    /// Throws if a key that is required is missing.
    void DeserializeJSON(const ControlRecord& record);

    /// From data/MobileResources. Without such a picture, the texture is null.
    static ControlTexture FindTexture(const std::string& name);
    bool IsSide(float x) const;

protected:
    static constexpr int kNoTouch = -1;

    /// Passes each field of a layout's record in one direction, so that a control lists them once for both.
    class Fields {
    public:
        Fields(ControlRecord& fieldRecord, bool isReading) : record(fieldRecord), reading(isReading) {}

        template <class T>
        void Required(const std::string& key, T& field);
        template <class T>
        void Optional(const std::string& key, T& field) {
            if (!reading || record.Contains(key)) Required(key, field);
        }
        void Optional(const std::string& key, ControlTexture& picture);

    private:
        ControlRecord& record;
        bool reading;
    };

    virtual void Describe(Fields& fields);
    /// Claims the first finger on its side.
    virtual void DetectTouches();
    void OnTouchDown() const;
    void OnTouchUp() const;

    int TouchCount() const { return touchProcessor->GetActiveTouchCount(); }
    const SimTouch& TouchAt(int index) const { return touchProcessor->GetTouch(index); }
    /// The debug GUI counts from the top.
    static engine::Vec2 ToGui(engine::Vec2 touchPoint);
    /// Its area on the screen, in GUI pixels, as it is now.
    engine::Rect Area() const;
    bool StartedInside(int touchIndex, const engine::Rect& rect) const {
        return rect.Contains(ToGui(TouchAt(touchIndex).StartPosition));
    }
    void DrawArea(std::string_view label, const engine::Rect& rect) const;
    void DrawPicture(const ControlTexture& picture, const engine::Rect& rect) const;

    int TouchIndex = kNoTouch;
    int TouchIndexAux = 0;  // until the control first lets its fingers go

private:
    const TouchProcessor* touchProcessor = nullptr;  // of the `MobileControls` that alone calls this
};

template <class T>
void BaseControl::Fields::Required(const std::string& key, T& field) {
    using Stored = std::conditional_t<std::is_enum_v<T>, int, std::conditional_t<std::is_class_v<T>, std::string, T>>;
    if (reading) {
        if (!record.Contains(key)) throw std::out_of_range("The record of a touch control lacks " + key);
        field = static_cast<T>(std::get<Stored>(record[key]));
    } else if constexpr (std::is_same_v<T, engine::Symbol>) {
        record[key] = Stored{field.Text()};
    } else {
        record[key] = static_cast<Stored>(field);
    }
}

}  // namespace KavoGame::Character::Input::Mobile

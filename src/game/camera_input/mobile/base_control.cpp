/*
 * Provides what the touch controls share: saving and loading, claiming a finger, and drawing
 * within an area given as shares of the screen. One `Describe` serves both directions of the
 * layout, as `Fields` knows whether it reads or writes. Touches come from the processor given to
 * `Init`, with y counted from the bottom, and are converted before they are compared with an area.
 */
#include "game/camera_input/mobile/base_control.h"

#include "engine/host/screen.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "engine/ui/debug_gui.h"
#include "game/camera_input/input/input_manager.h"

namespace KavoGame::Character::Input::Mobile {

using namespace engine;

// Has to run before any touch is read, since the processor pointer is null until then.
void BaseControl::Init(const TouchProcessor& processor) {
    touchProcessor = &processor;
    TouchIndex = kNoTouch;
}

ControlRecord BaseControl::SerializeJSON() {
    ControlRecord record{{"Type", static_cast<int>(Type())}};
    Fields fields{record, false};
    Describe(fields);
    return record;
}

void BaseControl::DeserializeJSON(const ControlRecord& record) {
    // `Fields` takes a record that it may change, as it also writes, hence the copy.
    ControlRecord copy = record;
    Fields fields{copy, true};
    Describe(fields);
}

// The keys are the layout's format: rename one, and reading an older layout throws. An override
// calls its base first, to keep these fields.
void BaseControl::Describe(Fields& fields) {
    fields.Required("PositionX", Position.x);
    fields.Required("PositionY", Position.y);
    fields.Required("SizeX", Size.x);
    fields.Required("SizeY", Size.y);
    fields.Required("PreserveTextureRatio", PreserveTextureRatio);
    fields.Required("Side", Side);
    fields.Required("InputGroup", DisableInputGroup);
    fields.Required("TouchIndex", TouchIndex);
    fields.Required("TouchIndexAux", TouchIndexAux);
    fields.Required("InputKey0", InputKey0);
    fields.Required("InputKey1", InputKey1);
    fields.Required("HideGUI", HideGUI);
    fields.Required("Priority", Priority);
}

void BaseControl::Fields::Optional(const std::string& key, ControlTexture& picture) {
    // Reading skips a key that is absent, so the control keeps its picture; writing skips a
    // picture without a texture.
    if (reading ? !record.Contains(key) : !picture.texture) return;
    Required(key, picture.name);
    if (reading) picture = FindTexture(picture.name);
}

ControlTexture BaseControl::FindTexture(const std::string& name) {
    const auto bytes = files::ReadData("MobileResources/" + name + ".png");
    const std::optional<Picture> picture = bytes ? Picture::FromPng(std::as_bytes(std::span{*bytes})) : std::nullopt;
    // The name is kept even if the file is missing or cannot be decoded.
    return {name, picture ? MakeTexture(*picture) : nullptr};
}

bool BaseControl::IsSide(float x) const {
    // The middle belongs to the right half: on a screen 1000 wide, x = 500 is right.
    const bool onTheRight = x >= static_cast<float>(screen::Width()) / 2.f;
    return Side == ControlSide::Arbitrary || onTheRight == (Side == ControlSide::Right);
}

void BaseControl::DetectTouches() {
    // The claim lasts until no finger is left, not just until its own finger lifts.
    if (TouchCount() == 0) TouchIndex = kNoTouch;
    for (int i = 0; i < TouchCount() && TouchIndex == kNoTouch; ++i) {
        if (TouchAt(i).IsValid() && IsSide(TouchAt(i).Position.x)) TouchIndex = i;
    }
}

void BaseControl::OnTouchDown() const {
    // `InputGroup::None` matches no slot, so by default nothing is switched.
    InputManager::Instance().EnableInputGroup(DisableInputGroup, false);
}

void BaseControl::OnTouchUp() const {
    InputManager::Instance().EnableInputGroup(DisableInputGroup, true);
}

Vec2 BaseControl::ToGui(Vec2 touchPoint) {
    // On a screen 1080 high, a touch at y = 100 becomes 980.
    return {touchPoint.x, static_cast<float>(screen::Height()) - touchPoint.y};
}

Rect BaseControl::Area() const {
    const Vec2 screenSize{screen::Size()};
    return Rect::FromSize(Position * screenSize, Size * screenSize);
}

void BaseControl::DrawArea(std::string_view label, const Rect& rect) const {
    if (!HideGUI) gui::DrawBox(rect, label);
}

void BaseControl::DrawPicture(const ControlTexture& picture, const Rect& rect) const {
    if (!HideGUI && picture.texture) gui::DrawTexture(rect, picture.texture);
}

}  // namespace KavoGame::Character::Input::Mobile

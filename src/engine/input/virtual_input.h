#pragma once

#include "engine/base/ref.h"
#include "engine/base/symbol.h"

namespace engine {

/// A value that a control on the screen offers under a name. It goes with its owner.
class VirtualAxis final : public Referable {
public:
    /// Starts at 0, and takes the name over from whichever axis had it.
    void Register(Symbol axisName);
    /// Frees the name it registered, even where another axis has taken it over since: that one reads 0 from then on.
    void Unregister();

    float Value() const { return value; }
    void SetValue(float newValue) { value = newValue; }

private:
    Symbol name;
    float value = 0.f;
};

/// One control's press of a named button. A button has one held flag, so any release lets it go, and a press ends with
/// its owner.
class VirtualButton {
public:
    VirtualButton() = default;
    ~VirtualButton() { Release(); }
    VirtualButton(const VirtualButton&) = delete;
    VirtualButton& operator=(const VirtualButton&) = delete;

    void Press(Symbol buttonName);
    /// Releases the button that it pressed, and nothing when it pressed none. A control calls it when it is disabled.
    void Release();

private:
    Symbol held;
};

// The named axes and buttons that the controls on the screen feed, for the whole run. An unknown name reads 0 and
// false.
namespace virtual_input {

/// The registered axis, plus what keys and mouse add to it. Keys never push the sum beyond -1..1.
float Axis(Symbol name);
/// Sets the held flag and notes the frame of the press, or the release.
void Press(Symbol name);
void Release(Symbol name);
bool IsHeld(Symbol name);
/// The last press, or release, was in the previous frame, so that every reader sees it once, wherever in the frame
/// the event came.
bool WasPressed(Symbol name);
bool WasReleased(Symbol name);

}  // namespace virtual_input
}  // namespace engine

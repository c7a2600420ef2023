/*
 * Translates what SDL reports, a scancode or a mouse button, into the engine's own `Key`.
 * Scancodes are searched for in a table of runs, in which a whole stretch of neighbouring keys
 * takes one row, while the few mouse buttons go through a switch. Whatever has no entry becomes
 * `Key::None`.
 */
#include "engine/host/internal/sdl_keys.h"

namespace engine::detail {
namespace {

/// Keys that follow one another in both lists.
struct KeyRun {
    SDL_Scancode scancode;
    Key key;
    int length = 1;
};

// A run is right only while both enumerations list its keys in the same order: SDL puts 0 after 9,
// so the ten digits must do the same in `Key`. Several scancodes may share a key, as both Enter
// keys do.
constexpr KeyRun kKeyRuns[] = {
    {SDL_SCANCODE_A, Key::A, 26},
    {SDL_SCANCODE_1, Key::Digit1, 10},
    {SDL_SCANCODE_F1, Key::F1, 12},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_MINUS, Key::Minus},
    {SDL_SCANCODE_EQUALS, Key::Equals},
    {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket},
    {SDL_SCANCODE_COMMA, Key::Comma},
    {SDL_SCANCODE_PERIOD, Key::Period},
    {SDL_SCANCODE_CAPSLOCK, Key::CapsLock},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
};

}  // namespace

Key KeyOfScancode(SDL_Scancode scancode) {
    for (const KeyRun& run : kKeyRuns) {
        // C lies 2 after A, so the first row turns it into `Key::A` + 2.
        const int offset = scancode - run.scancode;
        if (offset >= 0 && offset < run.length) return static_cast<Key>(static_cast<int>(run.key) + offset);
    }
    return Key::None;
}

Key KeyOfMouseButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return Key::MouseLeft;
        case SDL_BUTTON_RIGHT: return Key::MouseRight;
        case SDL_BUTTON_MIDDLE: return Key::MouseMiddle;
        default: return Key::None;
    }
}

}  // namespace engine::detail

#pragma once
#include <string>

namespace host {

enum class EventKind {
    StylusDown,  // x, y in device pixels
    StylusMove,  // only while the stylus is down
    StylusUp,
    KeyDown,     // key, shift, control
    KeyUp,
    Text,        // text typed (UTF-8), for edit fields
    Quit,        // the window was closed
};

// Keys by the codes the device's key messages use: letters and digits are their
// upper-case ASCII codes, the named keys below their own codes.
enum class Key : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Shift = 16,
    Control = 17,
    Escape = 27,
    Space = 32,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Delete = 46,
};

// 'a'/'A' -> the key A, '0' -> the key 0; Key::None for other characters.
constexpr Key KeyForCharacter(char c) {
    if (c >= 'a' && c <= 'z') return static_cast<Key>(c - 'a' + 'A');
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<Key>(c);
    return Key::None;
}

struct InputEvent {
    EventKind kind = EventKind::Quit;
    int x = 0;
    int y = 0;
    Key key = Key::None;
    bool shift = false;
    bool control = false;  // a Control key is held (accelerators)
    std::string text;
};

}  // namespace host

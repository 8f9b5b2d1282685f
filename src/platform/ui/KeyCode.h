#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexa::platform
{

// Keyboard keys the client reads. Escape doubles as the device back key.
enum class KeyCode
{
    None,
    Backspace,
    Tab,
    Return,
    Escape,
    Space,
    Comma,
    Minus,
    Period,
    Slash,
    BackQuote,
    Delete,
    PageUp,
    PageDown,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

// The key's name as written above ("Escape", "Alpha1", "F2", "A").
std::string ToString(KeyCode key);
// Reads a key name, ignoring case; a single letter or digit also names its key ("q", "1").
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

}  // namespace vexa::platform

#pragma once

#include <memory>
#include <string>

namespace vexa::platform
{

enum class TouchScreenKeyboardStatus
{
    Visible = 0,
    Done = 1,
    Canceled = 2,
    LostFocus = 3,
};

enum class TouchScreenKeyboardType
{
    Default,
    AsciiCapable,
    NumberPad,
    EmailAddress,
};

// The phone's on-screen keyboard. The game opens one and polls its text and status every frame; in the
// headless client the input driver plays the player, writing the text and closing it with Done.
class TouchScreenKeyboard
{
public:
    static std::shared_ptr<TouchScreenKeyboard> Open(
        std::string text, TouchScreenKeyboardType type = TouchScreenKeyboardType::Default,
        bool autocorrection = true, bool multiline = false);
    // The most recently opened keyboard that is still visible, if any.
    static std::shared_ptr<TouchScreenKeyboard> Current();
    // Whether an on-screen keyboard shows: an open keyboard, or an input field taking typed text.
    static bool IsVisible();

    TouchScreenKeyboard(std::string text, TouchScreenKeyboardType type, bool autocorrection, bool multiline);

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    TouchScreenKeyboardStatus Status() const { return _status; }
    void SetStatus(TouchScreenKeyboardStatus status) { _status = status; }
    bool Active() const { return _status == TouchScreenKeyboardStatus::Visible; }
    TouchScreenKeyboardType Type() const { return _type; }
    bool Autocorrection() const { return _autocorrection; }
    bool Multiline() const { return _multiline; }

private:
    std::string _text;
    TouchScreenKeyboardType _type;
    TouchScreenKeyboardStatus _status = TouchScreenKeyboardStatus::Visible;
    bool _autocorrection;
    bool _multiline;
};

}  // namespace vexa::platform

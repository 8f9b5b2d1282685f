#include "platform/ui/TouchScreenKeyboard.h"

#include "platform/ui/InputField.h"

#include <vector>

namespace vexa::platform
{
namespace
{

// Main thread only, like the rest of the UI. The game owns its keyboards; this list only watches them.
std::vector<std::weak_ptr<TouchScreenKeyboard>>& OpenKeyboards()
{
    static std::vector<std::weak_ptr<TouchScreenKeyboard>> keyboards;
    return keyboards;
}

}  // namespace

TouchScreenKeyboard::TouchScreenKeyboard(std::string text, TouchScreenKeyboardType type, bool autocorrection,
                                         bool multiline)
    : _text(std::move(text))
    , _type(type)
    , _autocorrection(autocorrection)
    , _multiline(multiline)
{
}

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Open(std::string text, TouchScreenKeyboardType type,
                                                               bool autocorrection, bool multiline)
{
    auto keyboard = std::make_shared<TouchScreenKeyboard>(std::move(text), type, autocorrection, multiline);
    auto& keyboards = OpenKeyboards();
    std::erase_if(keyboards, [](const auto& weak) { return weak.expired(); });
    keyboards.push_back(keyboard);
    return keyboard;
}

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Current()
{
    auto& keyboards = OpenKeyboards();
    for (auto it = keyboards.rbegin(); it != keyboards.rend(); ++it)
        if (auto keyboard = it->lock(); keyboard != nullptr && keyboard->Active()) return keyboard;
    return nullptr;
}

bool TouchScreenKeyboard::IsVisible()
{
    return Current() != nullptr || InputField::FocusedField() != nullptr;
}

}  // namespace vexa::platform

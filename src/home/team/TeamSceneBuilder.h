#pragma once

#include "framework/views/UiBuilder.h"
#include "framework/widgets/Stepper.h"
#include "framework/widgets/TeamLogo.h"
#include "home/shell/SelectableButton.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <string_view>

namespace vexa::platform
{
class Scene;
}

namespace vexa::game::home::team
{

// The pieces the team area's scenes and templates are built of, beside the framework's Rect, Stretch,
// Child and AddText.
struct TeamSceneBuilder
{
    // A rectangle hung from the top centre of its parent: `position.y` is its top's offset, downwards
    // negative, as list rows and the rows' parts are placed.
    static vexa::platform::RectTransform& TopRect(vexa::platform::GameObject& object,
                                                  vexa::platform::Vector2 position,
                                                  vexa::platform::Vector2 size);
    // A label placed like TopRect; it shows text as typed when `richText` is off.
    static vexa::platform::Text& TopText(vexa::platform::GameObject& parent, std::string_view name,
                                         vexa::platform::Vector2 position, vexa::platform::Vector2 size,
                                         float fontSize, bool richText);

    // A tab of a row of text tabs (background, label, highlight) in the team area's tab colours.
    static shell::SelectableButton& AddTextTab(vexa::platform::GameObject& parent, std::string_view name,
                                               vexa::platform::Vector2 position,
                                               vexa::platform::Vector2 size);

    using LabelledButton = vexa::game::LabelledButton;
    static LabelledButton AddButton(vexa::platform::GameObject& parent, std::string_view name,
                                    vexa::platform::Vector2 position, vexa::platform::Vector2 size);
    // An input field with its label and placeholder; the typed text shows without markup.
    struct Field
    {
        vexa::platform::InputField& Input;
        vexa::platform::Text& Placeholder;
    };
    static Field AddInputField(vexa::platform::GameObject& parent, std::string_view name,
                               vexa::platform::Vector2 position, vexa::platform::Vector2 size);
    static vexa::game::TeamLogo& AddTeamLogo(vexa::platform::GameObject& parent, std::string_view name,
                                             vexa::platform::Vector2 position, vexa::platform::Vector2 size);
    // A stepper with its two buttons beside its caption.
    static Stepper& AddStepper(vexa::platform::GameObject& parent, std::string_view name,
                               vexa::platform::Vector2 position, vexa::platform::Vector2 size);
    // A switch with its check mark.
    static vexa::platform::Toggle& AddToggle(vexa::platform::GameObject& parent, std::string_view name,
                                             vexa::platform::Vector2 position, vexa::platform::Vector2 size);
    // A vertical scroll view that clips its rows, with its content hung from its top.
    static vexa::platform::ScrollRect& AddScrollList(vexa::platform::GameObject& parent,
                                                     std::string_view name, vexa::platform::Vector2 position,
                                                     vexa::platform::Vector2 size);
    static vexa::platform::CanvasGroup& AddGroup(vexa::platform::GameObject& parent, std::string_view name,
                                                 vexa::platform::Vector2 position,
                                                 vexa::platform::Vector2 size);

    // The frame every team dialog shares, as the dialog base finds it: a full-screen background
    // "ImgModal" that closes on a tap, and "Content" with "TxtTitle", "BtnClose" and "BtnBack".
    struct DialogFrame
    {
        vexa::platform::GameObject& Root;
        vexa::platform::GameObject& Content;
    };
    static DialogFrame BuildDialogFrame(vexa::platform::Scene& scene, vexa::platform::Vector2 contentSize);
    // A popup's root: its canvas and canvas group, a tap on the background closing it.
    static vexa::platform::GameObject& BuildPopupRoot(vexa::platform::Scene& scene,
                                                      vexa::platform::Vector2 size);
};

}  // namespace vexa::game::home::team

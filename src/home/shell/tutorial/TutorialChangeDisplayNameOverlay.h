/*
 * Holds the parts and events of the tutorial's name overlay. The two events carry no data, so a
 * listener to OnSubmit fetches the text through DisplayName. SetData has to run before the length
 * check has a real minimum.
 */
#pragma once

#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <string>

namespace vexa::game::home::shell
{

// Awake asks HasParts() before using these; the other members expect them to be set.
struct TutorialChangeDisplayNameOverlayParts
{
    ViewPart<vexa::platform::Text> TxtMessage;
    ViewPart<vexa::platform::InputField> InputDisplayName;
    ViewPart<vexa::platform::Button> BtnCancel;
    ViewPart<vexa::platform::Text> TxtCancel;
    ViewPart<vexa::platform::Button> BtnSubmit;
    ViewPart<vexa::platform::Text> TxtSubmit;
};

// The tutorial's name choice (scene 92): the name field of the rename dialog, continue to send it, cancel
// to keep the account's name.
class TutorialChangeDisplayNameOverlay : public ViewWithParts<GameView, TutorialChangeDisplayNameOverlayParts>
{
public:
    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnCancel;
    vexa::platform::UiEvent<> OnSubmit;

    // Also activates the input field, so call it once the parts are present.
    void SetData(std::int32_t minLength, std::int32_t maxLength);
    const std::string& DisplayName() const { return Parts().InputDisplayName->GetText(); }
    vexa::platform::InputField& Input() const { return *Parts().InputDisplayName; }
    vexa::platform::Button& SubmitButton() const { return *Parts().BtnSubmit; }
    vexa::platform::Button& CancelButton() const { return *Parts().BtnCancel; }

protected:
    void Awake() override;

private:
    // Smallest length that enables submit; 0 until SetData is called.
    std::int32_t _minLength = 0;
};

}  // namespace vexa::game::home::shell

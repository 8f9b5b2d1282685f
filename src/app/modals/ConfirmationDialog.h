#pragma once

#include "app/modals/DialogView.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <string>

namespace vexa::game::modals
{

// The one yes/no dialog of the game (scene 26). Parts below "Content": "TxtInfo", "BtnCancel" and
// "BtnConfirm", each button with its label in a child "Text".
class ConfirmationDialog : public DialogView
{
public:
    // Width of the confirm button when it is the only one.
    static constexpr float SingleButtonWidth = 848.0f;

    vexa::platform::UiEvent<> OnCancel;
    vexa::platform::UiEvent<> OnConfirm;

    // Without a negative label the cancel button goes and the confirm button widens.
    void SetData(const std::string& title, const std::string& message, const std::string& positiveButtonLabel,
                 const std::string& negativeButtonLabel);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Lays the confirm button out as the only button; the default widens it in place.
    virtual void PlaceSingleButton(vexa::platform::RectTransform& button);
    static void SetButtonLabel(vexa::platform::Button* button, const std::string& label);

private:
    vexa::platform::Handle<vexa::platform::Text> _txtInfo;
    vexa::platform::Handle<vexa::platform::Button> _btnCancel;
    vexa::platform::Handle<vexa::platform::Button> _btnConfirm;
    vexa::platform::UiListenerId _cancelListener = 0;
    vexa::platform::UiListenerId _confirmListener = 0;
};

}  // namespace vexa::game::modals

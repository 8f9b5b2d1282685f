#pragma once

#include "app/DialogView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiEvent.h"

#include <string>

namespace vexa::game
{

// Explains the rewarded video before it plays (scene 52), with a check box that hides the dialog for good.
// Parts below "Content": "TxtInfo", "TxtCheckBox", "TglCheckBox", "BtnCancel" and "BtnConfirm", each button
// with its label in a child "Text".
class AdsaleConfirmationDialog : public DialogView
{
public:
    static constexpr float SingleButtonWidth = 848.0f;
    static constexpr float SingleButtonX = -450.0f;
    static constexpr float SingleButtonY = 105.0f;

    vexa::platform::UiEvent<> OnCancel;
    vexa::platform::UiEvent<> OnConfirm;

    // Follows the toggle; false until it changes.
    bool Checked() const { return _checked; }

    // Without a negative label the cancel button goes and the confirm button takes its single place.
    void SetData(const std::string& title, const std::string& message, const std::string& checkBox,
                 const std::string& positiveButtonLabel, const std::string& negativeButtonLabel);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    vexa::platform::Handle<vexa::platform::Text> _txtInfo;
    vexa::platform::Handle<vexa::platform::Text> _txtCheckBox;
    vexa::platform::Handle<vexa::platform::Toggle> _tglCheckBox;
    vexa::platform::Handle<vexa::platform::Button> _btnCancel;
    vexa::platform::Handle<vexa::platform::Button> _btnConfirm;
    vexa::platform::UiListenerId _cancelListener = 0;
    vexa::platform::UiListenerId _confirmListener = 0;
    vexa::platform::UiListenerId _toggleListener = 0;
    bool _checked = false;
};

}  // namespace vexa::game

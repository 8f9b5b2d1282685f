/*
 * Adds a check box to the confirmation dialog and remembers its last reported state for the
 * mediator to read on confirm. Each lifecycle override does its own part first and then calls the
 * base.
 */
#include "app/modals/AdsaleConfirmationDialog.h"

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"

namespace vexa::game::modals
{

void AdsaleConfirmationDialog::Awake()
{
    _txtCheckBox = FindContentPart<vexa::platform::Text>("TxtCheckBox");
    _tglCheckBox = FindContentPart<vexa::platform::Toggle>("TglCheckBox");
    ConfirmationDialog::Awake();
}

void AdsaleConfirmationDialog::Start()
{
    if (_tglCheckBox)
        _toggleListener = _tglCheckBox->OnValueChanged.AddListener([this](bool on) { _checked = on; });
    ConfirmationDialog::Start();
}

void AdsaleConfirmationDialog::OnDestroy()
{
    // The listener captures this dialog, so it is taken off the toggle before the dialog goes.
    if (_tglCheckBox) _tglCheckBox->OnValueChanged.RemoveListener(_toggleListener);
    ConfirmationDialog::OnDestroy();
}

void AdsaleConfirmationDialog::SetData(const std::string& title, const std::string& message,
                                       const std::string& checkBox, const std::string& positiveButtonLabel,
                                       const std::string& negativeButtonLabel)
{
    if (_txtCheckBox) _txtCheckBox->SetText(checkBox);
    ConfirmationDialog::SetData(title, message, positiveButtonLabel, negativeButtonLabel);
}

void AdsaleConfirmationDialog::PlaceSingleButton(vexa::platform::RectTransform& button)
{
    // Reached from the base SetData when the negative label is empty. The button first moves to
    // (-450, 105), then the base sets its width to 848.
    button.SetAnchoredPosition({SingleButtonX, SingleButtonY});
    ConfirmationDialog::PlaceSingleButton(button);
}

}  // namespace vexa::game::modals

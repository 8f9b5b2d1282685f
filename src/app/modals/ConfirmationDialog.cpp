/*
 * Finds the dialog's parts, turns button clicks into the OnCancel and OnConfirm events and lays
 * out one or two buttons. It does not close itself: whoever listens to the events decides that.
 * Missing parts are skipped throughout, and the parts must be found in Awake before SetData can
 * fill them.
 */
#include "app/modals/ConfirmationDialog.h"

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"

namespace vexa::game::modals
{
void ConfirmationDialog::SetButtonLabel(vexa::platform::Button* button, const std::string& label)
{
    if (button == nullptr) return;
    if (auto* text = button->GetComponentInChildren<vexa::platform::Text>(true)) text->SetText(label);
}

void ConfirmationDialog::Awake()
{
    _txtInfo = FindContentPart<vexa::platform::Text>("TxtInfo");
    _btnCancel = FindContentPart<vexa::platform::Button>("BtnCancel");
    _btnConfirm = FindContentPart<vexa::platform::Button>("BtnConfirm");
    DialogView::Awake();
}

void ConfirmationDialog::Start()
{
    // The listener ids are kept because OnDestroy needs them to remove these same listeners.
    if (_btnCancel) _cancelListener = _btnCancel->OnClick.AddListener([this] { OnCancel.Invoke(); });
    if (_btnConfirm) _confirmListener = _btnConfirm->OnClick.AddListener([this] { OnConfirm.Invoke(); });
    DialogView::Start();
}

void ConfirmationDialog::OnDestroy()
{
    if (_btnCancel) _btnCancel->OnClick.RemoveListener(_cancelListener);
    if (_btnConfirm) _btnConfirm->OnClick.RemoveListener(_confirmListener);
    DialogView::OnDestroy();
}

void ConfirmationDialog::SetData(const std::string& title, const std::string& message,
                                 const std::string& positiveButtonLabel,
                                 const std::string& negativeButtonLabel)
{
    SetTitle(title);
    if (_txtInfo) _txtInfo->SetText(message);
    SetButtonLabel(_btnConfirm.Get(), positiveButtonLabel);
    // An empty negative label is what selects the single-button layout; with a label, both buttons
    // keep their places.
    if (!negativeButtonLabel.empty())
    {
        SetButtonLabel(_btnCancel.Get(), negativeButtonLabel);
        return;
    }
    if (_btnCancel) _btnCancel->GetGameObject().SetActive(false);
    // The virtual call lets a derived dialog move the button as well as widen it.
    if (_btnConfirm)
        if (auto* rect = _btnConfirm->GetComponent<vexa::platform::RectTransform>()) PlaceSingleButton(*rect);
}

void ConfirmationDialog::PlaceSingleButton(vexa::platform::RectTransform& button)
{
    // Only the horizontal size changes here; height and anchors stay as they are.
    button.SetSizeWithCurrentAnchors(vexa::platform::RectTransform::Axis::Horizontal, SingleButtonWidth);
}

}  // namespace vexa::game::modals

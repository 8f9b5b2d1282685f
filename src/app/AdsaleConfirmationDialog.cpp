/*
 * Looks up the dialog's parts, passes its two button clicks on as the OnCancel and OnConfirm
 * events and tracks the check box. Awake fills the handles that Start, SetData and OnDestroy work
 * with, so Awake has to run before any of them. Each part is checked before use, and one that was
 * not found is skipped while the others still work.
 */
#include "app/AdsaleConfirmationDialog.h"

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"

namespace vexa::game
{
namespace
{
void SetButtonLabel(vexa::platform::Button* button, const std::string& label)
{
    if (button == nullptr) return;
    if (auto* text = button->GetComponentInChildren<vexa::platform::Text>(true)) text->SetText(label);
}
}  // namespace

void AdsaleConfirmationDialog::Awake()
{
    _txtInfo = FindContentPart<vexa::platform::Text>("TxtInfo");
    _txtCheckBox = FindContentPart<vexa::platform::Text>("TxtCheckBox");
    _tglCheckBox = FindContentPart<vexa::platform::Toggle>("TglCheckBox");
    _btnCancel = FindContentPart<vexa::platform::Button>("BtnCancel");
    _btnConfirm = FindContentPart<vexa::platform::Button>("BtnConfirm");
    DialogView::Awake();
}

void AdsaleConfirmationDialog::Start()
{
    // The listener ids are kept because OnDestroy needs them to remove these lambdas, which hold a
    // raw this.
    if (_btnCancel) _cancelListener = _btnCancel->OnClick.AddListener([this] { OnCancel.Invoke(); });
    if (_btnConfirm) _confirmListener = _btnConfirm->OnClick.AddListener([this] { OnConfirm.Invoke(); });
    if (_tglCheckBox)
        _toggleListener = _tglCheckBox->OnValueChanged.AddListener([this](bool on) { _checked = on; });
    DialogView::Start();
}

void AdsaleConfirmationDialog::OnDestroy()
{
    if (_btnCancel) _btnCancel->OnClick.RemoveListener(_cancelListener);
    if (_btnConfirm) _btnConfirm->OnClick.RemoveListener(_confirmListener);
    if (_tglCheckBox) _tglCheckBox->OnValueChanged.RemoveListener(_toggleListener);
    DialogView::OnDestroy();
}

void AdsaleConfirmationDialog::SetData(const std::string& title, const std::string& message,
                                       const std::string& checkBox, const std::string& positiveButtonLabel,
                                       const std::string& negativeButtonLabel)
{
    SetTitle(title);
    if (_txtInfo) _txtInfo->SetText(message);
    if (_txtCheckBox) _txtCheckBox->SetText(checkBox);
    SetButtonLabel(_btnConfirm.Get(), positiveButtonLabel);
    // The empty string, not a separate flag, selects the one-button layout. With "OK" and "No"
    // both labels are set and the method returns here; with "OK" and "" the cancel button is
    // deactivated and the confirm button moves to (-450, 105) with a width of 848.
    if (!negativeButtonLabel.empty())
    {
        SetButtonLabel(_btnCancel.Get(), negativeButtonLabel);
        return;
    }
    if (_btnCancel) _btnCancel->GetGameObject().SetActive(false);
    if (_btnConfirm)
        if (auto* rect = _btnConfirm->GetComponent<vexa::platform::RectTransform>())
        {
            rect->SetAnchoredPosition({SingleButtonX, SingleButtonY});
            // Only the width changes; the height stays as laid out.
            rect->SetSizeWithCurrentAnchors(vexa::platform::RectTransform::Axis::Horizontal,
                                            SingleButtonWidth);
        }
}

}  // namespace vexa::game

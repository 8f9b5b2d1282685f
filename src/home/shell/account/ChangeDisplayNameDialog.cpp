/*
 * Fills the rename dialog's texts, filters what is typed and lets the player continue only with a
 * long enough name. Awake wires the field and the button; SetData then supplies the length limits,
 * and each edit passes through OnInputChanged.
 */
#include "home/shell/account/ChangeDisplayNameDialog.h"

#include "framework/localisation/Translator.h"
#include "home/shell/account/DisplayNameRules.h"

namespace vexa::game::home::shell
{

void ChangeDisplayNameDialog::Awake()
{
    if (HasParts())
    {
        const ChangeDisplayNameDialogParts& parts = Parts();
        const LanguageAsset& texts = Translator::GetTranslation();
        parts.TxtRenameInfo->SetText(texts.text_change_name_info);
        parts.TxtInputPlaceholder->SetText(texts.label_enter_new_name);
        parts.TxtContinue->SetText(texts.label_continue);
        // Starts disabled because the field's change event alone enables it, and nothing has been
        // typed yet.
        parts.BtnContinue->SetInteractable(false);
        vexa::platform::InputField& input = *parts.InputDisplayName;
        input.SetRichTextEditing(false);
        // Judges one added character at a time; the length is checked separately, on the whole
        // text.
        input.OnValidateInput = [](const std::string&, int, char32_t added) {
            return DisplayNameRules::Filter(added);
        };
        Wire(input.OnValueChanged, [this](const std::string& text) { OnInputChanged(text); });
        Wire(parts.BtnContinue->OnClick, [this] { OnContinue.Invoke(); });
    }
    ViewWithParts::Awake();
    SetTitle(Translator::GetTranslation().label_change_name);
}

void ChangeDisplayNameDialog::SetData(std::int32_t minLength, std::int32_t maxLength)
{
    _minLength = minLength;
    // Unlike Awake, this reads the parts without asking HasParts, so they must be there.
    Parts().InputDisplayName->SetCharacterLimit(maxLength);
    Parts().InputDisplayName->ActivateInputField();
}

void ChangeDisplayNameDialog::OnInputChanged(const std::string& input)
{
    Parts().BtnContinue->SetInteractable(DisplayNameRules::IsLongEnough(input, _minLength));
}

}  // namespace vexa::game::home::shell

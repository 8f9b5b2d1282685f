/*
 * Gives the name form its behaviour: Awake sets the translated texts, filters typed characters and
 * lets the submit button follow the text's length, while both buttons are passed on as events.
 * SetData then supplies the limits and activates the field.
 */
#include "home/shell/tutorial/TutorialChangeDisplayNameOverlay.h"

#include "framework/localisation/Translator.h"
#include "home/shell/account/DisplayNameRules.h"

namespace vexa::game::home::shell
{

void TutorialChangeDisplayNameOverlay::Awake()
{
    if (HasParts())
    {
        const TutorialChangeDisplayNameOverlayParts& parts = Parts();
        const LanguageAsset& texts = Translator::GetTranslation();
        parts.TxtMessage->SetText(texts.text_tutorial_choose_name);
        parts.TxtCancel->SetText(texts.label_cancel);
        parts.TxtSubmit->SetText(texts.label_continue);
        // Off until a value change brings a long enough text.
        parts.BtnSubmit->SetInteractable(false);
        vexa::platform::InputField& input = *parts.InputDisplayName;
        input.SetRichTextEditing(false);
        input.OnValidateInput = [](const std::string&, int, char32_t added) {
            return DisplayNameRules::Filter(added);
        };
        Wire(input.OnValueChanged, [this](const std::string& text) {
            // Reads _minLength at every change, so limits set after Awake count from the next
            // change.
            Parts().BtnSubmit->SetInteractable(DisplayNameRules::IsLongEnough(text, _minLength));
        });
        Wire(parts.BtnCancel->OnClick, [this] { OnCancel.Invoke(); });
        Wire(parts.BtnSubmit->OnClick, [this] { OnSubmit.Invoke(); });
    }
    ViewWithParts::Awake();
}

void TutorialChangeDisplayNameOverlay::SetData(std::int32_t minLength, std::int32_t maxLength)
{
    _minLength = minLength;
    Parts().InputDisplayName->SetCharacterLimit(maxLength);
    Parts().InputDisplayName->ActivateInputField();
}

}  // namespace vexa::game::home::shell

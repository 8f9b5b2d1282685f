/*
 * Sets the fixed labels and wires the race button on waking, while title and text come later
 * through SetData.
 */
#include "home/shell/info/RaceRewardLimitationsInfoDialog.h"

#include "framework/localisation/Translator.h"

namespace vexa::game::home::shell
{

void RaceRewardLimitationsInfoDialog::Awake()
{
    if (HasParts())
    {
        const LanguageAsset& texts = Translator::GetTranslation();
        Parts().TxtDontShowAgain->SetText(texts.label_dont_show_again);
        Parts().TxtStartBattle->SetText(Translator::ToUpper(texts.label_race));
        // The click is only passed on; starting the race and closing the dialog are left to the
        // listener.
        Wire(Parts().BtnStartBattle->OnClick, [this] { OnStartBattle.Invoke(); });
    }
    ViewWithParts::Awake();
}

void RaceRewardLimitationsInfoDialog::SetData(const std::string& title, const std::string& text)
{
    SetTitle(title);
    Parts().TxtInfo->SetText(text);
}

}  // namespace vexa::game::home::shell

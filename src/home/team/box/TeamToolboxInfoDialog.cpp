/*
 * Puts the translated rules label, button text and title on the dialog when it wakes; the
 * description comes later through SetDescription.
 */
#include "home/team/box/TeamToolboxInfoDialog.h"

#include "framework/localisation/Translator.h"

namespace vexa::game::home::team
{

void TeamToolboxInfoDialog::Awake()
{
    const LanguageAsset& texts = Translator::GetTranslation();
    if (HasParts())
    {
        Parts().TxtRulesLabel->SetText(texts.label_rules);
        Parts().TxtGotIt->SetText(texts.label_got_it);
    }
    ViewWithParts::Awake();
    SetTitle(texts.label_info);
}

}  // namespace vexa::game::home::team

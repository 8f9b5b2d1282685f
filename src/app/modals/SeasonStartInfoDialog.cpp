/*
 * Binds the season dialog's parts by name and fills them with translated texts. Awake finds the
 * parts, Start writes the fixed texts, and SetData adds the description that depends on the
 * season's numbers. A part that was not found is skipped.
 */
#include "app/modals/SeasonStartInfoDialog.h"

#include "framework/localisation/Translator.h"
#include "platform/core/GameObject.h"

namespace vexa::game::modals
{

void SeasonStartInfoDialog::Awake()
{
    _btnGotIt = FindContentPart<vexa::platform::Button>("BtnGotIt");
    _txtDescr = FindContentPart<vexa::platform::Text>("TxtDescr");
    _txtRewardLabel = FindContentPart<vexa::platform::Text>("TxtRewardLabel");
    _txtReward = FindContentPart<vexa::platform::Text>("TxtReward");
    _txtRulesLabel = FindContentPart<vexa::platform::Text>("TxtRulesLabel");
    DialogView::Awake();
}

void SeasonStartInfoDialog::Start()
{
    SetTitle(Translator::GetTranslation("text_season_welcome"));
    if (_txtReward) _txtReward->SetText(Translator::GetTranslation("text_season_reward"));
    if (_txtRewardLabel) _txtRewardLabel->SetText(Translator::GetTranslation("label_your_reward"));
    if (_txtRulesLabel) _txtRulesLabel->SetText(Translator::GetTranslation("label_rules"));
    // The button's label is a text among its children, so it is searched for from the button and
    // not by a part name.
    if (_btnGotIt)
        if (auto* label = _btnGotIt->GetComponentInChildren<vexa::platform::Text>(true))
            label->SetText(Translator::GetTranslation("label_got_it"));
    DialogView::Start();
}

vexa::platform::UiEvent<>& SeasonStartInfoDialog::OnGotIt()
{
    return _btnGotIt ? _btnGotIt->OnClick : _noGotItButton;
}

// The order of the arguments is part of the translation's contract: threshold, reset, then maximum
// reset.
void SeasonStartInfoDialog::SetData(std::int32_t startTrophyThreshold, std::int32_t trophyReset,
                                    std::int32_t trophyResetMax)
{
    if (_txtDescr)
        _txtDescr->SetText(Translator::Format(Translator::GetTranslation("text_season_descr"),
                                              startTrophyThreshold, trophyReset, trophyResetMax));
}

}  // namespace vexa::game::modals

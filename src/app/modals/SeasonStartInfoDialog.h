#pragma once

#include "app/modals/DialogView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>

namespace vexa::game::modals
{

// Explains the rules of a season (scene 40). Parts below "Content": "BtnGotIt" (label in a child "Text"),
// "TxtDescr", "TxtRewardLabel", "TxtReward" and "TxtRulesLabel".
class SeasonStartInfoDialog : public DialogView
{
public:
    // The got-it button's click event.
    vexa::platform::UiEvent<>& OnGotIt();

    void SetData(std::int32_t startTrophyThreshold, std::int32_t trophyReset, std::int32_t trophyResetMax);

protected:
    void Awake() override;
    void Start() override;

private:
    vexa::platform::Handle<vexa::platform::Button> _btnGotIt;
    vexa::platform::Handle<vexa::platform::Text> _txtDescr;
    vexa::platform::Handle<vexa::platform::Text> _txtRewardLabel;
    vexa::platform::Handle<vexa::platform::Text> _txtReward;
    vexa::platform::Handle<vexa::platform::Text> _txtRulesLabel;
    vexa::platform::UiEvent<> _noGotItButton;
};

}  // namespace vexa::game::modals

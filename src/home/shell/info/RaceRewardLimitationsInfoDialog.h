#pragma once

#include "app/modals/DialogView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiEvent.h"

#include <string>

namespace vexa::game::home::shell
{

struct RaceRewardLimitationsInfoDialogParts
{
    ViewPart<vexa::platform::Text> TxtInfo;
    ViewPart<vexa::platform::Toggle> TglDontShowAgain;
    ViewPart<vexa::platform::Text> TxtDontShowAgain;
    ViewPart<vexa::platform::Button> BtnStartBattle;
    ViewPart<vexa::platform::Text> TxtStartBattle;
};

// The notice before matchmaking that the race will not pay in full (scene 36), with the race button and a
// choice not to be told again.
class RaceRewardLimitationsInfoDialog
    : public ViewWithParts<modals::DialogView, RaceRewardLimitationsInfoDialogParts>
{
public:
    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnStartBattle;

    void SetData(const std::string& title, const std::string& text);
    bool DontShowAgain() const { return Parts().TglDontShowAgain->IsOn(); }
    vexa::platform::Toggle& DontShowAgainToggle() const { return *Parts().TglDontShowAgain; }
    vexa::platform::Button& StartBattleButton() const { return *Parts().BtnStartBattle; }
    const std::string& Info() const { return Parts().TxtInfo->GetText(); }

protected:
    void Awake() override;
};

}  // namespace vexa::game::home::shell

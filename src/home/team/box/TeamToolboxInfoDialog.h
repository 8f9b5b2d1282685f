/*
 * Holds the rules dialog's parts and gives its owner the button's event and the description text
 * to work with.
 */
#pragma once

#include "app/modals/DialogView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

namespace vexa::game::home::team
{

struct TeamToolboxInfoParts
{
    // Its click event is handed out by OnGotIt.
    ViewPart<vexa::platform::Button> BtnGotIt;
    ViewPart<vexa::platform::Text> TxtGotIt;
    ViewPart<vexa::platform::Text> TxtDescr;
    ViewPart<vexa::platform::Text> TxtRulesLabel;
};

// The rules of the team box (dialog 50).
class TeamToolboxInfoDialog : public ViewWithParts<modals::DialogView, TeamToolboxInfoParts>
{
public:
    using ViewWithParts::ViewWithParts;

    // Goes through Parts(), so the parts must be bound before an owner connects.
    vexa::platform::UiEvent<>& OnGotIt() { return Parts().BtnGotIt->OnClick; }
    void SetDescription(const std::string& text) { Parts().TxtDescr->SetText(text); }

protected:
    void Awake() override;
};

}  // namespace vexa::game::home::team

#pragma once

#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/team/stream/TeamStreamItemView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <string>

namespace vexa::game::home::team
{

struct TeamStreamFriendlyBattleRequestItemParts
{
    ViewPart<vexa::platform::Text> TxtInfo;
    ViewPart<vexa::platform::Button> BtnAccept;
    ViewPart<vexa::platform::Text> TxtAccept;
};

// A team mate's challenge to a friendly battle against the team, in its race mode, with the accept button
// (not for the player's own challenge).
class TeamStreamFriendlyBattleRequestItemView
    : public ViewWithParts<TeamStreamItemView, TeamStreamFriendlyBattleRequestItemParts>
{
public:
    static constexpr std::string_view DestructionMode = "destruction";

    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnAccept;

    void SetData(const std::string& userName, const std::string& raceMode, bool isOwn);
    void UpdateLocalization();

    vexa::platform::Button* AcceptButton() const { return Parts().BtnAccept.Get(); }

protected:
    void Awake() override;

private:
    std::string _userName;
    std::string _raceMode;
};

}  // namespace vexa::game::home::team

/*
 * Declares the row for a request to join: texts, two buttons and an event for each button. The
 * events carry no data, so a listener takes the id from JoinRequestId, which SetData has to fill
 * first.
 */
#pragma once

#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/team/stream/TeamStreamItemView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <string>

namespace vexa::game::home::team
{

struct TeamStreamJoinRequestItemParts
{
    ViewPart<vexa::platform::Text> TxtTitle;
    ViewPart<vexa::platform::Text> TxtJoinMessage;
    ViewPart<vexa::platform::Button> BtnAccept;
    ViewPart<vexa::platform::Text> TxtAccept;
    ViewPart<vexa::platform::Button> BtnDecline;
    ViewPart<vexa::platform::Text> TxtDecline;
};

// A player's request to join the team, with accept and decline.
class TeamStreamJoinRequestItemView : public ViewWithParts<TeamStreamItemView, TeamStreamJoinRequestItemParts>
{
public:
    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnAccept;
    vexa::platform::UiEvent<> OnDecline;

    // Id of the request shown now, 0 until SetData runs; the mediator sends it with the answer.
    std::uint32_t JoinRequestId = 0;

    void SetData(std::uint32_t joinRequestId, const std::string& userName);
    // Rebuilds the texts from the stored name, so it can run again after a language change.
    void UpdateLocalization();

    vexa::platform::Button* AcceptButton() const { return Parts().BtnAccept.Get(); }
    vexa::platform::Button* DeclineButton() const { return Parts().BtnDecline.Get(); }

protected:
    void Awake() override;

private:
    std::string _userName;
};

}  // namespace vexa::game::home::team

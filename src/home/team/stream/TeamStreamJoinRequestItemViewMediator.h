#pragma once

#include "home/shell/HomeSignals.h"
#include "home/team/stream/TeamStreamItemViewMediator.h"
#include "home/team/stream/TeamStreamJoinRequestItemView.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::team
{

// Fills a request to join; accept and decline answer it and close the context menu if one is open. The
// row goes when the server deletes the request.
class TeamStreamJoinRequestItemViewMediator : public TeamStreamItemViewMediator<TeamStreamJoinRequestItemView>
{
public:
    vexa::platform::Inject<shell::AcceptJoinRequestSignal> AcceptJoinRequestSignal{this};
    vexa::platform::Inject<shell::DeclineJoinRequestSignal> DeclineJoinRequestSignal{this};

    void UpdateLocalization() override;

protected:
    void Fill(TeamStreamJoinRequestItemView& view) override;
    void OnClick() override { OpenUserContextMenu(); }

private:
    void Answer(bool accept);
    bool _listensToButtons = false;
};

}  // namespace vexa::game::home::team

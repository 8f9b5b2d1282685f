#pragma once

#include "data/api/RemoteCommand.h"
#include "platform/ioc/Payload.h"

#include <memory>
#include <optional>
#include <string_view>

namespace vexa::game::home::team
{

// Fetches one trophies board, global or local, and hands it on with the region it answers. One board of a
// kind is asked for at a time: a board asked for while another of its kind waits is asked for once that one
// has answered (only the latest of several), so a quick switch of region ends on the region chosen last.
class TrophiesLeaderboardCommand : public RemoteCommand
{
public:
    vexa::platform::Payload<bool> Local{this};

    void Execute() override;

protected:
    virtual std::string_view Path() const = 0;
    virtual void Deliver(const EntityList& entities, bool local) = 0;
    // The board of this kind that waits for its answer, shared by every command of the kind.
    virtual std::weak_ptr<TrophiesLeaderboardCommand>& Sending() const = 0;

    void OnCompleted(const EntityList& entities) override;
    void OnFailed(const EntityList* entities) override;

private:
    void Send(bool local);
    void SendNext();

    bool _local = false;
    std::optional<bool> _next;
};

}  // namespace vexa::game::home::team

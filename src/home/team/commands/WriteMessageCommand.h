#pragma once

#include "data/api/RemoteCommand.h"
#include "data/stores/IEntityModel.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

#include <deque>
#include <memory>
#include <string>

namespace vexa::game::home::team
{

// Posts a chat message to the team stream, without control characters and within the configured length.
// Messages go one at a time and in the order they were written: one written while another is on its way
// waits for that one's answer instead of being dropped.
class WriteMessageCommand : public RemoteCommand
{
public:
    vexa::platform::Payload<std::string> Message{this};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};

    void Execute() override;

protected:
    void OnCompleted(const EntityList& entities) override;
    void OnFailed(const EntityList* entities) override;

private:
    void Send(const std::string& message);
    // Once this call has ended, the next waiting message goes out on this command.
    void SendNextWaiting();

    // The command whose message is on its way, while it waits for its answer.
    static inline std::weak_ptr<WriteMessageCommand> Sending;
    std::deque<std::string> _waiting;
};

}  // namespace vexa::game::home::team

#pragma once

#include "data/api/RemoteCommand.h"
#include "platform/audio/ISoundManager.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

#include <cstdint>

namespace vexa::game::home::shop
{

// Buys copies of a card offer; "compensate" has the server pay a credit shortfall with antimatter.
class PurchaseCardOfferCommand : public RemoteCommand
{
public:
    vexa::platform::Payload<std::uint32_t> CardOfferId{this};
    vexa::platform::Payload<std::int32_t> Amount{this};
    vexa::platform::Payload<bool> Compensate{this};
    vexa::platform::Inject<vexa::platform::ISoundManager> SoundManager{this};

    void Execute() override;

protected:
    void OnCompleted(const EntityList& entities) override;
};

}  // namespace vexa::game::home::shop

#pragma once

#include "data/api/RemoteCommand.h"
#include "platform/audio/ISoundManager.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

#include <cstdint>

namespace vexa::game::home::shop
{

// Buys a daily offer slot; "compensate" has the server pay a credit shortfall with antimatter.
class PurchaseDailyOfferCommand : public RemoteCommand
{
public:
    vexa::platform::Payload<std::uint32_t> OfferSlotId{this};
    vexa::platform::Payload<bool> Compensate{this};
    vexa::platform::Inject<vexa::platform::ISoundManager> SoundManager{this};

    void Execute() override;

protected:
    void OnCompleted(const EntityList& entities) override;
};

}  // namespace vexa::game::home::shop

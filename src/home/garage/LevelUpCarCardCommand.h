#pragma once

#include "data/MainValueObjects.h"
#include "data/api/RemoteCommand.h"
#include "data/stores/IEntityModel.h"
#include "framework/views/ModalManagers.h"
#include "platform/device/IAnalytics.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

#include <cstdint>
#include <memory>

namespace vexa::game::home::garage
{

// "/cardDeck/levelUpCard" for a car, engine or hull card, paying missing credits with antimatter when asked.
// Level-ups go one at a time. On success the car level-up overlay compares the card as it was before the
// call with the row the reply brought. A card the account does not hold sends nothing.
class LevelUpCarCardCommand final : public RemoteCommand
{
public:
    static constexpr const char* AnalyticsEvent = "card_upgrade";

    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Payload<std::uint32_t> CollectionCardId{this};
    vexa::platform::Payload<bool> Compensate{this};
    vexa::platform::Inject<LoadModalVo> ModalVo{this, "CarCollectionCardLevelUpOverlay"};
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};
    vexa::platform::Inject<vexa::platform::IAnalytics> Analytics{this};

    void Execute() override;

protected:
    void OnCompleted(const EntityList& entities) override;

private:
    std::shared_ptr<CollectionCardEntity> _collectionCardBeforeUpgrade;
};

}  // namespace vexa::game::home::garage

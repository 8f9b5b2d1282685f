#pragma once

#include "data/MainValueObjects.h"
#include "data/api/RemoteCommand.h"
#include "data/stores/IEntityModel.h"
#include "framework/views/ModalManagers.h"
#include "home/shell/HomeValueObjects.h"
#include "platform/device/IAnalytics.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

#include <memory>

namespace vexa::game::home::garage
{

// "/cardDeck/levelUpCard" for one card, paying missing credits or copies with antimatter as the payload
// says. Level-ups go one at a time: another asked for while one waits is dropped. On success the level-up
// overlay compares the card as it was before the call with the row the reply brought. A card the account
// does not hold sends nothing.
class LevelUpCardCommand final : public RemoteCommand
{
public:
    static constexpr const char* AnalyticsEvent = "card_upgrade";

    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Payload<shell::LevelUpCardVo> LevelUpCardVo{this};
    vexa::platform::Inject<LoadModalVo> ModalVo{this, "CollectionCardLevelUpOverlay"};
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};
    vexa::platform::Inject<vexa::platform::IAnalytics> Analytics{this};

    void Execute() override;

protected:
    void OnCompleted(const EntityList& entities) override;

private:
    // The card before the call.
    std::shared_ptr<CollectionCardEntity> _collectionCard;
};

}  // namespace vexa::game::home::garage

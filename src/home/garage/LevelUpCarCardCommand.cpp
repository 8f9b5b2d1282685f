/*
 * Levels up a car card in two halves joined by one kept row. Execute stores the account's current
 * row and sends the call; OnCompleted uses that row for the analytics event and as the overlay's
 * data, then passes the entities on to RemoteCommand.
 */
#include "home/garage/LevelUpCarCardCommand.h"

#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "framework/views/StoreRows.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <nlohmann/json.hpp>

#include <string>

namespace vexa::game::home::garage
{

void LevelUpCarCardCommand::Execute()
{
    // The stored row is replaced, not changed, when the reply's row arrives: this one stays as it was.
    _collectionCardBeforeUpgrade = RowOf<CollectionCardEntity>(AccountModel, *CollectionCardId);
    // Ending here also means that once the call goes out there is a kept row, which OnCompleted
    // dereferences.
    if (_collectionCardBeforeUpgrade == nullptr) return;
    CallParameters parameters = CallParameters::object();
    parameters[std::string(EntityParamKeys::CollectionCardId)] = *CollectionCardId;
    parameters[std::string(EntityParamKeys::Compensate)] = *Compensate;
    Call(ApiCalls::LevelUpCard, parameters);
}

void LevelUpCarCardCommand::OnCompleted(const EntityList& entities)
{
    const CollectionCardEntity& card = *_collectionCardBeforeUpgrade;
    // The kept row still has the old level, so one is added: a card raised from 3 to 4 is reported
    // as level 4.
    if (Analytics)
        Analytics->CustomEvent(AnalyticsEvent,
                               nlohmann::json{{"name", card.v_card->name},
                                              {"level", static_cast<std::int32_t>(card.level + 1)}});
    if (ModalVo && OverlayManager)
    {
        ModalVo->Data = _collectionCardBeforeUpgrade;
        OverlayManager->Show(ModalVo->SceneId, ModalVo->ContextView.Get(), true, {}, nullptr);
    }
    RemoteCommand::OnCompleted(entities);
}

}  // namespace vexa::game::home::garage

VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::LevelUpCarCardSignal, garage::LevelUpCarCardCommand>();
}

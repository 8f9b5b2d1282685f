/*
 * Sends a card's level-up with the ways of paying that the payload allows, and reports the result.
 * The row found in Execute is kept in a member because OnCompleted runs later and needs the card
 * as it was, both for the analytics event and for the overlay.
 */
#include "home/garage/LevelUpCardCommand.h"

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

void LevelUpCardCommand::Execute()
{
    const shell::LevelUpCardVo& request = *LevelUpCardVo;
    // The stored row is replaced, not changed, when the reply's row arrives: this one stays as it was.
    _collectionCard = RowOf<CollectionCardEntity>(AccountModel, request.CollectionCardId);
    if (_collectionCard == nullptr) return;
    CallParameters parameters = CallParameters::object();
    parameters[std::string(EntityParamKeys::CollectionCardId)] = request.CollectionCardId;
    parameters[std::string(EntityParamKeys::Compensate)] = request.Compensate;
    // Copies and credits have separate flags, so a request can allow compensation for one and not
    // for the other.
    parameters[std::string(EntityParamKeys::CompensateMissingCards)] = request.CompensateMissingCards;
    Call(ApiCalls::LevelUpCard, parameters);
}

void LevelUpCardCommand::OnCompleted(const EntityList& entities)
{
    // Both the event and the overlay are optional: without their injected services the reply still
    // reaches RemoteCommand below.
    if (Analytics)
        Analytics->CustomEvent(AnalyticsEvent, nlohmann::json{{"name", _collectionCard->v_card->name},
                                                              {"level", _collectionCard->level + 1}});
    if (ModalVo && OverlayManager)
    {
        ModalVo->Data = _collectionCard;
        OverlayManager->Show(ModalVo->SceneId, ModalVo->ContextView.Get(), true, {}, nullptr);
    }
    RemoteCommand::OnCompleted(entities);
}

}  // namespace vexa::game::home::garage

VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::LevelUpCardSignal, garage::LevelUpCardCommand>();
}

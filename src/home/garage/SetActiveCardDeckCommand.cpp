/*
 * Gives the shared deck activation its power-up details: the path, the parameter key and the
 * record of activations.
 */
#include "home/garage/SetActiveCardDeckCommand.h"

#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::garage
{

std::string_view SetActiveCardDeckCommand::Path() const { return ApiCalls::SetActiveCardDeck; }
// Has to belong to the same call as Path; the perk deck's command uses a different key.
std::string_view SetActiveCardDeckCommand::Key() const { return EntityParamKeys::CardDeckId; }

CoalescedRequests<int, std::uint32_t>* SetActiveCardDeckCommand::Activations() const
{
    // Null when there is no DeckRequests, so the result needs a check before use.
    return Requests ? &Requests->CardDeckActivations : nullptr;
}

}  // namespace vexa::game::home::garage

VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::SetActiveCardDeckSignal, garage::SetActiveCardDeckCommand>();
}

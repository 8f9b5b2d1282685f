/*
 * Gives the shared deck activation its perk details, so a perk deck is switched by its own call
 * and key.
 */
#include "home/garage/SetActivePerkDeckCommand.h"

#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::garage
{

std::string_view SetActivePerkDeckCommand::Path() const { return ApiCalls::SetActivePerkDeck; }
// The id sent under this key is a PerkDeck row's, which is not interchangeable with a CardDeck
// row's id.
std::string_view SetActivePerkDeckCommand::Key() const { return EntityParamKeys::PerkDeckId; }

CoalescedRequests<int, std::uint32_t>* SetActivePerkDeckCommand::Activations() const
{
    // Separate from the card deck's activations; null when DeckRequests is not there.
    return Requests ? &Requests->PerkDeckActivations : nullptr;
}

}  // namespace vexa::game::home::garage

VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::SetActivePerkDeckSignal, garage::SetActivePerkDeckCommand>();
}

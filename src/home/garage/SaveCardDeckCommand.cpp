/*
 * Supplies the shared deck save with the power-up deck's server path and its record of running
 * saves.
 */
#include "home/garage/SaveCardDeckCommand.h"

#include "data/api/ApiCalls.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::garage
{

std::string_view SaveCardDeckCommand::Path() const { return ApiCalls::SaveCardDeck; }

CoalescedRequests<std::int32_t, std::vector<std::uint32_t>>* SaveCardDeckCommand::Saves() const
{
    // Kept apart from the perk deck's saves, so neither kind holds up the other. On null, Execute
    // sends at once without coalescing.
    return Requests ? &Requests->CardDeckSaves : nullptr;
}

}  // namespace vexa::game::home::garage

VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::SaveCardDeckSignal, garage::SaveCardDeckCommand>();
}

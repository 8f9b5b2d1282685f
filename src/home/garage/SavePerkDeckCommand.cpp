/*
 * Fills in what the shared deck save needs for perks: the server path and the perk saves' own
 * record.
 */
#include "home/garage/SavePerkDeckCommand.h"

#include "data/api/ApiCalls.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::garage
{

std::string_view SavePerkDeckCommand::Path() const { return ApiCalls::SavePerkDeck; }

CoalescedRequests<std::int32_t, std::vector<std::uint32_t>>* SavePerkDeckCommand::Saves() const
{
    // Using the card deck's record here would make perk and power-up saves wait for each other.
    // Null means each save goes out directly.
    return Requests ? &Requests->PerkDeckSaves : nullptr;
}

}  // namespace vexa::game::home::garage

VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::SavePerkDeckSignal, garage::SavePerkDeckCommand>();
}

/*
 * Declares the perk deck's form of SaveDeckCommand; sending, queueing and handling the answer stay
 * in the base.
 */
#pragma once

#include "home/garage/GarageSignals.h"
#include "home/garage/SaveDeckCommand.h"
#include "home/shell/HomeSignals.h"

namespace vexa::game::home::garage
{

// "/cardDeck/savePerkDeck": one preset of the perk deck.
class SavePerkDeckCommand final
    : public SaveDeckCommand<shell::SavePerkDeckSignal, shell::ResetPerkDeckSignal, PerkDeckSavedSignal>
{
protected:
    // The base reads this when it sends, after Start has let the save through.
    std::string_view Path() const override;
    CoalescedRequests<std::int32_t, std::vector<std::uint32_t>>* Saves() const override;
};

}  // namespace vexa::game::home::garage

/*
 * Declares the power-up deck's form of SaveDeckCommand, whose three signals start a save, undo a
 * refused one and confirm an accepted one.
 */
#pragma once

#include "home/garage/GarageSignals.h"
#include "home/garage/SaveDeckCommand.h"
#include "home/shell/HomeSignals.h"

namespace vexa::game::home::garage
{

// "/cardDeck/saveCardDeck": one preset of the power-up deck.
class SaveCardDeckCommand final
    : public SaveDeckCommand<shell::SaveCardDeckSignal, shell::ResetCardDeckSignal, CardDeckSavedSignal>
{
protected:
    std::string_view Path() const override;
    // May be null; the base checks before each use.
    CoalescedRequests<std::int32_t, std::vector<std::uint32_t>>* Saves() const override;
};

}  // namespace vexa::game::home::garage

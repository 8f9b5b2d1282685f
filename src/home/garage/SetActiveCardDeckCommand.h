/*
 * Declares the command that makes a power-up deck the active one, adding three overrides to
 * ActivateDeckCommand.
 */
#pragma once

#include "home/garage/ActivateDeckCommand.h"
#include "home/shell/HomeSignals.h"

namespace vexa::game::home::garage
{

// "/cardDeck/setActiveCardDeck" with "card_deck_id": the CardDeck row's id.
class SetActiveCardDeckCommand final : public ActivateDeckCommand<shell::SetActiveCardDeckSignal>
{
protected:
    std::string_view Path() const override;
    std::string_view Key() const override;
    // Activations are recorded apart from saves, under a type of their own: here the value is a
    // single id, not a list.
    CoalescedRequests<int, std::uint32_t>* Activations() const override;
};

}  // namespace vexa::game::home::garage

/*
 * Declares the command that makes a perk deck the active one, started by SetActivePerkDeckSignal.
 */
#pragma once

#include "home/garage/ActivateDeckCommand.h"
#include "home/shell/HomeSignals.h"

namespace vexa::game::home::garage
{

// "/cardDeck/setActivePerkDeck" with "perk_deck_id": the PerkDeck row's id.
class SetActivePerkDeckCommand final : public ActivateDeckCommand<shell::SetActivePerkDeckSignal>
{
protected:
    std::string_view Path() const override;
    std::string_view Key() const override;
    // The pointer leads into the shared DeckRequests, so the command does not own it and must not
    // delete it.
    CoalescedRequests<int, std::uint32_t>* Activations() const override;
};

}  // namespace vexa::game::home::garage

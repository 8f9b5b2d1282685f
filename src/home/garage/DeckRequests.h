#pragma once

#include "home/garage/CoalescedRequests.h"

#include <cstdint>
#include <vector>

namespace vexa::game::home::garage
{

// The deck requests of one Home context, coalesced per kind: a save or an activation asked for while
// another of its kind waits goes out when that one answers (saves keep the latest of each preset).
struct DeckRequests
{
    // Activations have one key: the latest deck asked for.
    static constexpr int ActiveDeck = 0;

    CoalescedRequests<std::int32_t, std::vector<std::uint32_t>> CardDeckSaves;
    CoalescedRequests<std::int32_t, std::vector<std::uint32_t>> PerkDeckSaves;
    CoalescedRequests<int, std::uint32_t> CardDeckActivations;
    CoalescedRequests<int, std::uint32_t> PerkDeckActivations;
};

}  // namespace vexa::game::home::garage

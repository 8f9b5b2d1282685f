#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace vexa::game::home::garage
{

// The perk deck's slots: which are open, which one can be bought now, at which player level the others
// open and what the buyable one costs, from the general configuration and the deck row.
struct PerkSlots
{
    struct Slot
    {
        bool IsUnlocked = false;
        bool CanUnlock = false;
        // None where the configuration lacks either entry for the slot: a locked slot without them stays
        // locked and cannot be bought.
        std::optional<std::int32_t> PlayerLevel;
        std::optional<std::int32_t> UnlockCosts;
    };

    // Entry k: the first level at which the number of slots reaches k, looked for in the order k = 0, 1, 2,
    // ... along `unlockPerkSlotLevels` (the slot count per level); a count that is skipped ends the list.
    static std::vector<std::int32_t> LevelsForSlots(const std::vector<std::int32_t>& unlockPerkSlotLevels);
    // Slot `index` of a deck with `unlockedSlots` open: its level is entry index + 1 of `levelsForSlots`,
    // its price entry index + 1 of `unlockPerkSlotPrices`; only the first locked slot can be bought.
    static Slot SlotAt(std::size_t index, std::int32_t unlockedSlots,
                       const std::vector<std::int32_t>& levelsForSlots,
                       const std::vector<std::int32_t>& unlockPerkSlotPrices);
};

}  // namespace vexa::game::home::garage

/*
 * Computes the state of perk slots from its arguments alone, without stored state: LevelsForSlots
 * turns slot counts per level into levels per count, and SlotAt looks a single slot up in that
 * result.
 */
#include "home/garage/PerkSlots.h"

namespace vexa::game::home::garage
{

std::vector<std::int32_t> PerkSlots::LevelsForSlots(const std::vector<std::int32_t>& unlockPerkSlotLevels)
{
    std::vector<std::int32_t> levels;
    std::int32_t count = 0;
    // Counts {0, 1, 1, 2} give {0, 1, 3}; counts {0, 2, 3} give just {0}, because 1 never appears.
    for (std::size_t level = 0; level < unlockPerkSlotLevels.size(); ++level)
        if (unlockPerkSlotLevels[level] == count)
        {
            levels.push_back(static_cast<std::int32_t>(level));
            ++count;
        }
    return levels;
}

PerkSlots::Slot PerkSlots::SlotAt(std::size_t index, std::int32_t unlockedSlots,
                                  const std::vector<std::int32_t>& levelsForSlots,
                                  const std::vector<std::int32_t>& unlockPerkSlotPrices)
{
    Slot slot;
    // Signed and wide, so that comparing with a negative count is not distorted by unsigned
    // conversion.
    const std::int64_t position = static_cast<std::int64_t>(index);
    slot.IsUnlocked = position < unlockedSlots;
    // A slot the configuration does not fully describe has neither: it shows no level, no price, and
    // cannot be bought.
    if (index + 1 < levelsForSlots.size() && index + 1 < unlockPerkSlotPrices.size())
    {
        slot.PlayerLevel = levelsForSlots[index + 1];
        slot.UnlockCosts = unlockPerkSlotPrices[index + 1];
    }
    // With 2 slots open, index 2 can be bought if it has a price; index 3 has to wait.
    slot.CanUnlock = !slot.IsUnlocked && position == unlockedSlots && slot.UnlockCosts.has_value();
    return slot;
}

}  // namespace vexa::game::home::garage

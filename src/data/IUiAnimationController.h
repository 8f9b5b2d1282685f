#pragma once

#include "data/rows/EntityList.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace vexa::game
{

// The reward counters that animate from the value the player last saw to the new one.
enum class UiAnimationTypes : std::int32_t
{
    None = 0,
    Bank = 1,
    Progression = 2,
    QuestPoints = 3,
    Trophies = 4,
    RaceReward = 5,
    TokenToolbox = 6,
    // One pair per quest slot id.
    QuestHeaderNotification = 7,
};

// Every type but None, in the order blocking and unblocking walk them.
inline constexpr std::array<UiAnimationTypes, 7> AllUiAnimationTypes = {
    UiAnimationTypes::Bank,
    UiAnimationTypes::Progression,
    UiAnimationTypes::QuestPoints,
    UiAnimationTypes::Trophies,
    UiAnimationTypes::RaceReward,
    UiAnimationTypes::TokenToolbox,
    UiAnimationTypes::QuestHeaderNotification,
};

// The member's name, as the header notification templates are named after it; "None" for unknown values.
constexpr std::string_view UiAnimationTypeName(UiAnimationTypes type)
{
    switch (type)
    {
        case UiAnimationTypes::Bank: return "Bank";
        case UiAnimationTypes::Progression: return "Progression";
        case UiAnimationTypes::QuestPoints: return "QuestPoints";
        case UiAnimationTypes::Trophies: return "Trophies";
        case UiAnimationTypes::RaceReward: return "RaceReward";
        case UiAnimationTypes::TokenToolbox: return "TokenToolbox";
        case UiAnimationTypes::QuestHeaderNotification: return "QuestHeaderNotification";
        case UiAnimationTypes::None: break;
    }
    return "None";
}

// The newest row of a counter and the row last announced. Rows are compared by identity: every applied
// notification row is a new object, so a new row differs from the retained one even with equal values.
struct UiAnimationVo
{
    EntityPtr Actual;
    EntityPtr Retained;
};

// Pending reward animations per type. Changes are announced by UiAnimationSignal (type, actual, retained)
// shortly after they become playable, and held back while their type is blocked; blocks nest.
class IUiAnimationController
{
public:
    virtual ~IUiAnimationController() = default;

    virtual void BlockAnimationForAllTypes() = 0;
    virtual void UnblockAnimationForAllTypes() = 0;
    virtual void BlockAnimationForType(std::span<const UiAnimationTypes> types) = 0;
    // A type that is not blocked is ignored, so counts never go below zero.
    virtual void UnblockAnimationForType(std::span<const UiAnimationTypes> types) = 0;
    // Forgets every block and every pair; the next row of each type sets its baseline again.
    virtual void Clear() = 0;
    // The pair of a single type; two nones when it has none (always so for multi types).
    virtual UiAnimationVo GetData(UiAnimationTypes type) const = 0;
    // A new row of a single type; the first one only sets the baseline.
    virtual void OnEntityChanged(UiAnimationTypes type, EntityPtr entity) = 0;
    // A new row of a multi type, paired by the row's id.
    virtual void OnMultiEntityChanged(UiAnimationTypes type, EntityPtr entity) = 0;
};

}  // namespace vexa::game

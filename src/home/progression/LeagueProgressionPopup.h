#pragma once

#include "app/modals/ModalView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/progression/LeagueProgressionItem.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Sprite.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vexa::game::home::progression
{

// What the league road's builder hands over.
struct LeagueProgressionPopupParts
{
    // The training entry.
    ViewPart<LeagueProgressionItem> StartLeagueProgressionItem;
    // Its content holds the entries.
    ViewPart<vexa::platform::ScrollRect> ScrollRect;
    // The template of an entry, inactive.
    ViewPart<LeagueProgressionItem> ItemTemplate;
};

// Every league side by side after the training entry, scrolled to the player's league.
class LeagueProgressionPopup : public ViewWithParts<modals::ModalView, LeagueProgressionPopupParts>
{
public:
    static constexpr float EntryY = -80.0f;

    using ViewWithParts::ViewWithParts;

    using Sprites = std::vector<std::optional<vexa::platform::Sprite>>;
    // `trackIcons` and `cards` by league, index 0 the training; a league either lacks reads none.
    void SetData(int rewardLevel, std::int32_t trophies, const std::vector<std::int32_t>& trophyRewardLevels,
                 const Sprites& trackIcons, const std::vector<Sprites>& cards);

    const std::vector<LeagueProgressionItem*>& Entries() const { return _entries; }

private:
    std::vector<LeagueProgressionItem*> _entries;
};

}  // namespace vexa::game::home::progression

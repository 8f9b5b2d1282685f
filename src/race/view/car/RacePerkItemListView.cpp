/*
 * Builds a racer's perk row by splitting the message's comma-separated perk ids and copying one
 * template entry for each part. The copies go under this view's own object; each gets the row's
 * background colour, then its perk id through Init, and is switched on last. Repeated calls
 * append, since no earlier entry is removed.
 */
#include "race/view/car/RacePerkItemListView.h"

#include "platform/core/GameObject.h"

#include <charconv>

namespace vexa::game::race::view
{

RacePerkItemListView::RacePerkItemListView(RacePerkItemListViewParts parts, bool own,
                                           vexa::platform::Color backgroundColor)
    : ViewWithParts(std::move(parts))
    , _own(own)
    , _racePerkItemBackgroundColor(backgroundColor)
{
}

// The side has to survive the copy: the mediator compares it with the message's car to decide
// which row takes the data.
RacePerkItemListView::RacePerkItemListView(const RacePerkItemListView& other)
    : ViewWithParts(other)
    , _own(other._own)
    , _racePerkItemBackgroundColor(other._racePerkItemBackgroundColor)
{
}

std::uint32_t RacePerkItemListView::ParsePerkId(std::string_view part)
{
    // Spaces around the number do not count.
    const auto first = part.find_first_not_of(" \t");
    // A part with nothing but blanks, such as the one between the commas of "7, ,9", becomes perk
    // 0.
    if (first == std::string_view::npos) return 0;
    part = part.substr(first, part.find_last_not_of(" \t") - first + 1);
    std::uint32_t id = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), id);
    // The whole part must be digits: "12" gives 12, while "12a" stops at the letter and gives 0.
    // "-1" and 4294967296, one past the largest 32-bit value, also give 0.
    return error == std::errc{} && end == part.data() + part.size() ? id : 0;
}

void RacePerkItemListView::SetData(const logic::PerkSetupStatsVo& message)
{
    // Without this return an empty list would still pass through the loop once and add an entry of
    // perk 0.
    if (message.perk_ids.empty()) return;
    RacePerkItemView* entryTemplate = Parts().RacePerkItemTemplate.Get();
    if (entryTemplate == nullptr) return;
    // The template, itself part of a copied car, finds its parts before it is copied in turn: a copy takes
    // the places of the parts its original has found.
    (void)entryTemplate->Parts();
    std::string_view rest = message.perk_ids;
    // The loop ends after the part that has no comma behind it, so "7,12,x" adds entries for 7, 12
    // and 0, and a trailing comma, as in "7,", adds a last entry of perk 0.
    while (true)
    {
        const auto comma = rest.find(',');
        const std::string_view part = rest.substr(0, comma);
        vexa::platform::GameObject* copy =
            vexa::platform::GameObject::Instantiate(entryTemplate->GetGameObject(), &GetGameObject());
        if (auto* entry = copy->GetComponent<RacePerkItemView>())
        {
            entry->SetBackgroundColor(_racePerkItemBackgroundColor);
            entry->Init(ParsePerkId(part));
        }
        // Switched on only now, so the entry already has its colour and id when it becomes active.
        copy->SetActive(true);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
}

}  // namespace vexa::game::race::view

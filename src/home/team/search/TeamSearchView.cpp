/*
 * Runs the team search page: it allows a search once the name is long enough, swaps the filters
 * with the results and places the found teams as rows by hand. Awake wires the widgets, Init
 * supplies the ranges and the minimum name length, and ShowTeams can then run repeatedly, reusing
 * the rows it made before. Searches and row taps leave as events for a listener to act on. Init
 * and ShowTeams both call UpdateLocalization, which rebuilds the texts from the stored region
 * codes and flags.
 */
#include "home/team/search/TeamSearchView.h"

#include "data/rows/TeamRows.h"
#include "framework/assets/IAssetManager.h"
#include "framework/localisation/Translator.h"
#include "home/team/commands/TeamTextRules.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/Utf8.h"

#include <algorithm>

namespace vexa::game::home::team
{
namespace
{
using UiRect = vexa::platform::RectTransform;

// Hides the group by alpha and leaves its object active, so interaction and raycasts have to go
// off as well; otherwise the invisible group would still catch taps.
void ShowSearchGroup(vexa::platform::CanvasGroup& group, bool shown)
{
    group.SetAlpha(shown ? 1.0f : 0.0f);
    group.SetInteractable(shown);
    group.SetBlocksRaycasts(shown);
}
}  // namespace

void TeamSearchView::Awake()
{
    if (HasParts())
    {
        const TeamSearchParts& parts = Parts();
        // Both buttons start disabled; an edit of the name or the check at the end of Init can
        // enable them.
        parts.BtnSearch->SetInteractable(false);
        parts.BtnFilteredSearch->SetInteractable(false);
        parts.ContResultsTitle->SetAlpha(0.0f);
        parts.InputSearchName->SetRichTextEditing(false);
        // Hides the template itself; its copies start out inactive too, which is why ShowTeams
        // activates a row after copying it.
        parts.RowTemplate->GetGameObject().SetActive(false);
        // Folds the filters in and brings the flag, which starts as true, in line with the
        // widgets.
        SetAdvancedOptionsVisibility(false);
        Wire(parts.BtnAdvancedOptions->OnClick,
             [this] { SetAdvancedOptionsVisibility(!_showingAdvancedOptions); });
        Wire(parts.BtnSearch->OnClick, [this] { OnSearchClick.Invoke(); });
        Wire(parts.BtnFilteredSearch->OnClick, [this] { OnSearchClick.Invoke(); });
        Wire(parts.InputSearchName->OnValueChanged, [this](const std::string& name) { OnNameChanged(name); });
        // Submitting from the input field bypasses the disabled buttons, so the length is checked
        // here again.
        Wire(parts.InputSearchName->OnSubmit, [this](const std::string& name) {
            if (NameLongEnough(name)) OnSearchClick.Invoke();
        });
    }
    ViewWithParts::Awake();
}

// HasTeam has to be set before this call, since the suggested flag and the info text are both
// taken from it.
void TeamSearchView::Init(std::vector<std::string> regionCodes, int maxMembers, int trophiesMin,
                          int trophiesMax, int trophiesStep, int minNameLength)
{
    const TeamSearchParts& parts = Parts();
    _locations = std::move(regionCodes);
    _searchMinTeamNameLength = minNameLength;
    _showingSuggested = !HasTeam;
    // Comes after the codes are stored, because it turns them into the options of the region
    // stepper.
    UpdateLocalization();
    // Option i stays min + i * step; only the count is bounded.
    int trophiesLast = trophiesMax;
    // With a minimum of 0, a step of 50 and a maximum of 10000, the last value is min(10000, 0 +
    // 99 * 50) = 4950, which gives 100 options. The sum is done in 64 bits so that a large step
    // can't overflow an int. A step of zero or less leaves the maximum as it is.
    if (trophiesStep > 0)
        trophiesLast = static_cast<int>(std::min<std::int64_t>(
            trophiesMax,
            static_cast<std::int64_t>(trophiesMin) + std::int64_t{MaxStepperOptions - 1} * trophiesStep));
    parts.StpMinTeamTrophies->SetRange(trophiesMin, trophiesLast, trophiesStep);
    parts.StpMinMembers->SetRange(1, std::min(maxMembers, MaxStepperOptions));
    // Checks a name that is already in the field against the new minimum.
    OnNameChanged(Name());
}

// Counts UTF-16 units instead of bytes, so "é" counts as 1 although it takes two bytes in UTF-8.
// The length is compared as a signed number, so a negative minimum accepts any name.
bool TeamSearchView::NameLongEnough(const std::string& name) const
{
    return static_cast<std::int64_t>(vexa::platform::Utf8::Utf16Length(name)) >= _searchMinTeamNameLength;
}

void TeamSearchView::OnNameChanged(const std::string& name)
{
    const bool searchable = NameLongEnough(name);
    Parts().BtnSearch->SetInteractable(searchable);
    Parts().BtnFilteredSearch->SetInteractable(searchable);
}

// The filters and the results are switched as opposites, so showing one hides the other; the arrow
// turns half a circle to match.
void TeamSearchView::SetAdvancedOptionsVisibility(bool visible)
{
    const TeamSearchParts& parts = Parts();
    _showingAdvancedOptions = visible;
    parts.ImgDownArrow->GetGameObject().GetTransform().SetLocalRotation(
        vexa::platform::Quaternion::AngleAxis(visible ? 180.0f : 0.0f, {0.0f, 0.0f, 1.0f}));
    ShowSearchGroup(*parts.ContAdvancedOptions, visible);
    ShowSearchGroup(*parts.SearchResultListGroup, !visible);
}

// Drops the tap connections before the rows they came from are destroyed. A handle that yields no
// row is skipped.
void TeamSearchView::ClearList()
{
    _rowClicks.Clear();
    for (const auto& row : _searchResultItems)
        if (TeamSearchResultItem* item = row.Get())
            vexa::platform::GameObject::Destroy(&item->GetGameObject());
    _searchResultItems.clear();
}

// Reuses the row at a team's index, makes the missing rows and destroys the surplus. Row and team
// share the same index, which is what OnItemClick reports. Teams beyond MaxRows are left out, and
// the pointers up to there must not be null.
void TeamSearchView::ShowTeams(const std::vector<std::shared_ptr<TeamEntity>>& teams, bool suggested,
                               int maxMembers, const IAssetManager* assets)
{
    const TeamSearchParts& parts = Parts();
    const std::size_t count = std::min(teams.size(), MaxRows);
    parts.ContResultsTitle->SetAlpha(count > 0 ? 1.0f : 0.0f);
    _showingSuggested = suggested;
    UpdateLocalization();
    UiRect* content = parts.SearchResultList->Content();
    if (content == nullptr) return;
    // y runs down from the top while height adds up the content: two rows of height 80 land at -5
    // and -90, and the content becomes 5 + 85 + 85 = 175 high.
    float y = -GapY;
    float height = GapY;
    for (std::size_t index = 0; index < count; ++index)
    {
        const TeamEntity& team = *teams[index];
        TeamSearchResultItem* item =
            index < _searchResultItems.size() ? _searchResultItems[index].Get() : nullptr;
        if (item == nullptr)
        {
            vexa::platform::GameObject* made = vexa::platform::GameObject::Instantiate(
                parts.RowTemplate->GetGameObject(), &content->GetGameObject());
            made->SetActive(true);
            item = made->GetComponent<TeamSearchResultItem>();
            // A slot whose row is gone is refilled in place, so the rows after it keep their
            // indices.
            if (index < _searchResultItems.size())
                _searchResultItems[index] = item;
            else
                _searchResultItems.emplace_back(item);
            // Connected when the row is made, because a reused row keeps its connection;
            // connecting on each fill would report one tap several times. The index is looked up
            // at the tap, and a row that has left the list reports nothing.
            _rowClicks.Add(item->OnClick.Connect([this](TeamSearchResultItem* clicked) {
                for (std::size_t at = 0; at < _searchResultItems.size(); ++at)
                    if (_searchResultItems[at].Get() == clicked) OnItemClick.Invoke(at);
            }));
        }
        UiRect* rect = item->RectTransform();
        const float rowHeight = rect != nullptr ? rect->Height() : 0.0f;
        if (rect != nullptr) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
        item->SetData(assets != nullptr ? assets->GetTeamLogoL1(team.LogoIndex) : std::nullopt,
                      assets != nullptr ? assets->GetTeamLogoL2(team.LogoIndex) : std::nullopt, team,
                      maxMembers,
                      assets != nullptr ? assets->GetTeamLogoOverride(team.LogoOverrideIndex) : std::nullopt);
        y -= rowHeight + GapY;
        height += rowHeight + GapY;
    }
    // Surplus rows go from the back, so the others keep their indices: with 5 rows and 3 teams,
    // indices 4 and 3 go.
    while (_searchResultItems.size() > count)
    {
        if (TeamSearchResultItem* item = _searchResultItems.back().Get())
            vexa::platform::GameObject::Destroy(&item->GetGameObject());
        _searchResultItems.pop_back();
    }
    content->SetSizeWithCurrentAnchors(UiRect::Axis::Vertical, height);
}

void TeamSearchView::UpdateLocalization()
{
    // Without the parts there is nothing to write to, so a language change before then is ignored.
    if (!HasParts()) return;
    const TeamSearchParts& parts = Parts();
    const LanguageAsset& texts = Translator::GetTranslation();
    std::vector<std::string> regions;
    regions.reserve(_locations.size());
    // The options keep the order of the codes, so RegionIndex is also an index into them.
    for (const std::string& code : _locations)
        regions.push_back(TeamTextRules::NamedText("label_team_location_", code));
    parts.StpRegion->SetOptions(std::move(regions));
    parts.TxtAdvancedOptions->SetText(texts.label_search_advanced_options);
    parts.TxtFilteredSearch->SetText(Translator::ToUpper(texts.label_ok));
    parts.InputSearchNamePlaceholder->SetText(texts.label_search_input);
    parts.TxtRegionLabel->SetText(texts.label_team_location);
    parts.TxtMinMembersLabel->SetText(texts.label_minimum_members);
    parts.TxtMinTrophiesLabel->SetText(texts.label_minimum_trophies);
    parts.TxtJoinableLabel->SetText(texts.label_search_joinable_option);
    parts.TxtTeamInfo->SetText(HasTeam ? texts.text_other_teams_info : texts.text_team_info);
    parts.TxtSearchResultsLabel->SetText(_showingSuggested ? texts.label_suggested_teams
                                                           : texts.label_search_results);
}

}  // namespace vexa::game::home::team

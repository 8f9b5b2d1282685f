/*
 * Holds the interface of the team search page: its widgets, the filter values a search is built
 * from and the events for a search and a tapped row. The owner sets HasTeam, calls Init with the
 * configured ranges, reads the getters when OnSearchClick fires and hands the results to
 * ShowTeams. The getters read the widgets directly, so they give the choice as it stands at the
 * time of the call.
 */
#pragma once

#include "framework/views/LocalizedGameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "framework/widgets/Stepper.h"
#include "home/team/WidgetConnections.h"
#include "home/team/search/TeamSearchResultItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiEvent.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game
{
class IAssetManager;
class TeamEntity;
}  // namespace vexa::game

namespace vexa::game::home::team
{

struct TeamSearchParts
{
    ViewPart<vexa::platform::Button> BtnSearch;
    ViewPart<vexa::platform::InputField> InputSearchName;
    ViewPart<vexa::platform::Text> InputSearchNamePlaceholder;
    ViewPart<vexa::platform::Text> TxtTeamInfo;
    ViewPart<vexa::platform::Button> BtnAdvancedOptions;
    ViewPart<vexa::platform::Text> TxtAdvancedOptions;
    ViewPart<vexa::platform::Button> BtnFilteredSearch;
    ViewPart<vexa::platform::Text> TxtFilteredSearch;
    ViewPart<vexa::platform::RectTransform> ImgDownArrow;
    ViewPart<vexa::platform::CanvasGroup> ContAdvancedOptions;
    ViewPart<Stepper> StpRegion;
    ViewPart<Stepper> StpMinMembers;
    ViewPart<Stepper> StpMinTeamTrophies;
    ViewPart<vexa::platform::Toggle> TglJoinable;
    ViewPart<vexa::platform::Text> TxtRegionLabel;
    ViewPart<vexa::platform::Text> TxtMinMembersLabel;
    ViewPart<vexa::platform::Text> TxtMinTrophiesLabel;
    ViewPart<vexa::platform::Text> TxtJoinableLabel;
    ViewPart<vexa::platform::CanvasGroup> ContResultsTitle;
    ViewPart<vexa::platform::Text> TxtSearchResultsLabel;
    // An inactive row the results are copied from.
    ViewPart<TeamSearchResultItem> RowTemplate;
    ViewPart<vexa::platform::ScrollRect> SearchResultList;
    ViewPart<vexa::platform::CanvasGroup> SearchResultListGroup;
};

// The team search: a name (long enough) with filters for region, minimum members, minimum team trophies
// and joinable teams, and the teams found or suggested as rows. Steppers over server ranges offer at most
// MaxStepperOptions choices and the list at most MaxRows rows.
class TeamSearchView : public ViewWithParts<LocalizedGameView, TeamSearchParts>
{
public:
    // Space above the first row, between rows and below the last one.
    static constexpr float GapY = 5.0f;
    static constexpr int MaxStepperOptions = 100;
    static constexpr std::size_t MaxRows = 100;

    using ViewWithParts::ViewWithParts;

    // The index of the tapped row, equal to the team's index in the list last given to ShowTeams.
    vexa::platform::UiEvent<std::size_t> OnItemClick;
    // Raised by either search button and by submitting a long enough name; it carries nothing, so
    // the listener reads the filters from the view.
    vexa::platform::UiEvent<> OnSearchClick;

    // Picks the info text and, in Init, whether the page starts under the title for suggestions.
    // Changing it later shows after the next UpdateLocalization.
    bool HasTeam = false;

    // Both trophy bounds belong to the range, though the upper one is lowered when the step would
    // give more than MaxStepperOptions choices.
    void Init(std::vector<std::string> regionCodes, int maxMembers, int trophiesMin, int trophiesMax,
              int trophiesStep, int minNameLength);
    // Replaces the rows shown before. A null asset manager is allowed and leaves the logos without
    // sprites.
    void ShowTeams(const std::vector<std::shared_ptr<TeamEntity>>& teams, bool suggested, int maxMembers,
                   const IAssetManager* assets);
    void ClearList();
    void SetAdvancedOptionsVisibility(bool visible);
    void UpdateLocalization() override;

    bool Joinable() const { return Parts().TglJoinable->IsOn(); }
    int RegionIndex() const { return Parts().StpRegion->CurrentIndex(); }
    // The stepper's range starts at 1, so index 0 means one member and index 9 means ten.
    int MinMembers() const { return Parts().StpMinMembers->CurrentIndex() + 1; }
    // An index, not a trophy count: with a minimum of 100 and a step of 50, index 3 stands for 100
    // + 3 * 50 = 250.
    int TeamTrophiesIndex() const { return Parts().StpMinTeamTrophies->CurrentIndex(); }
    const std::string& Name() const { return Parts().InputSearchName->GetText(); }
    bool ShowingAdvancedOptions() const { return _showingAdvancedOptions; }
    // Handles can be empty when a row was destroyed elsewhere, so check them before use.
    const std::vector<vexa::platform::Handle<TeamSearchResultItem>>& Rows() const
    {
        return _searchResultItems;
    }

protected:
    void Awake() override;

private:
    bool NameLongEnough(const std::string& name) const;
    void OnNameChanged(const std::string& name);

    // Region codes in the order of the stepper's options; kept so that a language change can
    // rebuild the labels.
    std::vector<std::string> _locations;
    int _searchMinTeamNameLength = 0;
    std::vector<vexa::platform::Handle<TeamSearchResultItem>> _searchResultItems;
    // Tap connections of the rows, dropped together by ClearList.
    WidgetConnections<vexa::platform::UiConnection> _rowClicks;
    // Starts as true, but Awake folds the filters in and sets it to false when the parts are
    // there.
    bool _showingAdvancedOptions = true;
    // Remembered so that a language change picks the right title again.
    bool _showingSuggested = false;
};

}  // namespace vexa::game::home::team

#pragma once

#include "app/modals/DialogView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/shell/SelectableButton.h"
#include "home/team/WidgetConnections.h"
#include "home/team/leaderboard/LeaderboardItem.h"
#include "home/team/leaderboard/TeamLeaderboardItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game
{
class IAssetManager;
class ResultTeamTrophyLeaderboardEntity;
class ResultUserTrophyLeaderboardEntity;
}  // namespace vexa::game

namespace vexa::game::home::team
{

struct LeaderboardParts
{
    ViewPart<shell::SelectableButton> BtnPlayers;
    ViewPart<shell::SelectableButton> BtnTeams;
    ViewPart<vexa::platform::Button> BtnGlobal;
    ViewPart<vexa::platform::Text> TxtGlobal;
    ViewPart<vexa::platform::Button> BtnLocal;
    ViewPart<vexa::platform::Text> TxtLocal;
    ViewPart<vexa::platform::Text> TxtRegion;
    // The column headers of each list.
    ViewPart<vexa::platform::GameObject> ContPlayerListIcons;
    ViewPart<vexa::platform::GameObject> ContTeamListIcons;
    ViewPart<vexa::platform::ScrollRect> ItemList;
    ViewPart<vexa::platform::ScrollRect> TeamItemList;
    // The board, and the notice that stands in for it until the first league.
    ViewPart<vexa::platform::GameObject> ContPadded;
    ViewPart<vexa::platform::GameObject> ContLocked;
    ViewPart<vexa::platform::Text> TxtRequirement;
    // Inactive rows the board's rows are copied from.
    ViewPart<LeaderboardItem> PlayerRowTemplate;
    ViewPart<TeamLeaderboardItem> TeamRowTemplate;
};

// The trophies boards (dialog 51): players and teams, each global or local, the rows ranked as the server
// sends them (at most MaxRows) with the player's own row or team highlighted, or a notice until the first
// league. Rows are made as a longer board needs them, placed once, and kept for the next board.
class LeaderboardDialog : public ViewWithParts<modals::DialogView, LeaderboardParts>
{
public:
    enum class LeaderboardRegionOptions : std::int32_t
    {
        Global = 0,
        Local = 1,
    };

    static constexpr std::int32_t PlayersTab = 0;
    static constexpr std::int32_t TeamsTab = 1;
    static constexpr std::size_t MaxRows = 200;
    // Below the first row: apart from it, then close together.
    static constexpr float FirstGap = 16.0f;
    static constexpr float Gap = 2.0f;
    static constexpr float ContentPadding = 40.0f;

    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<std::size_t> OnItemClick;
    vexa::platform::UiEvent<bool> OnRegionChanged;
    vexa::platform::UiEvent<std::int32_t> OnTabChange;

    // The gap between row widget `index` and the one above it when it is made. The team board sets its
    // second row apart only below the player's own team.
    static float PlayerRowGap(std::size_t index);
    static float TeamRowGap(std::size_t index, bool firstRowOwn);
    // Whether a row is the player's own, or the player's own team (a team id of 0 is no team).
    static bool IsOwnRow(const ResultUserTrophyLeaderboardEntity& row, std::uint32_t ownUserId);
    static bool IsOwnRow(const ResultTeamTrophyLeaderboardEntity& row, std::uint32_t ownTeamId);

    void ChangeRegion(LeaderboardRegionOptions option);
    void UpdateLocalization();
    void ShowTabContentForIndex(std::int32_t tabIndex, bool dispatchEvent);
    void SetData(std::uint32_t userId,
                 const std::vector<std::shared_ptr<ResultUserTrophyLeaderboardEntity>>& rows,
                 const IAssetManager* assets, const std::string& region);
    void SetData(std::uint32_t teamId,
                 const std::vector<std::shared_ptr<ResultTeamTrophyLeaderboardEntity>>& rows, int maxMembers,
                 const IAssetManager* assets, const std::string& region);
    void Lock();
    void Unlock();

    std::int32_t TabIndex() const { return _tabIndex; }
    bool IsLocked() const;
    const std::vector<vexa::platform::Handle<LeaderboardItem>>& Items() const { return _items; }
    const std::vector<vexa::platform::Handle<TeamLeaderboardItem>>& TeamItems() const { return _teamItems; }
    // The rows of the board now shown, in order.
    std::size_t ShownItems() const { return _shownItems; }
    std::size_t ShownTeamItems() const { return _shownTeamItems; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Row widget `index` of a list: the one made earlier, or a new one from the template placed below the
    // previous widget.
    template <typename TItem>
    TItem* RowAt(std::size_t index, std::vector<vexa::platform::Handle<TItem>>& items,
                 const TItem& rowTemplate, vexa::platform::RectTransform& content, float gap,
                 WidgetConnections<vexa::platform::UiConnection>& clicks);
    template <typename TItem>
    void FinishList(std::size_t shown, std::vector<vexa::platform::Handle<TItem>>& items,
                    vexa::platform::ScrollRect& list);
    void Park(vexa::platform::GameObject& row);

    std::int32_t _tabIndex = PlayersTab;
    std::vector<vexa::platform::Handle<LeaderboardItem>> _items;
    std::vector<vexa::platform::Handle<TeamLeaderboardItem>> _teamItems;
    std::size_t _shownItems = 0;
    std::size_t _shownTeamItems = 0;
    WidgetConnections<vexa::platform::UiConnection> _itemClicks;
    WidgetConnections<vexa::platform::UiConnection> _teamItemClicks;
};

}  // namespace vexa::game::home::team

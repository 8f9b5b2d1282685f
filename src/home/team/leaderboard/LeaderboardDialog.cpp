/*
 * Runs a dialog with a player list and a team list, one visible at a time. Tab and region buttons
 * change the dialog's own look and raise events; the rows come in separately through the two
 * SetData overloads. Both fill their list the same way: RowAt fetches or makes each widget, the
 * overload fills it, and FinishList sizes the content and parks the surplus. A widget keeps its
 * index, position and click connection across boards.
 */
#include "home/team/leaderboard/LeaderboardDialog.h"

#include "data/rows/AccountRows.h"
#include "data/rows/TeamRows.h"
#include "framework/assets/IAssetManager.h"
#include "framework/localisation/Translator.h"
#include "framework/views/ColorConstants.h"
#include "home/team/logo/TeamLogoSprites.h"
#include "platform/core/RectTransform.h"

#include <algorithm>
#include <utility>

namespace vexa::game::home::team
{
namespace
{
using UiRect = vexa::platform::RectTransform;
}  // namespace

// With rows 60 high the first three sit at 0, -76 and -138: a gap of 16 below the first, then 2.
float LeaderboardDialog::PlayerRowGap(std::size_t index)
{
    if (index == 0) return 0.0f;
    return index == 1 ? FirstGap : Gap;
}

// When the first row is not the own team, the second follows at the ordinary gap of 2, like the
// rest.
float LeaderboardDialog::TeamRowGap(std::size_t index, bool firstRowOwn)
{
    if (index == 0) return 0.0f;
    return index == 1 && firstRowOwn ? FirstGap : Gap;
}

// The server's flag is enough by itself; the id comparison covers rows without it. An own id of 0
// matches nothing, so a row whose user id is 0 is not highlighted by accident.
bool LeaderboardDialog::IsOwnRow(const ResultUserTrophyLeaderboardEntity& row, std::uint32_t ownUserId)
{
    return row.own || (ownUserId != 0 && row.user != nullptr && row.user->id == ownUserId);
}

bool LeaderboardDialog::IsOwnRow(const ResultTeamTrophyLeaderboardEntity& row, std::uint32_t ownTeamId)
{
    return row.own || (ownTeamId != 0 && row.team != nullptr && row.team->id == ownTeamId);
}

void LeaderboardDialog::Awake()
{
    if (HasParts())
    {
        const LeaderboardParts& parts = Parts();
        // The templates serve only as sources for copies; RowAt activates each copy itself.
        parts.PlayerRowTemplate->GetGameObject().SetActive(false);
        parts.TeamRowTemplate->GetGameObject().SetActive(false);
        Wire(parts.BtnPlayers->OnClick,
             [this](shell::SelectableButton*) { ShowTabContentForIndex(PlayersTab, true); });
        Wire(parts.BtnTeams->OnClick,
             [this](shell::SelectableButton*) { ShowTabContentForIndex(TeamsTab, true); });
        // Before the view registers: the mediator asks for the region it starts with itself.
        ChangeRegion(LeaderboardRegionOptions::Global);
        Wire(parts.BtnGlobal->OnClick, [this] { ChangeRegion(LeaderboardRegionOptions::Global); });
        Wire(parts.BtnLocal->OnClick, [this] { ChangeRegion(LeaderboardRegionOptions::Local); });
    }
    ViewWithParts::Awake();
    if (HasParts()) UpdateLocalization();
}

void LeaderboardDialog::Start()
{
    ViewWithParts::Start();
    // The opening tab is set without raising OnTabChange; TabIndex tells which one it is.
    if (HasParts()) ShowTabContentForIndex(PlayersTab, false);
}

void LeaderboardDialog::OnDestroy()
{
    // The row clicks call back into this dialog, so they are dropped before the base class tears
    // down.
    _itemClicks.Clear();
    _teamItemClicks.Clear();
    ViewWithParts::OnDestroy();
}

void LeaderboardDialog::UpdateLocalization()
{
    const LeaderboardParts& parts = Parts();
    const LanguageAsset& texts = Translator::GetTranslation();
    SetTitle(texts.label_leaderboard);
    parts.BtnPlayers->SetLabel(texts.label_players);
    parts.BtnTeams->SetLabel(texts.label_teams);
    parts.TxtGlobal->SetText(texts.label_global);
    parts.TxtLocal->SetText(texts.label_local);
    parts.TxtRequirement->SetText(texts.text_requirement_leaderboard);
}

// The chosen region's button is disabled and its text turns white, so a click can only pick the
// other region. The event is raised on every call, even for the region already chosen, with true
// meaning local.
void LeaderboardDialog::ChangeRegion(LeaderboardRegionOptions option)
{
    const LeaderboardParts& parts = Parts();
    const bool local = option == LeaderboardRegionOptions::Local;
    parts.BtnGlobal->SetInteractable(local);
    parts.BtnLocal->SetInteractable(!local);
    parts.TxtGlobal->SetColor(local ? ColorConstants::TextCyanBright : ColorConstants::White);
    parts.TxtLocal->SetColor(local ? ColorConstants::White : ColorConstants::TextCyanBright);
    OnRegionChanged.Invoke(local);
}

void LeaderboardDialog::ShowTabContentForIndex(std::int32_t tabIndex, bool dispatchEvent)
{
    // Stored before the event goes out, so a listener that reads TabIndex gets the new tab.
    _tabIndex = tabIndex;
    const LeaderboardParts& parts = Parts();
    parts.BtnPlayers->SetInteractable(tabIndex != PlayersTab);
    parts.BtnTeams->SetInteractable(tabIndex != TeamsTab);
    // Any index other than PlayersTab shows the team list.
    const bool players = tabIndex == PlayersTab;
    parts.ContPlayerListIcons->SetActive(players);
    parts.ItemList->GetGameObject().SetActive(players);
    parts.ContTeamListIcons->SetActive(!players);
    parts.TeamItemList->GetGameObject().SetActive(!players);
    if (dispatchEvent) OnTabChange.Invoke(tabIndex);
}

// Board and notice are switched in opposite directions here and in Unlock, so one of them shows at
// a time.
void LeaderboardDialog::Lock()
{
    Parts().ContPadded->SetActive(false);
    Parts().ContLocked->SetActive(true);
}

void LeaderboardDialog::Unlock()
{
    Parts().ContLocked->SetActive(false);
    Parts().ContPadded->SetActive(true);
}

// The notice's own active flag is the lock state; no separate field has to be kept in step with
// it.
bool LeaderboardDialog::IsLocked() const { return Parts().ContLocked->ActiveSelf(); }

// Callers ask for indexes in rising order from 0. That way the widget above exists when a new one
// is placed, and appending puts the new one at its own index.
template <typename TItem>
TItem* LeaderboardDialog::RowAt(std::size_t index, std::vector<vexa::platform::Handle<TItem>>& items,
                                const TItem& rowTemplate, UiRect& content, float gap,
                                WidgetConnections<vexa::platform::UiConnection>& clicks)
{
    TItem* item = index < items.size() ? items[index].Get() : nullptr;
    if (item == nullptr)
    {
        vexa::platform::GameObject* made =
            vexa::platform::GameObject::Instantiate(rowTemplate.GetGameObject(), &content.GetGameObject());
        item = made->GetComponent<TItem>();
        // Placed once: a widget keeps its place for every later board.
        float y = 0.0f;
        // The new row goes below the one above it: with that at -76, a height of 60 and a gap of
        // 2, y is -138. The first row, or one with no widget above, goes to 0.
        if (index > 0 && index - 1 < items.size())
            if (TItem* previous = items[index - 1].Get())
                if (const UiRect* previousRect = previous->RectTransform())
                    y = previousRect->AnchoredPosition().y - item->RectTransform()->Height() - gap;
        if (UiRect* rect = item->RectTransform()) rect->SetAnchoredPosition({0.0f, y});
        // Connected once, when the widget is made, because its index never changes. Both lists
        // raise the same OnItemClick with just the index, so a listener needs TabIndex to know
        // which board was clicked.
        clicks.Add(item->OnClick.Connect([this, index](TItem*) { OnItemClick.Invoke(index); }));
        if (index < items.size())
            items[index] = item;
        else
            items.emplace_back(item);
    }
    // A parked widget goes back into the list here. It is not placed again, so the position from
    // its making has to survive the change of parent.
    if (item->GetGameObject().Parent() != &content.GetGameObject())
        item->GetGameObject().SetParent(&content.GetGameObject(), false);
    item->GetGameObject().SetActive(true);
    return item;
}

// Runs after the rows are filled. An empty board leaves the scroll position and content height as
// they were and just parks the widgets.
template <typename TItem>
void LeaderboardDialog::FinishList(std::size_t shown, std::vector<vexa::platform::Handle<TItem>>& items,
                                   vexa::platform::ScrollRect& list)
{
    UiRect* content = list.Content();
    if (shown > 0 && content != nullptr)
    {
        // Back to the top before measuring, since scrolling moves the content and its y enters the
        // height below. With the last row at -138, 60 high, and the content at 0, the height is 40
        // + 138 + 60 = 238.
        list.SetVerticalNormalizedPosition(1.0f);
        if (TItem* last = items[shown - 1].Get())
            if (const UiRect* rect = last->RectTransform())
                content->SetSizeWithCurrentAnchors(
                    UiRect::Axis::Vertical, ContentPadding - rect->AnchoredPosition().y + rect->Height() -
                                                content->AnchoredPosition().y);
    }
    for (std::size_t index = shown; index < items.size(); ++index)
        if (TItem* item = items[index].Get()) Park(item->GetGameObject());
}

// Takes a row out of the content but keeps it alive under the dialog, where RowAt finds it again
// by index for a longer board.
void LeaderboardDialog::Park(vexa::platform::GameObject& row)
{
    row.SetActive(false);
    row.SetParent(&GetGameObject(), false);
}

// Fills the player board. The region text changes even if the list has no content. The entries of
// rows must not be null, though a row's user, team and trophies may be.
void LeaderboardDialog::SetData(std::uint32_t userId,
                                const std::vector<std::shared_ptr<ResultUserTrophyLeaderboardEntity>>& rows,
                                const IAssetManager* assets, const std::string& region)
{
    const LeaderboardParts& parts = Parts();
    parts.TxtRegion->SetText(region);
    UiRect* content = parts.ItemList->Content();
    if (content == nullptr) return;
    const std::size_t count = std::min(rows.size(), MaxRows);
    const LanguageAsset& texts = Translator::GetTranslation();
    for (std::size_t index = 0; index < count; ++index)
    {
        const ResultUserTrophyLeaderboardEntity& row = *rows[index];
        LeaderboardItem* item =
            RowAt(index, _items, *parts.PlayerRowTemplate, *content, PlayerRowGap(index), _itemClicks);
        const TeamEntity* team = row.team.get();
        item->SetData(row.rank, row.user != nullptr ? row.user->name : std::string(),
                      team != nullptr ? team->name : texts.label_no_team,
                      row.trophies != nullptr ? row.trophies->trophies : 0);
        // Both branches set the logo, because a reused widget may still show the one from an
        // earlier board. The background below is set for every row for the same reason.
        if (team != nullptr)
        {
            TeamLogoSprites::Pictures pictures = TeamLogoSprites::Of(*team, assets);
            item->SetLogo(std::move(pictures.Layer1), std::move(pictures.Layer2), team->BackgroundColorIndex,
                          team->ForegroundColorIndex, std::move(pictures.Override));
        }
        else
            item->ResetLogo();
        item->SetBackgroundColor(IsOwnRow(row, userId) ? ColorConstants::BlueOwnEntry
                                                       : ColorConstants::DarkBlueTransparent);
    }
    _shownItems = count;
    FinishList(count, _items, *parts.ItemList);
}

// Fills the team board the same way, with its own widgets and shown count, so neither board
// disturbs the other.
void LeaderboardDialog::SetData(std::uint32_t teamId,
                                const std::vector<std::shared_ptr<ResultTeamTrophyLeaderboardEntity>>& rows,
                                int maxMembers, const IAssetManager* assets, const std::string& region)
{
    const LeaderboardParts& parts = Parts();
    parts.TxtRegion->SetText(region);
    UiRect* content = parts.TeamItemList->Content();
    if (content == nullptr) return;
    const std::size_t count = std::min(rows.size(), MaxRows);
    // Affects only widgets made during this call; those kept from an earlier board stay at the gap
    // they were placed with.
    const bool firstRowOwn = count > 0 && rows.front()->own;
    // One shared default team replaces a missing one, so the logo lookup and the row need no
    // separate branch.
    static const TeamEntity NoTeam;
    for (std::size_t index = 0; index < count; ++index)
    {
        const ResultTeamTrophyLeaderboardEntity& row = *rows[index];
        TeamLeaderboardItem* item = RowAt(index, _teamItems, *parts.TeamRowTemplate, *content,
                                          TeamRowGap(index, firstRowOwn), _teamItemClicks);
        const TeamEntity& team = row.team != nullptr ? *row.team : NoTeam;
        TeamLogoSprites::Pictures pictures = TeamLogoSprites::Of(team, assets);
        item->SetData(row.rank, std::move(pictures.Layer1), std::move(pictures.Layer2), team, maxMembers,
                      std::move(pictures.Override));
        item->SetBackgroundColor(IsOwnRow(row, teamId) ? ColorConstants::BlueOwnEntry
                                                       : ColorConstants::DarkBlueTransparent);
    }
    // Counts filled rows, not widgets: after a board of 50 and then one of 20 this is 20, while
    // _teamItems still holds 50, with 20 to 49 parked by the next call.
    _shownTeamItems = count;
    FinishList(count, _teamItems, *parts.TeamItemList);
}

}  // namespace vexa::game::home::team

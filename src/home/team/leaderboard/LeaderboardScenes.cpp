/*
 * Builds the leaderboard dialog as a tree of objects and registers that builder with the scene
 * manager. Widgets are created first and the component that uses them is added last, because its
 * parts struct refers to widgets that must already exist. The two row builders each run once per
 * dialog, to make the template handed to LeaderboardDialog. Column positions are repeated between
 * the header strips and the rows, so they have to be changed together.
 */
#include "home/team/leaderboard/LeaderboardScenes.h"

#include "framework/Scenes.h"
#include "framework/views/ColorConstants.h"
#include "framework/views/UiBuilder.h"
#include "home/shell/SelectableButton.h"
#include "home/team/TeamSceneBuilder.h"
#include "home/team/leaderboard/LeaderboardDialog.h"
#include "home/team/leaderboard/LeaderboardItem.h"
#include "home/team/leaderboard/TeamLeaderboardItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Image.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vexa::game::home::team
{
namespace
{
using vexa::platform::GameObject;
using vexa::platform::Vector2;
using Builder = TeamSceneBuilder;

// Rows are 20 narrower than the list that holds them, 920 against 940.
constexpr float ListWidth = 940.0f;
constexpr float RowWidth = 920.0f;
constexpr float RowHeight = 90.0f;

// Shared by the rows, the region line and the locked notice, so changing the 30 here changes all
// of them.
vexa::platform::Text& BoardLabel(GameObject& parent, std::string_view name, Vector2 position, Vector2 size)
{
    return AddText(parent, name, position, size, 30.0f);
}

// Both tabs share height and size and differ only in x. At -230 and 230 they are 460 apart and 440
// wide, which leaves a gap of 20 between them.
shell::SelectableButton& Tab(GameObject& parent, std::string_view name, float x)
{
    return Builder::AddTextTab(parent, name, {x, 690.0f}, {440.0f, 100.0f});
}

// The column headers above a list: icons of its columns.
GameObject& Headers(GameObject& parent, std::string_view name,
                    const std::vector<std::pair<std::string_view, float>>& columns)
{
    GameObject& headers = Child(parent, name);
    Rect(headers, {0.0f, 470.0f}, {ListWidth, 60.0f});
    // Each x is that of the column below: IcoTrophies of the player strip and TxtPoints of the
    // player row are both at 330. Moving one without the other puts the icon off its column.
    for (const auto& [column, x] : columns) AddImage(headers, column, {x, 0.0f}, {50.0f, 50.0f});
    return headers;
}

LeaderboardItem& BuildPlayerRow(GameObject& parent)
{
    GameObject& row = Child(parent, "LeaderboardItem");
    Builder::TopRect(row, {0.0f, 0.0f}, {RowWidth, RowHeight});
    // The background image sits on the row object itself, not on a child, and is also handed over
    // as ImgBg so that SetBackgroundColor can recolour the row later.
    auto& background = row.AddComponent<vexa::platform::Image>();
    background.SetColor(ColorConstants::DarkBlueTransparent);
    auto& rank = BoardLabel(row, "TxtRank", {-410.0f, 0.0f}, {90.0f, 60.0f});
    TeamLogo& logo = Builder::AddTeamLogo(row, "TeamLogo", {-310.0f, 0.0f}, {70.0f, 70.0f});
    // Two lines share this column. Taking the positions as centres, 18 and -22 with heights 45 and
    // 40 reach from 40.5 down to -42, which fits in the row's height of 90.
    auto& name = BoardLabel(row, "TxtUsername", {-60.0f, 18.0f}, {400.0f, 45.0f});
    auto& team = BoardLabel(row, "TxtTeamName", {-60.0f, -22.0f}, {400.0f, 40.0f});
    auto& points = BoardLabel(row, "TxtPoints", {330.0f, 0.0f}, {220.0f, 60.0f});
    return row.AddComponent<LeaderboardItem>(LeaderboardItemParts{.TxtRank = rank,
                                                                  .TeamLogo = logo,
                                                                  .TxtUsername = name,
                                                                  .TxtTeamName = team,
                                                                  .TxtPoints = points,
                                                                  .ImgBg = background});
}

// Laid out like the player row up to the name, which stands alone on one line here, and then with
// a members column in front of the points.
TeamLeaderboardItem& BuildTeamRow(GameObject& parent)
{
    GameObject& row = Child(parent, "TeamLeaderboardItem");
    Builder::TopRect(row, {0.0f, 0.0f}, {RowWidth, RowHeight});
    auto& background = row.AddComponent<vexa::platform::Image>();
    background.SetColor(ColorConstants::DarkBlueTransparent);
    auto& rank = BoardLabel(row, "TxtRank", {-410.0f, 0.0f}, {90.0f, 60.0f});
    TeamLogo& logo = Builder::AddTeamLogo(row, "TeamLogo", {-310.0f, 0.0f}, {70.0f, 70.0f});
    auto& name = BoardLabel(row, "TxtTeamName", {-60.0f, 0.0f}, {400.0f, 45.0f});
    auto& members = BoardLabel(row, "TxtMembers", {190.0f, 0.0f}, {140.0f, 60.0f});
    // Narrower and further right than in the player row to make room for the members. Taking
    // positions as centres, members end at 260 and points begin at 270; the player row's 220 at
    // 330 would begin at 220 and run into them.
    auto& points = BoardLabel(row, "TxtPoints", {360.0f, 0.0f}, {180.0f, 60.0f});
    return row.AddComponent<TeamLeaderboardItem>(TeamLeaderboardItemParts{.TxtRank = rank,
                                                                          .TeamLogo = logo,
                                                                          .TxtTeamName = name,
                                                                          .TxtMembers = members,
                                                                          .TxtPoints = points,
                                                                          .ImgBg = background});
}
}  // namespace

void LeaderboardScenes::BuildLeaderboardDialog(vexa::platform::Scene& scene)
{
    // The frame supplies two objects used below: Content takes the children, and Root gets the
    // dialog component at the end.
    const Builder::DialogFrame frame = Builder::BuildDialogFrame(scene, {1000.0f, 1700.0f});
    GameObject& content = frame.Content;

    // Everything of the open board hangs under this object and the locked notice under its sibling
    // ContLocked, so either can be shown or hidden as a whole.
    GameObject& padded = Child(content, "ContPadded");
    Stretch(padded);
    shell::SelectableButton& players = Tab(padded, "BtnPlayers", -230.0f);
    shell::SelectableButton& teams = Tab(padded, "BtnTeams", 230.0f);
    const Builder::LabelledButton global =
        Builder::AddButton(padded, "BtnGlobal", {-230.0f, 580.0f}, {300.0f, 70.0f});
    const Builder::LabelledButton local =
        Builder::AddButton(padded, "BtnLocal", {230.0f, 580.0f}, {300.0f, 70.0f});
    auto& region = BoardLabel(padded, "TxtRegion", {0.0f, 520.0f}, {900.0f, 40.0f});
    // Headers puts both strips in the same place, so they are readable only while one of them is
    // hidden. The x values differ because the team rows have a members column and their points
    // stand at 360 instead of 330.
    GameObject& playerIcons = Headers(padded, "ContPlayerListIcons",
                                      {{"IcoRank", -410.0f}, {"IcoTeam", -310.0f}, {"IcoTrophies", 330.0f}});
    GameObject& teamIcons = Headers(padded, "ContTeamListIcons",
                                    {{"IcoRank", -410.0f}, {"IcoMembers", 190.0f}, {"IcoTrophies", 360.0f}});
    // Both lists take the same position and size, so like the header strips they rely on one being
    // hidden.
    vexa::platform::ScrollRect& playerList =
        Builder::AddScrollList(padded, "ItemList", {0.0f, -330.0f}, {ListWidth, 1000.0f});
    vexa::platform::ScrollRect& teamList =
        Builder::AddScrollList(padded, "TeamItemList", {0.0f, -330.0f}, {ListWidth, 1000.0f});
    // The templates hang under ContPadded rather than inside the lists, and reach the dialog as
    // PlayerRowTemplate and TeamRowTemplate.
    LeaderboardItem& playerRow = BuildPlayerRow(padded);
    TeamLeaderboardItem& teamRow = BuildTeamRow(padded);

    GameObject& locked = Child(content, "ContLocked");
    Stretch(locked);
    auto& requirement = BoardLabel(locked, "TxtRequirement", {0.0f, 0.0f}, {860.0f, 300.0f});
    // The notice starts hidden, so a freshly built dialog is in its open state until the view is
    // locked.
    locked.SetActive(false);

    // Added after the whole tree is built, because each part refers to a widget made above. The
    // designated initialisers must follow the order in which LeaderboardParts declares its fields.
    frame.Root.AddComponent<LeaderboardDialog>(LeaderboardParts{.BtnPlayers = players,
                                                                .BtnTeams = teams,
                                                                .BtnGlobal = global.Button,
                                                                .TxtGlobal = global.Label,
                                                                .BtnLocal = local.Button,
                                                                .TxtLocal = local.Label,
                                                                .TxtRegion = region,
                                                                .ContPlayerListIcons = playerIcons,
                                                                .ContTeamListIcons = teamIcons,
                                                                .ItemList = playerList,
                                                                .TeamItemList = teamList,
                                                                .ContPadded = padded,
                                                                .ContLocked = locked,
                                                                .TxtRequirement = requirement,
                                                                .PlayerRowTemplate = playerRow,
                                                                .TeamRowTemplate = teamRow});
}

void LeaderboardScenes::Register(vexa::platform::SceneManager& scenes)
{
    // The name is derived from the same scene id, so the two cannot drift apart. Only the
    // builder's address is passed on here; the dialog is built when that function is called.
    scenes.RegisterScene(Scenes::LeaderBoardDialog, std::string(Scenes::NameOf(Scenes::LeaderBoardDialog)),
                         &BuildLeaderboardDialog);
}

}  // namespace vexa::game::home::team

/*
 * Builds the object trees of the team dialogs in code and registers the three dialog scenes. Each
 * builder creates its elements first and then adds the view component with references to them, so
 * the view finds its parts ready. Smaller builders are nested: the profile dialog contains the
 * info panel and the team box, and the lists contain one row each, handed to their view as its
 * template. The layout is fixed numbers that depend on each other across builders, so a changed
 * size or position often needs its neighbours changed too.
 */
#include "home/team/TeamProfileScenes.h"

#include "framework/Scenes.h"
#include "framework/views/ColorConstants.h"
#include "framework/views/UiBuilder.h"
#include "home/team/TeamSceneBuilder.h"
#include "home/team/box/TeamBoxMemberItem.h"
#include "home/team/box/TeamBoxView.h"
#include "home/team/box/TeamBoxWidget.h"
#include "home/team/box/TeamToolboxInfoDialog.h"
#include "home/team/members/DetailedTeamMemberItem.h"
#include "home/team/members/TeamDetailedMemberListDialog.h"
#include "home/team/members/TeamInfoView.h"
#include "home/team/members/TeamMemberItem.h"
#include "home/team/members/TeamProfileDialog.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

#include <array>
#include <utility>
#include <string>

namespace vexa::game::home::team
{
namespace
{
using vexa::platform::GameObject;
using vexa::platform::Vector2;
using Builder = TeamSceneBuilder;

// Shared by the scroll lists, the info panel and the team box group. It is 40 less than the 1000
// wide frames of the profile and detailed list dialogs and 40 more than the 920 wide member rows,
// which leaves a margin on both levels.
constexpr float ContentWidth = 960.0f;

// Fixes the last argument of AddText at 30, so the labels made through it look alike. The texts of
// the info panel go through Builder::TopText instead and pass their own value.
vexa::platform::Text& ProfileLabel(GameObject& parent, std::string_view name, Vector2 position, Vector2 size)
{
    return AddText(parent, name, position, size, 30.0f);
}

// Builds the row that TeamInfoView receives as its MemberTemplate. The texts stay empty here; the
// item component gets references to them and to the background.
TeamMemberItem& BuildMemberRow(GameObject& parent)
{
    GameObject& row = Child(parent, "TeamMemberItem");
    Builder::TopRect(row, {0.0f, 0.0f}, {920.0f, 80.0f});
    auto& background = row.AddComponent<vexa::platform::Image>();
    background.SetColor(ColorConstants::DarkBlueTransparent);
    auto& position = ProfileLabel(row, "TxtPosition", {-420.0f, 0.0f}, {60.0f, 60.0f});
    auto& name = ProfileLabel(row, "TxtName", {-200.0f, 15.0f}, {360.0f, 45.0f});
    // A member's name is free text, so markup tags in it are shown as plain characters and cannot
    // change the look of the row.
    name.SetRichText(false);
    auto& role = ProfileLabel(row, "TxtRole", {-200.0f, -25.0f}, {360.0f, 40.0f});
    auto& donations = ProfileLabel(row, "TxtDonations", {160.0f, 0.0f}, {200.0f, 60.0f});
    auto& trophies = ProfileLabel(row, "TxtTrophies", {360.0f, 0.0f}, {200.0f, 60.0f});
    // Added after the elements because it takes references to them. C++ wants designated
    // initialisers in the order the fields are declared, so a new part has to be inserted at its
    // declared place in the struct.
    return row.AddComponent<TeamMemberItem>(TeamMemberItemParts{.TxtName = name,
                                                                .TxtPosition = position,
                                                                .TxtRole = role,
                                                                .TxtDonations = donations,
                                                                .TxtTrophies = trophies,
                                                                .ImgBg = background});
}

// Builds the taller row of the detailed list: three lines of texts on top, below them two lines of
// four cells, one for donations and one for tokens, with the promote and demote buttons to their
// right.
DetailedTeamMemberItem& BuildDetailedMemberRow(GameObject& parent)
{
    GameObject& row = Child(parent, "DetailedTeamMemberItem");
    Builder::TopRect(row, {0.0f, 0.0f}, {920.0f, 260.0f});
    // The background is coloured here and not handed to the item, unlike in the two shorter rows.
    row.AddComponent<vexa::platform::Image>().SetColor(ColorConstants::DarkBlueTransparent);
    auto& name = ProfileLabel(row, "TxtName", {-250.0f, 100.0f}, {400.0f, 45.0f});
    name.SetRichText(false);
    auto& role = ProfileLabel(row, "TxtRole", {200.0f, 100.0f}, {300.0f, 45.0f});
    auto& lastChange = ProfileLabel(row, "TxtLastChange", {-250.0f, 55.0f}, {400.0f, 40.0f});
    auto& joined = ProfileLabel(row, "TxtJoined", {200.0f, 55.0f}, {300.0f, 40.0f});
    auto& lastOnline = ProfileLabel(row, "TxtLastOnline", {-250.0f, 10.0f}, {400.0f, 40.0f});
    auto& trophies = ProfileLabel(row, "TxtTrophies", {200.0f, 10.0f}, {300.0f, 40.0f});
    // Both arrays share one numbering: 0 to 3 are the donation cells, 4 to 7 the token cells.
    std::array<vexa::platform::Image*, 8> cells{};
    std::array<vexa::platform::Text*, 8> values{};
    for (std::size_t i = 0; i < cells.size(); ++i)
    {
        // The first four passes fill the upper line and the last four the lower one. For i = 5 the
        // cell is a token cell with index 1, named "TokenBg1", at x = -300 + 120 = -180 and y =
        // -100. The step of 120 leaves 10 between cells 110 wide.
        const bool token = i >= 4;
        const std::string index = std::to_string(i % 4);
        const Vector2 position{-300.0f + 120.0f * static_cast<float>(i % 4), token ? -100.0f : -45.0f};
        cells[i] = &AddImage(row, (token ? "TokenBg" : "DonationsBg") + index, position, {110.0f, 45.0f});
        // The value is a child of its cell, so it moves and hides with it. The value objects of a
        // line share one name; only their parent tells them apart.
        values[i] = &ProfileLabel(cells[i]->GetGameObject(), token ? "TokenValue" : "DonationsValue",
                                  {0.0f, 0.0f}, {110.0f, 45.0f});
    }
    // The two buttons use the heights of the cell lines: promote is level with the donations at
    // -45, demote with the tokens at -100.
    const Builder::LabelledButton promote =
        Builder::AddButton(row, "BtnPromote", {330.0f, -45.0f}, {160.0f, 50.0f});
    const Builder::LabelledButton demote =
        Builder::AddButton(row, "BtnDemote", {330.0f, -100.0f}, {160.0f, 50.0f});
    // Spells out the numbering of the loop: the token parts start at element 4. If the number of
    // cells per line changes, the loop, the arrays and this list must change together.
    return row.AddComponent<DetailedTeamMemberItem>(DetailedTeamMemberItemParts{.TxtName = name,
                                                                                .TxtRole = role,
                                                                                .TxtLastChange = lastChange,
                                                                                .TxtJoined = joined,
                                                                                .TxtLastOnline = lastOnline,
                                                                                .TxtTrophies = trophies,
                                                                                .DonationsBg0 = *cells[0],
                                                                                .DonationsBg1 = *cells[1],
                                                                                .DonationsBg2 = *cells[2],
                                                                                .DonationsBg3 = *cells[3],
                                                                                .DonationsValue0 = *values[0],
                                                                                .DonationsValue1 = *values[1],
                                                                                .DonationsValue2 = *values[2],
                                                                                .DonationsValue3 = *values[3],
                                                                                .TokenBg0 = *cells[4],
                                                                                .TokenBg1 = *cells[5],
                                                                                .TokenBg2 = *cells[6],
                                                                                .TokenBg3 = *cells[7],
                                                                                .TokenValue0 = *values[4],
                                                                                .TokenValue1 = *values[5],
                                                                                .TokenValue2 = *values[6],
                                                                                .TokenValue3 = *values[7],
                                                                                .BtnPromote = promote.Button,
                                                                                .BtnDemote = demote.Button});
}
// The team box's counterpart of BuildMemberRow, of the same size but with a single token figure in
// place of donations and trophies.
TeamBoxMemberItem& BuildBoxMemberRow(GameObject& parent)
{
    GameObject& row = Child(parent, "TeamBoxMemberItem");
    Builder::TopRect(row, {0.0f, 0.0f}, {920.0f, 80.0f});
    auto& background = row.AddComponent<vexa::platform::Image>();
    background.SetColor(ColorConstants::DarkBlueTransparent);
    auto& position = ProfileLabel(row, "TxtPosition", {-420.0f, 0.0f}, {60.0f, 60.0f});
    auto& name = ProfileLabel(row, "TxtName", {-180.0f, 15.0f}, {400.0f, 45.0f});
    name.SetRichText(false);
    auto& role = ProfileLabel(row, "TxtRole", {-180.0f, -25.0f}, {400.0f, 40.0f});
    auto& tokens = ProfileLabel(row, "TxtTokens", {330.0f, 0.0f}, {200.0f, 60.0f});
    return row.AddComponent<TeamBoxMemberItem>(TeamBoxMemberItemParts{
        .TxtName = name, .TxtPosition = position, .TxtRole = role, .TxtTokens = tokens, .ImgBg = background});
}
}  // namespace

// Fills whatever parent it is given, so the parent decides the size while the children keep fixed
// positions. In the profile dialog the parent is a group of 960 by 1300.
TeamBoxView& TeamProfileScenes::BuildTeamBox(GameObject& parent)
{
    GameObject& panel = Child(parent, "TeamBoxView");
    Stretch(panel);
    auto& level = ProfileLabel(panel, "TxtLevel", {-300.0f, 560.0f}, {300.0f, 50.0f});
    auto& timer = ProfileLabel(panel, "TxtTimer", {300.0f, 560.0f}, {300.0f, 50.0f});
    auto& toolbox = AddImage(panel, "ImgToolbox", {0.0f, 400.0f}, {240.0f, 240.0f});
    GameObject& bar = Child(panel, "ContLevelProgress");
    Rect(bar, {0.0f, 240.0f}, {800.0f, 40.0f});
    bar.AddComponent<vexa::platform::Image>().SetColor(ColorConstants::DarkBlueTransparent);
    // The fill is built at the full 800 by 40 of its bar, which is the size of a complete level.
    // The token text is its sibling and not its child, so changing the fill's size leaves the text
    // alone.
    auto& progress = AddImage(bar, "ImgLevelProgress", {0.0f, 0.0f}, {800.0f, 40.0f});
    auto& levelTokens = ProfileLabel(bar, "TxtLevelTokens", {0.0f, 0.0f}, {800.0f, 40.0f});
    auto& total = ProfileLabel(panel, "TxtTotalTokens", {0.0f, 180.0f}, {800.0f, 50.0f});
    const Builder::LabelledButton collect =
        Builder::AddButton(panel, "BtnCollect", {-200.0f, 90.0f}, {300.0f, 90.0f});
    const Builder::LabelledButton info =
        Builder::AddButton(panel, "BtnInfo", {200.0f, 90.0f}, {300.0f, 90.0f});
    vexa::platform::ScrollRect& list =
        Builder::AddScrollList(panel, "MemberList", {0.0f, -330.0f}, {ContentWidth, 700.0f});
    // The row is built inside the list's content and not in the panel, so that it belongs to the
    // part that scrolls.
    TeamBoxMemberItem& row = BuildBoxMemberRow(list.Content()->GetGameObject());
    return panel.AddComponent<TeamBoxView>(TeamBoxParts{.TxtLevel = level,
                                                        .TxtTimer = timer,
                                                        .TxtLevelTokens = levelTokens,
                                                        .TxtTotalTokens = total,
                                                        .ImgLevelProgress = progress,
                                                        .ImgToolbox = toolbox,
                                                        .BtnCollect = collect.Button,
                                                        .BtnInfo = info.Button,
                                                        .MemberList = list,
                                                        .MemberTemplate = row});
}

// The compact form of the team box: the caller chooses the position, the size is fixed at 1000 by
// 160.
TeamBoxWidget& TeamProfileScenes::BuildTeamBoxWidget(GameObject& parent, Vector2 position)
{
    GameObject& widget = Child(parent, "TeamBoxWidget");
    Rect(widget, position, {1000.0f, 160.0f});
    widget.AddComponent<vexa::platform::CanvasGroup>();
    widget.AddComponent<vexa::platform::Image>().SetColor(ColorConstants::DarkBlueTransparent);
    auto& toolbox = AddImage(widget, "ImgToolbox", {-420.0f, 0.0f}, {140.0f, 140.0f});
    auto& level = ProfileLabel(widget, "TxtLevel", {-250.0f, 0.0f}, {160.0f, 50.0f});
    // The bar, its text and the timer sit in one group, so they can be switched together. The
    // group and the collect button below share the centre {120, 0}; shown at the same time they
    // would cover each other.
    vexa::platform::CanvasGroup& progress =
        Builder::AddGroup(widget, "ContProgress", {120.0f, 0.0f}, {560.0f, 140.0f});
    GameObject& bar = Child(progress.GetGameObject(), "ContLevelProgress");
    Rect(bar, {0.0f, 25.0f}, {520.0f, 40.0f});
    bar.AddComponent<vexa::platform::Image>().SetColor(ColorConstants::DarkBlueTransparent);
    auto& fill = AddImage(bar, "ImgLevelProgress", {0.0f, 0.0f}, {520.0f, 40.0f});
    auto& levelTokens = ProfileLabel(bar, "TxtLevelTokens", {0.0f, 0.0f}, {520.0f, 40.0f});
    auto& timer = ProfileLabel(progress.GetGameObject(), "TxtTimer", {0.0f, -35.0f}, {520.0f, 40.0f});
    const Builder::LabelledButton collect =
        Builder::AddButton(widget, "BtnCollect", {120.0f, 0.0f}, {300.0f, 100.0f});
    const Builder::LabelledButton info =
        Builder::AddButton(widget, "BtnInfo", {450.0f, 0.0f}, {80.0f, 80.0f});
    // The info button's label is not handed to the widget, so its text is set here. The collect
    // label is handed over and left to the widget.
    info.Label.SetText("?");
    return widget.AddComponent<TeamBoxWidget>(TeamBoxWidgetParts{.TxtLevel = level,
                                                                 .TxtTimer = timer,
                                                                 .TxtLevelTokens = levelTokens,
                                                                 .ImgLevelProgress = fill,
                                                                 .ImgToolbox = toolbox,
                                                                 .ContProgress = progress,
                                                                 .BtnCollect = collect.Button,
                                                                 .BtnInfo = info.Button,
                                                                 .TxtCollect = collect.Label});
}

// Builds a dialog with a caption, a long description and one button. Elements go into the frame's
// content, while the dialog component goes on the frame's root, as in the other two dialogs here.
void TeamProfileScenes::BuildTeamToolboxInfoDialog(vexa::platform::Scene& scene)
{
    const Builder::DialogFrame frame = Builder::BuildDialogFrame(scene, {900.0f, 1000.0f});
    GameObject& content = frame.Content;
    auto& rules = ProfileLabel(content, "TxtRulesLabel", {0.0f, 330.0f}, {800.0f, 50.0f});
    auto& description = ProfileLabel(content, "TxtDescr", {0.0f, 40.0f}, {800.0f, 500.0f});
    const Builder::LabelledButton gotIt =
        Builder::AddButton(content, "BtnGotIt", {0.0f, -380.0f}, {340.0f, 90.0f});
    frame.Root.AddComponent<TeamToolboxInfoDialog>(TeamToolboxInfoParts{
        .BtnGotIt = gotIt.Button, .TxtGotIt = gotIt.Label, .TxtDescr = description, .TxtRulesLabel = rules});
}

// Builds the info tab as one scrolling column: the team's logo and texts, the details block and
// the member list. The details block and the list are placed by numbers that fit together exactly,
// and their rects are handed to the view because it moves the list along with the block.
TeamInfoView& TeamProfileScenes::BuildTeamInfo(GameObject& parent)
{
    GameObject& panel = Child(parent, "TeamInfo");
    Rect(panel, {0.0f, -60.0f}, {ContentWidth, 1300.0f});
    panel.AddComponent<vexa::platform::CanvasGroup>();
    vexa::platform::ScrollRect& scroll =
        Builder::AddScrollList(panel, "Scroll", {0.0f, 0.0f}, {ContentWidth, 1300.0f});
    // Everything below hangs in the scroll content; only the scroll list itself is a child of the
    // panel.
    GameObject& content = scroll.Content()->GetGameObject();
    TeamLogo& logo = Builder::AddTeamLogo(content, "TeamLogo", {-380.0f, -80.0f}, {140.0f, 140.0f});
    auto& name = Builder::TopText(content, "TxtTeamName", {60.0f, -20.0f}, {700.0f, 50.0f}, 40.0f, false);
    auto& tag = Builder::TopText(content, "TxtTeamTag", {60.0f, -75.0f}, {700.0f, 40.0f}, 30.0f, false);
    // Starts at -170 and is 80 high, so it ends at -250, exactly where the details block begins.
    auto& description =
        Builder::TopText(content, "TxtDescription", {0.0f, -170.0f}, {900.0f, 80.0f}, 28.0f, false);
    GameObject& details = Child(content, "ContDetails");
    auto& detailsRect = Builder::TopRect(details, {0.0f, -250.0f}, {900.0f, 640.0f});
    // Makes one line of the block, with the caption on the left and the value on the right. Both
    // are 440 wide and centred at -220 and 220, so they meet in the middle. The pair holds
    // references, so the names unpacked below are the elements themselves and not copies.
    const auto row = [&details](std::string_view label, std::string_view value, float y) {
        auto& caption = Builder::TopText(details, label, {-220.0f, y}, {440.0f, 40.0f}, 28.0f, true);
        auto& shown = Builder::TopText(details, value, {220.0f, y}, {440.0f, 40.0f}, 28.0f, true);
        return std::pair<vexa::platform::Text&, vexa::platform::Text&>{caption, shown};
    };
    auto [typeLabel, type] = row("TxtTeamTypeLabel", "TxtTeamType", -10.0f);
    auto [locationLabel, location] = row("TxtTeamLocationLabel", "TxtTeamLocation", -60.0f);
    auto [scoreLabel, score] = row("TxtTeamTotalTrophiesLabel", "TxtTeamScore", -110.0f);
    auto [requirementLabel, requirement] = row("TxtTeamRequirementLabel", "TxtTeamRequirement", -160.0f);
    // The last line ends at -210 - 40 = -250, which leaves 30 before the action buttons at -280.
    auto [donationsLabel, donations] = row("TxtTeamDonationsLabel", "TxtTeamDonations", -210.0f);
    // The action buttons hang from the block's top, below the rows; the detailed list and the members'
    // caption from its bottom, so that they move up with it when the block loses the action buttons.
    const auto hang = [](vexa::platform::Component& part, float pivotY, Vector2 position) {
        // Anchor and pivot get the same height, so the position is the distance from that edge of
        // the parent to the same edge of the part: 1 ties top to top, 0 bottom to bottom. If the
        // block shrank from 640 to 540, parts tied to the bottom would move up by 100 and those
        // tied to the top would stay.
        auto& rect = *part.GetComponent<vexa::platform::RectTransform>();
        rect.SetAnchorMin({0.5f, pivotY});
        rect.SetAnchorMax({0.5f, pivotY});
        rect.SetPivot({0.5f, pivotY});
        rect.SetAnchoredPosition(position);
    };
    // These buttons are created without a position, because hang sets it together with the
    // anchors.
    const Builder::LabelledButton edit = Builder::AddButton(details, "BtnEdit", {}, {260.0f, 90.0f});
    const Builder::LabelledButton join = Builder::AddButton(details, "BtnJoin", {}, {260.0f, 90.0f});
    const Builder::LabelledButton leave = Builder::AddButton(details, "BtnLeave", {}, {260.0f, 90.0f});
    // The pairs hold pointers, so the button records are not copied. Buttons 260 wide at steps of
    // 300 leave gaps of 40.
    for (auto [button, x] : {std::pair{&edit, -300.0f}, std::pair{&join, 0.0f}, std::pair{&leave, 300.0f}})
        hang(button->Button, 1.0f, {x, -280.0f});
    const Builder::LabelledButton detailed =
        Builder::AddButton(details, "BtnDetailedList", {}, {500.0f, 80.0f});
    // Covers 60 to 140 above the block's bottom, just clear of the members' caption, which covers
    // 10 to 50.
    hang(detailed.Button, 0.0f, {0.0f, 60.0f});
    auto& membersLabel =
        Builder::TopText(details, "TxtTeamMembersLabel", {-300.0f, 0.0f}, {300.0f, 40.0f}, 28.0f, true);
    // Replaces the position given at creation, which was measured from the top.
    hang(membersLabel, 0.0f, {-300.0f, 10.0f});
    // A child of the caption, so the member count follows it without being hung itself.
    auto& members = Builder::TopText(membersLabel.GetGameObject(), "TxtMembers", {0.0f, 0.0f},
                                     {200.0f, 40.0f}, 28.0f, true);
    // The block starts at -250 and is 640 high, so the list starts at -250 - 640 = -890. Its
    // height is 0 at first; a change to the block's height here must be repeated in the list's
    // position.
    GameObject& list = Child(content, "ContMemberList");
    // Below the details block; the view moves it along with the block.
    auto& listRect = Builder::TopRect(list, {0.0f, -890.0f}, {920.0f, 0.0f});
    TeamMemberItem& memberTemplate = BuildMemberRow(list);
    // Gets the captions as well as the values, since no text is set in this builder. The two rects
    // let the view resize the block and shift the list.
    return panel.AddComponent<TeamInfoView>(TeamInfoParts{.TeamLogo = logo,
                                                          .TxtTeamName = name,
                                                          .TxtTeamTag = tag,
                                                          .TxtDescription = description,
                                                          .TxtMembers = members,
                                                          .TxtTeamLocation = location,
                                                          .TxtTeamRequirement = requirement,
                                                          .TxtTeamScore = score,
                                                          .TxtTeamType = type,
                                                          .TxtTeamDonations = donations,
                                                          .BtnEdit = edit.Button,
                                                          .TxtEdit = edit.Label,
                                                          .BtnJoin = join.Button,
                                                          .TxtJoin = join.Label,
                                                          .BtnLeave = leave.Button,
                                                          .TxtLeave = leave.Label,
                                                          .BtnDetailedList = detailed.Button,
                                                          .TxtDetailedList = detailed.Label,
                                                          .MemberTemplate = memberTemplate,
                                                          .ContDetails = detailsRect,
                                                          .ContMemberList = listRect,
                                                          .ScrollRect = scroll,
                                                          .TxtTeamTypeLabel = typeLabel,
                                                          .TxtTeamLocationLabel = locationLabel,
                                                          .TxtTeamTotalTrophiesLabel = scoreLabel,
                                                          .TxtTeamRequirementLabel = requirementLabel,
                                                          .TxtTeamDonationsLabel = donationsLabel,
                                                          .TxtTeamMembersLabel = membersLabel});
}

// Builds the dialog with two tab buttons above two panels, one for the team's info and one for its
// box. Which of them shows is left to TeamProfileDialog.
void TeamProfileScenes::BuildTeamProfileDialog(vexa::platform::Scene& scene)
{
    const Builder::DialogFrame frame = Builder::BuildDialogFrame(scene, {1000.0f, 1700.0f});
    GameObject& content = frame.Content;
    const Builder::LabelledButton infoTab =
        Builder::AddButton(content, "BtnInfoTab", {-240.0f, 700.0f}, {440.0f, 90.0f});
    const Builder::LabelledButton boxTab =
        Builder::AddButton(content, "BtnTeamboxTab", {240.0f, 700.0f}, {440.0f, 90.0f});
    TeamInfoView& info = BuildTeamInfo(content);
    // Has the same position and size as the panel of BuildTeamInfo, so both tabs fill the same
    // area. Change one and the other must follow.
    vexa::platform::CanvasGroup& box =
        Builder::AddGroup(content, "TeamBox", {0.0f, -60.0f}, {ContentWidth, 1300.0f});
    // The returned view is not kept: the dialog receives the group around it, whereas the info
    // panel is handed over as a view.
    BuildTeamBox(box.GetGameObject());
    frame.Root.AddComponent<TeamProfileDialog>(TeamProfileParts{.BtnInfoTab = infoTab.Button,
                                                                .TxtInfoTab = infoTab.Label,
                                                                .BtnTeamboxTab = boxTab.Button,
                                                                .TxtTeamboxTab = boxTab.Label,
                                                                .InfoView = info,
                                                                .TeamBoxGroup = box});
}

// Builds the list with the detailed rows under a week caption. The dialog gets the scroll content
// as its container, and the template row already lies in it.
void TeamProfileScenes::BuildTeamDetailedMemberListDialog(vexa::platform::Scene& scene)
{
    const Builder::DialogFrame frame = Builder::BuildDialogFrame(scene, {1000.0f, 1700.0f});
    GameObject& content = frame.Content;
    auto& weeks = ProfileLabel(content, "TxtWeekLabel", {0.0f, 680.0f}, {900.0f, 50.0f});
    vexa::platform::ScrollRect& scroll =
        Builder::AddScrollList(content, "MemberList", {0.0f, -60.0f}, {ContentWidth, 1400.0f});
    vexa::platform::RectTransform& container = *scroll.Content();
    DetailedTeamMemberItem& row = BuildDetailedMemberRow(container.GetGameObject());
    frame.Root.AddComponent<TeamDetailedMemberListDialog>(TeamDetailedMemberListParts{
        .MemberTemplate = row, .MemberListContainer = container, .TxtWeekLabel = weeks});
}

// Ties each dialog's scene id and name to the function that builds it. Only builders that take a
// Scene are registered; those that take a parent object make pieces to be placed inside other
// trees.
void TeamProfileScenes::Register(vexa::platform::SceneManager& scenes)
{
    const auto name = [](std::int32_t id) { return std::string(Scenes::NameOf(id)); };
    scenes.RegisterScene(Scenes::TeamProfileDialog, name(Scenes::TeamProfileDialog), &BuildTeamProfileDialog);
    scenes.RegisterScene(Scenes::TeamToolboxInfoDialog, name(Scenes::TeamToolboxInfoDialog),
                         &BuildTeamToolboxInfoDialog);
    scenes.RegisterScene(Scenes::TeamDetailedMemberListDialog, name(Scenes::TeamDetailedMemberListDialog),
                         &BuildTeamDetailedMemberListDialog);
}

}  // namespace vexa::game::home::team

/*
 * Builds the widget trees of the team screen, its dialogs and its popups in code, and registers
 * their builders with the scene manager under their scene ids. Register passes on function
 * pointers; a builder then receives a Scene, makes a root or dialog frame in it, adds containers
 * and widgets at fixed positions, and attaches the view component once the widgets named in its
 * Parts struct exist. Pieces that are not scenes of their own, such as the tab pages, the inbox
 * and the history row, take a parent object instead, and their callers fetch the resulting views
 * back from the tree by component type. The order of calls therefore matters in two ways: a view
 * can be fetched only after its builder ran, and siblings made later are drawn above earlier ones.
 */
#include "home/team/TeamScenes.h"

#include "framework/Scenes.h"
#include "framework/behaviours/DragHandlerRotation.h"
#include "framework/widgets/RenderUI.h"
#include "framework/views/UiBuilder.h"
#include "framework/widgets/ClickableImage.h"
#include "framework/widgets/SelectableImage.h"
#include "framework/widgets/TeamLogoSelectionImage.h"
#include "home/garage/GarageScenes.h"
#include "home/garage/RacerViewer.h"
#include "home/team/TeamProfileScenes.h"
#include "home/team/TeamSceneBuilder.h"
#include "home/team/chat/TeamChatView.h"
#include "home/team/creation/EditTeamProfileDialog.h"
#include "home/team/creation/TeamCreationView.h"
#include "home/team/friends/FriendsView.h"
#include "home/team/friends/SearchUserDialog.h"
#include "home/team/inbox/AchievementFriendInviteItem.h"
#include "home/team/inbox/UserProfileAchievements.h"
#include "home/team/inbox/UserProfileInbox.h"
#include "home/team/leaderboard/LeaderboardScenes.h"
#include "home/team/logo/ColorChooserPopup.h"
#include "home/team/logo/TeamLogoChooserDialog.h"
#include "home/team/menu/ChoseFriendlyRaceTypeDialog.h"
#include "home/team/menu/UserContextMenuPopup.h"
#include "home/shell/NotificationBadge.h"
#include "home/team/profile/OwnUserProfileDialog.h"
#include "home/team/profile/ProfileCarStats.h"
#include "home/team/profile/ProfileHistoryItem.h"
#include "home/team/profile/ProfileStatsLabels.h"
#include "home/team/profile/UserProfileDialog.h"
#include "home/team/profile/UserProfileStats.h"
#include "home/team/requests/LoadoutCardItem.h"
#include "home/team/requests/CollectionCardRequestDialog.h"
#include "home/team/requests/CollectionCardRequestPage.h"
#include "home/team/screen/TeamScreen.h"
#include "home/team/search/TeamSearchView.h"
#include "home/team/stream/TeamStreamListView.h"
#include "framework/views/ColorConstants.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/math/Color.h"
#include "platform/render/Shader.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ToggleGroup.h"

#include <string>
#include <tuple>

namespace vexa::game::home::team
{
namespace
{
using vexa::platform::Color;
using vexa::platform::GameObject;
using vexa::platform::Vector2;
using Builder = TeamSceneBuilder;

// Shared size of the tab pages. PageWidth also sizes the lists that span a page and the inbox and
// achievements pages, so a change to it widens those too. The widgets inside are placed with
// literal numbers and do not follow.
constexpr float PageWidth = 1080.0f;
constexpr float PageHeight = 520.0f;
// The last component is alpha: at 0.9 a little of what lies behind a box with this colour still
// shows through.
const Color Panel{0.1f, 0.13f, 0.2f, 0.9f};

// Makes the container of one tab page, centred at height y of its parent and reaching 260, half of
// PageHeight, up and down from there. So y = 550 covers 290 to 810, y = 25 covers -235 to 285, and
// y = -500 covers -760 to -240. Those three stack with gaps of 5, which means a larger PageHeight
// makes neighbours overlap. No mask is added here, so children may be placed outside the
// rectangle, as the team box in BuildTeamChat is.
GameObject& Page(GameObject& parent, std::string_view name, float y)
{
    GameObject& page = Child(parent, name);
    Rect(page, {0.0f, y}, {PageWidth, PageHeight});
    // Lets the page be faded or taken out of input as one. The group is not returned, so a view
    // that needs it has to get it from the game object it sits on.
    page.AddComponent<vexa::platform::CanvasGroup>();
    return page;
}

// Pins the last AddText argument to 30 for the plain labels. A text that needs another value calls
// AddText directly, as the chat header does with 34 and 28.
vexa::platform::Text& Label(GameObject& parent, std::string_view name, Vector2 position, Vector2 size)
{
    return AddText(parent, name, position, size, 30.0f);
}
}  // namespace

// Builds the chat page: a header button with the team's data, the message stream, a challenge box
// over the stream, and an input row with its actions. Two views come out of it. TeamStreamListView
// owns the stream and sits on the list object, while TeamChatView sits on the page and gets the
// other widgets; neither is handed a reference to the other here.
void TeamScenes::BuildTeamChat(GameObject& parent)
{
    GameObject& page = Page(parent, "TeamChat", 550.0f);
    // The stream first, so that the header and the action row lie above its rows.
    GameObject& listObject = Child(page, "TeamStreamList");
    // Between the header and the input row, as tall as the tallest item (a card request).
    Rect(listObject, {0.0f, -8.0f}, {PageWidth, 300.0f});
    // A group separate from the page's own, so the stream can be faded or blocked while the header
    // and the input row stay as they are.
    auto& listGroup = listObject.AddComponent<vexa::platform::CanvasGroup>();
    // Centred at -8 with a height of 300, the stream reaches from 142 down to -158. The header's
    // lower edge is at 150 and the input row's upper edge at -165, which leaves 8 and 7 free. The
    // height is given twice, for the list object and for the scroll view inside it, and both have
    // to change together.
    vexa::platform::ScrollRect& scroll =
        Builder::AddScrollList(listObject, "Scroll", {0.0f, 0.0f}, {PageWidth, 300.0f});
    // The view is placed on the list object, the parent of the scroll view, where the group it
    // receives also sits. Content() is dereferenced unchecked, so AddScrollList must have given
    // the scroll view its content by now.
    listObject.AddComponent<TeamStreamListView>(TeamStreamListParts{
        .ScrollRect = scroll, .ContentRect = *scroll.Content(), .CanvasGroup = listGroup});

    // The whole header is one button, and the logo and the three texts are its children. Their
    // positions count from the button's centre at -150, not from the page's: the logo at -290
    // stands at -440 on the page. The button's own label is not passed on to the view; the three
    // texts carry the header's content.
    const Builder::LabelledButton teamInfo =
        Builder::AddButton(page, "BtnTeamInfo", {-150.0f, 200.0f}, {700.0f, 100.0f});
    teamInfo.Label.SetText("");
    TeamLogo& logo =
        Builder::AddTeamLogo(teamInfo.Button.GetGameObject(), "TeamLogo", {-290.0f, 0.0f}, {90.0f, 90.0f});
    auto& teamName =
        AddText(teamInfo.Button.GetGameObject(), "TxtTeamName", {-40.0f, 20.0f}, {400.0f, 50.0f}, 34.0f);
    auto& trophies =
        AddText(teamInfo.Button.GetGameObject(), "TxtTrophies", {-40.0f, -25.0f}, {400.0f, 40.0f}, 28.0f);
    auto& members =
        AddText(teamInfo.Button.GetGameObject(), "TxtMemberCount", {260.0f, 0.0f}, {150.0f, 50.0f}, 30.0f);
    const Builder::LabelledButton battle =
        Builder::AddButton(page, "BtnFriendlyBattle", {390.0f, 200.0f}, {260.0f, 100.0f});

    // Lies over the stream, from 110 down to -90, because it is created after the list. The info
    // text and the cancel button are children of this group, so one alpha value shows or hides the
    // whole box.
    vexa::platform::CanvasGroup& challenge =
        Builder::AddGroup(page, "ContChallengeInfo", {0.0f, 10.0f}, {1000.0f, 200.0f});
    challenge.GetGameObject().AddComponent<vexa::platform::Image>().SetColor(Panel);
    // The box starts out hidden, and alpha alone would not be enough for that: a fully transparent
    // group can still be hit. Turning off interaction and raycasts lets drags and taps reach the
    // stream rows underneath. Code that shows the box has to set the three values back together.
    challenge.SetAlpha(0.0f);
    challenge.SetInteractable(false);
    challenge.SetBlocksRaycasts(false);
    auto& challengeInfo =
        Label(challenge.GetGameObject(), "TxtChallengeInfo", {0.0f, 40.0f}, {900.0f, 80.0f});
    const Builder::LabelledButton cancel =
        Builder::AddButton(challenge.GetGameObject(), "BtnCancel", {0.0f, -50.0f}, {300.0f, 80.0f});

    // The width comes from TeamChatView rather than a literal, so the view and this layout work
    // with the same number. The centre at -156 is a literal, however: a different InputWidth moves
    // both edges of the field, and the right one must stay clear of the action row, which starts
    // at 110.
    const Builder::Field input =
        Builder::AddInputField(page, "InputMessage", {-156.0f, -210.0f}, {TeamChatView::InputWidth, 90.0f});
    // Both action buttons are children of this group, so they can be faded or blocked together,
    // apart from the input field. The group spans 110 to 510 on the page. Inside it the send
    // button covers -180 to -40 and the request button -10 to 190, which leaves 30 between them.
    vexa::platform::CanvasGroup& actions =
        Builder::AddGroup(page, "ContActions", {310.0f, -210.0f}, {400.0f, 90.0f});
    const Builder::LabelledButton send =
        Builder::AddButton(actions.GetGameObject(), "BtnSendMessage", {-110.0f, 0.0f}, {140.0f, 90.0f});
    const Builder::LabelledButton request =
        Builder::AddButton(actions.GetGameObject(), "BtnRequestCards", {90.0f, 0.0f}, {200.0f, 90.0f});
    GameObject& requestObject = request.Button.GetGameObject();
    // Has the same size and centre as the request button and is its child, so the timer covers the
    // button's caption exactly. If the button is resized, the panel and the timer text need the
    // same new size.
    vexa::platform::CanvasGroup& lockPanel =
        Builder::AddGroup(requestObject, "PnlRequestLockTimer", {0.0f, 0.0f}, {200.0f, 90.0f});
    auto& lockTimer =
        AddText(lockPanel.GetGameObject(), "TxtRequestLockTimer", {0.0f, 0.0f}, {200.0f, 90.0f}, 30.0f);
    vexa::platform::CanvasGroup& badge =
        Builder::AddGroup(requestObject, "RequestNotificationBadge", {90.0f, 40.0f}, {40.0f, 40.0f});
    badge.GetGameObject().AddComponent<vexa::platform::Image>().SetRaycastTarget(false);
    vexa::platform::CanvasGroup& epic =
        Builder::AddGroup(requestObject, "PnlEpicRequest", {-90.0f, 40.0f}, {40.0f, 40.0f});
    epic.GetGameObject().AddComponent<vexa::platform::Image>().SetRaycastTarget(false);
    // The three groups are decorations on top of the request button, so pointer hits must go
    // through them to the button. The setting on the group also covers the children, such as the
    // timer text, which the images' own raycast flags do not. Pointers are listed because an
    // initialiser list cannot hold references.
    for (vexa::platform::CanvasGroup* group : {&lockPanel, &badge, &epic}) group->SetBlocksRaycasts(false);

    // Below the page's own rectangle, where the other tabs' pages lie: it shows and hides with the page.
    TeamProfileScenes::BuildTeamBoxWidget(page, {0.0f, -370.0f});

    // Attached last, since the parts name widgets from all over the page. Designated initialisers
    // have to follow the order in which the struct declares its members, which is why this list
    // does not match the order of creation above. A new part therefore has to go in at the place
    // of its declaration.
    page.AddComponent<TeamChatView>(TeamChatParts{.BtnFriendlyBattle = battle.Button,
                                                  .TxtFriendlyBattle = battle.Label,
                                                  .BtnTeamInfo = teamInfo.Button,
                                                  .TeamLogo = logo,
                                                  .TxtTeamName = teamName,
                                                  .TxtTrophies = trophies,
                                                  .TxtMemberCount = members,
                                                  .ContChallengeInfo = challenge,
                                                  .TxtChallengeInfo = challengeInfo,
                                                  .BtnCancel = cancel.Button,
                                                  .TxtCancel = cancel.Label,
                                                  .ContActions = actions,
                                                  .BtnSendMessage = send.Button,
                                                  .InputMessage = input.Input,
                                                  .TxtMessageInputPlaceholder = input.Placeholder,
                                                  .BtnRequestCards = request.Button,
                                                  .PnlRequestLockTimer = lockPanel,
                                                  .TxtRequestLockTimer = lockTimer,
                                                  .RequestNotificationBadge = badge,
                                                  .PnlEpicRequest = epic});
}

// Builds the search page: a name field with two buttons on top, then an info line and a title,
// then an area shared by the results and the filter panel. The top row fills the page from -520 to
// 520: the field ends at 80, the search button covers 110 to 350 and the options button 360 to
// 520.
void TeamScenes::BuildTeamSearch(GameObject& parent)
{
    GameObject& page = Page(parent, "TeamSearch", 25.0f);
    const Builder::Field name =
        Builder::AddInputField(page, "InputSearchName", {-220.0f, 220.0f}, {600.0f, 80.0f});
    const Builder::LabelledButton search =
        Builder::AddButton(page, "BtnSearch", {230.0f, 220.0f}, {240.0f, 80.0f});
    const Builder::LabelledButton options =
        Builder::AddButton(page, "BtnAdvancedOptions", {440.0f, 220.0f}, {160.0f, 80.0f});
    // The arrow is a child of the options button and moves with it. As its image takes no
    // raycasts, a tap on it counts for the button. The view receives the arrow's RectTransform,
    // not its Image, although the part is called ImgDownArrow.
    GameObject& arrow = Child(options.Button.GetGameObject(), "ImgDownArrow");
    auto& arrowRect = Rect(arrow, {55.0f, 0.0f}, {30.0f, 30.0f});
    arrow.AddComponent<vexa::platform::Image>().SetRaycastTarget(false);
    auto& info = Label(page, "TxtTeamInfo", {0.0f, 150.0f}, {1000.0f, 60.0f});
    vexa::platform::CanvasGroup& resultsTitle =
        Builder::AddGroup(page, "ContResultsTitle", {0.0f, 95.0f}, {1000.0f, 50.0f});
    auto& resultsLabel =
        Label(resultsTitle.GetGameObject(), "TxtSearchResultsLabel", {0.0f, 0.0f}, {1000.0f, 50.0f});

    // The results get an object with its own group around the scroll view, so the list can be
    // faded or blocked on its own while the search row stays usable.
    GameObject& listObject = Child(page, "SearchResults");
    Rect(listObject, {0.0f, -120.0f}, {PageWidth, 380.0f});
    auto& listGroup = listObject.AddComponent<vexa::platform::CanvasGroup>();
    vexa::platform::ScrollRect& list =
        Builder::AddScrollList(listObject, "Scroll", {0.0f, 0.0f}, {PageWidth, 380.0f});

    // Template for one result row. It is a child of the page and not of the list's content, so it
    // does not itself count as a result; the view gets it as RowTemplate. At 1000 wide it leaves
    // 40 free on both sides of the 1080 wide list.
    GameObject& row = Child(page, "TeamSearchResultItem");
    Builder::TopRect(row, {0.0f, 0.0f}, {1000.0f, 90.0f});
    row.AddComponent<vexa::platform::Image>().SetColor(ColorConstants::DarkBlueTransparent);
    TeamLogo& rowLogo = Builder::AddTeamLogo(row, "TeamLogo", {-440.0f, 0.0f}, {80.0f, 80.0f});
    auto& rowName = Label(row, "TxtTeamName", {-100.0f, 0.0f}, {500.0f, 50.0f});
    // Team names are typed in by players. With rich text off, markup in a name appears as plain
    // characters and cannot change the size or colour of the row's text.
    rowName.SetRichText(false);
    auto& rowMembers = Label(row, "TxtMembers", {250.0f, 0.0f}, {150.0f, 50.0f});
    auto& rowTrophies = Label(row, "TxtTrophies", {410.0f, 0.0f}, {150.0f, 50.0f});
    auto& rowItem = row.AddComponent<TeamSearchResultItem>(TeamSearchResultParts{
        .TeamLogo = rowLogo, .TxtMembers = rowMembers, .TxtTeamName = rowName, .TxtTrophies = rowTrophies});

    // Has the same rectangle as the results list, 70 down to -310, and is created later, so it
    // covers the list whenever it is visible. The two are meant to take turns, and both have their
    // own group for that. If one is moved or resized, the other has to follow.
    vexa::platform::CanvasGroup& filters =
        Builder::AddGroup(page, "ContAdvancedOptions", {0.0f, -120.0f}, {PageWidth, 380.0f});
    GameObject& filterPanel = filters.GetGameObject();
    filterPanel.AddComponent<vexa::platform::Image>().SetColor(Panel);
    auto& regionLabel = Label(filterPanel, "TxtRegionLabel", {-300.0f, 140.0f}, {400.0f, 60.0f});
    // The filter rows are 80 apart, at 140, 60, -20 and -100, and the controls are 70 high, which
    // leaves 10 between them. The button below ends at -190, exactly the lower edge of the 380
    // high panel, so a further row needs a taller panel.
    Stepper& region = Builder::AddStepper(filterPanel, "StpRegion", {230.0f, 140.0f}, {520.0f, 70.0f});
    auto& membersLabel = Label(filterPanel, "TxtMinMembersLabel", {-300.0f, 60.0f}, {400.0f, 60.0f});
    Stepper& minMembers = Builder::AddStepper(filterPanel, "StpMinMembers", {230.0f, 60.0f}, {520.0f, 70.0f});
    auto& trophiesLabel = Label(filterPanel, "TxtMinTrophiesLabel", {-300.0f, -20.0f}, {400.0f, 60.0f});
    Stepper& minTrophies =
        Builder::AddStepper(filterPanel, "StpMinTeamTrophies", {230.0f, -20.0f}, {520.0f, 70.0f});
    auto& joinableLabel = Label(filterPanel, "TxtJoinableLabel", {-300.0f, -100.0f}, {400.0f, 60.0f});
    vexa::platform::Toggle& joinable =
        Builder::AddToggle(filterPanel, "TglJoinable", {230.0f, -100.0f}, {70.0f, 70.0f});
    const Builder::LabelledButton filtered =
        Builder::AddButton(filterPanel, "BtnFilteredSearch", {0.0f, -165.0f}, {300.0f, 50.0f});

    // Labels and input placeholders are passed along with the controls because their wording is
    // not set here. Widgets leave this builder without their texts, and the view is the one that
    // holds references to them.
    page.AddComponent<TeamSearchView>(TeamSearchParts{.BtnSearch = search.Button,
                                                      .InputSearchName = name.Input,
                                                      .InputSearchNamePlaceholder = name.Placeholder,
                                                      .TxtTeamInfo = info,
                                                      .BtnAdvancedOptions = options.Button,
                                                      .TxtAdvancedOptions = options.Label,
                                                      .BtnFilteredSearch = filtered.Button,
                                                      .TxtFilteredSearch = filtered.Label,
                                                      .ImgDownArrow = arrowRect,
                                                      .ContAdvancedOptions = filters,
                                                      .StpRegion = region,
                                                      .StpMinMembers = minMembers,
                                                      .StpMinTeamTrophies = minTrophies,
                                                      .TglJoinable = joinable,
                                                      .TxtRegionLabel = regionLabel,
                                                      .TxtMinMembersLabel = membersLabel,
                                                      .TxtMinTrophiesLabel = trophiesLabel,
                                                      .TxtJoinableLabel = joinableLabel,
                                                      .ContResultsTitle = resultsTitle,
                                                      .TxtSearchResultsLabel = resultsLabel,
                                                      .RowTemplate = rowItem,
                                                      .SearchResultList = list,
                                                      .SearchResultListGroup = listGroup});
}

// Builds the form for a new team in three columns: labels from -520 to -280, steppers from -260 to
// 220, and the logo with its button around 400. The rows at 120, 40 and -40 leave 10 between the
// 70 high steppers. BuildEditTeamProfileDialog lays out the same fields under the same object
// names for a team that already exists.
void TeamScenes::BuildTeamCreation(GameObject& parent)
{
    GameObject& page = Page(parent, "TeamCreation", -500.0f);
    const Builder::Field name =
        Builder::AddInputField(page, "InputTeamName", {-270.0f, 210.0f}, {500.0f, 70.0f});
    const Builder::Field description =
        Builder::AddInputField(page, "InputTeamDescription", {270.0f, 210.0f}, {500.0f, 70.0f});
    auto& regionLabel = Label(page, "TxtTeamRegionLabel", {-400.0f, 120.0f}, {240.0f, 60.0f});
    Stepper& region = Builder::AddStepper(page, "StpRegion", {-20.0f, 120.0f}, {480.0f, 70.0f});
    auto& typeLabel = Label(page, "TxtTeamTypeLabel", {-400.0f, 40.0f}, {240.0f, 60.0f});
    Stepper& type = Builder::AddStepper(page, "StpType", {-20.0f, 40.0f}, {480.0f, 70.0f});
    auto& requirementLabel = Label(page, "TxtTeamRequirementLabel", {-400.0f, -40.0f}, {240.0f, 60.0f});
    Stepper& requirement = Builder::AddStepper(page, "StpRequirement", {-20.0f, -40.0f}, {480.0f, 70.0f});
    auto& logoLabel = Label(page, "TxtTeamLogoLabel", {400.0f, 150.0f}, {240.0f, 40.0f});
    TeamLogo& logo = Builder::AddTeamLogo(page, "TeamLogo", {400.0f, 70.0f}, {110.0f, 110.0f});
    const Builder::LabelledButton selectLogo =
        Builder::AddButton(page, "BtnSelectLogo", {400.0f, -40.0f}, {220.0f, 70.0f});
    auto& info = Label(page, "TxtInfo", {0.0f, -125.0f}, {1000.0f, 60.0f});
    auto& cost = Label(page, "TxtCost", {-200.0f, -205.0f}, {300.0f, 70.0f});
    const Builder::LabelledButton create =
        Builder::AddButton(page, "BtnCreate", {200.0f, -205.0f}, {360.0f, 80.0f});
    // Takes the same profile fields as EditTeamProfileParts and, beyond those, the cost and info
    // texts, with a create button in place of the save button. A profile field added to one form
    // usually concerns the other too.
    page.AddComponent<TeamCreationView>(
        TeamCreationParts{.BtnCreate = create.Button,
                          .TxtCreateLabel = create.Label,
                          .InputTeamDescription = description.Input,
                          .InputTeamName = name.Input,
                          .StpRegion = region,
                          .StpRequirement = requirement,
                          .StpType = type,
                          .TxtCost = cost,
                          .TeamLogo = logo,
                          .BtnSelectLogo = selectLogo.Button,
                          .TxtSelectLogo = selectLogo.Label,
                          .TxtInfo = info,
                          .TxtDescriptionPlaceholder = description.Placeholder,
                          .TxtTeamLogoLabel = logoLabel,
                          .TxtTeamTypeLabel = typeLabel,
                          .TxtTeamRegionLabel = regionLabel,
                          .TxtTeamRequirementLabel = requirementLabel,
                          .TxtTeamNamePlaceholder = name.Placeholder});
}

// Builds the friends page from the top down: the online count, a row of three buttons, a challenge
// box, and the list with its caption. It uses the same height as BuildTeamSearch, so the two pages
// cover the same rectangle and only one of them can sensibly be visible at a time.
void TeamScenes::BuildFriends(GameObject& parent)
{
    GameObject& page = Page(parent, "Friends", 25.0f);
    auto& online = Label(page, "TxtOnline", {-300.0f, 230.0f}, {400.0f, 50.0f});
    const Builder::LabelledButton connect =
        Builder::AddButton(page, "BtnConnectToFacebook", {-330.0f, 160.0f}, {340.0f, 70.0f});
    const Builder::LabelledButton invite =
        Builder::AddButton(page, "BtnInvite", {40.0f, 160.0f}, {340.0f, 70.0f});
    const Builder::LabelledButton search =
        Builder::AddButton(page, "BtnSearch", {400.0f, 160.0f}, {200.0f, 70.0f});

    // Info text, accept button and cancel button are children of this one group, so the box
    // appears and disappears as a unit. Unlike the box in the chat, it has its own strip of the
    // page, from 120 down to 0, and covers neither the buttons above nor the list below.
    vexa::platform::CanvasGroup& challenge =
        Builder::AddGroup(page, "ContChallengeInfo", {0.0f, 60.0f}, {1000.0f, 120.0f});
    challenge.GetGameObject().AddComponent<vexa::platform::Image>().SetColor(Panel);
    auto& challengeInfo =
        Label(challenge.GetGameObject(), "TxtChallengeInfo", {0.0f, 30.0f}, {900.0f, 50.0f});
    const Builder::LabelledButton accept =
        Builder::AddButton(challenge.GetGameObject(), "BtnAccept", {230.0f, -30.0f}, {300.0f, 60.0f});
    const Builder::LabelledButton cancel =
        Builder::AddButton(challenge.GetGameObject(), "BtnCancel", {0.0f, -30.0f}, {300.0f, 60.0f});

    // The caption covers 0 to -40 and the list -40 to -260. The list therefore starts right under
    // the caption and ends on the lower edge of the page, with no room left to grow downwards.
    auto& listLabel = Label(page, "TxtFriendListLabel", {0.0f, -20.0f}, {1000.0f, 40.0f});
    vexa::platform::ScrollRect& list =
        Builder::AddScrollList(page, "FriendList", {0.0f, -150.0f}, {PageWidth, 220.0f});

    // Template for a friend row, kept beside the list and not in its content. The name at 15 and
    // the points at -25 share one column as two lines, while the logo and the team name are
    // centred on the row. The background image is handed to the item as well, so the item can
    // change it row by row.
    GameObject& row = Child(page, "FriendListItem");
    Builder::TopRect(row, {0.0f, 0.0f}, {1000.0f, 90.0f});
    auto& background = row.AddComponent<vexa::platform::Image>();
    background.SetColor(ColorConstants::DarkBlueTransparent);
    auto& portrait = AddImage(row, "ImgPortrait", {-450.0f, 0.0f}, {80.0f, 80.0f});
    auto& rowName = Label(row, "TxtUsername", {-200.0f, 15.0f}, {400.0f, 45.0f});
    TeamLogo& rowLogo = Builder::AddTeamLogo(row, "TeamLogo", {60.0f, 0.0f}, {70.0f, 70.0f});
    auto& rowTeam = Label(row, "TxtTeamName", {260.0f, 0.0f}, {300.0f, 45.0f});
    auto& rowPoints = Label(row, "TxtPoints", {-200.0f, -25.0f}, {400.0f, 40.0f});
    auto& rowItem = row.AddComponent<FriendListItem>(FriendListItemParts{.ImgBg = background,
                                                                         .ImgPortrait = portrait,
                                                                         .TeamLogo = rowLogo,
                                                                         .TxtUsername = rowName,
                                                                         .TxtTeamName = rowTeam,
                                                                         .TxtPoints = rowPoints});

    page.AddComponent<FriendsView>(FriendsParts{.TxtOnline = online,
                                                .BtnInvite = invite.Button,
                                                .TxtInvite = invite.Label,
                                                .BtnSearch = search.Button,
                                                .BtnConnectToFacebook = connect.Button,
                                                .TxtConnectToFacebook = connect.Label,
                                                .ScrollRect = list,
                                                .RowTemplate = rowItem,
                                                .ContChallengeInfo = challenge,
                                                .TxtChallengeInfo = challengeInfo,
                                                .BtnAccept = accept.Button,
                                                .TxtAccept = accept.Label,
                                                .BtnCancel = cancel.Button,
                                                .TxtCancel = cancel.Label,
                                                .TxtFriendListLabel = listLabel});
}

// Builds the main team scene: three tabs over four pages, plus a panel for the locked state.
// TeamSearch and TeamCreation lie one below the other and can be on view together, which is how
// the one search-or-create tab can serve both.
void TeamScenes::BuildTeamScreen(vexa::platform::Scene& scene)
{
    // The root takes the name that belongs to the scene's build index. This relies on the build
    // index being the id under which Register entered the scene, because Register looks names up
    // with the same NameOf.
    GameObject& root = *GameObject::CreateInScene(std::string(Scenes::NameOf(scene.BuildIndex())), scene);
    Stretch(root);
    GameObject& padded = Child(root, "ContPadded");
    Stretch(padded);
    // The return type is spelled out because a lambda with a deduced type would drop the reference
    // and try to return a copy of the tab. The tabs are 340 wide and 360 apart, so 20 stays free
    // between them.
    const auto tab = [&padded](std::string_view name, float x) -> home::shell::SelectableButton& {
        return Builder::AddTextTab(padded, name, {x, 840.0f}, {340.0f, 110.0f});
    };
    home::shell::SelectableButton& teamTab = tab("BtnTeam", -360.0f);
    home::shell::SelectableButton& searchOrCreateTab = tab("BtnSearchOrCreate", 0.0f);
    home::shell::SelectableButton& friendsTab = tab("BtnFriends", 360.0f);
    // The pages go into the padded container, not into the root, so the whole normal content can
    // be switched off with one object. These calls must come before the TeamScreen component is
    // added, because it takes the views they create.
    BuildTeamChat(padded);
    BuildTeamSearch(padded);
    BuildTeamCreation(padded);
    BuildFriends(padded);

    // A sibling of the padded container, not a child, so it can be shown while that one is hidden.
    // It starts inactive, which makes the unlocked layout the initial state; TeamScreen gets both
    // containers to switch between them.
    GameObject& locked = Child(root, "ContLocked");
    Stretch(locked);
    auto& requirement = Label(locked, "TxtRequirement", {0.0f, 0.0f}, {900.0f, 200.0f});
    locked.SetActive(false);

    // The page builders return nothing, so their views are searched for in the tree by type. The
    // results are dereferenced without a check: leaving out one of the four Build calls above
    // means a null dereference here. The search is unambiguous because each of these view types is
    // created once under the container.
    root.AddComponent<TeamScreen>(
        TeamScreenParts{.BtnFriends = friendsTab,
                        .BtnSearchOrCreate = searchOrCreateTab,
                        .BtnTeam = teamTab,
                        .Friends = *padded.GetComponentInChildren<FriendsView>(true),
                        .TeamChat = *padded.GetComponentInChildren<TeamChatView>(true),
                        .TeamCreation = *padded.GetComponentInChildren<TeamCreationView>(true),
                        .TeamSearch = *padded.GetComponentInChildren<TeamSearchView>(true),
                        .ContPadded = padded,
                        .ContLocked = locked,
                        .TxtRequirement = requirement});
}

// Builds the template row for a past race, with the winner on the left half and the loser on the
// right. BuildProfileStats calls it and then looks the finished component up in the tree.
void TeamScenes::BuildProfileHistoryItem(GameObject& parent)
{
    GameObject& row = Child(parent, "ProfileHistoryItem");
    Builder::TopRect(row, {0.0f, 0.0f}, {960.0f, 160.0f});
    row.AddComponent<vexa::platform::Image>().SetColor(ColorConstants::DarkBlueTransparent);
    // Builds one half of the row, so that both sides keep the same layout. A half is 460 wide:
    // centred at -240 it covers -470 to -10 and at 240 it covers 10 to 470, which leaves 20 in the
    // middle of the 960 wide row. The whole half is clickable, not just the name.
    const auto side = [&row](std::string_view name, float x) {
        GameObject& object = Child(row, name);
        Rect(object, {x, 0.0f}, {460.0f, 160.0f});
        auto& click = object.AddComponent<ClickableImage>();
        TeamLogo& logo = Builder::AddTeamLogo(object, "TeamLogo", {-190.0f, 30.0f}, {70.0f, 70.0f});
        auto& userName = Label(object, "TxtName", {40.0f, 50.0f}, {360.0f, 45.0f});
        auto& teamName = Label(object, "TxtTeamName", {40.0f, 5.0f}, {360.0f, 40.0f});
        GameObject& powerUps = Child(object, "PowerUps");
        Rect(powerUps, {0.0f, -45.0f}, {440.0f, 60.0f});
        // The tuple holds pointers because std::make_tuple stores decayed copies, and the widgets
        // have to be the ones in the scene. The objects belong to the scene tree, so the pointers
        // stay valid after the lambda returns.
        return std::make_tuple(&click, &logo, &userName, &teamName, &powerUps);
    };
    // The bindings depend on position alone. The user name and the team name have the same type,
    // so swapping them in the tuple or in one of these lists would still compile.
    const auto [winnerClick, winnerLogo, winnerName, winnerTeam, winnerPowerUps] = side("Winner", -240.0f);
    const auto [loserClick, loserLogo, loserName, loserTeam, loserPowerUps] = side("Loser", 240.0f);
    // A single icon serves as the template for both sides. The two PowerUps objects made above are
    // empty containers, and the item receives them together with this icon.
    auto& icon = AddImage(row, "PowerUpIcon", {0.0f, 0.0f}, {50.0f, 60.0f});
    row.AddComponent<ProfileHistoryItem>(ProfileHistoryItemParts{.WinnerName = *winnerName,
                                                                 .LoserName = *loserName,
                                                                 .WinnerTeamName = *winnerTeam,
                                                                 .LoserTeamName = *loserTeam,
                                                                 .WinnerPowerUps = *winnerPowerUps,
                                                                 .LoserPowerUps = *loserPowerUps,
                                                                 .WinnerClick = *winnerClick,
                                                                 .LoserClick = *loserClick,
                                                                 .WinnerLogo = *winnerLogo,
                                                                 .LoserLogo = *loserLogo,
                                                                 .IconTemplate = icon});
}

// Builds the inbox page and the template for one message. It does not return the view;
// BuildOwnUserProfileDialog picks it up from the pages container afterwards.
void TeamScenes::BuildUserProfileInbox(GameObject& parent)
{
    GameObject& page = Child(parent, "UserProfileInbox");
    Rect(page, {0.0f, 0.0f}, {PageWidth, 900.0f});
    vexa::platform::ScrollRect& list =
        Builder::AddScrollList(page, "Messages", {0.0f, 0.0f}, {PageWidth, 900.0f});
    // Two ways of measuring meet in this row. TopText counts down from the upper edge, so the
    // message covers 60 to 160 below it. AddButton counts from the centre, so a button at -100 in
    // a 300 high row covers 210 to 290 below that edge. Changing the row height moves the buttons
    // relative to the texts.
    GameObject& row = Child(page, "InboxMessageItem");
    Builder::TopRect(row, {0.0f, 0.0f}, {1000.0f, 300.0f});
    row.AddComponent<vexa::platform::Image>().SetColor(ColorConstants::DarkBlueTransparent);
    vexa::platform::Text& time =
        Builder::TopText(row, "TxtTime", {0.0f, -10.0f}, {940.0f, 40.0f}, 26.0f, false);
    vexa::platform::Text& message =
        Builder::TopText(row, "TxtMessage", {0.0f, -60.0f}, {940.0f, 100.0f}, 30.0f, false);
    const Builder::LabelledButton accept =
        Builder::AddButton(row, "BtnAccept", {-200.0f, -100.0f}, {300.0f, 80.0f});
    const Builder::LabelledButton decline =
        Builder::AddButton(row, "BtnDecline", {200.0f, -100.0f}, {300.0f, 80.0f});
    auto& item = row.AddComponent<InboxMessageItem>(InboxMessageItemParts{.TxtTime = time,
                                                                          .TxtMessage = message,
                                                                          .BtnAccept = accept.Button,
                                                                          .TxtAccept = accept.Label,
                                                                          .BtnDecline = decline.Button,
                                                                          .TxtDecline = decline.Label});
    // The template item has to be complete before this point, since the inbox receives it as a
    // part. It keeps both the list and the row it is to be filled from.
    page.AddComponent<UserProfileInbox>(UserProfileInboxParts{.ScrollRect = list, .RowTemplate = item});
}

// Builds the achievements page with two row templates: a plain achievement, and one that also has
// a button for inviting a friend.
void TeamScenes::BuildUserProfileAchievements(GameObject& parent)
{
    GameObject& page = Child(parent, "UserProfileAchievements");
    Rect(page, {0.0f, 0.0f}, {PageWidth, 900.0f});
    vexa::platform::ScrollRect& list =
        Builder::AddScrollList(page, "Achievements", {0.0f, 0.0f}, {PageWidth, 900.0f});
    // Builds the common widgets of an achievement row and returns them as parts without attaching
    // a component. That lets the caller choose the item type, which is how both templates share
    // one layout.
    const auto slotParts = [](GameObject& row) {
        Builder::TopRect(row, {0.0f, 0.0f}, {1000.0f, 220.0f});
        row.AddComponent<vexa::platform::Image>().SetColor(ColorConstants::DarkBlueTransparent);
        // The two groups have the full size of the row and stand for its two states. Reward texts,
        // progress bar and collect button are children of the unfinished group and vanish with it.
        // Name, description, level images and the completion image are children of the row itself,
        // so they do not depend on either group. Setting the finished group's alpha to zero below
        // makes unfinished the initial state.
        vexa::platform::CanvasGroup& notFinished =
            Builder::AddGroup(row, "ContNotFinished", {0.0f, 0.0f}, {1000.0f, 220.0f});
        vexa::platform::CanvasGroup& finished =
            Builder::AddGroup(row, "ContFinished", {0.0f, 0.0f}, {1000.0f, 220.0f});
        finished.SetAlpha(0.0f);
        GameObject& open = notFinished.GetGameObject();
        // The collect button and the progress bar each have a group of their own inside the
        // unfinished one, so either can be hidden while the reward texts stay.
        vexa::platform::CanvasGroup& collect =
            Builder::AddGroup(open, "ContCollect", {330.0f, -60.0f}, {280.0f, 80.0f});
        const Builder::LabelledButton collectButton =
            Builder::AddButton(collect.GetGameObject(), "BtnCollect", {0.0f, 0.0f}, {280.0f, 80.0f});
        vexa::platform::CanvasGroup& slider =
            Builder::AddGroup(open, "ContSlider", {0.0f, -60.0f}, {600.0f, 40.0f});
        auto& fill = AddImage(slider.GetGameObject(), "ImgProgress", {0.0f, 0.0f}, {600.0f, 40.0f});
        // A filled image can be drawn in part according to its fill amount, so it shows progress
        // without a change to its rectangle.
        fill.SetType(vexa::platform::ImageType::Filled);
        // The remaining widgets are created inside the initialiser. The clauses of a braced list
        // are evaluated from left to right, so the order here is also the order of the siblings.
        // Children of the row therefore come after both groups and are drawn above them.
        return AchievementSlotItemParts{
            .TxtName = Label(row, "TxtName", {-200.0f, 80.0f}, {560.0f, 45.0f}),
            .TxtDescription = Label(row, "TxtDescription", {-200.0f, 30.0f}, {560.0f, 45.0f}),
            .BtnCollect = collectButton.Button,
            .TxtCollect = collectButton.Label,
            .CollectGroup = collect,
            .Lvl1Image = AddImage(row, "ImgLvl1", {280.0f, 70.0f}, {60.0f, 60.0f}),
            .Lvl2Image = AddImage(row, "ImgLvl2", {350.0f, 70.0f}, {60.0f, 60.0f}),
            .Lvl3Image = AddImage(row, "ImgLvl3", {420.0f, 70.0f}, {60.0f, 60.0f}),
            .CompleteImage = AddImage(row, "ImgComplete", {0.0f, 0.0f}, {60.0f, 60.0f}),
            .TxtXpReward = Label(open, "TxtXpReward", {-380.0f, -20.0f}, {160.0f, 40.0f}),
            .TxtAntimatterReward = Label(open, "TxtAntimatterReward", {-220.0f, -20.0f}, {160.0f, 40.0f}),
            .TxtAlreadyDone = Label(open, "TxtAlreadyDone", {-60.0f, -20.0f}, {140.0f, 40.0f}),
            .TxtMaximum = Label(open, "TxtMaximum", {80.0f, -20.0f}, {140.0f, 40.0f}),
            .SliderProgress = fill,
            .SliderGroup = slider,
            .NotFinished = notFinished,
            .Finished = finished};
    };
    GameObject& row = Child(page, "AchievementSlotItem");
    // The argument is evaluated before AddComponent runs, so the row has its rectangle, image and
    // children by the time the item is constructed.
    auto& item = row.AddComponent<AchievementSlotItem>(slotParts(row));
    GameObject& inviteRow = Child(page, "AchievementFriendInviteItem");
    AchievementSlotItemParts inviteSlot = slotParts(inviteRow);
    // Added to the row after slotParts, so it lies above the shared widgets. It covers -15 to 55
    // and the collect button below it -100 to -20, so the two do not touch.
    const Builder::LabelledButton invite =
        Builder::AddButton(inviteRow, "BtnInviteFriend", {330.0f, 20.0f}, {280.0f, 70.0f});
    // The invite item takes the full set of slot parts plus its own extra ones. The slot parts are
    // moved, so inviteSlot must not be read after this statement.
    auto& inviteItem = inviteRow.AddComponent<AchievementFriendInviteItem>(
        std::move(inviteSlot), AchievementFriendInviteParts{.BtnInviteFriend = invite.Button,
                                                            .TxtInviteFriendButtonLabel = invite.Label});
    page.AddComponent<UserProfileAchievements>(UserProfileAchievementsParts{
        .ScrollRect = list, .RowTemplate = item, .FriendInviteRowTemplate = inviteItem});
}

namespace
{
// The player's car in 3D: the viewer lives in the dialog's scene and draws into an image of the body, which
// a drag swings around the car.
void BuildCarPicture(vexa::platform::Scene& scene, UserProfileStats& stats)
{
    // Takes the scrolled content from the finished profile body, which is why BuildProfileStats
    // has to run first. As a child of that content, the picture scrolls with the rest of the
    // profile.
    GameObject& area = stats.Parts().Content->GetGameObject();
    GameObject& image = Child(area, "ImgCar");
    Builder::TopRect(image, {0.0f, -1380.0f}, {900.0f, 300.0f});
    // Registered before the component that draws with the shader is added. Both profile dialogs
    // come through here, so the same path is registered again when the second one is built.
    vexa::platform::Shader::Register(std::string(RenderUI::ShaderPath));
    auto& renderUi = image.AddComponent<RenderUI>();
    auto& drag = image.AddComponent<DragHandlerRotation>();
    // The viewer gets a root object of its own in the dialog's scene, outside the widget tree, so
    // canvas layout and scrolling do not move the 3D objects. The link to the user interface is
    // made through the camera passed to the image.
    GameObject& root = *GameObject::CreateInScene("ProfileCarViewer", scene);
    garage::ProfileCarViewer& viewer = home::garage::GarageScenes::BuildProfileCarViewer(root);
    renderUi.SetCamera(viewer.VehicleCam());
    // The drag component sits on the image and receives the pointer, while the viewer and its
    // platform both read from it. Both need the same handler, otherwise one of them would not
    // respond to the drag. Platform() is dereferenced unchecked, so BuildProfileCarViewer must
    // have set it.
    viewer.handler = &drag;
    viewer.Platform()->handler = &drag;
}

// The profile body both profiles share, filling `parent`.
UserProfileStats& BuildProfileStats(GameObject& parent)
{
    // The body is made of one long scrolled area. Its parts live in separate components: captions
    // in ProfileStatsLabels, car values in ProfileCarStats, and the player's own data in
    // UserProfileStats, which receives the other two as parts and is therefore attached last.
    GameObject& body = Child(parent, "ProfileStats");
    Stretch(body);
    vexa::platform::ScrollRect& scroll =
        Builder::AddScrollList(body, "Scroll", {0.0f, 0.0f}, {960.0f, 1200.0f});
    vexa::platform::RectTransform& content = *scroll.Content();
    GameObject& area = content.GetGameObject();
    // The height has to hold everything that is placed by its distance from the upper edge: the
    // loadout at 620 to 920, car stats at 940 to 1150, the history at 1160 to 1370, and the car
    // picture from BuildCarPicture at 1380 to 1680. A block added below needs a larger value, or
    // it lies beyond the end of the scroll range.
    content.SetSizeWithCurrentAnchors(vexa::platform::RectTransform::Axis::Vertical, 1700.0f);
    // Shared settings for the value texts. The explicit return type keeps the reference; a deduced
    // one would try to copy the Text.
    const auto text = [&area](std::string_view name, float x, float y, float width) -> vexa::platform::Text& {
        return Builder::TopText(area, name, {x, y}, {width, 44.0f}, 30.0f, true);
    };
    TeamLogo& logo = Builder::AddTeamLogo(area, "TeamLogo", {-380.0f, -60.0f}, {100.0f, 100.0f});
    // Makes the logo itself clickable. The click component is passed on separately from the logo,
    // so the profile can react to taps without TeamLogo taking part.
    auto& logoClick = logo.GetGameObject().AddComponent<ClickableImage>();
    GameObject& fillObject = Child(area, "ImgLevelFill");
    Builder::TopRect(fillObject, {0.0f, -240.0f}, {600.0f, 20.0f});
    auto& fill = fillObject.AddComponent<vexa::platform::Image>();
    GameObject& loadout = Child(area, "ContLoadout");
    Builder::TopRect(loadout, {0.0f, -620.0f}, {920.0f, 300.0f});
    // Template for a loadout tile, created beside the loadout container and not inside it, so the
    // container starts out empty.
    GameObject& tileObject = Child(area, "LoadoutCardItem");
    Builder::TopRect(tileObject, {0.0f, 0.0f}, {200.0f, 120.0f});
    auto& tileIcon = AddImage(tileObject, "ImgIcon", {0.0f, 10.0f}, {100.0f, 100.0f});
    auto& tileLevel = Label(tileObject, "TxtLevel", {0.0f, -45.0f}, {200.0f, 30.0f});
    auto& tile = tileObject.AddComponent<LoadoutCardItem>(
        LoadoutCardItemParts{.ImgIcon = tileIcon, .TxtLevel = tileLevel});

    // Stretched over the whole area, so the captions can use the same distances from the top as
    // the values, although they have a different parent. A caption is 40 high: TxtLeagueLabel at
    // 330 ends at 370, where the value TxtLeague begins.
    GameObject& labelsObject = Child(area, "Labels");
    Stretch(labelsObject);
    const auto caption = [&labelsObject](std::string_view name, float x, float y) -> vexa::platform::Text& {
        return Builder::TopText(labelsObject, name, {x, y}, {300.0f, 40.0f}, 26.0f, false);
    };
    labelsObject.AddComponent<ProfileStatsLabels>(
        ProfileStatsLabelsParts{.TxtStatsLabel = caption("TxtStatsLabel", 0.0f, -290.0f),
                                .TxtLoadoutLabel = caption("TxtLoadoutLabel", -300.0f, -570.0f),
                                .TxtAverageLabel = caption("TxtAverageLabel", 250.0f, -570.0f),
                                .TxtLeagueLabel = caption("TxtLeagueLabel", -300.0f, -330.0f),
                                .TxtTrophiesLabel = caption("TxtTrophiesLabel", 0.0f, -330.0f),
                                .TxtVictoriesLabel = caption("TxtVictoriesLabel", 300.0f, -330.0f),
                                .TxtSweepsLabel = caption("TxtSweepsLabel", -300.0f, -430.0f),
                                .TxtRacesLabel = caption("TxtRacesLabel", 0.0f, -430.0f),
                                .TxtWinStreakLabel = caption("TxtWinStreakLabel", 300.0f, -430.0f),
                                .TxtFoundCardsLabel = caption("TxtFoundCardsLabel", -150.0f, -500.0f),
                                .TxtDonationsLabel = caption("TxtDonationsLabel", 150.0f, -500.0f),
                                .TxtLabelHistory = caption("TxtLabelHistory", 0.0f, -1160.0f)});

    // Stretched over the area for the same reason as the captions. Labels cover -420 to -20 and
    // values 20 to 420, and the rows are 40 apart, which is exactly the text height. Another row
    // would start at 1150 and run into the history caption at 1160.
    GameObject& carObject = Child(area, "CarStats");
    Stretch(carObject);
    const auto carText = [&carObject](std::string_view name, float x, float y) -> vexa::platform::Text& {
        return Builder::TopText(carObject, name, {x, y}, {400.0f, 40.0f}, 28.0f, true);
    };
    carObject.AddComponent<ProfileCarStats>(
        ProfileCarStatsParts{.TxtCarStatsLabel = carText("TxtCarStatsLabel", 0.0f, -940.0f),
                             .TxtStatLabel0 = carText("TxtStatLabel0", -220.0f, -990.0f),
                             .TxtStatValue0 = carText("TxtStatValue0", 220.0f, -990.0f),
                             .TxtStatLabel1 = carText("TxtStatLabel1", -220.0f, -1030.0f),
                             .TxtStatValue1 = carText("TxtStatValue1", 220.0f, -1030.0f),
                             .TxtStatLabel2 = carText("TxtStatLabel2", -220.0f, -1070.0f),
                             .TxtStatValue2 = carText("TxtStatValue2", 220.0f, -1070.0f),
                             .TxtStatLabel3 = carText("TxtStatLabel3", -220.0f, -1110.0f),
                             .TxtStatValue3 = carText("TxtStatValue3", 220.0f, -1110.0f)});

    GameObject& history = Child(area, "HistoryContainer");
    Builder::TopRect(history, {0.0f, -1210.0f}, {960.0f, 160.0f});
    // The builder returns nothing, so the component is looked up right after the call. At this
    // point the area holds no other ProfileHistoryItem because the history container is still
    // empty, so the one found is the template.
    TeamScenes::BuildProfileHistoryItem(area);
    auto* historyTemplate = area.GetComponentInChildren<ProfileHistoryItem>(true);

    // The value texts are created while this list is evaluated, in the order written. Labels and
    // CarStats are fetched from their objects with GetComponent, which works because both
    // components were added above. Content is passed on too, and BuildCarPicture reads it back
    // through Parts().
    return body.AddComponent<UserProfileStats>(
        UserProfileStatsParts{.TeamLogo = logo,
                              .TeamLogoClick = logoClick,
                              .TxtUserName = text("TxtUserName", 0.0f, -30.0f, 600.0f),
                              .TxtUserTag = text("TxtUserTag", 0.0f, -80.0f, 600.0f),
                              .TxtRegion = text("TxtRegion", 0.0f, -130.0f, 600.0f),
                              .TxtExperiencePoints = text("TxtExperiencePoints", 0.0f, -190.0f, 400.0f),
                              .TxtUserLevel = text("TxtUserLevel", -380.0f, -190.0f, 100.0f),
                              .TxtTeamName = text("TxtTeamName", 300.0f, -30.0f, 300.0f),
                              .TxtTeamRole = text("TxtTeamRole", 300.0f, -80.0f, 300.0f),
                              .TxtAverageCost = text("TxtAverageCost", 400.0f, -570.0f, 120.0f),
                              .TxtLeague = text("TxtLeague", -300.0f, -370.0f, 280.0f),
                              .TxtTrophies = text("TxtTrophies", 0.0f, -370.0f, 280.0f),
                              .TxtVictories = text("TxtVictories", 300.0f, -370.0f, 280.0f),
                              .TxtSweeps = text("TxtSweeps", -300.0f, -470.0f, 280.0f),
                              .TxtRaces = text("TxtRaces", 0.0f, -470.0f, 280.0f),
                              .TxtWinStreak = text("TxtWinStreak", 300.0f, -470.0f, 280.0f),
                              .TxtFoundCards = text("TxtFoundCards", -150.0f, -530.0f, 280.0f),
                              .TxtTotalDonations = text("TxtTotalDonations", 150.0f, -530.0f, 280.0f),
                              .ImgLevelFill = fill,
                              .ContLoadout = loadout,
                              .LoadoutTemplate = tile,
                              .Labels = *labelsObject.GetComponent<ProfileStatsLabels>(),
                              .CarStats = *carObject.GetComponent<ProfileCarStats>(),
                              .HistoryContainer = history,
                              .HistoryTemplate = *historyTemplate,
                              .Content = content});
}
}  // namespace

// Builds the player's own profile: three pages in one container, tabs above them, and badges on
// two of the tabs. The pages are made first, because the dialog component takes its views from the
// container at the end.
void TeamScenes::BuildOwnUserProfileDialog(vexa::platform::Scene& scene)
{
    const Builder::DialogFrame frame = Builder::BuildDialogFrame(scene, {1000.0f, 1700.0f});
    GameObject& content = frame.Content;
    GameObject& pages = Child(content, "Pages");
    // The container covers 640 down to -760. The tabs at 720 are 80 high and end at 680, so 40
    // stays free between the tabs and the pages.
    Rect(pages, {0.0f, -60.0f}, {1000.0f, 1400.0f});
    GameObject& statsPage = Child(pages, "InfoPage");
    Stretch(statsPage);
    // The group sits on the page object around the statistics, since UserProfileStats is given
    // none of its own here. The dialog receives it as ProfileStatsGroup and can show or hide that
    // page through it.
    auto& statsGroup = statsPage.AddComponent<vexa::platform::CanvasGroup>();
    UserProfileStats& stats = BuildProfileStats(statsPage);
    // Has to follow BuildProfileStats, because it hangs the car image into the content that call
    // created.
    BuildCarPicture(scene, stats);
    BuildUserProfileInbox(pages);
    BuildUserProfileAchievements(pages);
    const auto tab = [&content](std::string_view name, float x) {
        return Builder::AddButton(content, name, {x, 720.0f}, {300.0f, 80.0f});
    };
    const Builder::LabelledButton info = tab("BtnInfoTab", -320.0f);
    const Builder::LabelledButton inbox = tab("BtnInboxTab", 0.0f);
    const Builder::LabelledButton achievements = tab("BtnAchievementsTab", 320.0f);
    // Adds a badge to the upper right corner of a tab. At 130 and 30 with a size of 50 it reaches
    // 5 past the right edge of the 300 by 80 button and 15 past the upper one. The
    // NotificationBadge component is given no parts, so the group, the image and the label are put
    // in place before it. Blocking is off for the whole group, so the label does not catch taps
    // meant for the tab either.
    const auto badge = [](GameObject& parent) -> home::shell::NotificationBadge& {
        GameObject& object = Child(parent, "NotificationBadge");
        Rect(object, {130.0f, 30.0f}, {50.0f, 50.0f});
        object.AddComponent<vexa::platform::CanvasGroup>().SetBlocksRaycasts(false);
        object.AddComponent<vexa::platform::Image>().SetRaycastTarget(false);
        AddText(object, "TxtLabel", {0.0f, 0.0f}, {50.0f, 50.0f});
        return object.AddComponent<home::shell::NotificationBadge>();
    };
    home::shell::NotificationBadge& inboxBadge = badge(inbox.Button.GetGameObject());
    home::shell::NotificationBadge& achievementsBadge = badge(achievements.Button.GetGameObject());
    // The inbox and achievements views are looked up under the pages container and dereferenced at
    // once, so both Build calls above must have run. The info tab gets no badge, hence two badges
    // for three tabs.
    frame.Root.AddComponent<OwnUserProfileDialog>(OwnUserProfileParts{
        .ProfileStats = stats,
        .ProfileStatsGroup = statsGroup,
        .ProfileInbox = *pages.GetComponentInChildren<UserProfileInbox>(true),
        .ProfileAchievements = *pages.GetComponentInChildren<UserProfileAchievements>(true),
        .MessageInboxBadge = inboxBadge,
        .AchievementsBadge = achievementsBadge,
        .BtnInfoTab = info.Button,
        .TxtInfoTab = info.Label,
        .BtnInboxTab = inbox.Button,
        .TxtInboxTab = inbox.Label,
        .BtnAchievementsTab = achievements.Button,
        .TxtAchievementsTab = achievements.Label});
}

// Builds the profile of another player. It shares the body and the car picture with
// BuildOwnUserProfileDialog, but in place of tabs it has team actions above the body and friend
// actions below it.
void TeamScenes::BuildUserProfileDialog(vexa::platform::Scene& scene)
{
    const Builder::DialogFrame frame = Builder::BuildDialogFrame(scene, {1000.0f, 1700.0f});
    GameObject& content = frame.Content;
    // The group spans 700 down to 500, above the scrolled body. With the three buttons as its
    // children, the whole strip can be hidden for a player on whom no team action is possible.
    vexa::platform::CanvasGroup& actions =
        Builder::AddGroup(content, "ContActions", {0.0f, 600.0f}, {960.0f, 200.0f});
    GameObject& panel = actions.GetGameObject();
    const Builder::LabelledButton demote =
        Builder::AddButton(panel, "BtnDemote", {-240.0f, 40.0f}, {300.0f, 80.0f});
    const Builder::LabelledButton invite =
        Builder::AddButton(panel, "BtnInvite", {0.0f, 40.0f}, {300.0f, 80.0f});
    const Builder::LabelledButton promote =
        Builder::AddButton(panel, "BtnPromote", {240.0f, 40.0f}, {300.0f, 80.0f});
    // The add and remove buttons have the same rectangle and are meant to take turns. If both were
    // visible, the remove button would cover the other, because it is created later.
    const Builder::LabelledButton addFriend =
        Builder::AddButton(content, "BtnAddFriend", {-240.0f, -760.0f}, {340.0f, 80.0f});
    const Builder::LabelledButton removeFriend =
        Builder::AddButton(content, "BtnRemoveFriend", {-240.0f, -760.0f}, {340.0f, 80.0f});
    auto& pending = Label(content, "TxtPending", {220.0f, -760.0f}, {500.0f, 60.0f});
    GameObject& bodyArea = Child(content, "Body");
    // The offsets count from the stretched anchors, so Stretch has to come first. With content
    // 1700 high, 340 are cut off at the top and 120 at the bottom, which leaves 510 down to -730.
    // The 1200 high scroll view is centred in that and covers 490 to -710, clear of the action
    // strip above and the friend buttons below. The dialog gets this rectangle too and can change
    // the margins.
    auto& bodyRect = Stretch(bodyArea);
    bodyRect.SetOffsetMax({0.0f, -340.0f});
    bodyRect.SetOffsetMin({0.0f, 120.0f});
    UserProfileStats& stats = BuildProfileStats(bodyArea);
    // Needs the finished body, as in the other profile dialog, and places the viewer in this
    // dialog's scene.
    BuildCarPicture(scene, stats);
    frame.Root.AddComponent<UserProfileDialog>(UserProfileParts{.ProfileStats = stats,
                                                                .ProfileStatsRect = bodyRect,
                                                                .ContActions = actions,
                                                                .BtnDemote = demote.Button,
                                                                .TxtDemote = demote.Label,
                                                                .BtnInvite = invite.Button,
                                                                .TxtInvite = invite.Label,
                                                                .BtnPromote = promote.Button,
                                                                .TxtPromote = promote.Label,
                                                                .BtnAddFriend = addFriend.Button,
                                                                .TxtAddFriend = addFriend.Label,
                                                                .BtnRemoveFriend = removeFriend.Button,
                                                                .TxtRemoveFriend = removeFriend.Label,
                                                                .TxtPending = pending});
}

// Builds the dialog for finding users: a description, an input row, and a result list with a text
// for the case that nothing is found.
void TeamScenes::BuildSearchUserDialog(vexa::platform::Scene& scene)
{
    const Builder::DialogFrame frame = Builder::BuildDialogFrame(scene, {1000.0f, 1500.0f});
    GameObject& content = frame.Content;
    auto& description = Label(content, "TxtDescr", {0.0f, 560.0f}, {900.0f, 80.0f});
    const Builder::Field input =
        Builder::AddInputField(content, "InputSearch", {-130.0f, 460.0f}, {640.0f, 80.0f});
    const Builder::LabelledButton search =
        Builder::AddButton(content, "BtnSearch", {330.0f, 460.0f}, {200.0f, 80.0f});
    // The view gets this text separately from the list, so an empty result can be told apart from
    // a search that has not been made.
    auto& empty = Label(content, "TxtEmptyResult", {0.0f, 300.0f}, {900.0f, 80.0f});
    vexa::platform::ScrollRect& list =
        Builder::AddScrollList(content, "SearchResults", {0.0f, -180.0f}, {940.0f, 1000.0f});

    // Template for a found user, with the same kinds of widgets as the friend row in BuildFriends.
    // It is 920 wide where that one is 1000, because this list is 940 wide, and the offsets inside
    // are smaller to match. It is a separate item type, so a change to one row does not carry over
    // to the other.
    GameObject& row = Child(content, "UserSearchItem");
    Builder::TopRect(row, {0.0f, 0.0f}, {920.0f, 90.0f});
    auto& background = row.AddComponent<vexa::platform::Image>();
    background.SetColor(ColorConstants::DarkBlueTransparent);
    auto& portrait = AddImage(row, "ImgPortrait", {-410.0f, 0.0f}, {80.0f, 80.0f});
    auto& rowName = Label(row, "TxtUsername", {-170.0f, 15.0f}, {380.0f, 45.0f});
    auto& rowPoints = Label(row, "TxtPoints", {-170.0f, -25.0f}, {380.0f, 40.0f});
    TeamLogo& rowLogo = Builder::AddTeamLogo(row, "TeamLogo", {80.0f, 0.0f}, {70.0f, 70.0f});
    auto& rowTeam = Label(row, "TxtTeamName", {280.0f, 0.0f}, {300.0f, 45.0f});
    auto& rowItem = row.AddComponent<UserSearchItemView>(UserSearchItemParts{.ImgBg = background,
                                                                             .ImgPortrait = portrait,
                                                                             .TeamLogo = rowLogo,
                                                                             .TxtUsername = rowName,
                                                                             .TxtTeamName = rowTeam,
                                                                             .TxtPoints = rowPoints});
    frame.Root.AddComponent<SearchUserDialog>(SearchUserParts{.TxtDescr = description,
                                                              .TxtEmptyResult = empty,
                                                              .BtnSearch = search.Button,
                                                              .InputSearch = input.Input,
                                                              .InputSearchPlaceholder = input.Placeholder,
                                                              .ScrollRect = list,
                                                              .RowTemplate = rowItem});
}

// Builds the dialog for requesting cards, with one page for power-ups and one for perks. Both are
// laid out at once, one above the other, with no tabs.
void TeamScenes::BuildCollectionCardRequestDialog(vexa::platform::Scene& scene)
{
    const Builder::DialogFrame frame = Builder::BuildDialogFrame(scene, {1080.0f, 1700.0f});
    // The lambda is a template because the pages differ in nothing but their component type and
    // height, and both types accept the same parts. Inside a page the rows meet without gaps: the
    // first text covers 370 to 310, the second 310 to 250, and the list 250 to -370.
    const auto page = [&frame]<typename TPage>(std::string_view name, float y) {
        GameObject& object = Child(frame.Content, name);
        Rect(object, {0.0f, y}, {1080.0f, 760.0f});
        auto& select = Label(object, "TxtSelectCardInfo", {0.0f, 340.0f}, {1000.0f, 60.0f});
        auto& request = Label(object, "TxtRequestInfo", {0.0f, 280.0f}, {1000.0f, 60.0f});
        vexa::platform::ScrollRect& list =
            Builder::AddScrollList(object, "CardList", {0.0f, -60.0f}, {1080.0f, 620.0f});
        object.AddComponent<TPage>(CollectionCardRequestPageParts{
            .TxtSelectCardInfo = select, .TxtRequestInfo = request, .CardList = list});
    };
    // The page type does not appear among the arguments and cannot be deduced, and a lambda object
    // takes no template arguments in a plain call. That is why operator() is named explicitly.
    // With a height of 760, the pages cover 760 to 0 and -40 to -800, so 40 stays free between
    // them.
    page.template operator()<PowerUpCollectionCardRequestPage>("PowerUpPage", 380.0f);
    page.template operator()<PerkCollectionCardRequestPage>("PerkPage", -420.0f);
    // The dialog receives no parts, so the pages are connected to it through the object tree
    // alone. It is added after them, when both already exist under the frame.
    frame.Root.AddComponent<CollectionCardRequestDialog>();
}

// Builds the form for changing an existing team's profile. It has the fields of BuildTeamCreation,
// but the two inputs stand one below the other because the dialog is narrower than the page.
void TeamScenes::BuildEditTeamProfileDialog(vexa::platform::Scene& scene)
{
    const Builder::DialogFrame frame = Builder::BuildDialogFrame(scene, {1000.0f, 1100.0f});
    GameObject& content = frame.Content;
    const Builder::Field name =
        Builder::AddInputField(content, "InputTeamName", {0.0f, 360.0f}, {800.0f, 80.0f});
    const Builder::Field description =
        Builder::AddInputField(content, "InputTeamDescription", {0.0f, 260.0f}, {800.0f, 80.0f});
    // The rows are 90 apart, at 160, 70 and -20, and the steppers are 70 high, which leaves 20
    // between them. Labels end at -150 and the steppers start at -100.
    auto& regionLabel = Label(content, "TxtTeamRegionLabel", {-300.0f, 160.0f}, {300.0f, 60.0f});
    Stepper& region = Builder::AddStepper(content, "StpRegion", {150.0f, 160.0f}, {500.0f, 70.0f});
    auto& typeLabel = Label(content, "TxtTeamTypeLabel", {-300.0f, 70.0f}, {300.0f, 60.0f});
    Stepper& type = Builder::AddStepper(content, "StpType", {150.0f, 70.0f}, {500.0f, 70.0f});
    auto& requirementLabel = Label(content, "TxtTeamRequirementLabel", {-300.0f, -20.0f}, {300.0f, 60.0f});
    Stepper& requirement = Builder::AddStepper(content, "StpRequirement", {150.0f, -20.0f}, {500.0f, 70.0f});
    auto& logoLabel = Label(content, "TxtTeamLogoLabel", {-300.0f, -140.0f}, {300.0f, 60.0f});
    TeamLogo& logo = Builder::AddTeamLogo(content, "TeamLogo", {0.0f, -160.0f}, {140.0f, 140.0f});
    const Builder::LabelledButton selectLogo =
        Builder::AddButton(content, "BtnSelectLogo", {300.0f, -160.0f}, {240.0f, 80.0f});
    const Builder::LabelledButton save =
        Builder::AddButton(content, "BtnSave", {0.0f, -420.0f}, {400.0f, 100.0f});
    // Object names, labels and placeholders match those of the creation form, so the two parts
    // structs can be compared field by field. The form holds no current values when it is built;
    // the dialog has the controls it needs to put them in.
    frame.Root.AddComponent<EditTeamProfileDialog>(
        EditTeamProfileParts{.InputTeamDescription = description.Input,
                             .InputTeamName = name.Input,
                             .StpRegion = region,
                             .StpRequirement = requirement,
                             .StpType = type,
                             .TeamLogo = logo,
                             .BtnSelectLogo = selectLogo.Button,
                             .TxtSelectLogo = selectLogo.Label,
                             .BtnSave = save.Button,
                             .TxtSave = save.Label,
                             .TxtDescriptionPlaceholder = description.Placeholder,
                             .TxtTeamLogoLabel = logoLabel,
                             .TxtTeamTypeLabel = typeLabel,
                             .TxtTeamRegionLabel = regionLabel,
                             .TxtTeamRequirementLabel = requirementLabel,
                             .TxtTeamNamePlaceholder = name.Placeholder});
}

// Builds the dialog for composing a team logo: a row of designs, a swatch each for background and
// foreground colour, and a preview of the result.
void TeamScenes::BuildTeamLogoChooserDialog(vexa::platform::Scene& scene)
{
    // One choice per design of the team-logo bundle.
    constexpr int Designs = 4;
    const Builder::DialogFrame frame = Builder::BuildDialogFrame(scene, {1000.0f, 1200.0f});
    GameObject& content = frame.Content;
    auto& flagLabel = Label(content, "TxtChooseFlagLabel", {0.0f, 420.0f}, {900.0f, 60.0f});
    GameObject& options = Child(content, "LogoOptions");
    Rect(options, {0.0f, 280.0f}, {900.0f, 200.0f});
    // The centres are 220 apart, starting at -330: the four choices stand at -330, -110, 110 and
    // 330. At a width of 180 there are 40 between them, and the row covers -420 to 420 of its 900
    // wide container. The number in the object name is the index of the design. A fifth choice
    // would stand at 550, outside the container.
    for (int design = 0; design < Designs; ++design)
    {
        GameObject& option = Child(options, "Logo" + std::to_string(design));
        Rect(option, {-330.0f + 220.0f * static_cast<float>(design), 0.0f}, {180.0f, 180.0f});
        // The background is the image of the choice itself and is drawn below its children. The
        // children are then drawn in order of creation, first layer, second layer and selection
        // mark, so the mark ends up on top. The three children take no raycasts, which leaves the
        // background as the one target for taps.
        auto& background = option.AddComponent<vexa::platform::Image>();
        GameObject& layer1 = Child(option, "ImgLayer1");
        Stretch(layer1);
        auto& layer1Image = layer1.AddComponent<vexa::platform::Image>();
        layer1Image.SetRaycastTarget(false);
        GameObject& layer2 = Child(option, "ImgLayer2");
        Stretch(layer2);
        auto& layer2Image = layer2.AddComponent<vexa::platform::Image>();
        layer2Image.SetRaycastTarget(false);
        GameObject& selection = Child(option, "ImgSelection");
        Stretch(selection);
        auto& selectionImage = selection.AddComponent<vexa::platform::Image>();
        selectionImage.SetRaycastTarget(false);
        // The component does not look for its images, so they are assigned here in two calls. The
        // arguments do not follow the drawing order: the first call pairs the lower layer with the
        // selection mark, the second pairs the upper layer with the background. They are plain
        // Image pointers, so a mix-up would compile.
        auto& choice = option.AddComponent<TeamLogoSelectionImage>();
        choice.SetImages(&layer1Image, &selectionImage);
        choice.SetLayers(&layer2Image, &background);
    }
    auto& backgroundLabel = Label(content, "TxtPickBackgroundColor", {-250.0f, 100.0f}, {400.0f, 60.0f});
    // The swatch is a single clickable image, so the same object can show the chosen colour and
    // accept the tap for changing it. The foreground swatch below mirrors it at 250.
    GameObject& backgroundSwatch = Child(content, "ImgBgColor");
    Rect(backgroundSwatch, {-250.0f, 10.0f}, {120.0f, 120.0f});
    auto& backgroundColor = backgroundSwatch.AddComponent<ClickableImage>();
    auto& foregroundLabel = Label(content, "TxtPickForegroundColor", {250.0f, 100.0f}, {400.0f, 60.0f});
    GameObject& foregroundSwatch = Child(content, "ImgIconColor");
    Rect(foregroundSwatch, {250.0f, 10.0f}, {120.0f, 120.0f});
    auto& foregroundColor = foregroundSwatch.AddComponent<ClickableImage>();
    auto& yourLogoLabel = Label(content, "TxtYourTeamLogoLabel", {0.0f, -120.0f}, {900.0f, 60.0f});
    TeamLogo& finalLogo = Builder::AddTeamLogo(content, "FinalLogo", {0.0f, -260.0f}, {200.0f, 200.0f});
    const Builder::LabelledButton submit =
        Builder::AddButton(content, "BtnSubmit", {0.0f, -470.0f}, {400.0f, 100.0f});
    // The dialog receives the container of the designs, not the single choices, so it has to find
    // them among the container's children. The loop must therefore have finished before this
    // component is added.
    frame.Root.AddComponent<TeamLogoChooserDialog>(
        TeamLogoChooserParts{.LogoOptions = options,
                             .ImgBgColor = backgroundColor,
                             .ImgIconColor = foregroundColor,
                             .FinalLogo = finalLogo,
                             .TxtChooseFlagLabel = flagLabel,
                             .TxtPickBackgroundColor = backgroundLabel,
                             .TxtPickForegroundColor = foregroundLabel,
                             .TxtYourTeamLogoLabel = yourLogoLabel,
                             .BtnSubmit = submit.Button,
                             .TxtSubmit = submit.Label});
}

// Builds the dialog for choosing the kind of a friendly race. Each of the two modes has a toggle,
// a title and a description, and one button confirms the choice.
void TeamScenes::BuildChoseFriendlyRaceTypeDialog(vexa::platform::Scene& scene)
{
    const Builder::DialogFrame frame = Builder::BuildDialogFrame(scene, {1000.0f, 900.0f});
    GameObject& content = frame.Content;
    GameObject& modes = Child(content, "Modes");
    Rect(modes, {0.0f, 60.0f}, {900.0f, 520.0f});
    // A toggle group lets one of its toggles be on at a time. AddToggle is not given the group,
    // and nothing here assigns the toggles to it; the dialog receives the group and both toggles
    // together.
    auto& group = modes.AddComponent<vexa::platform::ToggleGroup>();
    vexa::platform::Toggle& race = Builder::AddToggle(modes, "ToggleRace", {-380.0f, 180.0f}, {80.0f, 80.0f});
    auto& raceLabel = Label(modes, "TxtLabelRace", {60.0f, 200.0f}, {700.0f, 50.0f});
    auto& raceDescription = Label(modes, "TxtDescrRace", {60.0f, 110.0f}, {700.0f, 120.0f});
    vexa::platform::Toggle& destruction =
        Builder::AddToggle(modes, "ToggleDestruction", {-380.0f, -80.0f}, {80.0f, 80.0f});
    auto& destructionLabel = Label(modes, "TxtLabelDestruction", {60.0f, -60.0f}, {700.0f, 50.0f});
    auto& destructionDescription = Label(modes, "TxtDescrDestruction", {60.0f, -160.0f}, {700.0f, 140.0f});
    const Builder::LabelledButton confirm =
        Builder::AddButton(content, "BtnConfirm", {0.0f, -340.0f}, {400.0f, 100.0f});
    frame.Root.AddComponent<ChoseFriendlyRaceTypeDialog>(
        ChoseFriendlyRaceTypeParts{.TxtLabelRace = raceLabel,
                                   .TxtLabelDestruction = destructionLabel,
                                   .TxtDescrRace = raceDescription,
                                   .TxtDescrDestruction = destructionDescription,
                                   .ConfirmText = confirm.Label,
                                   .ToggleRace = race,
                                   .ToggleDestruction = destruction,
                                   .ModeGroup = group,
                                   .Confirm = confirm.Button});
}

// Builds the popup with the colours for a team logo, one swatch per entry of TeamLogoColorStrings
// in a grid of six columns.
void TeamScenes::BuildColorChooserPopup(vexa::platform::Scene& scene)
{
    constexpr int Columns = 6;
    constexpr float Swatch = 90.0f;
    // A popup root is returned without a frame structure, so the content is looked up by name. The
    // lookup is dereferenced directly and depends on BuildPopupRoot naming that child "Content".
    // The component itself goes onto the root, while the content's RectTransform becomes its
    // Panel.
    GameObject& root = Builder::BuildPopupRoot(scene, {700.0f, 900.0f});
    GameObject& content = *root.FindChild("Content");
    auto& panel = *content.GetComponent<vexa::platform::RectTransform>();
    auto& title = AddText(content, "TxtTitle", {0.0f, 390.0f}, {640.0f, 60.0f}, 36.0f);
    GameObject& colors = Child(content, "Colors");
    Rect(colors, {0.0f, 20.0f}, {640.0f, 660.0f});
    // The number in a swatch's name is its index in the colour table. The colours themselves are
    // not applied here, so the name and the position among the siblings are what link a swatch to
    // its entry. That order must be kept.
    for (std::size_t index = 0; index < ColorConstants::TeamLogoColorStrings.size(); ++index)
    {
        const int column = static_cast<int>(index) % Columns;
        const int line = static_cast<int>(index) / Columns;
        GameObject& swatch = Child(colors, "Color" + std::to_string(index));
        // The first column stands at -(6 - 1) * 90 / 2 = -225 and the last at 225, which centres
        // the grid. Index 8 comes out at -225 + 2 * 90 = -45 across and 290 - 90 = 200 up. A
        // swatch is 80 wide, so 10 stays free between neighbours. The 660 high container holds
        // seven lines, or 42 colours; an eighth line would reach down to -380, past its edge at
        // -330.
        Rect(swatch,
             {-(Columns - 1) * Swatch / 2.0f + static_cast<float>(column) * Swatch * 1.0f + 0.0f * Swatch,
              290.0f - static_cast<float>(line) * Swatch},
             {Swatch - 10.0f, Swatch - 10.0f});
        auto& main = swatch.AddComponent<vexa::platform::Image>();
        GameObject& selection = Child(swatch, "ImgSelection");
        Stretch(selection);
        auto& selectionImage = selection.AddComponent<vexa::platform::Image>();
        // The mark covers the whole swatch. Without raycasts it leaves taps to the image below it,
        // also while it is visible.
        selectionImage.SetRaycastTarget(false);
        swatch.AddComponent<SelectableImage>().SetImages(&main, &selectionImage);
    }
    const Builder::LabelledButton submit =
        Builder::AddButton(content, "BtnSubmit", {0.0f, -380.0f}, {300.0f, 90.0f});
    // Like the logo chooser, the popup receives the container and not the single swatches, so the
    // grid has to be complete at this point.
    root.AddComponent<ColorChooserPopup>(ColorChooserParts{.Panel = panel,
                                                           .TxtTitle = title,
                                                           .Colors = colors,
                                                           .BtnSubmit = submit.Button,
                                                           .TxtSubmit = submit.Label});
}

// Builds the small menu for a user: the name on top and three actions below it. The buttons are 80
// high and 100 apart, and the last one ends at -190, just inside the 400 high popup, so a fourth
// action needs a taller root.
void TeamScenes::BuildUserContextMenuPopup(vexa::platform::Scene& scene)
{
    GameObject& root = Builder::BuildPopupRoot(scene, {500.0f, 400.0f});
    GameObject& content = *root.FindChild("Content");
    // Passed on as Panel, so the popup can deal with the visible box apart from the root that
    // carries the component.
    auto& panel = *content.GetComponent<vexa::platform::RectTransform>();
    auto& name = AddText(content, "TxtUserName", {0.0f, 150.0f}, {460.0f, 60.0f}, 34.0f);
    const Builder::LabelledButton profile =
        Builder::AddButton(content, "BtnProfile", {0.0f, 50.0f}, {420.0f, 80.0f});
    const Builder::LabelledButton team =
        Builder::AddButton(content, "BtnTeam", {0.0f, -50.0f}, {420.0f, 80.0f});
    const Builder::LabelledButton battle =
        Builder::AddButton(content, "BtnFriendlyBattle", {0.0f, -150.0f}, {420.0f, 80.0f});
    // The user is not known when the menu is built. The name text and the three button labels are
    // handed over for the popup to fill in.
    root.AddComponent<UserContextMenuPopup>(UserContextMenuParts{.Panel = panel,
                                                                 .TxtUserName = name,
                                                                 .BtnProfile = profile.Button,
                                                                 .TxtProfile = profile.Label,
                                                                 .BtnTeam = team.Button,
                                                                 .TxtTeam = team.Label,
                                                                 .BtnFriendlyBattle = battle.Button,
                                                                 .TxtFriendlyBattle = battle.Label});
}

// Enters the scenes of the team area in the scene manager. Nothing is built here: the manager gets
// an id, a name and the address of a builder, and the builder runs when it is called with a scene.
// The page builders do not appear because they take a parent object and do not match that
// signature.
void TeamScenes::Register(vexa::platform::SceneManager& scenes)
{
    // Takes the name from the same table that BuildTeamScreen uses for its root, so the registered
    // name and the root's name agree. The result is turned into an owning string for the call.
    const auto name = [](std::int32_t id) { return std::string(Scenes::NameOf(id)); };
    // The builders can be passed as ordinary function pointers because they are static and need no
    // TeamScenes object. The id and the builder are paired by hand: as the builders share one
    // signature, a wrong pairing would compile and open the wrong dialog.
    scenes.RegisterScene(Scenes::TeamScreen, name(Scenes::TeamScreen), &BuildTeamScreen);
    scenes.RegisterScene(Scenes::CollectionCardRequestDialog, name(Scenes::CollectionCardRequestDialog),
                         &BuildCollectionCardRequestDialog);
    scenes.RegisterScene(Scenes::EditTeamProfileDialog, name(Scenes::EditTeamProfileDialog),
                         &BuildEditTeamProfileDialog);
    scenes.RegisterScene(Scenes::TeamLogoChooserDialog, name(Scenes::TeamLogoChooserDialog),
                         &BuildTeamLogoChooserDialog);
    scenes.RegisterScene(Scenes::ChoseFriendlyRaceTypeDialog, name(Scenes::ChoseFriendlyRaceTypeDialog),
                         &BuildChoseFriendlyRaceTypeDialog);
    scenes.RegisterScene(Scenes::ColorChooserPopup, name(Scenes::ColorChooserPopup), &BuildColorChooserPopup);
    scenes.RegisterScene(Scenes::OwnUserProfileDialog, name(Scenes::OwnUserProfileDialog),
                         &BuildOwnUserProfileDialog);
    scenes.RegisterScene(Scenes::UserProfileDialog, name(Scenes::UserProfileDialog), &BuildUserProfileDialog);
    scenes.RegisterScene(Scenes::SearchUserDialog, name(Scenes::SearchUserDialog), &BuildSearchUserDialog);
    scenes.RegisterScene(Scenes::UserContextMenuPopup, name(Scenes::UserContextMenuPopup),
                         &BuildUserContextMenuPopup);
    // The profile and leaderboard scenes register themselves through their own classes. Calling
    // them from here means that a single call to this function covers them as well.
    TeamProfileScenes::Register(scenes);
    LeaderboardScenes::Register(scenes);
}

}  // namespace vexa::game::home::team

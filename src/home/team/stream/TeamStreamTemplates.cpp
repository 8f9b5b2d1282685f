/*
 * Builds the item templates of the team stream in code and registers each under a name. Every
 * builder follows the same path: ItemRoot gives the root its rectangle and background, the
 * children are added, and the view component comes last because it takes references to them as its
 * parts. The heights set here are starting values for the views that measure their text, while the
 * offsets of the texts feed into that measurement.
 */
#include "home/team/stream/TeamStreamTemplates.h"

#include "framework/assets/AssetTemplates.h"
#include "framework/views/UiBuilder.h"
#include "home/team/TeamSceneBuilder.h"
#include "home/team/stream/TeamStreamFriendlyBattleRequestItemView.h"
#include "home/team/stream/TeamStreamJoinRequestItemView.h"
#include "home/team/stream/TeamStreamMemberChangeItemView.h"
#include "home/team/stream/TeamStreamMessageItemView.h"
#include "home/team/stream/TeamStreamNewMessageMarkerItemView.h"
#include "home/team/stream/TeamStreamRoleChangedItemView.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"

namespace vexa::game::home::team
{
namespace
{
using vexa::platform::GameObject;
using Builder = TeamSceneBuilder;

// The texts that span an item derive their width from this one, so a change here carries through
// to them.
constexpr float Width = TeamStreamTemplates::ItemWidth;
// The alpha of 0.8 lets what lies behind an item show through.
const vexa::platform::Color Bubble{0.17f, 0.32f, 0.42f, 0.8f};

// The item's own rectangle, hung from the content's top, and the image that takes its taps.
void ItemRoot(GameObject& root, float height)
{
    Builder::TopRect(root, {0.0f, 0.0f}, {Width, height});
    root.AddComponent<vexa::platform::Image>().SetColor(Bubble);
}

// Each registration pairs a template name with its builder. They are namespace-scope objects, so
// they are constructed during static initialization and no function has to list them; a new kind
// of item needs its own entry here.
const AssetTemplates::Registration MessageItem{"TeamStreamItem_TeamStreamMessage",
                                               &TeamStreamTemplates::BuildMessageItem};
const AssetTemplates::Registration FriendlyBattleRequestItem{
    "TeamStreamItem_TeamStreamFriendlyBattleRequest", &TeamStreamTemplates::BuildFriendlyBattleRequestItem};
const AssetTemplates::Registration JoinRequestItem{"TeamStreamItem_TeamStreamJoinRequest",
                                                   &TeamStreamTemplates::BuildJoinRequestItem};
const AssetTemplates::Registration MemberChangeItem{"TeamStreamItem_TeamStreamMemberChange",
                                                    &TeamStreamTemplates::BuildMemberChangeItem};
const AssetTemplates::Registration RoleChangedItem{"TeamStreamItem_TeamStreamRoleChange",
                                                   &TeamStreamTemplates::BuildRoleChangedItem};
const AssetTemplates::Registration NewMessagesItem{"TeamStreamItem_TeamStreamNewMessages",
                                                   &TeamStreamTemplates::BuildNewMessageMarkerItem};
}  // namespace

// The height of 160 lasts until SetData measures the message.
void TeamStreamTemplates::BuildMessageItem(GameObject& root)
{
    ItemRoot(root, 160.0f);
    GameObject& tip = Child(root, "ImgBubbleTip");
    auto& tipRect = tip.AddComponent<vexa::platform::RectTransform>();
    // Both anchors sit in the lower left corner, so the tip keeps its distance from the bottom
    // when the item grows, and SetData can place it at the right by adding the item's width.
    tipRect.SetAnchorMin({0.0f, 0.0f});
    tipRect.SetAnchorMax({0.0f, 0.0f});
    tipRect.SetSizeDelta({24.0f, 24.0f});
    // The tip takes no taps itself, so it does not get in the way of the root image that does.
    tip.AddComponent<vexa::platform::Image>().SetRaycastTarget(false);
    // SetData reads this -60 and the user name's -12 back to work out the height: one line with a
    // preferred height of 40 gives 100 + 12 = 112. Moving either text changes the height of every
    // message.
    auto& message =
        Builder::TopText(root, "TxtMessage", {0.0f, -60.0f}, {Width - 60.0f, 40.0f}, 34.0f, false);
    auto& time = Builder::TopText(root, "TxtTime", {300.0f, -12.0f}, {300.0f, 36.0f}, 26.0f, false);
    auto& userName = Builder::TopText(root, "TxtUserName", {-200.0f, -12.0f}, {500.0f, 40.0f}, 30.0f, false);
    // Designated initializers must follow the order in which the struct declares its parts.
    root.AddComponent<TeamStreamMessageItemView>(TeamStreamMessageItemParts{
        .ImgBubbleTip = tipRect, .TxtMessage = message, .TxtTime = time, .TxtUserName = userName});
}

void TeamStreamTemplates::BuildFriendlyBattleRequestItem(GameObject& root)
{
    ItemRoot(root, 220.0f);
    auto& info = Builder::TopText(root, "TxtInfo", {0.0f, -20.0f}, {Width - 60.0f, 80.0f}, 32.0f, false);
    // AddButton returns the button together with its label; the view receives both, so the caption
    // is a part of its own.
    const Builder::LabelledButton accept =
        Builder::AddButton(root, "BtnAccept", {0.0f, -50.0f}, {360.0f, 90.0f});
    root.AddComponent<TeamStreamFriendlyBattleRequestItemView>(TeamStreamFriendlyBattleRequestItemParts{
        .TxtInfo = info, .BtnAccept = accept.Button, .TxtAccept = accept.Label});
}

void TeamStreamTemplates::BuildJoinRequestItem(GameObject& root)
{
    ItemRoot(root, 260.0f);
    auto& title = Builder::TopText(root, "TxtTitle", {0.0f, -20.0f}, {Width - 60.0f, 50.0f}, 34.0f, false);
    auto& message =
        Builder::TopText(root, "TxtJoinMessage", {0.0f, -80.0f}, {Width - 60.0f, 60.0f}, 28.0f, false);
    // The two buttons are 400 apart and 340 wide each, which leaves a gap of 60 between them.
    const Builder::LabelledButton accept =
        Builder::AddButton(root, "BtnAccept", {-200.0f, -70.0f}, {340.0f, 90.0f});
    const Builder::LabelledButton decline =
        Builder::AddButton(root, "BtnDecline", {200.0f, -70.0f}, {340.0f, 90.0f});
    root.AddComponent<TeamStreamJoinRequestItemView>(
        TeamStreamJoinRequestItemParts{.TxtTitle = title,
                                       .TxtJoinMessage = message,
                                       .BtnAccept = accept.Button,
                                       .TxtAccept = accept.Label,
                                       .BtnDecline = decline.Button,
                                       .TxtDecline = decline.Label});
}

// The text starts 12 below the top, half of the view's Padding of 24, so the other 12 remain below
// it: a preferred height of 40 gives an item of 64.
void TeamStreamTemplates::BuildMemberChangeItem(GameObject& root)
{
    ItemRoot(root, 80.0f);
    auto& message =
        Builder::TopText(root, "TxtMessage", {0.0f, -12.0f}, {Width - 60.0f, 40.0f}, 30.0f, false);
    root.AddComponent<TeamStreamMemberChangeItemView>(TeamStreamMemberChangeItemParts{.TxtMessage = message});
}

// Same measures as the member change item, but with its own view and parts types. The view's
// Padding is also 24, so the text offset of -12 keeps the space above and below equal.
void TeamStreamTemplates::BuildRoleChangedItem(GameObject& root)
{
    ItemRoot(root, 80.0f);
    auto& message =
        Builder::TopText(root, "TxtMessage", {0.0f, -12.0f}, {Width - 60.0f, 40.0f}, 30.0f, false);
    root.AddComponent<TeamStreamRoleChangedItemView>(TeamStreamRoleChangedItemParts{.TxtMessage = message});
}

// The marker's view never sets a height, so these 60 are final: 10 above the text, 40 for it and
// 10 below. A longer label does not enlarge the item.
void TeamStreamTemplates::BuildNewMessageMarkerItem(GameObject& root)
{
    ItemRoot(root, 60.0f);
    auto& message =
        Builder::TopText(root, "TxtMessage", {0.0f, -10.0f}, {Width - 60.0f, 40.0f}, 30.0f, false);
    root.AddComponent<TeamStreamNewMessageMarkerItemView>(
        TeamStreamNewMessageMarkerItemParts{.TxtMessage = message});
}

}  // namespace vexa::game::home::team

#pragma once

#include "framework/views/LocalizedGameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/team/WidgetConnections.h"
#include "home/team/friends/FriendListItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace vexa::game
{
class IAssetManager;
class ResultFriendListEntryEntity;
class UserConfigEntity;
}  // namespace vexa::game

namespace vexa::game::home::team
{

struct FriendsParts
{
    ViewPart<vexa::platform::Text> TxtOnline;
    ViewPart<vexa::platform::Button> BtnInvite;
    ViewPart<vexa::platform::Text> TxtInvite;
    ViewPart<vexa::platform::Button> BtnSearch;
    ViewPart<vexa::platform::Button> BtnConnectToFacebook;
    ViewPart<vexa::platform::Text> TxtConnectToFacebook;
    ViewPart<vexa::platform::ScrollRect> ScrollRect;
    // An inactive row the friends are copied from.
    ViewPart<FriendListItem> RowTemplate;
    ViewPart<vexa::platform::CanvasGroup> ContChallengeInfo;
    ViewPart<vexa::platform::Text> TxtChallengeInfo;
    ViewPart<vexa::platform::Button> BtnAccept;
    ViewPart<vexa::platform::Text> TxtAccept;
    ViewPart<vexa::platform::Button> BtnCancel;
    ViewPart<vexa::platform::Text> TxtCancel;
    ViewPart<vexa::platform::Text> TxtFriendListLabel;
};

// The friends page (the team screen's third tab): the pending friendly challenge with its buttons, the
// connect, invite and search buttons, and the friends as pooled rows, the player's own highlighted. Rows
// are made on demand and kept for the page's life; a shorter list parks the surplus outside the list.
class FriendsView : public ViewWithParts<LocalizedGameView, FriendsParts>
{
public:
    static constexpr float GapY = 2.0f;
    static constexpr float ContentPadding = 40.0f;
    static constexpr float CancelBesideAcceptX = -230.0f;
    static constexpr std::size_t MaxRows = 200;

    using PicturePromise = FriendListItem::PicturePromise;

    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnChallengeAccept;
    vexa::platform::UiEvent<> OnChallengeCancel;
    vexa::platform::UiEvent<> OnConnectToFacebook;
    vexa::platform::UiEvent<> OnInvite;
    vexa::platform::UiEvent<std::int32_t, vexa::platform::RectTransform*> OnItemClick;
    vexa::platform::UiEvent<> OnSearch;

    // One row per entry (at most MaxRows), entry i with picture i (none where null).
    void FillList(std::uint32_t ownUserId,
                  const std::vector<std::shared_ptr<ResultFriendListEntryEntity>>& entries,
                  const std::vector<std::shared_ptr<PicturePromise>>& pictures, const IAssetManager* assets);
    void ClearList();
    void SetChallengedState(std::shared_ptr<UserConfigEntity> userConfig);
    void SetConnectButtonVisible(bool visible);
    void UpdateLocalization() override;

    // The rows showing friends, in list order.
    std::vector<FriendListItem*> ShownRows() const;
    vexa::platform::Button* AcceptButton() const { return Parts().BtnAccept.Get(); }
    vexa::platform::Button* CancelButton() const { return Parts().BtnCancel.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Park(FriendListItem& row);

    std::vector<vexa::platform::Handle<FriendListItem>> _friendListItems;
    std::size_t _shownRows = 0;
    std::shared_ptr<UserConfigEntity> _userConfig;
    WidgetConnections<vexa::platform::UiConnection> _rowClicks;
};

}  // namespace vexa::game::home::team

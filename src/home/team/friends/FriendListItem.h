#pragma once

#include "framework/views/LocalizedUiBehaviour.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "framework/widgets/TeamLogo.h"
#include "platform/ioc/Promise.h"
#include "platform/math/Color.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <optional>

namespace vexa::game
{
class IAssetManager;
class ResultFriendListEntryEntity;
}  // namespace vexa::game

namespace vexa::game::home::team
{

struct FriendListItemParts
{
    ViewPart<vexa::platform::Image> ImgBg;
    ViewPart<vexa::platform::Image> ImgPortrait;
    ViewPart<::vexa::game::TeamLogo> TeamLogo;
    ViewPart<vexa::platform::Text> TxtUsername;
    ViewPart<vexa::platform::Text> TxtTeamName;
    ViewPart<vexa::platform::Text> TxtPoints;
};

// One friend: portrait, name, trophies and team (or the no-team text). A row bound again forgets its
// earlier friend: the portrait and logo go back to none, and a picture still coming for the earlier
// friend no longer lands.
class FriendListItem : public ViewWithParts<LocalizedUiBehaviour, FriendListItemParts>,
                       public vexa::platform::IPointerClickHandler
{
public:
    using PicturePromise = vexa::platform::Promise<vexa::platform::Sprite>;

    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<FriendListItem*> OnClick;

    void SetData(const ResultFriendListEntryEntity& entry, std::shared_ptr<PicturePromise> picture,
                 const IAssetManager* assets);
    void SetBackgroundColor(const vexa::platform::Color& color);
    void UpdateLocalization() override;
    bool HasNoTeam() const { return _hasNoTeam; }

    void OnPointerClick(vexa::platform::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void DropPicture();

    bool _hasNoTeam = false;
    std::shared_ptr<PicturePromise> _picPromise;
    // Replaced on every bind: a picture callback lands only while its own ticket is the row's.
    std::shared_ptr<int> _pictureTicket;
};

}  // namespace vexa::game::home::team

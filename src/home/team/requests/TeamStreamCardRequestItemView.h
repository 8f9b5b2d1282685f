#pragma once

#include "framework/localisation/DateTime.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/team/requests/LoadoutCardItem.h"
#include "home/team/stream/TeamStreamItemView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace vexa::game
{
class CollectionCardEntity;
class TeamStreamCardRequestEntity;
}  // namespace vexa::game

namespace vexa::game::home::team
{

struct TeamStreamCardRequestItemParts
{
    ViewPart<vexa::platform::Image> ImgReceivedFill;
    ViewPart<team::LoadoutCardItem> LoadoutCardItem;
    ViewPart<vexa::platform::Text> TxtTitle;
    ViewPart<vexa::platform::Text> TxtAvailable;
    ViewPart<vexa::platform::Text> TxtDonated;
    ViewPart<vexa::platform::Button> BtnDonate;
    ViewPart<vexa::platform::Text> TxtDonate;
    ViewPart<vexa::platform::Button> BtnDonateMax;
    ViewPart<vexa::platform::Text> TxtDonateMax;
    ViewPart<vexa::platform::Text> TxtDonatedLabel;
    ViewPart<vexa::platform::Text> TxtReceived;
};

// A team mate's card request in the stream: the card, the copies received of those asked for, the
// player's own copies and donations, and the buttons to give one copy or as many as allowed. The buttons
// look disabled while the player may not give; a tap then says why (the mediator decides by
// ButtonsInteractable, the buttons themselves always take taps).
class TeamStreamCardRequestItemView : public ViewWithParts<TeamStreamItemView, TeamStreamCardRequestItemParts>
{
public:
    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnDonate;
    vexa::platform::UiEvent<> OnDonateMax;
    // Raised by SetData when it enabled the buttons: the daily limit is checked next.
    vexa::platform::UiEvent<> CheckDailyDonations;

    std::shared_ptr<TeamStreamCardRequestEntity> CardRequest;
    std::shared_ptr<CollectionCardEntity> CollectionCard;
    bool ButtonsInteractable = false;

    void SetData(std::shared_ptr<TeamStreamCardRequestEntity> entity, std::uint32_t userId,
                 std::shared_ptr<CollectionCardEntity> collectionCard, std::int32_t maxPerDonor,
                 std::optional<vexa::platform::Sprite> cardIcon);
    void Enable();
    void Disable();
    void UpdateLocalization();
    // The donated counter shows the cooldown's time left, rounded up to the second.
    void UpdateDonationLockTimer(TimeSpan remainingTime);

    vexa::platform::Button* DonateButton() const { return Parts().BtnDonate.Get(); }
    vexa::platform::Button* DonateMaxButton() const { return Parts().BtnDonateMax.Get(); }
    std::int32_t Donated() const { return _donated; }

protected:
    void Awake() override;

private:
    std::int32_t _donated = 0;
    std::int32_t _maxPerDonor = 0;
    std::uint32_t _userId = 0;
    vexa::platform::ColorBlock _normalColor;
};

}  // namespace vexa::game::home::team

#pragma once

#include "framework/views/GameView.h"
#include "home/shell/NotificationBadge.h"

namespace vexa::game::home::shell
{

// The badges of the navigation bar: power-up cards that can be upgraded, the team (unread stream items and a
// card request that may be made) and a running special offer. All three start hidden. Parts by name:
// "CardUpgradesBadge", "DonatableBadge" and "SpecialOfferBadge".
class NotificationWidget : public GameView
{
public:
    static constexpr const char* CardUpgradesBadgeName = "CardUpgradesBadge";
    static constexpr const char* DonatableBadgeName = "DonatableBadge";
    static constexpr const char* SpecialOfferBadgeName = "SpecialOfferBadge";

    // A count of 0 or less hides the badge; any other count is its label.
    void UpdateDonatableBadge(int count);
    void UpdateCardUpgradesBadge(int count);
    void ShowSpecialOfferBadge();
    void HideSpecialOfferBadge();

    NotificationBadge* CardUpgradesBadge() const { return _cardUpgradesBadge.Get(); }
    NotificationBadge* DonatableBadge() const { return _donatableBadge.Get(); }
    NotificationBadge* SpecialOfferBadge() const { return _specialOfferBadge.Get(); }

protected:
    void Awake() override;

private:
    static void UpdateCountBadge(NotificationBadge* badge, int count);

    vexa::platform::Handle<NotificationBadge> _cardUpgradesBadge;
    vexa::platform::Handle<NotificationBadge> _donatableBadge;
    vexa::platform::Handle<NotificationBadge> _specialOfferBadge;
};

}  // namespace vexa::game::home::shell

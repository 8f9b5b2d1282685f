/*
 * Finds three badges by name under the widget's own object, hides them, and later shows or hides
 * each on request. The two counted badges share one rule that turns a number into a label or a
 * hidden badge, while the special offer badge has a fixed label. A badge that was not found is
 * skipped, so a layout may lack one.
 */
#include "home/shell/NotificationWidget.h"

#include "framework/views/ComponentCache.h"

#include <string>

namespace vexa::game::home::shell
{

void NotificationWidget::Awake()
{
    vexa::platform::GameObject& root = GetGameObject();
    _cardUpgradesBadge = ComponentCache::FindNamed<NotificationBadge>(root, CardUpgradesBadgeName);
    _donatableBadge = ComponentCache::FindNamed<NotificationBadge>(root, DonatableBadgeName);
    _specialOfferBadge = ComponentCache::FindNamed<NotificationBadge>(root, SpecialOfferBadgeName);
    for (NotificationBadge* badge : {CardUpgradesBadge(), DonatableBadge(), SpecialOfferBadge()})
        if (badge != nullptr) badge->Hide();
    GameView::Awake();
}

void NotificationWidget::UpdateCountBadge(NotificationBadge* badge, int count)
{
    if (badge == nullptr) return;
    if (count <= 0)
    {
        badge->Hide();
        return;
    }
    // The label is set before the badge shows, so an old count does not appear first: 3 gives "3",
    // while 0 or -1 has already returned.
    badge->SetLabel(std::to_string(count));
    badge->Show();
}

void NotificationWidget::UpdateDonatableBadge(int count) { UpdateCountBadge(DonatableBadge(), count); }
void NotificationWidget::UpdateCardUpgradesBadge(int count) { UpdateCountBadge(CardUpgradesBadge(), count); }

void NotificationWidget::ShowSpecialOfferBadge()
{
    if (NotificationBadge* badge = SpecialOfferBadge())
    {
        badge->SetLabel("1");
        badge->Show();
    }
}

void NotificationWidget::HideSpecialOfferBadge()
{
    if (NotificationBadge* badge = SpecialOfferBadge()) badge->Hide();
}

}  // namespace vexa::game::home::shell

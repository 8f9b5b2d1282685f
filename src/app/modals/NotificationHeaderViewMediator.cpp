/*
 * Registers the mediator and its UiAnimationSignal listener, then hands both rows of a signal to
 * the strip, together with the template found under the animation type's name.
 */
#include "app/modals/NotificationHeaderViewMediator.h"

#include "data/MainSignals.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/DeclarationRegistry.h"

namespace vexa::game::modals
{

VEXA_IOC_DECLARE("VEXA.Game.Main")
{
    declare.Mediates<NotificationHeaderViewMediator, NotificationHeaderView>();
    declare.Listens<&NotificationHeaderViewMediator::ListenToASignal, UiAnimationSignal>();
}

void NotificationHeaderViewMediator::ListenToASignal(UiAnimationTypes type, const EntityPtr& actual,
                                                     const EntityPtr& retained)
{
    NotificationHeaderView* view = View.Get();
    // An announcement that finds no view or no asset manager is dropped, not kept for later.
    if (view == nullptr || !AssetManager) return;
    // Types without a template show no header item.
    const vexa::platform::GameObject* itemTemplate =
        AssetManager->GetNotificationItem(UiAnimationTypeName(type));
    if (itemTemplate == nullptr) return;
    view->CreateNotification(actual, retained, *itemTemplate);
}

}  // namespace vexa::game::modals

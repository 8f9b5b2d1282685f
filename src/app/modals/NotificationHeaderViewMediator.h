#pragma once

#include "app/modals/NotificationHeaderView.h"
#include "data/rows/EntityList.h"
#include "data/IUiAnimationController.h"
#include "framework/assets/IAssetManager.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"

namespace vexa::game::modals
{

// Turns every reward announcement into a header item, when the asset bundles hold a template for its type.
class NotificationHeaderViewMediator final : public vexa::platform::Mediator<NotificationHeaderView>
{
public:
    vexa::platform::Inject<IAssetManager> AssetManager{this};

    // Listens to UiAnimationSignal for the mediator's whole life.
    void ListenToASignal(UiAnimationTypes type, const EntityPtr& actual, const EntityPtr& retained);
};

}  // namespace vexa::game::modals

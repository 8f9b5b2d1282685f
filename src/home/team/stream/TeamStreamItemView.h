#pragma once

#include "framework/views/ItemView.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/UiEvent.h"

#include <memory>

namespace vexa::game
{
class TeamStreamEntity;
}

namespace vexa::game::home::team
{

// Base of every row of the team stream: one stream row, and a tap anywhere on the item.
class TeamStreamItemView : public ItemView<std::shared_ptr<TeamStreamEntity>>,
                           public vexa::platform::IPointerClickHandler
{
public:
    vexa::platform::UiEvent<> OnClick;

    void OnPointerClick(vexa::platform::PointerEventData& eventData) override;
};

}  // namespace vexa::game::home::team

#pragma once

#include "data/rows/CardRows.h"
#include "data/rows/ToolboxQuestRows.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/core/GameObject.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <string_view>

namespace vexa::game::home::progression
{

// What the reward card overlay's builder hands over.
struct RewardCardOverlayParts
{
    ViewPart<vexa::platform::Text> TxtOverlayTitle;
    ViewPart<vexa::platform::GameObject> CntReward;
    ViewPart<vexa::platform::Image> ItemIcon;
    ViewPart<vexa::platform::Text> TxtName;
    ViewPart<vexa::platform::Text> TxtAmount;
};

// A card won from a quest or challenge reward, full screen; a tap anywhere closes it.
class RewardCardOverlay : public ViewWithParts<GameView, RewardCardOverlayParts>,
                          public vexa::platform::IPointerClickHandler
{
public:
    static constexpr float GrowSeconds = 0.2f;

    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnClose;

    // The name key's prefix for a card type; another type has none.
    static std::string_view NamePrefix(std::string_view cardType);

    // Without a card the overlay shows its title and the amount only.
    void SetData(const ResultRewardCardEntity* reward, const CollectionCardEntity* card,
                 const IAssetManager* assets);

    void OnPointerClick(vexa::platform::PointerEventData& eventData) override;

protected:
    void OnDestroy() override;
};

}  // namespace vexa::game::home::progression

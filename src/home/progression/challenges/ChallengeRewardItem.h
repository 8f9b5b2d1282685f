#pragma once

#include "data/rows/ToolboxQuestRows.h"
#include "framework/views/ItemView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "framework/widgets/ClickableImage.h"
#include "platform/ioc/SignalBase.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <optional>

namespace vexa::game::home::progression
{

// What the sub-reward popup's reward item template hands over.
struct ChallengeRewardItemParts
{
    ViewPart<vexa::platform::Text> TxtAmount;
    ViewPart<vexa::platform::Image> ImgIcon;
    ViewPart<ClickableImage> ImgClickLayer;
};

// A step reward with its amount, in the sub-reward popup; a tap collects it once its step is reached.
class ChallengeRewardItem
    : public ViewWithParts<ItemView<std::shared_ptr<ChallengeRewardSlotEntity>>, ChallengeRewardItemParts>
{
public:
    using ViewWithParts::ViewWithParts;
    ChallengeRewardItem(const ChallengeRewardItem& other)
        : ViewWithParts(other)
    {
    }

    vexa::platform::UiEvent<> OnClick;

    // Without a sprite the template's own icon stays.
    virtual void SetData(const ChallengeRewardSlotEntity& entry,
                         const std::optional<vexa::platform::Sprite>& sprite);

protected:
    void Awake() override;

private:
    vexa::platform::SignalConnection _click;
};

// A card reward: amount and icon tinted by the card's rarity.
class ChallengeRewardItemCard : public ChallengeRewardItem
{
public:
    using ChallengeRewardItem::ChallengeRewardItem;

    void SetData(const ChallengeRewardSlotEntity& entry,
                 const std::optional<vexa::platform::Sprite>& sprite) override;
};

class ChallengeRewardItemCurrency : public ChallengeRewardItem
{
public:
    using ChallengeRewardItem::ChallengeRewardItem;
};

}  // namespace vexa::game::home::progression

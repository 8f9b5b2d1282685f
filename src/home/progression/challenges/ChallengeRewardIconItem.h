#pragma once

#include "data/rows/ToolboxQuestRows.h"
#include "framework/views/ItemView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "framework/widgets/ClickableImage.h"
#include "platform/ioc/SignalBase.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiEvent.h"

#include <memory>

namespace vexa::game::home::progression
{

// What a step reward icon's template hands over.
struct ChallengeRewardIconItemParts
{
    ViewPart<vexa::platform::Image> ImgIcon;
    ViewPart<vexa::platform::Image> ImgCollected;
    ViewPart<ClickableImage> ImgClickLayer;
};

// The reward icon of one win step, with its collected mark; a tap opens the sub-reward popup.
class ChallengeRewardIconItem
    : public ViewWithParts<ItemView<std::shared_ptr<ChallengeRewardSlotEntity>>, ChallengeRewardIconItemParts>
{
public:
    using ViewWithParts::ViewWithParts;
    ChallengeRewardIconItem(const ChallengeRewardIconItem& other)
        : ViewWithParts(other)
    {
    }

    vexa::platform::UiEvent<> OnClick;

    virtual void SetData(const ChallengeRewardSlotEntity& entry);

protected:
    void Awake() override;

private:
    vexa::platform::SignalConnection _click;
};

// A card reward's icon, tinted by the card's rarity.
class ChallengeRewardIconItemCard : public ChallengeRewardIconItem
{
public:
    using ChallengeRewardIconItem::ChallengeRewardIconItem;

    void SetData(const ChallengeRewardSlotEntity& entry) override;
};

// A currency, toolbox or experience reward's icon.
class ChallengeRewardIconItemCurrency : public ChallengeRewardIconItem
{
public:
    using ChallengeRewardIconItem::ChallengeRewardIconItem;
};

}  // namespace vexa::game::home::progression

#include "framework/widgets/ToolboxRewardItem.h"

namespace vexa::game
{

void ToolboxRewardItem::SetData(const std::string& amountText)
{
    vexa::platform::Text* amount = Parts().TxtAmount.Get();
    if (amount == nullptr) return;
    amount->SetText(amountText);
    amount->SetEnabled(!amountText.empty());
}

void ToolboxRewardItem::SetData(const std::string& amountText, std::optional<vexa::platform::Sprite> icon)
{
    SetData(amountText);
    if (vexa::platform::Image* image = Parts().ImgIcon.Get())
    {
        image->SetSprite(std::move(icon));
        image->SetNativeSize();
    }
}

const std::string& ToolboxRewardItem::AmountText() const
{
    static const std::string none;
    const vexa::platform::Text* amount = Parts().TxtAmount.Get();
    return amount != nullptr ? amount->GetText() : none;
}

bool ToolboxRewardItem::IsAmountShown() const
{
    const vexa::platform::Text* amount = Parts().TxtAmount.Get();
    return amount != nullptr && amount->Enabled();
}

const std::optional<vexa::platform::Sprite>& ToolboxRewardItem::Icon() const
{
    static const std::optional<vexa::platform::Sprite> none;
    const vexa::platform::Image* image = Parts().ImgIcon.Get();
    return image != nullptr ? image->GetSprite() : none;
}

}  // namespace vexa::game

/*
 * Shows a toolbox offer with its contents and price and reports the tap on the purchase button as
 * OnPurchase; the buying itself is left to the listener. Awake sets the captions that do not
 * depend on the offer, SetData the rest.
 */
#include "home/shop/ToolboxOfferPurchaseDialog.h"

#include "framework/localisation/Translator.h"

namespace vexa::game::home::shop
{

void ToolboxOfferPurchaseDialog::Awake()
{
    if (HasParts())
    {
        Wire(Parts().BtnPurchase->OnClick, [this] { OnPurchase.Invoke(); });
        ToolboxContent::SetLabels(Content());
    }
    DialogView::Awake();
    SetTitle(Translator::GetTranslation().label_buy_toolbox);
}

ToolboxContentTexts ToolboxOfferPurchaseDialog::Content() const
{
    // The order must follow the fields of ToolboxContentTexts, since the values are matched by
    // position only.
    const ToolboxOfferPurchaseDialogParts& parts = Parts();
    return {parts.TxtCreditsLabel.Get(),   parts.TxtCreditsAmount.Get(), parts.TxtCardsLabel.Get(),
            parts.TxtTotalAmount.Get(),    parts.TxtRareLabel.Get(),     parts.TxtRareAmount.Get(),
            parts.TxtEpicLabel.Get(),      parts.TxtEpicAmount.Get(),    parts.TxtLegendaryLabel.Get(),
            parts.TxtLegendaryAmount.Get()};
}

void ToolboxOfferPurchaseDialog::SetData(const ShopOfferEntity& offer, const ToolboxEntity& toolbox,
                                         std::int32_t price, std::optional<vexa::platform::Sprite> icon)
{
    const ToolboxOfferPurchaseDialogParts& parts = Parts();
    parts.ImgIcon->SetSprite(std::move(icon));
    parts.ImgIcon->SetNativeSize();
    // The name comes from the offer but the contents from the toolbox; the caller must pass two
    // that belong together, as nothing here compares them.
    parts.TxtName->SetText(Translator::GetTranslation(std::string(Translator::LabelPrefix) + offer.name));
    ToolboxContent::Fill(Content(), toolbox);
    parts.TxtPrice->SetText(Translator::Format("{0:n0}", price));
}

}  // namespace vexa::game::home::shop

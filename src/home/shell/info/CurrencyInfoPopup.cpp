/*
 * Fills a currency popup with its explanation and shop label and passes on the shop button's
 * click; the two concrete popups differ only in the texts they return.
 */
#include "home/shell/info/CurrencyInfoPopup.h"

#include "framework/localisation/Translator.h"

namespace vexa::game::home::shell
{

void CurrencyInfoPopup::Awake()
{
    if (HasParts())
    {
        // These calls reach the concrete popup's overrides, which needs a fully built object, so
        // they belong here and not in the constructor.
        Parts().TxtInfo->SetText(InfoText());
        Parts().TxtShop->SetText(ShopLabel());
        Wire(Parts().BtnShop->OnClick, [this] { OnShop.Invoke(); });
    }
    ViewWithParts::Awake();
}

std::string AntimatterInfoPopup::InfoText() const
{
    return Translator::GetTranslation().text_antimatter_info;
}
std::string AntimatterInfoPopup::ShopLabel() const
{
    return Translator::GetTranslation().label_buy_antimatter;
}
std::string CreditsInfoPopup::InfoText() const { return Translator::GetTranslation().text_credits_info; }
std::string CreditsInfoPopup::ShopLabel() const
{
    return Translator::GetTranslation().label_buy_credits_pack;
}

}  // namespace vexa::game::home::shell

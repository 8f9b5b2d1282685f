/*
 * Shows a running booster's icon and texts, and passes the OK button on as an event. SetData fills
 * everything but the time, which UpdateOfferTimer writes as the countdown ticks.
 */
#include "home/shop/BoosterShopOfferInfoDialog.h"

#include "framework/localisation/FormatUtils.h"
#include "framework/localisation/Translator.h"
#include "home/shop/BoosterTexts.h"

namespace vexa::game::home::shop
{

void BoosterShopOfferInfoDialog::Awake()
{
    if (HasParts()) Wire(Parts().BtnOk->OnClick, [this] { OnOk.Invoke(); });
    DialogView::Awake();
    SetTitle(Translator::GetTranslation("label_boost_offer_purchase"));
}

void BoosterShopOfferInfoDialog::OnDestroy()
{
    // Lets go of the icon; the check covers a dialog destroyed without its parts.
    if (HasParts()) Parts().ImgIcon->SetSprite(std::nullopt);
    DialogView::OnDestroy();
}

void BoosterShopOfferInfoDialog::SetData(const BoostEntity& boost, std::optional<vexa::platform::Sprite> icon,
                                         const GeneralConfigEntity* config)
{
    const BoosterShopOfferInfoDialogParts& parts = Parts();
    parts.ImgIcon->SetSprite(std::move(icon));
    // The config can be null here, as the mediator passes on whatever row it found.
    BoosterTexts::Show(boost, config, *parts.TxtInfoFirst, *parts.TxtInfoSecond, *parts.TxtBoosterInfo,
                       *parts.TxtBoosterTimeLabel);
    parts.TxtButton->SetText(Translator::GetTranslation("label_ok"));
}

void BoosterShopOfferInfoDialog::UpdateOfferTimer(TimeSpan remaining)
{
    Parts().TxtBoosterTime->SetText(FormatUtils::StampToHoursMinsSecs(remaining));
}

}  // namespace vexa::game::home::shop

#pragma once

#include "app/modals/DialogView.h"
#include "data/rows/ServerConfigRows.h"
#include "data/rows/ShopRows.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <optional>
#include <string>

namespace vexa::game::home::shop
{

// What the builder of dialog 20 hands over.
struct BoosterShopOfferPurchaseDialogViewParts
{
    ViewPart<vexa::platform::GameObject> RectContentOfferPrice;
    ViewPart<vexa::platform::Image> ImgIcon;
    ViewPart<vexa::platform::Text> TxtInfoFirst;
    ViewPart<vexa::platform::Text> TxtInfoSecond;
    ViewPart<vexa::platform::Text> TxtBoosterInfo;
    ViewPart<vexa::platform::Text> TxtBoosterTimeLabel;
    ViewPart<vexa::platform::Text> TxtBoosterTime;
    ViewPart<vexa::platform::Button> BtnPurchase;
};

// Buys a booster with antimatter (scene 20): what it does, for how long, at what price.
class BoosterShopOfferPurchaseDialogView
    : public ViewWithParts<modals::DialogView, BoosterShopOfferPurchaseDialogViewParts>
{
public:
    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnPurchase;

    // The booster's texts and icon, its price tag made from `pricePrefab` and its running time.
    void SetData(const BoostEntity& boost, std::optional<vexa::platform::Sprite> icon,
                 const vexa::platform::GameObject* pricePrefab, const GeneralConfigEntity* config);
    void Purchased(bool purchased);

    std::string InfoText() const { return Parts().TxtBoosterInfo->GetText(); }
    std::string DurationText() const { return Parts().TxtBoosterTime->GetText(); }
    vexa::platform::Button* PurchaseButton() const { return Parts().BtnPurchase.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace vexa::game::home::shop

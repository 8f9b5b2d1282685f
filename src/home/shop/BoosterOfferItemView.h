#pragma once

#include "data/rows/ShopRows.h"
#include "framework/localisation/DateTime.h"
#include "framework/views/ItemView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/shop/ShopOfferPriceItemView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <optional>
#include <string>

namespace vexa::game::home::shop
{

// What the builder of a booster tile hands over.
struct BoosterOfferItemViewParts
{
    ViewPart<vexa::platform::Button> BtnTile;
    ViewPart<vexa::platform::GameObject> RectContentOfferPrice;
    ViewPart<vexa::platform::Image> ImgIcon;
    ViewPart<vexa::platform::Text> TxtPurchased;
    ViewPart<vexa::platform::Text> TxtInfoFirst;
    ViewPart<vexa::platform::Text> TxtInfoSecond;
};

// A booster of the shop: its icon and value, and its antimatter price or, while it runs, the time left.
class BoosterOfferItemView
    : public ViewWithParts<ItemView<std::shared_ptr<BoostEntity>>, BoosterOfferItemViewParts>
{
public:
    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnClick;

    void SetData(bool active, std::optional<vexa::platform::Sprite> icon,
                 const vexa::platform::GameObject* pricePrefab);
    // The running look: no price, the time left.
    void UpdateView();
    void UpdateOfferTimer(TimeSpan remaining);
    void UpdateLocalization();

    ShopOfferPriceItemView* PriceTag() const;
    std::string TimeLeftText() const;
    std::string InfoSecondText() const { return Parts().TxtInfoSecond->GetText(); }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    vexa::platform::Handle<vexa::platform::GameObject> _priceItemView;
};

}  // namespace vexa::game::home::shop

#pragma once

#include "data/rows/ShopRows.h"
#include "framework/views/ItemView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "framework/widgets/ClickableImage.h"
#include "platform/ioc/Signal.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <optional>
#include <string>

namespace vexa::game::home::shop
{

// What the builder of a special offer's content row hands over.
struct ConsumableItemParts
{
    ViewPart<vexa::platform::Text> TxtTitle;
    ViewPart<vexa::platform::Image> ImgIcon;
    ViewPart<vexa::platform::Image> ImgInfo;
    ViewPart<ClickableImage> ImgClicklayer;
    ViewPart<vexa::platform::Text> TxtInfo;
    ViewPart<vexa::platform::Image> ImgInfoContext;
};

// One content row of the special offer: an icon, a title and an amount, for a toolbox row also the way to
// its contents. The row holds the offer only while it shows the offer's toolbox.
class ConsumableItem
    : public ViewWithParts<ItemView<std::shared_ptr<SpecialShopOfferEntity>>, ConsumableItemParts>
{
public:
    using ViewWithParts::ViewWithParts;

    // Raised by a tap on the click layer while it is enabled.
    vexa::platform::UiEvent<> OnClick;

    void SetTitle(const std::string& title);
    void SetIcon(std::optional<vexa::platform::Sprite> icon, float scale);
    void SetIconColor(const vexa::platform::Color& color);
    // With a context icon its sprite shows beside the text; without one the context icon goes for good.
    void SetInfo(const std::string& info, const vexa::platform::Image* contextIcon);
    void SetToolboxInfo();
    // Back to a row that is no toolbox: no marker, no taps, no offer.
    void ClearToolboxInfo();

    std::string TitleText() const { return Parts().TxtTitle->GetText(); }
    std::string InfoText() const { return Parts().TxtInfo->GetText(); }
    const std::optional<vexa::platform::Sprite>& Icon() const { return Parts().ImgIcon->GetSprite(); }
    bool TakesTaps() const;
    ClickableImage* ClickLayer() const { return Parts().ImgClicklayer.Get(); }

protected:
    void Awake() override;

private:
    vexa::platform::SignalConnection _clickConnection;
};

}  // namespace vexa::game::home::shop

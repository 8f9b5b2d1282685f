#pragma once

#include "data/rows/CardRows.h"
#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "framework/widgets/MaskUI.h"
#include "platform/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <optional>
#include <string_view>

namespace vexa::game::home::garage
{

// What the garage's builder hands over for each of its six slots.
struct BuyCustomisationImageParts
{
    // Two colours for a colour slot, an icon for the pattern and the trail.
    ViewPart<MaskUI> ImgMain;
    // The horn's icon; shown only while it has a sprite.
    ViewPart<vexa::platform::Image> OptionalThumbnail;
    ViewPart<vexa::platform::CanvasGroup> BuyFrame;
    ViewPart<vexa::platform::Button> BuyButton;
    ViewPart<vexa::platform::Text> HeaderTxt;
    ViewPart<vexa::platform::Text> BuyTxt;
};

// One customization slot of the garage: the item applied and, while the player does not own it, a buy frame
// with its price and a buy button.
class BuyCustomisationImage : public ViewWithParts<GameView, BuyCustomisationImageParts>,
                              public vexa::platform::IPointerClickHandler
{
public:
    using ViewWithParts::ViewWithParts;

    // Every tap on the slot.
    vexa::platform::UiEvent<> OnClick;
    // The buy button.
    vexa::platform::UiEvent<> OnBuyClicked;

    const std::shared_ptr<::vexa::game::CustomizationEntity>& GetCustomizationEntity() const
    {
        return _customizationEntity;
    }
    void SetColor(const vexa::platform::Color& color);
    void SetColor2(const vexa::platform::Color& color);
    void SetSprite(std::optional<vexa::platform::Sprite> sprite);
    void SetOptionalThumbnail(std::optional<vexa::platform::Sprite> sprite);

    void SetHeader(std::string_view header);
    // The item shown; none shows an empty slot without a price.
    void SetData(std::shared_ptr<::vexa::game::CustomizationEntity> entity);
    void ChangeBuyFrameChangeVisibility(bool visible);
    bool IsBuyFrameShown() const;

    void OnPointerClick(vexa::platform::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    std::shared_ptr<::vexa::game::CustomizationEntity> _customizationEntity;
};

}  // namespace vexa::game::home::garage

#pragma once

#include "app/modals/ModalView.h"
#include "data/rows/CardRows.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "framework/widgets/CustomizationImage.h"
#include "home/garage/GarageRules.h"
#include "platform/core/RectTransform.h"
#include "platform/ioc/SignalBase.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::game::home::garage
{

// What the builder of popup 77 hands over.
struct CarCustomizationChooserPopupParts
{
    ViewPart<vexa::platform::Text> TxtTitle;
    // Inactive tiles the grid's tiles are copied from: patterns, trails and horns, and colours.
    ViewPart<CustomizationImage> CustomizationTemplate;
    ViewPart<CustomizationImage> CustomizationTemplateColor;
    ViewPart<vexa::platform::RectTransform> ColorContainer;
    ViewPart<vexa::platform::RectTransform> PopupRect;
    ViewPart<vexa::platform::RectTransform> PopUpPeak;
    ViewPart<vexa::platform::Button> BtnSubmit;
    ViewPart<vexa::platform::GridLayoutGroup> ContentGrid;
};

// The chooser of one customization slot (popup 77): every item of the slot's type as a tile with its price
// and, unless owned, a lock. The player taps a tile and submits; locked items can be chosen too, as a
// preview the garage then offers for sale.
class CarCustomizationChooserPopup
    : public ViewWithParts<modals::ModalView, CarCustomizationChooserPopupParts>
{
public:
    static constexpr float PopUpHeight = 360.0f;
    static constexpr float RowSize = 8.0f;
    static constexpr int ColorsPerRow = 7;
    static constexpr int OthersPerRow = 5;

    using ViewWithParts::ViewWithParts;

    // Submit, with the item of the last tapped tile (none when no tile was tapped).
    vexa::platform::UiEvent<std::shared_ptr<CustomizationEntity>> OnChange;
    // A horn tile was tapped: the horn's name, for the mediator to play.
    vexa::platform::UiEvent<std::string_view> OnPlaySound;

    // The popup's height for `count` items: one row of cells per 7 colours or 5 other items.
    static float Height(std::size_t count, bool isColor);

    void SetData(std::uint32_t selectedId, const Customizations& customizationEntities,
                 const OwnedCustomizations& ownedCustomizationEntities, vexa::platform::Vector3 pos,
                 const IAssetManager* assetManager, std::string_view cType);
    void OnCustomSelected(std::size_t index);
    void OnSubmit();

    const std::vector<CustomizationImage*>& Tiles() const { return _customs; }
    const Customizations& Items() const { return _customizationEntities; }
    const std::shared_ptr<CustomizationEntity>& Chosen() const { return _customizationEntity; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Taps
    {
        Taps() = default;
        Taps(const Taps&) {}
        Taps& operator=(const Taps&) = delete;
        std::vector<vexa::platform::SignalConnection> Connections;
    };

    std::vector<CustomizationImage*> _customs;
    Customizations _customizationEntities;
    std::shared_ptr<CustomizationEntity> _customizationEntity;
    Taps _taps;
};

}  // namespace vexa::game::home::garage

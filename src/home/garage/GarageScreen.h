#pragma once

#include "data/rows/CardRows.h"
#include "framework/assets/IAssetManager.h"
#include "framework/behaviours/DragHandlerRotation.h"
#include "framework/views/LocalizedGameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "framework/widgets/ClickableImage.h"
#include "framework/widgets/RenderUI.h"
#include "framework/widgets/SelectableImage.h"
#include "home/garage/BuyCustomisationImage.h"
#include "home/garage/CarCollectionCardCardItem.h"
#include "home/garage/GarageRules.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/SignalBase.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace vexa::game::home::garage
{

// What the builder of scene 8 hands over.
struct GarageScreenParts
{
    ViewPart<BuyCustomisationImage> ColorOne;
    ViewPart<BuyCustomisationImage> ColorTwo;
    ViewPart<BuyCustomisationImage> ColorThree;
    ViewPart<BuyCustomisationImage> Pattern;
    ViewPart<BuyCustomisationImage> Trail;
    ViewPart<BuyCustomisationImage> Horn;
    ViewPart<CarCollectionCardCardItem> CarCard;
    ViewPart<CarCollectionCardCardItem> EngineCard;
    ViewPart<CarCollectionCardCardItem> HullCard;
    ViewPart<ClickableImage> NextCar;
    ViewPart<ClickableImage> PrevCar;
    ViewPart<SelectableImage> CarToggleOne;
    ViewPart<SelectableImage> CarToggleTwo;
    ViewPart<SelectableImage> CarToggleThree;
    ViewPart<vexa::platform::Text> CarName;
    ViewPart<vexa::platform::Text> TxtCustomizeLabel;
    ViewPart<vexa::platform::Text> TxtUpgradeLabel;
    // The normal content and the panel shown below the garage's player level.
    ViewPart<vexa::platform::GameObject> ContPadded;
    ViewPart<vexa::platform::GameObject> ContLocked;
    ViewPart<vexa::platform::Text> TxtRequirement;
    ViewPart<vexa::platform::Button> BtnBuyAll;
    ViewPart<vexa::platform::Text> TxtPriceAll;
    ViewPart<vexa::platform::Text> TxtPriceAllLabel;
    // Takes the drags on the viewer's picture.
    ViewPart<DragHandlerRotation> RacerDragHandler;
    ViewPart<RenderUI> RenderUi;
};

// The garage (scene 8): the active car in the 3D viewer, its car, engine and hull cards, six customization
// slots with buy frames, the car choice and a buy-all button with the price of the applied items the
// player does not own yet. Below the garage's player level a locked panel shows instead.
class GarageScreen : public ViewWithParts<LocalizedGameView, GarageScreenParts>,
                     public vexa::platform::IPointerClickHandler
{
public:
    // `racerViewer`: the template of the 3D viewer.
    GarageScreen(GarageScreenParts parts, std::shared_ptr<const vexa::platform::GameObject> racerViewer);

    vexa::platform::UiEvent<> OnColorOne;
    vexa::platform::UiEvent<> OnColorTwo;
    vexa::platform::UiEvent<> OnColorThree;
    vexa::platform::UiEvent<> OnTexture;
    vexa::platform::UiEvent<> OnTrail;
    vexa::platform::UiEvent<> OnHorn;
    vexa::platform::UiEvent<> OnNextCar;
    vexa::platform::UiEvent<> OnPrevCar;
    vexa::platform::UiEvent<> OnActivateToggleOne;
    vexa::platform::UiEvent<> OnActivateToggleTwo;
    vexa::platform::UiEvent<> OnActivateToggleThree;
    vexa::platform::UiEvent<> OnBuyAll;

    // The car being shown, and the one being edited (a preview of unsaved choices).
    std::shared_ptr<VehicleEntity> SelectedCar;
    std::shared_ptr<VehicleEntity> CustomCar = std::make_shared<VehicleEntity>();
    const IAssetManager* _assetManager = nullptr;
    std::int32_t TotalPrize = 0;

    void Lock();
    void Unlock();
    // The viewer, under the Home context's root object.
    vexa::platform::GameObject* InstantiateRacerViewer(vexa::platform::GameObject* contextView);
    void SetData(std::shared_ptr<VehicleEntity> selectedCar, std::shared_ptr<CollectionCardEntity> car,
                 std::shared_ptr<CollectionCardEntity> engine, std::shared_ptr<CollectionCardEntity> hull,
                 const Customizations& customs, const OwnedCustomizations& ownedCustoms);
    void SetToggle(std::optional<std::size_t> index);
    // Shows an item chosen for a slot at once.
    void ChangeCustomization(int slot, const std::shared_ptr<CustomizationEntity>& item);
    void CheckBuyVisibilities();
    void DeselectBuyImages();
    void DeselectAllItems();
    void DisableBuyAll();
    void SetTotalPrize();
    void UpdateLocalization() override;
    void OnPointerClick(vexa::platform::PointerEventData& eventData) override;

    BuyCustomisationImage& Slot(int slot) const;
    std::array<CarCollectionCardCardItem*, 3> CardTiles() const;
    bool IsLocked() const;
    bool IsBuyAllShown() const;
    const OwnedCustomizations& Owned() const { return _ownedCustomizationEntities; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Taps
    {
        Taps() = default;
        Taps(const Taps&) {}
        Taps& operator=(const Taps&) = delete;
        std::vector<vexa::platform::SignalConnection> Signals;
        std::vector<vexa::platform::UiConnection> Events;
    };

    void OnToggle(int index);
    void OnCollectionCardItemClicked(CarCollectionCardCardItem* tile);
    void ShowItem(int slot, const std::shared_ptr<CustomizationEntity>& item);
    void ResetBuyVisibilities();
    bool IsSlotOwned(int slot) const;

    std::shared_ptr<const vexa::platform::GameObject> _racerViewer;
    OwnedCustomizations _ownedCustomizationEntities;
    std::vector<SelectableImage*> _toggles;
    std::vector<BuyCustomisationImage*> _customizations;
    Taps _taps;
};

}  // namespace vexa::game::home::garage

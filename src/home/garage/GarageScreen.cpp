/*
 * Runs the garage screen: it forwards clicks on its widgets as events and paints the car, cards
 * and customization items it is handed. Awake fills the slot and toggle arrays that the other
 * methods index, so it has to come before SetData or ChangeCustomization. SetData stores the owned
 * items and gives each slot its item; the buy frames are then worked out from those two, while the
 * price comes from GarageRules. Tile selection and buy frames are separate states, though
 * DeselectAllItems touches both.
 */
#include "home/garage/GarageScreen.h"

#include "framework/localisation/Translator.h"
#include "home/garage/CardAssets.h"
#include "platform/core/Transform.h"

#include <string>

namespace vexa::game::home::garage
{

GarageScreen::GarageScreen(GarageScreenParts parts,
                           std::shared_ptr<const vexa::platform::GameObject> racerViewer)
    : ViewWithParts(std::move(parts))
    , _racerViewer(std::move(racerViewer))
{
}

// Without parts only the base class wakes up, and the slot and toggle arrays stay empty.
void GarageScreen::Awake()
{
    if (HasParts())
    {
        const GarageScreenParts& parts = Parts();
        // The position in this array is the slot number that ShowItem casts to CustomizationSlot.
        // It must also match the order of slotEvents below, or a tap on one slot would raise the
        // event of another.
        _customizations = {parts.ColorOne.Get(), parts.ColorTwo.Get(), parts.ColorThree.Get(),
                           parts.Pattern.Get(),  parts.Trail.Get(),    parts.Horn.Get()};
        _toggles = {parts.CarToggleOne.Get(), parts.CarToggleTwo.Get(), parts.CarToggleThree.Get()};
        const std::array<vexa::platform::UiEvent<>*, GarageRules::SlotCount> slotEvents{
            &OnColorOne, &OnColorTwo, &OnColorThree, &OnTexture, &OnTrail, &OnHorn};
        for (int slot = 0; slot < GarageRules::SlotCount; ++slot)
        {
            // The lambda copies this pointer because slotEvents is a local array that ends with
            // Awake, while the events it points to are members of the screen.
            vexa::platform::UiEvent<>* event = slotEvents[static_cast<std::size_t>(slot)];
            _taps.Events.push_back(_customizations[static_cast<std::size_t>(slot)]->OnClick.Connect(
                [event] { event->Invoke(); }));
        }
        // The arrows hide every buy frame first; the garage shows those of unowned items again.
        _taps.Signals.push_back(parts.NextCar->OnClick.AddListener([this] {
            DeselectBuyImages();
            OnNextCar.Invoke();
        }));
        _taps.Signals.push_back(parts.PrevCar->OnClick.AddListener([this] {
            DeselectBuyImages();
            OnPrevCar.Invoke();
        }));
        for (int index = 0; index < static_cast<int>(_toggles.size()); ++index)
            _taps.Signals.push_back(_toggles[static_cast<std::size_t>(index)]->OnClick.AddListener(
                [this, index] { OnToggle(index); }));
        // The handler ignores the base-class pointer it receives and uses the captured tile, which
        // already has the type that the selection code compares.
        for (CarCollectionCardCardItem* tile : CardTiles())
            _taps.Events.push_back(tile->OnClick.Connect(
                [this, tile](BaseCollectionCardItem*) { OnCollectionCardItemClicked(tile); }));
        Wire(parts.BtnBuyAll->OnClick, [this] { OnBuyAll.Invoke(); });
        UpdateLocalization();
    }
    LocalizedGameView::Awake();
}

void GarageScreen::OnDestroy()
{
    // The stored handlers capture the screen, so their connections are dropped before the base
    // class tears down.
    _taps.Signals.clear();
    _taps.Events.clear();
    LocalizedGameView::OnDestroy();
}

// Throws std::out_of_range for a slot outside the array, which includes any slot before Awake has
// filled it. A negative number also ends there, since the cast turns it into a huge index.
BuyCustomisationImage& GarageScreen::Slot(int slot) const
{
    return *_customizations.at(static_cast<std::size_t>(slot));
}

// SetData pairs these tiles with its cards by position, so the order car, engine, hull has to stay
// the same in both places.
std::array<CarCollectionCardCardItem*, 3> GarageScreen::CardTiles() const
{
    const GarageScreenParts& parts = Parts();
    return {parts.CarCard.Get(), parts.EngineCard.Get(), parts.HullCard.Get()};
}

// Lock and Unlock switch the two containers in opposite directions. IsLocked keeps no flag of its
// own and reads the state of ContLocked, so both containers should change together.
void GarageScreen::Lock()
{
    Parts().ContPadded->SetActive(false);
    Parts().ContLocked->SetActive(true);
    UpdateLocalization();
}

void GarageScreen::Unlock()
{
    Parts().ContPadded->SetActive(true);
    Parts().ContLocked->SetActive(false);
    UpdateLocalization();
}

bool GarageScreen::IsLocked() const { return Parts().ContLocked->ActiveSelf(); }

// Returns null when the screen was built without a viewer template, so callers have to check the
// result.
vexa::platform::GameObject* GarageScreen::InstantiateRacerViewer(vexa::platform::GameObject* contextView)
{
    if (!_racerViewer) return nullptr;
    return vexa::platform::GameObject::Instantiate(*_racerViewer, contextView);
}

// A null item clears the slot's look: colour slots fall back to the default colour for both
// layers, and the others get no picture. The same happens to pictures while no asset manager is
// set.
void GarageScreen::ShowItem(int slot, const std::shared_ptr<CustomizationEntity>& item)
{
    BuyCustomisationImage& view = Slot(slot);
    switch (static_cast<CustomizationSlot>(slot))
    {
        case CustomizationSlot::ColorOne:
        case CustomizationSlot::ColorTwo:
        case CustomizationSlot::ColorThree:
            view.SetColor(item ? item->BaseColor() : GarageRules::DefaultColor);
            view.SetColor2(item ? item->LayerColor() : GarageRules::DefaultColor);
            break;
        case CustomizationSlot::Pattern:
        {
            // A pattern's icon is looked up by the item's first data entry, whereas trails and
            // horns use the item's name.
            const std::string_view pattern = GarageRules::FirstData(item.get());
            view.SetSprite(_assetManager != nullptr && !pattern.empty()
                               ? _assetManager->GetPatternIcon(pattern)
                               : std::nullopt);
            break;
        }
        case CustomizationSlot::Trail:
            view.SetSprite(_assetManager != nullptr && item ? _assetManager->GetTrailIcon(item->name)
                                                            : std::nullopt);
            break;
        case CustomizationSlot::Horn:
            view.SetOptionalThumbnail(_assetManager != nullptr && item
                                          ? _assetManager->GetHornIcon(item->name, AssetSize::L)
                                          : std::nullopt);
            break;
    }
    // Null is passed on too. IsSlotOwned later asks the view for this item, so a slot that skipped
    // this step would be judged by its previous one.
    view.SetData(item);
}

void GarageScreen::SetData(std::shared_ptr<VehicleEntity> selectedCar,
                           std::shared_ptr<CollectionCardEntity> car,
                           std::shared_ptr<CollectionCardEntity> engine,
                           std::shared_ptr<CollectionCardEntity> hull, const Customizations& customs,
                           const OwnedCustomizations& ownedCustoms)
{
    const GarageScreenParts& parts = Parts();
    const std::array<std::shared_ptr<CollectionCardEntity>, 3> cards{car, engine, hull};
    const std::array<CarCollectionCardCardItem*, 3> tiles = CardTiles();
    for (std::size_t index = 0; index < tiles.size(); ++index)
    {
        CarCollectionCardCardItem& tile = *tiles[index];
        const std::shared_ptr<CollectionCardEntity>& card = cards[index];
        // A card the account does not hold leaves its tile empty.
        tile.GetGameObject().SetActive(card != nullptr);
        if (card) tile.SetData(card, CardAssets::Sprite(_assetManager, card.get(), AssetSize::L, true), true);
        tile.SetRenderCam(parts.RenderUi->GetCamera());
    }
    // IsSlotOwned checks against this copy, so CheckBuyVisibilities gives a current answer only
    // after SetData.
    _ownedCustomizationEntities = ownedCustoms;
    SelectedCar = std::move(selectedCar);
    // Stands in for a missing CustomCar, so that the slots and the price can still be computed.
    // The slots show the edited car's choices, not those of selectedCar.
    static const VehicleEntity none;
    const VehicleEntity& custom = CustomCar ? *CustomCar : none;
    for (int slot = 0; slot < GarageRules::SlotCount; ++slot)
        ShowItem(slot, GarageRules::Applied(custom, slot, customs));
    TotalPrize = GarageRules::TotalPrice(custom, customs, ownedCustoms);
    if (TotalPrize <= 0)
        DisableBuyAll();
    else
    {
        parts.BtnBuyAll->GetGameObject().SetActive(true);
        SetTotalPrize();
    }
    // The car card is optional, but one that is given must have its v_car, whose name completes
    // the translation key.
    parts.CarName->SetText(
        car ? Translator::GetTranslation(std::string(Translator::LabelCarPrefix) + car->v_car->name)
            : std::string());
}

// An empty index deselects every toggle, and so does one past the end. Index 1 selects the second
// toggle and deselects the other two.
void GarageScreen::SetToggle(std::optional<std::size_t> index)
{
    for (std::size_t toggle = 0; toggle < _toggles.size(); ++toggle)
        _toggles[toggle]->Select(index && *index == toggle);
}

void GarageScreen::OnToggle(int index)
{
    SetToggle(static_cast<std::size_t>(index));
    DeselectBuyImages();
    const std::array<vexa::platform::UiEvent<>*, 3> events{&OnActivateToggleOne, &OnActivateToggleTwo,
                                                           &OnActivateToggleThree};
    // The event goes last, so its listeners already find the new toggle selected and the buy
    // frames hidden.
    events[static_cast<std::size_t>(index)]->Invoke();
}

// Ignores a slot out of range instead of throwing as Slot does. Other unowned slots keep their
// frames, because ResetBuyVisibilities hides only those of owned ones. TotalPrize is not
// recomputed here.
void GarageScreen::ChangeCustomization(int slot, const std::shared_ptr<CustomizationEntity>& item)
{
    if (slot < 0 || slot >= GarageRules::SlotCount) return;
    ShowItem(slot, item);
    ResetBuyVisibilities();
    Slot(slot).ChangeBuyFrameChangeVisibility(item != nullptr &&
                                              !GarageRules::IsOwned(item->id, _ownedCustomizationEntities));
}

bool GarageScreen::IsSlotOwned(int slot) const
{
    const auto& item = Slot(slot).GetCustomizationEntity();
    // An empty slot counts as owned, since there is nothing in it to buy.
    return item == nullptr || GarageRules::IsOwned(item->id, _ownedCustomizationEntities);
}

void GarageScreen::ResetBuyVisibilities()
{
    for (int slot = 0; slot < GarageRules::SlotCount; ++slot)
        if (IsSlotOwned(slot)) Slot(slot).ChangeBuyFrameChangeVisibility(false);
}

// Sets every frame both ways, unlike ResetBuyVisibilities, which only hides. If just the horn is
// unowned, its frame alone shows and the buy-all button keeps its state; this method can hide that
// button but never shows it, which SetData does.
void GarageScreen::CheckBuyVisibilities()
{
    bool anyUnowned = false;
    for (int slot = 0; slot < GarageRules::SlotCount; ++slot)
    {
        const bool unowned = !IsSlotOwned(slot);
        Slot(slot).ChangeBuyFrameChangeVisibility(unowned);
        anyUnowned = anyUnowned || unowned;
    }
    if (!anyUnowned) DisableBuyAll();
}

void GarageScreen::DeselectBuyImages()
{
    for (BuyCustomisationImage* slot : _customizations) slot->ChangeBuyFrameChangeVisibility(false);
}

void GarageScreen::DeselectAllItems()
{
    for (CarCollectionCardCardItem* tile : CardTiles()) tile->Select(false);
    ResetBuyVisibilities();
}

// Clicking the tile that is already selected leaves it selected, as the loop selects it again
// after the reset.
void GarageScreen::OnCollectionCardItemClicked(CarCollectionCardCardItem* tile)
{
    DeselectAllItems();
    for (CarCollectionCardCardItem* other : CardTiles()) other->Select(other == tile);
}

void GarageScreen::DisableBuyAll() { Parts().BtnBuyAll->GetGameObject().SetActive(false); }

bool GarageScreen::IsBuyAllShown() const { return Parts().BtnBuyAll->GetGameObject().ActiveSelf(); }

void GarageScreen::SetTotalPrize() { Parts().TxtPriceAll->SetText(std::to_string(TotalPrize)); }

void GarageScreen::UpdateLocalization()
{
    // Locking, unlocking and the base class's callers reach this without Awake's check, hence the
    // guard. The car's name is not written here but in SetData.
    if (!HasParts()) return;
    const GarageScreenParts& parts = Parts();
    const LanguageAsset& texts = Translator::GetTranslation();
    parts.TxtRequirement->SetText(texts.text_requirement_garage);
    parts.TxtUpgradeLabel->SetText(texts.label_upgrade);
    parts.TxtCustomizeLabel->SetText(texts.label_customize);
    parts.TxtPriceAllLabel->SetText(Translator::ToUpper(texts.label_purchase_all));
    parts.Pattern->SetHeader(texts.label_pattern);
    parts.Trail->SetHeader(texts.label_trail);
    parts.Horn->SetHeader(texts.label_signal_horn);
}

// A click on the screen itself clears the tile selection, while frames of unowned items stay as
// they are.
void GarageScreen::OnPointerClick(vexa::platform::PointerEventData&) { DeselectAllItems(); }

}  // namespace vexa::game::home::garage

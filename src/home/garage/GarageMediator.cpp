/*
 * Drives the garage screen: it takes the player's cars from the account rows, shows the active one
 * and turns taps into previews, purchases and saves. Register wires the screen, or waits for
 * progression while the level is too low. After that SetData refreshes the view from its
 * CustomCar, and UpdateCar sends out a copy that keeps owned items alone. _visualVehicle is the
 * car on show, _customIndex the slot whose chooser was opened, and _onGarage lets a screen change
 * save only when the garage is being left.
 */
#include "home/garage/GarageMediator.h"

#include "data/rows/AccountRows.h"
#include "data/rows/TeamRows.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "home/garage/CustomChooserVo.h"
#include "home/shell/HomeEnums.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <any>

namespace vexa::game::home::garage
{
namespace
{
std::shared_ptr<CollectionCardEntity> CardOf(const std::vector<std::shared_ptr<CollectionCardEntity>>& cards,
                                             std::string_view type, std::uint32_t id)
{
    // An id of 0 means no card. The search compares the type as well, so an id found only under
    // another type also gives null.
    if (id == 0) return nullptr;
    for (const auto& card : cards)
        if (card->type == type && card->id == id) return card;
    return nullptr;
}
}  // namespace

void GarageMediator::OnRegister()
{
    ScreenMediator::OnRegister();
    Register();
}

bool GarageMediator::IsLocked(const ProgressionEntity* progression) const
{
    // Without a configuration row nothing is locked, and without a progression row the level
    // counts as 0. With a minimum of 5, level 4 stays locked and level 5 opens the garage.
    auto teamConfig = RowOf<TeamConfigEntity>(GameDataModel);
    if (teamConfig == nullptr) return false;
    const std::int32_t level =
        progression != nullptr ? static_cast<std::int32_t>(progression->player_level) : 0;
    return level < teamConfig->min_player_level;
}

void GarageMediator::Register()
{
    GarageScreen* view = View.Get();
    if (view == nullptr) return;
    auto progression = RowOf<ProgressionEntity>(AccountModel);
    // The locked branch returns before the viewer, the cars and the buttons are set up. The
    // progression listener is all it adds, so OnProgressionChanged has to run Register again to
    // finish the work.
    if (IsLocked(progression.get()))
    {
        view->Lock();
        _locked = true;
        if (ProgressionNotificationSignal)
            Listen(*ProgressionNotificationSignal,
                   [this](const std::shared_ptr<ProgressionEntity>& row) { OnProgressionChanged(row); });
        return;
    }
    view->InstantiateRacerViewer(ContextView.Get());
    if (InitRacerViewerSignal)
        InitRacerViewerSignal->Dispatch(view->Parts().RacerDragHandler.Get(), view->Parts().RenderUi.Get());
    const Vehicles sorted = SortedCars();
    const std::optional<std::size_t> active = GarageRules::ActiveIndex(sorted);
    _visualVehicle = active ? sorted[*active] : nullptr;
    // Without an active car the garage edits an empty one, which shows the default look and is never saved.
    view->CustomCar = _visualVehicle ? _visualVehicle : std::make_shared<VehicleEntity>();
    // The list holds the same car objects as the rows read here, so a preview written into one of
    // them is still there when StepCar looks the car up again.
    visualVehicles.Vehicles = sorted;
    view->_assetManager = AssetManager.Get();
    SetData();
    // The position in this array is the slot number passed to OpenPopUp, so the order has to match
    // CustomizationSlot.
    const std::array<vexa::platform::UiEvent<>*, GarageRules::SlotCount> slots{
        &view->OnColorOne, &view->OnColorTwo, &view->OnColorThree,
        &view->OnTexture,  &view->OnTrail,    &view->OnHorn};
    for (int slot = 0; slot < GarageRules::SlotCount; ++slot)
        Listen(*slots[static_cast<std::size_t>(slot)], [this, slot] { OpenPopUp(slot); });
    Listen(view->OnNextCar, [this] { GoToNextCar(); });
    Listen(view->OnPrevCar, [this] { GoToPrevCar(); });
    Listen(view->OnActivateToggleOne, [this] { ToogleCar(0); });
    Listen(view->OnActivateToggleTwo, [this] { ToogleCar(1); });
    Listen(view->OnActivateToggleThree, [this] { ToogleCar(2); });
    if (ScreenChangedSignal)
        Listen(*ScreenChangedSignal, [this](shell::HomeScreens screen) { OnScreenChanged(screen); });
    Listen(view->OnBuyAll, [this] { TriggerBuyAll(); });
    // Treats the garage as entered right away: this sets _onGarage, without which the first change
    // to another screen would save nothing.
    OnScreenChanged(shell::HomeScreens::Garage);
}

void GarageMediator::OnProgressionChanged(const std::shared_ptr<ProgressionEntity>& progression)
{
    // Rows that arrive after unlocking, or that are still below the level, change nothing, so the
    // screen is wired once.
    if (progression == nullptr || !_locked || IsLocked(progression.get())) return;
    _locked = false;
    // Has to come before Register, which adds the listeners of the unlocked garage; stopping
    // afterwards would hit those as well.
    StopListening();
    if (GarageScreen* view = View.Get()) view->Unlock();
    Register();
}

Vehicles GarageMediator::SortedCars() const
{
    return GarageRules::Sorted(RowsOf<VehicleEntity>(AccountModel));
}

void GarageMediator::SetData()
{
    GarageScreen* view = View.Get();
    if (view == nullptr) return;
    // The car is dereferenced below, so CustomCar must already be set. Register ensures that with
    // an empty car when none is active.
    std::shared_ptr<VehicleEntity> selectedCar = view->CustomCar;
    view->SetToggle(GarageRules::ActiveIndex(SortedCars()));
    const auto cards = RowsOf<CollectionCardEntity>(AccountModel);
    auto car = CardOf(cards, CollectionCardTypes::Car, selectedCar->car_collection_card_id);
    auto engine = CardOf(cards, CollectionCardTypes::Component, selectedCar->engine_collection_card_id);
    auto hull = CardOf(cards, CollectionCardTypes::Component, selectedCar->hull_collection_card_id);
    view->SetData(std::move(selectedCar), std::move(car), std::move(engine), std::move(hull),
                  RowsOf<CustomizationEntity>(GameDataModel), RowsOf<OwnedCustomizationEntity>(AccountModel));
}

void GarageMediator::OpenPopUp(int slot)
{
    GarageScreen* view = View.Get();
    if (view == nullptr || slot < 0 || slot >= GarageRules::SlotCount) return;
    // The horn tutorial appears in addition to the chooser, which still opens below.
    if (slot == static_cast<int>(CustomizationSlot::Horn))
        if (auto tutorial = RowOf<TutorialEntity>(AccountModel);
            tutorial && shell::HasStep(tutorial->progress, TutorialSteps::SignalHorn) && OverlayManager)
            OverlayManager->Show(Scenes::TutorialSignalHornOverlay, ContextView.Get(), false, {}, nullptr);
    // Remembers the slot until the chooser answers, because the result carries only the chosen
    // item.
    _customIndex = slot;
    std::any data = CustomChooserVo(_visualVehicle, slot);
    // The choice goes out both through the injected ModalVo and as the popup's argument. This copy
    // has to be made first, since data is moved into Show.
    if (ModalVo) ModalVo->Data = data;
    if (PopupManager)
        PopupManager->Show(
            Scenes::CarCustomizationChooserPopup, ContextView.Get(), &view->Slot(slot).GetGameObject(),
            std::move(data),
            WhileAlive(this, [this](const ModalResult& result) { OnCustomizationChosen(result); }));
}

void GarageMediator::OnCustomizationChosen(const ModalResult& result)
{
    // The pointer form of any_cast gives null for a result of another type or an empty one, so
    // closing the chooser without an item leaves the car as it was.
    const auto* chosen = std::any_cast<std::shared_ptr<CustomizationEntity>>(&result);
    GarageScreen* view = View.Get();
    if (chosen == nullptr || *chosen == nullptr || view == nullptr || _customIndex < 0 ||
        _customIndex >= GarageRules::SlotCount)
        return;
    const std::shared_ptr<CustomizationEntity> item = *chosen;
    std::shared_ptr<VehicleEntity> car = view->CustomCar;
    view->ChangeCustomization(_customIndex, item);
    // Writes into the car object itself, before the signal and SetData read it, so both see the
    // new item.
    GarageRules::SetId(*car, _customIndex, item->id);
    _visualVehicle = car;
    if (ApplyCustomizationSignal) ApplyCustomizationSignal->Dispatch(car);
    SetData();
    // An item not owned stays a preview: SavedCopy would turn its id into 0, so no save is sent
    // for it.
    if (GarageRules::IsOwned(item->id, RowsOf<OwnedCustomizationEntity>(AccountModel))) UpdateCar();
    _customIndex = -1;
}

void GarageMediator::UpdateCar(std::shared_ptr<VehicleEntity> vehicle)
{
    GarageScreen* view = View.Get();
    // Without an argument the view's selected car is saved. An id of 0 marks the empty car that
    // Register makes when none is active.
    std::shared_ptr<VehicleEntity> car = vehicle ? std::move(vehicle) : (view ? view->SelectedCar : nullptr);
    // No car to save (no active car): nothing goes out.
    if (car == nullptr || car->id == 0 || !UpdateCarSignal) return;
    UpdateCarSignal->Dispatch(GarageRules::SavedCopy(*car, RowsOf<OwnedCustomizationEntity>(AccountModel)));
}

void GarageMediator::ShowCar(const std::shared_ptr<VehicleEntity>& car)
{
    GarageScreen* view = View.Get();
    if (view == nullptr || car == nullptr) return;
    if (ChangeCarSignal) ChangeCarSignal->Dispatch(car);
    _visualVehicle = car;
    // SetData reads CustomCar, so the new car has to be in place before it runs.
    view->CustomCar = car;
    SetData();
    UpdateCar();
}

void GarageMediator::StepCar(int direction)
{
    const Vehicles sorted = SortedCars();
    const std::optional<std::size_t> active = GarageRules::ActiveIndex(sorted);
    const std::optional<std::size_t> next = GarageRules::Step(sorted, direction);
    if (!active || !next) return;
    // Clearing comes before setting because both can be the same car: with a single car the step
    // wraps onto itself, and the reverse order would leave none active.
    sorted[*active]->active = false;
    sorted[*next]->active = true;
    // The car as captured when the garage opened, or the fresh row of a car that arrived later.
    ShowCar(GarageRules::SameCar(sorted[*next]->id, visualVehicles.Vehicles, sorted));
    if (GarageScreen* view = View.Get()) view->CheckBuyVisibilities();
}

void GarageMediator::GoToNextCar() { StepCar(1); }

void GarageMediator::GoToPrevCar() { StepCar(-1); }

void GarageMediator::ToogleCar(std::size_t index)
{
    // The toggle's index is a position in the list sorted by id, not a car id.
    const Vehicles sorted = SortedCars();
    const std::optional<std::size_t> active = GarageRules::ActiveIndex(sorted);
    if (index >= sorted.size())
    {
        // No car behind that toggle: the toggles show the car on screen again.
        if (GarageScreen* view = View.Get()) view->SetToggle(active);
        return;
    }
    // A tap on the toggle of the active car clears and sets the same row, so this order keeps it
    // active.
    if (active) sorted[*active]->active = false;
    sorted[index]->active = true;
    ShowCar(sorted[index]);
}

void GarageMediator::TriggerBuyAll()
{
    GarageScreen* view = View.Get();
    if (view == nullptr || !DialogManager) return;
    auto bank = RowOf<BankEntity>(AccountModel);
    const std::int32_t total = view->TotalPrize;
    // A player without a bank row has 0. A total equal to the balance passes: 50 against a price
    // of 50 goes on to the confirmation.
    if ((bank ? bank->hard : 0) < total)
    {
        DialogManager->Show(
            {.SceneId = Scenes::InsufficientAntimatterDialog, .ContextView = ContextView.Get()});
        return;
    }
    if (BuyWithAntimatterModalVo)
        BuyWithAntimatterModalVo->Data = BuyWithAntimatterInfoVo(
            total, Translator::Format(Translator::GetTranslation().text_buy_customization, total));
    DialogManager->Show(
        {.SceneId = Scenes::BuyWithAntimatterConfirmationDialog,
         .ContextView = ContextView.Get(),
         .OnClosed = WhileAlive(this, [this](const ModalResult& result) { BuyAll(result); })});
}

void GarageMediator::BuyAll(const ModalResult& result)
{
    // Only a result holding true buys; another type or false ends here.
    const bool* confirmed = std::any_cast<bool>(&result);
    GarageScreen* view = View.Get();
    if (confirmed == nullptr || !*confirmed || view == nullptr) return;
    // The list is worked out again at confirmation, from the car and the owned rows as they are
    // now, and is complete before the first purchase signal goes out.
    const Customizations items =
        GarageRules::ToBuy(*view->CustomCar, RowsOf<CustomizationEntity>(GameDataModel),
                           RowsOf<OwnedCustomizationEntity>(AccountModel));
    if (BuyCustomizationSignal)
        for (const auto& item : items) BuyCustomizationSignal->Dispatch(item);
    view->DisableBuyAll();
}

void GarageMediator::ListenOnBuy(std::shared_ptr<CustomizationEntity> customization)
{
    GarageScreen* view = View.Get();
    if (view == nullptr || customization == nullptr || _locked) return;
    // Runs on the purchase signal and takes the item off the total shown: 120 less 50 leaves 70,
    // and a further 70 leaves nothing to buy and disables the button.
    const std::int32_t remaining = view->TotalPrize - customization->price_hard;
    if (remaining <= 0)
    {
        view->DisableBuyAll();
        return;
    }
    view->TotalPrize = remaining;
    view->SetTotalPrize();
}

void GarageMediator::UpdateCarAfterBuyCustomization()
{
    // The purchase's rows are stored by now: the bought item's id stays in the saved copy.
    if (_visualVehicle) UpdateCar(_visualVehicle);
}

void GarageMediator::OnScreenChanged(shell::HomeScreens screen)
{
    GarageScreen* view = View.Get();
    if (view == nullptr) return;
    if (screen == shell::HomeScreens::Garage)
    {
        _onGarage = true;
        view->CheckBuyVisibilities();
        if (auto tutorial = RowOf<TutorialEntity>(AccountModel);
            tutorial && shell::HasStep(tutorial->progress, TutorialSteps::Garage) && OverlayManager)
            OverlayManager->Show(Scenes::TutorialGarageOverlay, ContextView.Get(), false, {}, nullptr);
        return;
    }
    // A change between two other screens stops here; only the first change away from the garage
    // saves the car.
    if (!_onGarage) return;
    UpdateCar();
    SetData();
    view->DeselectBuyImages();
    _onGarage = false;
}

}  // namespace vexa::game::home::garage

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home;
    using garage::GarageMediator;
    declare.Mediates<GarageMediator, garage::GarageScreen>();
    // BuyCustomizationSignal announces a purchase and lowers the total through ListenOnBuy, while
    // BoughtCustomizationSignal leads to the save.
    declare.Listens<&GarageMediator::UpdateCarAfterBuyCustomization, shell::BoughtCustomizationSignal>();
    declare.Listens<&GarageMediator::ListenOnBuy, shell::BuyCustomizationSignal>();
}

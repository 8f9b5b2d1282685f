/*
 * Prepares the customization chooser and turns its outcome into the popup's result. On
 * registration the slot and vehicle are read from the popup manager's data, ChoiceFor picks the
 * items and the applied one, and the view builds its tiles from them. Afterwards a submit closes
 * the popup and a horn tap plays its clip.
 */
#include "home/garage/CarCustomizationChooserMediator.h"

#include "framework/assets/SignalHornClips.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "home/garage/GarageSounds.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <any>

namespace vexa::game::home::garage
{

CarCustomizationChooserMediator::Choice CarCustomizationChooserMediator::ChoiceFor(
    const VehicleEntity& vehicle, std::int32_t customType, const Customizations& customs,
    const CollectionCardEntity* car)
{
    Choice choice;
    // A slot number outside 0 to SlotCount - 1 gives an empty choice: no items, no type and id 0.
    if (customType < 0 || customType >= GarageRules::SlotCount) return choice;
    choice.CType = std::string(GarageRules::TypeOf(customType));
    const bool pattern = customType == static_cast<std::int32_t>(CustomizationSlot::Pattern);
    // Patterns belong to one car model; without the car's card there is none to show.
    const std::int64_t model =
        car != nullptr && car->v_car->id != 0 ? static_cast<std::int64_t>(car->v_car->car_id) : -1;
    for (const auto& item : customs)
        if (item && item->type == choice.CType && (!pattern || item->car_id == model))
            choice.Items.push_back(item);
    // When nothing is applied SelectedId stays 0, which the popup takes as no preselection.
    if (auto applied = GarageRules::Find(GarageRules::IdOf(vehicle, customType), customs))
        choice.SelectedId = applied->id;
    return choice;
}

void CarCustomizationChooserMediator::OnRegister()
{
    PopupMediator::OnRegister();
    CarCustomizationChooserPopup* view = View.Get();
    if (view == nullptr || !PopupManager) return;
    // Kept in a local because the chooser pointer below points into it.
    const std::any data = PopupManager->RetrieveData();
    const auto* chooser = std::any_cast<CustomChooserVo>(&data);
    Choice choice;
    if (chooser != nullptr && chooser->vehicle != nullptr)
    {
        auto car = RowOf<CollectionCardEntity>(AccountModel, chooser->vehicle->car_collection_card_id);
        choice = ChoiceFor(*chooser->vehicle, chooser->customType, RowsOf<CustomizationEntity>(GameDataModel),
                           car.get());
    }
    // Also runs when the data is missing or of another type; the popup then opens with no tiles.
    view->SetData(choice.SelectedId, choice.Items, RowsOf<OwnedCustomizationEntity>(AccountModel),
                  PopupManager->GetContextPosition(), AssetManager.Get(), choice.CType);
    Listen(view->OnChange, WhileAlive(this, [this](const std::shared_ptr<CustomizationEntity>& item) {
               OnColorChosen(item);
           }));
    Listen(view->OnPlaySound, [this](std::string_view name) { OnCustomPlaySound(name); });
}

// Submitting without having tapped a tile arrives here as null and closes with an empty result, so
// the caller gets no item.
void CarCustomizationChooserMediator::OnColorChosen(
    const std::shared_ptr<CustomizationEntity>& customizationEntity)
{
    if (customizationEntity)
        Close(customizationEntity);
    else
        Close(ModalResult{});
}

void CarCustomizationChooserMediator::OnCustomPlaySound(std::string_view name)
{
    if (SoundManager && IsSignalHornClip(name)) SoundManager->PlayEffect(name);
}

}  // namespace vexa::game::home::garage

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::garage;
    declare.Mediates<CarCustomizationChooserMediator, CarCustomizationChooserPopup>();
}

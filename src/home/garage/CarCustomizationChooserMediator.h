#pragma once

#include "app/modals/PopupMediator.h"
#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "home/garage/CarCustomizationChooserPopup.h"
#include "home/garage/CustomChooserVo.h"
#include "platform/audio/ISoundManager.h"
#include "platform/ioc/Inject.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vexa::game::home::garage
{

// Fills the chooser from the garage's data: the items of the slot's type (patterns only of the car's
// model), the applied one preselected, what the player owns unlocked. Closes with the item submitted.
class CarCustomizationChooserMediator : public modals::PopupMediator<CarCustomizationChooserPopup>
{
public:
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<vexa::platform::ISoundManager> SoundManager{this};

    // The items the chooser lists for a car and a custom type, the id preselected and the grid's type.
    struct Choice
    {
        Customizations Items;
        std::uint32_t SelectedId = 0;
        std::string CType;
    };
    static Choice ChoiceFor(const VehicleEntity& vehicle, std::int32_t customType,
                            const Customizations& customs, const CollectionCardEntity* car);

    void OnRegister() override;

private:
    void OnColorChosen(const std::shared_ptr<CustomizationEntity>& customizationEntity);
    void OnCustomPlaySound(std::string_view name);
};

}  // namespace vexa::game::home::garage

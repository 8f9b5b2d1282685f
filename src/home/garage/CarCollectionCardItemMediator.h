#pragma once

#include "data/MainValueObjects.h"
#include "data/stores/IEntityModel.h"
#include "framework/views/ModalManagers.h"
#include "framework/views/ScreenMediator.h"
#include "home/garage/CarCollectionCardCardItem.h"
#include "platform/audio/ISoundManager.h"
#include "platform/ioc/Inject.h"

#include <memory>

namespace vexa::game::home::garage
{

// The garage tile's mediator: a tap on a found card opens the car card dialog with the viewer's camera; a
// card not found yet opens nothing. A changed card row redraws the tile that shows it.
class CarCollectionCardItemMediator : public ScreenMediator<CarCollectionCardCardItem>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<LoadModalVo> CarInfoModalVo{this, "CarCardInfoDialog"};
    vexa::platform::Inject<vexa::platform::ISoundManager> SoundManager{this};

    void OnRegister() override;
    void OnCardChanged(std::shared_ptr<CollectionCardEntity> card);

private:
    void OnClick();
};

}  // namespace vexa::game::home::garage

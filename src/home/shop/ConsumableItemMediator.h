#pragma once

#include "data/MainValueObjects.h"
#include "data/rows/ShopRows.h"
#include "data/rows/ToolboxQuestRows.h"
#include "data/stores/IEntityModel.h"
#include "framework/views/ItemMediator.h"
#include "framework/views/ModalManagers.h"
#include "home/shop/ConsumableItem.h"
#include "platform/ioc/Inject.h"

#include <memory>

namespace vexa::game::home::shop
{

// A toolbox row of the special offer finds its box and opens its contents on a tap; a row whose box the
// game data does not hold shows the marker but opens nothing.
class ConsumableItemMediator : public ItemMediator<ConsumableItem, std::shared_ptr<SpecialShopOfferEntity>>
{
public:
    static constexpr const char* ToolboxContentInfoDialogVo = "ToolboxContentInfoDialog";

    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<LoadModalVo> ModalVo{this, ToolboxContentInfoDialogVo};

    void OnRegister() override;
    void OnViewInitialized() override;

private:
    void OnClicked();

    std::shared_ptr<ToolboxEntity> _toolboxEntity;
};

}  // namespace vexa::game::home::shop

#pragma once

#include "app/modals/DialogMediator.h"
#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "home/garage/CollectionCardBuyLevelUpDialog.h"
#include "home/shell/HomeSignals.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::garage
{

// Prices the card that dialog 68 was opened with and buys its level-up with antimatter: with enough, the
// level-up goes out and every dialog closes; with too little the shortfall dialog opens over it.
class CollectionCardBuyLevelUpMediator : public modals::DialogMediator<CollectionCardBuyLevelUpDialog>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<shell::LevelUpCardSignal> LevelUpCardSignal{this};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

    void OnRegister() override;

private:
    void OnUpgrade();
};

}  // namespace vexa::game::home::garage

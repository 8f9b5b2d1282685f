#pragma once

#include "data/stores/IEntityModel.h"
#include "data/stores/ITeamModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ModalManagers.h"
#include "framework/views/ScreenMediator.h"
#include "home/shell/HomeEnums.h"
#include "home/shell/HomeSignals.h"
#include "home/team/requests/CollectionCardRequestPage.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/IPool.h"
#include "platform/ioc/Inject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexa::game
{
class CollectionCardEntity;
class TeamMemberEntity;
}  // namespace vexa::game

namespace vexa::game::home::team
{

// Fills a request page with the cards the member may ask for and requests the chosen card (its card's
// id, not the collection card's), closing the request dialog.
template <typename TView>
class CollectionCardRequestPageMediator : public ScreenMediator<TView>
{
public:
    using GameObjectPool = vexa::platform::IPool<vexa::platform::GameObject>;

    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<ITeamModel> TeamModel{this, ModelTypes::Team};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<shell::RequestCardSignal> RequestCardSignal{this};

    void OnRegister() override;

protected:
    virtual GameObjectPool* TilePool() const = 0;
    virtual std::vector<std::shared_ptr<CollectionCardEntity>> GetCollectionCards(
        const TeamMemberEntity* teamMemberEntity) const = 0;

private:
    void OnCardSelect(std::uint32_t collectionCardId);
};

// Power-ups found, epic ones only for a member who may ask for them.
class PowerUpCollectionCardRequestPageMediator final
    : public CollectionCardRequestPageMediator<PowerUpCollectionCardRequestPage>
{
public:
    vexa::platform::Inject<GameObjectPool> Pool{this, shell::HomeElement::PowerUpDonationCardItem};

    static std::vector<std::shared_ptr<CollectionCardEntity>> Eligible(
        const std::vector<std::shared_ptr<CollectionCardEntity>>& cards, bool requestEpic);

protected:
    GameObjectPool* TilePool() const override { return Pool.Get(); }
    std::vector<std::shared_ptr<CollectionCardEntity>> GetCollectionCards(
        const TeamMemberEntity* teamMemberEntity) const override;
};

// Perks found, epic and legendary ones only for a member who may ask for epic cards.
class PerkCollectionCardRequestPageMediator final
    : public CollectionCardRequestPageMediator<PerkCollectionCardRequestPage>
{
public:
    vexa::platform::Inject<GameObjectPool> Pool{this, shell::HomeElement::PerkDonationCardItem};

    static std::vector<std::shared_ptr<CollectionCardEntity>> Eligible(
        const std::vector<std::shared_ptr<CollectionCardEntity>>& cards, bool requestEpic);

protected:
    GameObjectPool* TilePool() const override { return Pool.Get(); }
    std::vector<std::shared_ptr<CollectionCardEntity>> GetCollectionCards(
        const TeamMemberEntity* teamMemberEntity) const override;
};

}  // namespace vexa::game::home::team

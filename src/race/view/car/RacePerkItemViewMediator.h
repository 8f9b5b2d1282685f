#pragma once

#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ItemMediator.h"
#include "platform/ioc/Inject.h"
#include "race/view/car/RacePerkItemView.h"

#include <cstdint>

namespace vexa::game::race::view
{

// Shows the icon of its entry's perk, found among the account's perk cards; a perk the account has no
// card of shows none.
class RacePerkItemViewMediator : public ItemMediator<RacePerkItemView, std::uint32_t>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IAssetManager> AssetManager{this};

    void OnViewInitialized() override;
};

}  // namespace vexa::game::race::view

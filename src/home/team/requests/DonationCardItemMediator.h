/*
 * Declares the mediator template shared by the power-up and perk tiles, with an alias for each.
 * View events are hooked up in OnRegister, whereas card changes arrive through a declared signal
 * listener.
 */
#pragma once

#include "data/MainSignals.h"
#include "data/MainValueObjects.h"
#include "data/stores/IEntityModel.h"
#include "framework/views/ModalManagers.h"
#include "framework/views/ScreenMediator.h"
#include "home/team/requests/DonationCardItem.h"
#include "platform/audio/ISoundManager.h"
#include "platform/ioc/Inject.h"

#include <memory>
#include <string_view>

namespace vexa::game
{
class CollectionCardEntity;
}

namespace vexa::game::home::team
{

// The sounds the tile asks for, its card's info dialog (scene 25, through the named descriptor
// "CollectionCardInfoDialog") and the tile's card kept up to date.
template <typename TView>
class DonationCardItemMediator : public ScreenMediator<TView>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<LoadModalVo> ModalVo{this, "CollectionCardInfoDialog"};
    vexa::platform::Inject<vexa::platform::ISoundManager> SoundManager{this};

    void OnRegister() override;
    // Public because the listener declaration outside the class takes its address. A null card or
    // another card's id is ignored.
    void OnCollectionCardChanged(const std::shared_ptr<CollectionCardEntity>& card);

private:
    void Play(std::string_view sound);
    void OpenInfo();
};

using PowerUpDonationCardItemMediator = DonationCardItemMediator<PowerUpDonationCardItem>;
using PerkDonationCardItemMediator = DonationCardItemMediator<PerkDonationCardItem>;

// The bodies are in the .cpp, so each tile type needs a line here and a matching instantiation
// there, or it will not link.
extern template class DonationCardItemMediator<PowerUpDonationCardItem>;
extern template class DonationCardItemMediator<PerkDonationCardItem>;

}  // namespace vexa::game::home::team

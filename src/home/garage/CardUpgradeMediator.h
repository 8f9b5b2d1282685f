#pragma once

#include "data/IUiAnimationController.h"
#include "data/MainValueObjects.h"
#include "data/rows/CardRows.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ModalManagers.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/ScreenMediator.h"
#include "home/garage/CardUpgradeOverlay.h"
#include "platform/audio/ISoundManager.h"
#include "platform/ioc/Inject.h"

#include <any>
#include <memory>
#include <string_view>
#include <type_traits>

namespace vexa::game::home::garage
{

// The mediator of a level-up overlay. While the overlay is up the reward animations of the home screens
// wait: the block taken at registration is released by the closing tap, or at the removal when the overlay
// went another way (a race announced over it).
template <typename TView>
class CardUpgradeMediator : public ScreenMediator<TView>
{
    static_assert(std::is_base_of_v<CardUpgradeOverlay, TView>, "it mediates level-up overlays");

public:
    static constexpr std::string_view UpgradeSound = "sfx_ui_powerup_upgrade";

    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};
    vexa::platform::Inject<IUiAnimationController> UiAnimationController{this};
    vexa::platform::Inject<vexa::platform::ISoundManager> SoundManager{this};

    void OnRegister() override
    {
        ScreenMediator<TView>::OnRegister();
        if (UiAnimationController)
        {
            UiAnimationController->BlockAnimationForAllTypes();
            _blocked = true;
        }
        TView* view = this->View.Get();
        LoadModalVo* descriptor = Descriptor();
        const auto* card = descriptor != nullptr
                               ? std::any_cast<std::shared_ptr<CollectionCardEntity>>(&descriptor->Data)
                               : nullptr;
        if (view == nullptr) return;
        if (card != nullptr && *card != nullptr) Fill(*view, **card);
        if (SoundManager) SoundManager->PlayEffect(UpgradeSound);
        this->Listen(view->OnClose, WhileAlive(this, [this] { OnClose(); }));
    }

    void OnRemove() override
    {
        Unblock();
        ScreenMediator<TView>::OnRemove();
    }

protected:
    virtual LoadModalVo* Descriptor() const = 0;
    virtual void Fill(TView& view, const CollectionCardEntity& card) = 0;

private:
    void OnClose()
    {
        // Locals first: closing removes the overlay, and this mediator with it.
        auto overlays = OverlayManager.Shared();
        auto animations = UiAnimationController.Shared();
        const bool blocked = std::exchange(_blocked, false);
        if (overlays) overlays->Close({});
        if (blocked && animations) animations->UnblockAnimationForAllTypes();
    }
    void Unblock()
    {
        if (std::exchange(_blocked, false) && UiAnimationController)
            UiAnimationController->UnblockAnimationForAllTypes();
    }

    bool _blocked = false;
};

}  // namespace vexa::game::home::garage

/*
 * Sets up the bindings and the starting state of the Home scene. MapBindings registers the
 * commands, singletons, modal descriptors and named card pools; PostBindings then resolves those
 * pools and gives them their instance providers; Launch sets the frame rate, the active context
 * and the loading progress. Binding and filling both walk PoolOrder, so an element left out of it
 * gets no pool here. Services fetched with TryGet are optional and are tested for null before use.
 */
#include "home/shell/HomeContext.h"

#include "data/ApplicationState.h"
#include "data/MainSignals.h"
#include "data/MainValueObjects.h"
#include "framework/assets/AssetBundleInstanceProvider.h"
#include "framework/assets/IAssetManager.h"
#include "framework/Scenes.h"
#include "framework/pools/UiPool.h"
#include "home/shell/BackButtonController.h"
#include "home/shell/EnterHomeContextCommand.h"
#include "home/shell/ExitHomeContextCommand.h"
#include "home/shell/HomeConstants.h"
#include "home/shell/HomeEnums.h"
#include "home/shell/HomeSignalBindings.h"
#include "home/shell/ITimerManager.h"
#include "home/shell/TimerManager.h"
#include "platform/core/EngineTime.h"
#include "platform/device/IPreferences.h"
#include "platform/ioc/IPool.h"

#include <array>
#include <memory>
#include <optional>

namespace vexa::game::home::shell
{
namespace
{
using GameObjectPool = vexa::platform::IPool<vexa::platform::GameObject>;

// The pools in the order the context binds and fills them.
constexpr std::array<HomeElement, 5> PoolOrder{
    HomeElement::CollectionCardItem, HomeElement::PerkCollectionCardItem,
    HomeElement::LockedCollectionCardItem, HomeElement::PowerUpDonationCardItem,
    HomeElement::PerkDonationCardItem};
}  // namespace

HomeContext::HomeContext(vexa::platform::ContextView& contextView, AreaBindings areaBindings)
    : Context(contextView)
    , _areaBindings(std::move(areaBindings))
{
}

void HomeContext::MapBindings()
{
    auto& injector = GetInjector();
    Scan(ContextNamespaces);
    Commands().Bind<EnterContextSignal, EnterHomeContextCommand>();
    Commands().Bind<ExitContextSignal, ExitHomeContextCommand>();

    injector.Bind<BackButtonController>().ToSingleton();
    injector.Bind<ITimerManager>().To<TimerManager>().ToSingleton();

    HomeSignalBindings::Bind(injector);
    BindModalDescriptors();
    injector.Bind<ShopScreenVo>().ToValue(std::make_shared<ShopScreenVo>()).ToName(HomeConstants::ShopScreen);

    // All pools share one interface type, so the element given as the name is what keeps their
    // bindings apart; PostBindings must ask with the same element.
    for (HomeElement element : PoolOrder)
        injector.Bind<GameObjectPool>().To<UiPool>().ToSingleton().ToName(element);
    // Calling an empty std::function would throw, hence the test. Running last lets an area find
    // the shell's bindings already in place.
    if (_areaBindings) _areaBindings(injector);
}

void HomeContext::BindModalDescriptors()
{
    // Each descriptor is one shared object: the opener writes the modal's input into it and the modal's
    // mediator, injecting the same name, reads it.
    auto descriptor = [this](vexa::platform::BindingName name, std::optional<std::int32_t> sceneId) {
        // Made anew for each name, so that the input written for one modal never shows up in
        // another.
        auto modal = std::make_shared<LoadModalVo>();
        modal->ContextView = ContextViewObject();
        // Without a scene id the field keeps the default of LoadModalVo; the first three
        // descriptors below are of this kind.
        if (sceneId) modal->SceneId = *sceneId;
        GetInjector().Bind<LoadModalVo>().ToValue(modal).ToName(std::move(name));
    };
    descriptor(HomeConstants::OfferPopupVo, std::nullopt);
    descriptor(HomeConstants::ChallengePopupVo, std::nullopt);
    descriptor("CarCustomizationChooserPopup", std::nullopt);
    descriptor("CollectionCardLevelUpOverlay", Scenes::CollectionCardLevelUpOverlay);
    descriptor("CarCollectionCardLevelUpOverlay", Scenes::CarCollectionCardLevelUpOverlay);
    descriptor("ToolboxRewardsOverlay", Scenes::ToolboxRewardsOverlay);
    descriptor("CollectionCardInfoDialog", Scenes::CollectionCardInfoDialog);
    // Named by the integer, not by a text: its users inject it by 37.
    descriptor(Scenes::RewardCardOverlay, Scenes::RewardCardOverlay);
    descriptor("CarCardInfoDialog", Scenes::CarCardInfoDialog);
    descriptor("BuyWithAntimatterConfirmationDialog", Scenes::BuyWithAntimatterConfirmationDialog);
    descriptor("BoosterShopOfferPurchaseDialog", Scenes::BoosterShopOfferPurchaseDialog);
    descriptor("BoosterShopOfferInfoDialog", Scenes::BoosterShopOfferInfoDialog);
    descriptor("ToolboxContentInfoDialog", Scenes::ToolboxContentInfoDialog);
    descriptor("TeamDetailedMemberListDialog", Scenes::TeamDetailedMemberListDialog);
}

void HomeContext::PostBindings()
{
    auto& injector = GetInjector();
    auto assets = injector.TryGet<IAssetManager>();
    std::shared_ptr<AssetBundle> bundle = assets ? assets->GetAssetBundle(0) : nullptr;
    // Without an asset manager or bundle 0 the pools stay bound but get neither an inflation rule
    // nor a provider.
    if (bundle)
        for (HomeElement element : PoolOrder)
        {
            auto pool = injector.Get<GameObjectPool>(element);
            pool->SetInflation(vexa::platform::PoolInflation::Increment);
            // The template follows the enum value, not the place in PoolOrder:
            // PerkCollectionCardItem comes second there but has the value 3, so NameOf returns
            // Names[3].
            pool->SetInstanceProvider(std::make_shared<AssetBundleInstanceProvider>(
                bundle, std::string(HomeElementNames::NameOf(element)), HomeConstants::UiLayer, nullptr));
        }
    Context::PostBindings();
}

void HomeContext::Launch()
{
    Context::Launch();
    auto preferences = GetInjector().TryGet<vexa::platform::IPreferences>();
    // Only the exact text "True" selects 30 frames per second; a missing service or a text such as
    // "true" gives 60.
    const bool batterySafe = preferences != nullptr && preferences->GetString(BatterySafeModeKey) == "True";
    vexa::platform::EngineTime::SetTargetFrameRate(batterySafe ? BatterySafeFrameRate : FrameRate);
    ApplicationState::ActiveContext = ContextType::Home;
    // Dispatched last, so that a listener reacting to full progress already finds Home as the
    // active context.
    if (auto progress = GetInjector().TryGet<SceneLoadingProgressSignal>()) progress->Dispatch(1.0f);
}

}  // namespace vexa::game::home::shell

/*
 * Brings up the race scene in steps that partly overlap. Execute first settles whether the track
 * has a scene, then requests the race view and the track, and fills the pools without waiting for
 * either load. The command is retained until the track load reports back: OnSceneLoaded starts the
 * race and releases it, while a failed load takes the player Home and releases it too.
 */
#include "race/logic/commands/EnterRaceContextCommand.h"

#include "data/ApplicationState.h"
#include "data/rows/RaceRows.h"
#include "framework/assets/AssetBundleInstanceProvider.h"
#include "framework/pools/GamePool.h"
#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "framework/views/StoreRows.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ioc/IPool.h"
#include "race/logic/RaceEnums.h"

#include <memory>
#include <string>

namespace vexa::game::race::logic
{
namespace
{
using GameObjectPool = vexa::platform::IPool<vexa::platform::GameObject>;
constexpr std::uint32_t RaceAssetBundle = 1;
constexpr std::int32_t PoolLayer = 0;
}  // namespace

void EnterRaceContextCommand::Execute()
{
    contexts::EnterContextCommand::Execute();
    if (ShowLoadingOverlaySignal) ShowLoadingOverlaySignal->Dispatch(false);
    ApplicationState::CurrentLoginState = LoginState::LoggedIn;

    auto track = RowOf<RacetrackEntity>(RaceSetupModel);
    // A missing racetrack row gives -1, so it falls under the same refusal as a track without a
    // scene.
    _trackSceneId = track ? track->GetSceneId() : -1;
    if (_trackSceneId < 0 || !SceneLoader)
    {
        // Nothing of the race is loaded and nothing waits: the race has no track to be run on.
        NLog::LogWarningFormat("Race not entered: racetrack {0} has no scene", track ? track->id : 0u);
        // Runs before Retain, so this path has nothing to release.
        Refuse();
        return;
    }
    // Must come before the loads are requested, because their callbacks call Release.
    Retain();
    if (Device) Device->ScreenSleepTimeout = vexa::platform::DeviceInfo::NeverSleep;
    SceneLoader->LoadSceneAsync(Scenes::RaceView, ContextView.Get());
    // The callbacks hold this shared pointer, which keeps the command's members valid for as long
    // as a load may still answer.
    auto self = SharedFromThis<EnterRaceContextCommand>();
    SceneLoader->LoadSceneAsync(_trackSceneId, nullptr)
        ->Then([self](const contexts::SceneRoots& roots) { self->OnSceneLoaded(roots); })
        .Fail([self](const std::string& error) {
            NLog::LogWarningFormat("Race track scene did not load: {0}", error);
            self->Refuse();
            self->Release();
        });
    FillPools();
}

// Gives each race pool the bundle asset it is to create its objects from. Without the bundle the
// pools keep the provider they had, and a pool the injector does not know is skipped.
void EnterRaceContextCommand::FillPools()
{
    std::shared_ptr<AssetBundle> bundle =
        AssetManager ? AssetManager->GetAssetBundle(RaceAssetBundle) : nullptr;
    if (!Injector) return;
    vexa::platform::Transform* parent = ContextView ? &ContextView->GetTransform() : nullptr;
    for (const RaceElementNames::PoolAsset& asset : RaceElementNames::Pools)
    {
        auto pool = Injector->TryGet<GameObjectPool>(asset.Element);
        if (!pool) continue;
        if (bundle)
            pool->SetInstanceProvider(std::make_shared<AssetBundleInstanceProvider>(
                bundle, std::string(asset.AssetName), PoolLayer, asset.UnderContextView ? parent : nullptr));
        // Pre-filling needs the provider set just above, hence the second test for the bundle. A
        // pool that is not a GamePool is left to fill on demand.
        if (asset.PreFill > 0)
            if (auto* gamePool = dynamic_cast<GamePool*>(pool.get()); gamePool && bundle)
                gamePool->PreFill(asset.PreFill);
    }
}

void EnterRaceContextCommand::OnSceneLoaded(const contexts::SceneRoots&)
{
    // A command that ended while the track was loading must not start a race or connect the
    // socket.
    if (HasEnded()) return;
    auto& scenes = vexa::platform::Engine::Current().Scenes();
    // The track becomes the active scene before the race controller starts.
    if (auto* scene = scenes.GetSceneByBuildIndex(_trackSceneId)) scenes.SetActiveScene(*scene);
    // A race start that gave up is leaving the race: no socket is opened for it.
    if ((!RaceController || RaceController->Start()) && SocketService) SocketService->Connect();
    Release();
}

void EnterRaceContextCommand::Refuse()
{
    if (ShowFloatingInfoSignal) ShowFloatingInfoSignal->Dispatch(Translator::GetTranslation(RefusedTextKey));
    if (SwitchContextSignal) SwitchContextSignal->Dispatch(Scenes::Home);
}

}  // namespace vexa::game::race::logic

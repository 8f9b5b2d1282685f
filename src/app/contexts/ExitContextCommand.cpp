#include "app/contexts/ExitContextCommand.h"

#include "framework/NLog.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"

#include <string>

namespace vexa::game::contexts
{
namespace
{
constexpr std::string_view OverlayNamePart = "Overlay";

// The top-most loaded scene that goes with the context: list index 0 is the Main scene and stays, and
// overlays (the versus overlay between Home and Race) outlive the exit.
vexa::platform::Scene* NextSceneToUnload()
{
    auto& scenes = vexa::platform::Engine::Current().Scenes();
    for (std::size_t index = scenes.SceneCount(); index-- > 1;)
    {
        vexa::platform::Scene& scene = scenes.GetSceneAt(index);
        if (scene.Name().find(OverlayNamePart) == std::string::npos) return &scene;
    }
    return nullptr;
}
}  // namespace

void ExitContextCommand::Execute()
{
    // Not retained: what the exit waits for (the delay, the unload) holds the command. A retained exit whose
    // wait is dropped (tweens cancelled, the run stopped) would keep itself, and the signals and the loader
    // it holds, alive for ever.
    DoExecute();
}

void ExitContextCommand::DoExecute()
{
    auto self = SharedFromThis<ExitContextCommand>();
    vexa::platform::Tweens::DelayedCall(FadeOutDuration, [self] { self->UnloadNextScene(); });
}

void ExitContextCommand::UnloadNextScene()
{
    vexa::platform::Scene* scene = NextSceneToUnload();
    auto self = SharedFromThis<ExitContextCommand>();
    if (scene == nullptr)
    {
        vexa::platform::Tweens::DelayedCall(FinishDelay,
                                            [self] { self->FinishedExitContextSignal->Dispatch(); });
        return;
    }
    const int buildIndex = scene->BuildIndex();
    SceneLoader->UnloadSceneAsync(buildIndex)
        ->Then([self] { self->UnloadNextScene(); })
        .Fail([self, buildIndex](const std::string& error) {
            // Going on would pick the same scene again.
            NLog::LogErrorFormat("exit stopped: scene {0} could not be unloaded: {1}", buildIndex, error);
        });
}

}  // namespace vexa::game::contexts

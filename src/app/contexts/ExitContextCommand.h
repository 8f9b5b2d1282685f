#pragma once

#include "app/contexts/ISceneLoader.h"
#include "data/MainSignals.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

#include <cstdint>

namespace vexa::game::contexts
{

// Ends the running context: after a short fade it unloads the context's scenes one at a time from the top
// (never the Main scene, never a scene whose name contains "Overlay") and announces the end 0.1 s after
// the last one. Subclasses do their own clean-up in DoExecute and then call this class's DoExecute.
class ExitContextCommand : public vexa::platform::Command
{
public:
    static constexpr float FadeOutDuration = 0.3f;
    static constexpr float FinishDelay = 0.1f;

    vexa::platform::Inject<::vexa::game::FinishedExitContextSignal> FinishedExitContextSignal{this};
    vexa::platform::Inject<ISceneLoader> SceneLoader{this};
    vexa::platform::Payload<std::int32_t> NextSceneId{this};

    void Execute() override;

protected:
    virtual void DoExecute();

private:
    void UnloadNextScene();
};

}  // namespace vexa::game::contexts

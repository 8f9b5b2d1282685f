/*
 * Takes the race down in order: the race controller is disposed of before the socket goes, and the
 * shared sound and screen settings are put back before the base class finishes the exit.
 */
#include "race/logic/commands/ExitRaceContextCommand.h"

#include "framework/Scenes.h"
#include "platform/tween/Tweens.h"

namespace vexa::game::race::logic
{

void ExitRaceContextCommand::DoExecute()
{
    if (RaceController) RaceController->Dispose();
    if (ShowLoadingOverlaySignal) ShowLoadingOverlaySignal->Dispatch(true);
    if (NextSceneId.Get() != Scenes::Race && SocketService) SocketService->Disconnect();
    if (auto* view = ContextView.Get()) vexa::platform::Tweens::Cancel(*view);
    if (SoundManager)
    {
        SoundManager->StopAllEffects();
        SoundManager->SetMusicVolume(1.0f);
    }
    // Undoes the NeverSleep that EnterRaceContextCommand sets on entering.
    if (Device) Device->ScreenSleepTimeout = vexa::platform::DeviceInfo::SystemSetting;
    contexts::ExitContextCommand::DoExecute();
}

}  // namespace vexa::game::race::logic

#pragma once

#include "data/MainSignals.h"
#include "framework/views/ModalManagers.h"
#include "framework/behaviours/RoutineRunner.h"
#include "platform/core/Routine.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"

#include <functional>

namespace vexa::game::home::shell
{

// The device back key (Escape) in Home: it closes the top dialog, or with no dialog open asks whether to
// leave the game. The only place of the client that quits. Polls from its creation until Dispose.
class BackButtonController final : public vexa::platform::Injectable
{
public:
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<::vexa::game::GoBackSignal> GoBackSignal{this};
    vexa::platform::Inject<IRoutineRunner> RoutineRunner{this};

    // What quitting does; the engine's quit unless a host sets another.
    static inline std::function<void()> QuitApplication;

    ~BackButtonController() override;

    void PostConstruct() override;
    void Dispose();
    // The exit confirmation's close callback: only a boxed true quits.
    void OnExitConfirmed(const ModalResult& returnValue);

private:
    vexa::platform::Routine Poll();
    void OnBackReleased();

    vexa::platform::RoutineHandle _routine;
};

}  // namespace vexa::game::home::shell

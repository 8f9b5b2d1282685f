#pragma once

#include "data/IUiAnimationController.h"
#include "data/rows/AccountRows.h"
#include "framework/views/ModalManagers.h"
#include "framework/views/TutorialStepMediator.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::shell
{

// Base of the home tutorial steps' mediators: while the step is open the header's reward animations wait;
// completing the step closes it and lets them play. A step removed without completing (a context switch,
// every overlay closed) lets them play as well, so no block outlives its overlay.
template <typename TView>
class TutorialBaseOverlayMediator : public TutorialStepMediator<TView>
{
public:
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};
    vexa::platform::Inject<shell::ProgressTutorialSignal> ProgressTutorialSignal{this};
    vexa::platform::Inject<IUiAnimationController> UiAnimationController{this};

    void OnRegister() override
    {
        TutorialStepMediator<TView>::OnRegister();
        if (auto* view = this->View.Get()) this->Listen(view->OnComplete, [this] { Complete(); });
        if (BlocksRewardAnimations() && UiAnimationController)
        {
            UiAnimationController->BlockAnimationForAllTypes();
            _blocked = true;
        }
    }
    void OnRemove() override
    {
        ReleaseBlock();
        TutorialStepMediator<TView>::OnRemove();
    }

    // Closes the step and lets the reward animations play; a step that reports itself does so first.
    virtual void OnComplete()
    {
        if (OverlayManager) OverlayManager->Close({});
        ReleaseBlock();
    }

protected:
    virtual bool BlocksRewardAnimations() const { return true; }
    void ReleaseBlock()
    {
        if (!_blocked) return;
        _blocked = false;
        if (UiAnimationController) UiAnimationController->UnblockAnimationForAllTypes();
    }

private:
    void Complete()
    {
        if (_completed) return;
        _completed = true;
        OnComplete();
    }

    bool _blocked = false;
    bool _completed = false;
};

// A step that reports `Step` to the server when it completes.
template <typename TView, TutorialSteps Step>
class ReportingTutorialMediator : public TutorialBaseOverlayMediator<TView>
{
public:
    void OnComplete() override
    {
        if (this->ProgressTutorialSignal) this->ProgressTutorialSignal->Dispatch(Step);
        TutorialBaseOverlayMediator<TView>::OnComplete();
    }
};

}  // namespace vexa::game::home::shell

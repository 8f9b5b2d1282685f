#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"

#include <functional>

namespace vexa::game
{

// Turns the engine's pause and resume notifications into OnPause and OnResume.
class ApplicationStateListener : public vexa::platform::Injectable
{
public:
    // Runs the handlers when the engine reports that the application was paused or resumed.
    class ApplicationStateBehaviour : public vexa::platform::Component
    {
    public:
        std::function<void()> PauseEventHandler;
        std::function<void()> ResumeEventHandler;

    protected:
        void OnApplicationPause(bool paused) override
        {
            const auto& handler = paused ? PauseEventHandler : ResumeEventHandler;
            if (handler) handler();
        }
    };

    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

    void PostConstruct() override
    {
        if (!ContextView) return;
        auto& behaviour = ContextView->AddComponent<ApplicationStateBehaviour>();
        behaviour.PauseEventHandler = [this] { OnPause(); };
        behaviour.ResumeEventHandler = [this] { OnResume(); };
        _applicationStateBehaviour = &behaviour;
    }

    ~ApplicationStateListener() override
    {
        // The behaviour may outlive this listener on the context view: it must not call back into it.
        if (auto* behaviour = _applicationStateBehaviour.Get())
        {
            behaviour->PauseEventHandler = nullptr;
            behaviour->ResumeEventHandler = nullptr;
        }
    }

    virtual void OnPause() = 0;
    virtual void OnResume() = 0;

private:
    vexa::platform::Handle<ApplicationStateBehaviour> _applicationStateBehaviour;
};

}  // namespace vexa::game

#pragma once

#include "developer/DeveloperActions.h"
#include "developer/DeveloperBuild.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiEvent.h"

#include <string>
#include <utility>
#include <vector>

namespace vexa::game::developer
{

// A developer button that fires one registered developer action, named in the scene by class and method.
// A name that is not registered binds nothing and is logged as an error.
class TriggerEventTest : public vexa::platform::Component
{
public:
    std::string class_name;
    std::string methode_name;
    // Kept with the scene, not used.
    std::vector<std::pair<std::string, std::string>> parameters;
    bool isStatic = false;

    bool IsBound() const { return static_cast<bool>(_action); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    DeveloperActions::Action _action;
    vexa::platform::Handle<vexa::platform::Button> _button;
    vexa::platform::UiListenerId _listener = 0;
};

}  // namespace vexa::game::developer

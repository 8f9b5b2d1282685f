#pragma once

#include "app/main/ClientServices.h"
#include "platform/ioc/Context.h"

#include <memory>

namespace vexa::game::tick
{
class TickController;
}  // namespace vexa::game::tick

namespace vexa::game::main
{

// The root context of the run, started by the Main bootstrap in scene 0. It binds everything more than one
// context needs (services, models, managers, the shared signals and the host's platform services), reads
// the settings, creates the early singletons and then starts loading the asset bundles; the start-up
// command runs once they are open.
class MainContext : public vexa::platform::Context
{
public:
    MainContext(vexa::platform::ContextView& contextView, std::shared_ptr<const ClientServices> services);

    const ClientServices& Services() const { return *_services; }

protected:
    void MapBindings() override;
    void PostBindings() override;
    // Raises no context-start event: that event means a sub-context has started (the context switch waits
    // for it).
    void Launch() override;

private:
    void BindHostServices();
    void BindSharedSignals();
    void FailStartup(const std::string& reason);

    std::shared_ptr<const ClientServices> _services;
    std::shared_ptr<tick::TickController> _tickController;
};

}  // namespace vexa::game::main

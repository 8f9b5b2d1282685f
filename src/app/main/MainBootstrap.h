#pragma once

#include "app/main/ClientServices.h"
#include "platform/ioc/ContextView.h"

#include <memory>

namespace vexa::game::main
{

// The root component of scene 0, the scene the engine opens first: starts the Main context, which lives
// for the whole run, with the services the host provides.
class MainBootstrap : public vexa::platform::ContextView
{
public:
    static constexpr int AsyncUploadBufferSizeMegabytes = 16;

    MainBootstrap() = default;
    explicit MainBootstrap(std::shared_ptr<const ClientServices> services)
        : _services(std::move(services))
    {
    }

    const std::shared_ptr<const ClientServices>& Services() const { return _services; }

protected:
    void Start() override;

private:
    std::shared_ptr<const ClientServices> _services;
};

}  // namespace vexa::game::main

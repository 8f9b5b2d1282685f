#include <gtest/gtest.h>

#include <vector>

#include "platform/ioc/CommandBinder.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/MediationBinder.h"
#include "platform/ioc/Mediator.h"
#include "platform/ioc/Signal.h"

namespace vexa::platform
{
namespace
{
class RootSignal : public Signal<>
{
};
class ConfigSignal : public Signal<>
{
};
class LookalikeSignal : public Signal<>
{
};
class NoopCommand : public Command
{
public:
    void Execute() override {}
};
class PanelView : public Component
{
};
class PanelMediator : public Mediator<PanelView>
{
};

VEXA_IOC_DECLARE("VEXA.Test.Scan")
{
    declare.Fires<RootSignal, NoopCommand>();
    declare.Mediates<PanelMediator, PanelView>();
}

VEXA_IOC_DECLARE("VEXA.Test.Scan.Config") { declare.Fires<ConfigSignal, NoopCommand>(); }

VEXA_IOC_DECLARE("VEXA.Test.ScanX") { declare.Fires<LookalikeSignal, NoopCommand>(); }

TEST(DeclarationRegistryTest, NamespacesMatchWholeSegmentsOnly)
{
    struct Case
    {
        const char* candidate;
        const char* scanned;
        bool within;
    };
    const std::vector<Case> cases = {
        {"VEXA.Game.Main", "VEXA.Game.Main", true},         {"VEXA.Game.Main.Config", "VEXA.Game.Main", true},
        {"VEXA.Game.MainX", "VEXA.Game.Main", false},       {"VEXA.Game", "VEXA.Game.Main", false},
        {"VEXA.Game.Home.Config", "VEXA.Game.Main", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.candidate) + " in " + c.scanned);
        EXPECT_EQ(DeclarationRegistry::IsWithin(c.candidate, c.scanned), c.within);
    }
}

TEST(DeclarationRegistryTest, AScanAppliesTheNamespaceAndTheOnesBelowIt)
{
    auto injector = std::make_shared<Injector>();
    CommandBinder commands(injector);
    MediationBinder mediation(injector);
    for (const Declarations* declarations : DeclarationRegistry::Instance().Scan("VEXA.Test.Scan"))
        declarations->ApplyTo(commands, mediation);

    EXPECT_TRUE((commands.IsBound<RootSignal, NoopCommand>()));
    EXPECT_TRUE((commands.IsBound<ConfigSignal, NoopCommand>()));
    EXPECT_FALSE((commands.IsBound<LookalikeSignal, NoopCommand>()));
    EXPECT_TRUE(mediation.Mediates(typeid(PanelView)));
}

}  // namespace
}  // namespace vexa::platform

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ioc/Inject.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Signal.h"
#include "platform/ioc/SignalBindings.h"

namespace vexa::platform
{
namespace
{
enum class ModelTypes
{
    Account = 1,
    Team = 2,
};
enum class HomeElement
{
    CollectionCardItem = 1,
};

struct Descriptor
{
    int SceneId = 0;
};

struct IInjectedGreeter
{
    virtual ~IInjectedGreeter() = default;
    virtual std::string Greet() const = 0;
};
struct RootGreeter : IInjectedGreeter
{
    std::string Greet() const override { return "root"; }
};
struct HomeGreeter : IInjectedGreeter
{
    std::string Greet() const override { return "home"; }
};

VEXA_SIGNAL(NoticeSignal, int);
VEXA_SIGNAL(RequestSignal, std::string);
VEXA_SIGNAL(SharedNoticeSignal);

// Injected by type and by name; PostConstruct must see every member filled.
struct Consumer : Injectable
{
    Inject<IInjectedGreeter> Greeter{this};
    Inject<Descriptor> Reward{this, 37};
    std::string SeenInPostConstruct;

    void PostConstruct() override
    {
        SeenInPostConstruct = Greeter ? Greeter->Greet() + "/" + std::to_string(Reward->SceneId) : "missing";
    }
};

TEST(BindingNameTest, NamesMatchOnlyTheSameKindAndValue)
{
    struct Case
    {
        const char* label;
        BindingName bound;
        BindingName asked;
        bool found;
    };
    const std::vector<Case> cases = {
        {"integer 37", 37, 37, true},
        {"integer widths are one kind", 37, 37LL, true},
        {"text is not the integer", "37", 37, false},
        {"integer is not the text", 37, "37", false},
        {"text", "RewardCardOverlay", std::string("RewardCardOverlay"), true},
        {"enum value", ModelTypes::Account, ModelTypes::Account, true},
        {"enum is not its integer", ModelTypes::Account, 1, false},
        {"another value of the enum", ModelTypes::Account, ModelTypes::Team, false},
        {"another enum with the same value", ModelTypes::Account, HomeElement::CollectionCardItem, false},
        {"a name is not the unnamed binding", BindingName(), "x", false},
        {"the unnamed binding is not a name", "x", BindingName(), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        Injector injector;
        injector.Bind<Descriptor>().ToValue(std::make_shared<Descriptor>()).ToName(c.bound);
        EXPECT_EQ(injector.TryGet<Descriptor>(c.asked) != nullptr, c.found);
    }
}

TEST(InjectorTest, ScopesSupplyNewSharedOrGivenObjects)
{
    Injector injector;
    injector.Bind<IInjectedGreeter>().To<RootGreeter>().ToSingleton();
    injector.Bind<Descriptor>();
    auto given = std::make_shared<Descriptor>(Descriptor{56});
    injector.Bind<Descriptor>().ToValue(given).ToName("CollectionCardLevelUpOverlay").ToSingleton();

    EXPECT_EQ(injector.Get<IInjectedGreeter>(), injector.Get<IInjectedGreeter>());
    EXPECT_EQ(injector.Get<IInjectedGreeter>()->Greet(), "root");
    EXPECT_NE(injector.Get<Descriptor>(), injector.Get<Descriptor>()) << "unscoped: a new one every time";
    EXPECT_EQ(injector.Get<Descriptor>("CollectionCardLevelUpOverlay"), given);
    EXPECT_EQ(injector.TryGet<Consumer>(), nullptr);
}

TEST(InjectorTest, MembersAreFilledByTypeAndNameBeforePostConstruct)
{
    Injector injector;
    injector.Bind<IInjectedGreeter>().To<RootGreeter>().ToSingleton();
    injector.Bind<Descriptor>().ToValue(std::make_shared<Descriptor>(Descriptor{37})).ToName(37);
    injector.Bind<Descriptor>().ToValue(std::make_shared<Descriptor>(Descriptor{99})).ToName("37");
    injector.Bind<Consumer>().ToSingleton();

    std::shared_ptr<Consumer> consumer = injector.Get<Consumer>();
    ASSERT_NE(consumer, nullptr);
    EXPECT_EQ(consumer->SeenInPostConstruct, "root/37");
}

TEST(InjectorTest, SubInjectorSeesOnlyCrossContextBindingsAndRootObjectsUseRootBindings)
{
    auto root = std::make_shared<Injector>();
    root->Bind<IInjectedGreeter>().To<RootGreeter>().ToSingleton();
    root->Bind<Descriptor>().ToValue(std::make_shared<Descriptor>(Descriptor{37})).ToName(37);
    root->Bind<Consumer>().ToSingleton().CrossContext();
    root->Bind<Descriptor>().ToValue(std::make_shared<Descriptor>()).ToName("MainOnly");

    auto home = std::make_shared<Injector>(root);
    home->Bind<IInjectedGreeter>().To<HomeGreeter>().ToSingleton();

    EXPECT_EQ(home->TryGet<Descriptor>("MainOnly"), nullptr);
    EXPECT_EQ(home->Get<IInjectedGreeter>()->Greet(), "home") << "own bindings come first";
    std::shared_ptr<Consumer> consumer = home->Get<Consumer>();
    ASSERT_NE(consumer, nullptr);
    EXPECT_EQ(consumer, root->Get<Consumer>()) << "one shared instance";
    EXPECT_EQ(consumer->SeenInPostConstruct, "root/37") << "a root singleton is injected from the root";
}

TEST(InjectorTest, EachInjectorListsTheSignalsBoundInItOnceAndBindingThemTwiceKeepsTheFirst)
{
    auto root = std::make_shared<Injector>();
    BindSignals<SharedNoticeSignal>(*root, SignalScope::CrossContext);
    auto home = std::make_shared<Injector>(root);
    home->Bind<IInjectedGreeter>().To<HomeGreeter>().ToSingleton();
    BindSignals<NoticeSignal>(*home);
    // A command's declaration bound this one first; its instance is the one the command listens to.
    auto scanned = std::make_shared<RequestSignal>();
    home->Bind<RequestSignal>().ToValue(scanned);
    BindUnbound<RequestSignal, NoticeSignal>(*home);

    auto names = [](const std::vector<Injector::BoundSignal>& signals) {
        std::vector<std::string> listed;
        for (const Injector::BoundSignal& bound : signals) listed.emplace_back(bound.name);
        std::sort(listed.begin(), listed.end());
        return listed;
    };
    const std::vector<Injector::BoundSignal> homeSignals = home->BoundSignals();
    EXPECT_THAT(names(homeSignals), ::testing::ElementsAre("NoticeSignal", "RequestSignal"))
        << "the root's shared signal is the root's to list";
    EXPECT_THAT(names(root->BoundSignals()), ::testing::ElementsAre("SharedNoticeSignal"));
    auto instance = [&](std::string_view name) {
        auto found = std::find_if(homeSignals.begin(), homeSignals.end(),
                                  [&](const Injector::BoundSignal& bound) { return bound.name == name; });
        return found == homeSignals.end() ? nullptr : found->signal.get();
    };
    EXPECT_EQ(instance("RequestSignal"), scanned.get());
    EXPECT_EQ(instance("NoticeSignal"), home->Get<NoticeSignal>().get());
    EXPECT_EQ(home->Get<SharedNoticeSignal>(), root->Get<SharedNoticeSignal>());
    EXPECT_EQ(root->TryGet<NoticeSignal>(), nullptr);
}

}  // namespace
}  // namespace vexa::platform

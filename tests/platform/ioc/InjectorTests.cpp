#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ioc/Inject.h"
#include "platform/ioc/Injector.h"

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

struct IGreeter
{
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};
struct RootGreeter : IGreeter
{
    std::string Greet() const override { return "root"; }
};
struct HomeGreeter : IGreeter
{
    std::string Greet() const override { return "home"; }
};

// Injected by type and by name; PostConstruct must see every member filled.
struct Consumer : Injectable
{
    Inject<IGreeter> Greeter{this};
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
    injector.Bind<IGreeter>().To<RootGreeter>().ToSingleton();
    injector.Bind<Descriptor>();
    auto given = std::make_shared<Descriptor>(Descriptor{56});
    injector.Bind<Descriptor>().ToValue(given).ToName("CollectionCardLevelUpOverlay").ToSingleton();

    EXPECT_EQ(injector.Get<IGreeter>(), injector.Get<IGreeter>());
    EXPECT_EQ(injector.Get<IGreeter>()->Greet(), "root");
    EXPECT_NE(injector.Get<Descriptor>(), injector.Get<Descriptor>()) << "unscoped: a new one every time";
    EXPECT_EQ(injector.Get<Descriptor>("CollectionCardLevelUpOverlay"), given);
    EXPECT_EQ(injector.TryGet<Consumer>(), nullptr);
}

TEST(InjectorTest, MembersAreFilledByTypeAndNameBeforePostConstruct)
{
    Injector injector;
    injector.Bind<IGreeter>().To<RootGreeter>().ToSingleton();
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
    root->Bind<IGreeter>().To<RootGreeter>().ToSingleton();
    root->Bind<Descriptor>().ToValue(std::make_shared<Descriptor>(Descriptor{37})).ToName(37);
    root->Bind<Consumer>().ToSingleton().CrossContext();
    root->Bind<Descriptor>().ToValue(std::make_shared<Descriptor>()).ToName("MainOnly");

    auto home = std::make_shared<Injector>(root);
    home->Bind<IGreeter>().To<HomeGreeter>().ToSingleton();

    EXPECT_EQ(home->TryGet<Descriptor>("MainOnly"), nullptr);
    EXPECT_EQ(home->Get<IGreeter>()->Greet(), "home") << "own bindings come first";
    std::shared_ptr<Consumer> consumer = home->Get<Consumer>();
    ASSERT_NE(consumer, nullptr);
    EXPECT_EQ(consumer, root->Get<Consumer>()) << "one shared instance";
    EXPECT_EQ(consumer->SeenInPostConstruct, "root/37") << "a root singleton is injected from the root";
}

}  // namespace
}  // namespace vexa::platform

/*
 * Drives rows and their mediators through both orders of arrival: a mediator may register before a
 * row gets its item, or after it. The mediators write to static counters and lines in Journal, and
 * the tests compare the lines as a whole, so order and repetition matter as much as content. The
 * fixture's context starts on request, and a reference row initialised before that keeps its
 * report parked in OnMediatorReady. The two row kinds differ in one point: a null pointer means
 * that there is no item yet, while zero is an id worth reporting.
 */
#include "framework/views/ItemMediator.h"
#include "framework/views/ItemView.h"
#include "framework/localisation/Translator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Ioc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using namespace vexa::platform;

// What the mediators saw, in order: "row 7", "id 0", ...
struct Journal
{
    // The context makes the mediators, so a test holds no instance to ask; static members give
    // both one meeting place. They outlive a test, which is why SetUp clears them.
    static inline std::vector<std::string> Runs;
    static inline int Localizations = 0;
};

struct QuestRow
{
    int Value = 0;
};
using QuestRowPtr = std::shared_ptr<QuestRow>;

class QuestRowItem : public ItemView<QuestRowPtr>
{
};

class QuestRowMediator : public ItemMediator<QuestRowItem, QuestRowPtr>
{
public:
    void OnViewInitialized() override
    {
        // The branch for a null item turns an unwanted early call into a line that fails the
        // comparison, instead of a null dereference.
        Journal::Runs.push_back(View->Item ? "row " + std::to_string(View->Item->Value) : "row without item");
    }
    void UpdateLocalization() override { ++Journal::Localizations; }
};

class PerkIconItem : public ItemView<std::uint32_t>
{
};

class PerkIconMediator : public ItemMediator<PerkIconItem, std::uint32_t>
{
public:
    void OnViewInitialized() override { Journal::Runs.push_back("id " + std::to_string(View->Item)); }
};

// This name is the key that Scan uses in MapBindings; the two strings must match, or the rows get
// no mediator.
VEXA_IOC_DECLARE("VEXA.Test.ItemViews")
{
    declare.Mediates<QuestRowMediator, QuestRowItem>();
    declare.Mediates<PerkIconMediator, PerkIconItem>();
}

class ItemViewsContext : public Context
{
public:
    using Context::Context;

protected:
    void MapBindings() override { Scan("VEXA.Test.ItemViews"); }
};

// A context view whose context starts only when a test says so: rows made before that wait for their
// mediators.
class ItemViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Journal::Runs.clear();
        Journal::Localizations = 0;
        // No language bundle: only the change event matters here, and sources left by other tests may
        // point at objects that are gone.
        Translator::Configure({});
        Translator::ResetForTests();
        root = GameObject::Create("Home");
        contextView = &root->AddComponent<ContextView>();
    }
    void TearDown() override { Translator::ResetForTests(); }

    void StartContext() { contextView->StartContext<ItemViewsContext>(); }

    // Without a parent the row goes below root, so the fixture's context view is its ancestor; a
    // given parent may bring a context of its own.
    template <typename TRow>
    TRow& MakeRow(GameObject* parent = nullptr)
    {
        return GameObject::Create("row", parent != nullptr ? parent : root)->AddComponent<TRow>();
    }

    static QuestRowPtr Row(int value) { return std::make_shared<QuestRow>(QuestRow{value}); }
    // Selects the language that is already current. The tests rely on this raising the change
    // event all the same, so no second language is needed.
    static void ChangeLanguage()
    {
        Translator::Instance().SetLanguage(Translator::Instance().CurrentIndex());
    }

    using Runs = std::vector<std::string>;

    Engine engine;
    GameObject* root = nullptr;
    ContextView* contextView = nullptr;
};

TEST_F(ItemViewTest, MediatorFirstEveryInitRefreshesTheRow)
{
    StartContext();
    auto& row = MakeRow<QuestRowItem>();
    EXPECT_EQ(Journal::Runs, Runs{}) << "a reference row without an item does not report";

    row.Init(Row(1));
    row.Init(Row(2));

    EXPECT_EQ(Journal::Runs, (Runs{"row 1", "row 2"}));
    EXPECT_FALSE(row.OnMediatorReady) << "nothing is parked while the mediator listens";
}

TEST_F(ItemViewTest, ItemFirstSeveralInitsGiveOneRunWithTheLastItemWhenTheMediatorRegisters)
{
    auto& row = MakeRow<QuestRowItem>();
    row.Init(Row(1));
    row.Init(Row(2));
    row.Init(Row(3));
    EXPECT_EQ(Journal::Runs, Runs{});
    EXPECT_TRUE(row.OnMediatorReady);

    StartContext();
    // The parked report reads the item when it runs, not when Init was called, so rows 1 and 2
    // leave no trace.
    EXPECT_EQ(Journal::Runs, Runs{"row 3"});
    EXPECT_FALSE(row.OnMediatorReady) << "the parked hand-shake runs once and clears itself";

    row.Init(Row(4));
    EXPECT_EQ(Journal::Runs, (Runs{"row 3", "row 4"}));
}

TEST_F(ItemViewTest, AReferenceRowGivenItsItemWhileInactiveReportsItWhenItWakes)
{
    StartContext();
    GameObject* list = GameObject::Create("list", root);
    list->SetActive(false);
    auto& row = MakeRow<QuestRowItem>(list);
    // The field is set directly, without Init, so nothing asks for a report here; the line
    // expected below has to come from the activation.
    row.Item = Row(5);

    list->SetActive(true);

    EXPECT_EQ(Journal::Runs, Runs{"row 5"});
}

TEST_F(ItemViewTest, AnIntegerRowReportsItsItemAtCreationInEitherOrder)
{
    struct Case
    {
        std::string name;
        bool contextFirst;
    };
    for (const Case& c : {Case{"mediator first", true}, Case{"row first", false}})
    {
        SCOPED_TRACE(c.name);
        Journal::Runs.clear();
        // Made without a parent, so each case has a tree and a context of its own, and the
        // fixture's context stays unstarted.
        GameObject* list = GameObject::Create("list " + c.name);
        auto& listContext = list->AddComponent<ContextView>();
        if (c.contextFirst) listContext.StartContext<ItemViewsContext>();
        auto& icon = MakeRow<PerkIconItem>(list);
        if (!c.contextFirst) listContext.StartContext<ItemViewsContext>();
        // Zero is what the item holds before any Init, and it counts as an item, so creation alone
        // gives one report.
        EXPECT_EQ(Journal::Runs, Runs{"id 0"});

        // Above 2147483647, so a detour through a signed 32-bit integer would show as -294967296.
        icon.Init(4000000000u);
        EXPECT_EQ(Journal::Runs, (Runs{"id 0", "id 4000000000"}));
    }
}

TEST_F(ItemViewTest, ARowDestroyedBeforeItsMediatorDropsItsParkedHandShake)
{
    auto& row = MakeRow<QuestRowItem>();
    row.Init(Row(1));
    GameObject::DestroyImmediate(&row.GetGameObject());

    StartContext();
    // The frame gives work left for later a chance to run, so the empty journal is not just a
    // matter of looking too early.
    engine.StepFrames(1);

    EXPECT_EQ(Journal::Runs, Runs{});
}

TEST_F(ItemViewTest, TheMediatorFollowsTheLanguageForItsWholeRegisteredLifeAndLetsGoOnRemoval)
{
    GameObject* list = GameObject::Create("list");
    list->AddComponent<ContextView>().StartContext<ItemViewsContext>();
    auto& row = MakeRow<QuestRowItem>(list);
    row.Init(Row(1));

    ChangeLanguage();
    row.SetEnabled(false);
    ChangeLanguage();
    // One change came while the row was enabled and one while it was disabled.
    EXPECT_EQ(Journal::Localizations, 2) << "unlike screens, rows follow while disabled";
    row.SetEnabled(true);

    // Ending the context removes the mediator while the row lives on: the row must not call into it.
    GameObject::DestroyImmediate(list->GetComponent<ContextView>());
    // Neither this change nor the Init after it may reach the removed mediator: the count stays at
    // 2 and the journal keeps its one line.
    ChangeLanguage();
    row.Init(Row(2));

    EXPECT_EQ(Journal::Localizations, 2);
    EXPECT_EQ(Journal::Runs, Runs{"row 1"});
    EXPECT_EQ(row.OnViewInitialized.ListenerCount(), 0u);
    EXPECT_TRUE(row.OnMediatorReady) << "with nobody listening, the row parks its hand-shake again";
}

}  // namespace
}  // namespace vexa::game

// The header strip: items made from the asset templates, the order and timing of their slides, and the
// quest item's validity, label and progress.

#include "app/modals/NotificationHeaderItemView.h"
#include "app/modals/NotificationHeaderItemViewMediator.h"
#include "app/modals/NotificationHeaderView.h"
#include "app/modals/NotificationHeaderViewMediator.h"
#include "app/modals/QuestHeaderNotificationItemView.h"
#include "app/modals/QuestHeaderNotificationItemViewMediator.h"
#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/stores/IEntityModel.h"
#include "data/IUiAnimationController.h"
#include "data/MainSignals.h"
#include "data/rows/ToolboxQuestRows.h"
#include "framework/assets/IAssetManager.h"
#include "framework/localisation/Translator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/EngineTime.h"
#include "platform/core/Transform.h"
#include "platform/ioc/Ioc.h"
#include "platform/ui/Text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using ::testing::_;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::NiceMock;
using namespace vexa::platform;

// Stands in for the asset manager. The tests give a behaviour to GetNotificationItem alone; the
// other methods are mocked so that the class can be instantiated, and they return gmock's default
// values, such as an empty optional or a null pointer.
class AssetsMock : public IAssetManager
{
public:
    MOCK_METHOD(std::shared_ptr<AssetBundle>, GetAssetBundle, (std::uint32_t), (const, override));
    MOCK_METHOD(std::optional<Sprite>, GetCardSprite, (const std::optional<CardAssetKey>&, AssetSize, bool),
                (const, override));
    MOCK_METHOD(std::optional<Sprite>, GetPowerUpSpriteRace, (std::string_view, AssetSize, bool),
                (const, override));
    MOCK_METHOD(std::optional<Sprite>, GetShopSprite, (std::string_view), (const, override));
    MOCK_METHOD(std::optional<Sprite>, GetLeagueRankSprite, (std::string_view), (const, override));
    MOCK_METHOD(std::optional<Sprite>, GetTeamLogoL1, (int), (const, override));
    MOCK_METHOD(std::optional<Sprite>, GetTeamLogoL2, (int), (const, override));
    MOCK_METHOD(std::optional<Sprite>, GetTeamLogoOverride, (int), (const, override));
    MOCK_METHOD(const GameObject*, GetCardItem, (const std::optional<CardAssetKey>&), (const, override));
    MOCK_METHOD(const GameObject*, GetShopOfferPrefab, (std::string_view), (const, override));
    MOCK_METHOD(const GameObject*, GetShopOfferPricePrefab, (std::string_view), (const, override));
    MOCK_METHOD(const GameObject*, GetShopOfferPurchasePrefab, (std::string_view), (const, override));
    MOCK_METHOD(std::optional<Sprite>, GetToolboxSprite, (std::string_view), (const, override));
    MOCK_METHOD(std::optional<Sprite>, GetToolboxSpriteHd, (std::string_view), (const, override));
    MOCK_METHOD(std::optional<Sprite>, GetTrackIcon, (int, AssetSize), (const, override));
    MOCK_METHOD(const GameObject*, GetQuestRewardIcon, (std::string_view, std::string_view),
                (const, override));
    MOCK_METHOD(const GameObject*, GetTeamStreamItem, (std::string_view), (const, override));
    // Returns a plain pointer to a template; in these tests the fixture owns it, so it must stay
    // alive as long as the header may ask for it.
    MOCK_METHOD(const GameObject*, GetNotificationItem, (std::string_view), (const, override));
    MOCK_METHOD(const GameObject*, GetChallengeItem, (std::string_view), (const, override));
    MOCK_METHOD(const GameObject*, GetChallengeRewardItem, (std::string_view), (const, override));
    MOCK_METHOD(const GameObject*, GetChallengeRewardIconItem, (std::string_view), (const, override));
    MOCK_METHOD(std::shared_ptr<ChassisAsset>, GetVehicleChassisAsset, (std::string_view), (const, override));
    MOCK_METHOD(std::shared_ptr<TextureAsset>, GetVehiclePatternAsset, (std::string_view), (const, override));
    MOCK_METHOD(std::shared_ptr<TrailAsset>, GetVehicleTrailAsset, (std::string_view), (const, override));
    MOCK_METHOD(std::optional<Sprite>, GetPatternIcon, (std::string_view), (const, override));
    MOCK_METHOD(std::optional<Sprite>, GetTrailIcon, (std::string_view), (const, override));
    MOCK_METHOD(std::optional<Sprite>, GetHornIcon, (std::string_view, AssetSize), (const, override));
    MOCK_METHOD(std::optional<Sprite>, GetBoosterIcon, (std::string_view), (const, override));
    MOCK_METHOD(const GameObject*, GetToolbox, (std::string_view), (const, override));
    MOCK_METHOD(const GameObject*, GetPowerup, (std::string_view), (const, override));
    MOCK_METHOD(const GameObject*, GetRaceCar, (std::string_view), (const, override));
    MOCK_METHOD(std::optional<Sprite>, GetPerkSprite, (std::string_view), (const, override));
    MOCK_METHOD(std::shared_ptr<Promise<void>>, LoadAssetBundles, (), (override));
    MOCK_METHOD(void, SetLoadingProgressSink, (std::function<void(float)>), (override));
};

// A header item that only reports when it starts sliding; its rows are valid unless the actual one has id 0.
struct ProbeJournal
{
    // Item id and the engine's unscaled time when it started sliding.
    static inline std::vector<std::pair<std::uint32_t, double>> Starts;
};

// Takes the place of the quest item in the tests about order and timing. It goes through the same
// template, mediator and slide as a real item and replaces nothing but the animation of its
// content.
class ProbeItemView final : public modals::NotificationHeaderItemView<EntityPtr>
{
public:
    void StartAnimation() override
    {
        // Item is read without a check, so it must be set by the time the slide starts. The time
        // is the unscaled one, which a changed time scale does not affect.
        ProbeJournal::Starts.emplace_back(Item->id, vexa::platform::EngineTime::UnscaledTime());
    }
};

// Refuses a missing row and a row with id 0, so a probe meant to be shown needs another id.
class ProbeItemMediator final : public modals::NotificationHeaderItemViewMediator<ProbeItemView>
{
public:
    bool IsValid() override { return View->Item != nullptr && View->Item->id != 0; }
};

// Pairs the probe view with its mediator under a name of its own. HeaderContext scans the same
// name; if the two strings differed, the probe view would be left without its mediator.
VEXA_IOC_DECLARE("VEXA.Test.HeaderNotification") { declare.Mediates<ProbeItemMediator, ProbeItemView>(); }

// Maps the declarations of the Main context together with the probe's, so the strip under test
// uses the real bindings.
class HeaderContext final : public Context
{
public:
    using Context::Context;

protected:
    void MapBindings() override
    {
        Scan("VEXA.Game.Main");
        Scan("VEXA.Test.HeaderNotification");
    }
};

// Starts the context from its Start method, so the context exists after the first frame and not as
// soon as the component is added.
struct HeaderBootstrap final : ContextView
{
protected:
    void Start() override { StartContext<HeaderContext>(); }
};

// Builds a quest slot whose quest row is filled in place. Each call makes a separate slot, so the
// actual and the retained row of a pair do not share an object.
std::shared_ptr<QuestSlotEntity> Quest(std::uint32_t slotId, std::string name, std::int32_t counter,
                                       std::int32_t amount, std::int32_t value = 0)
{
    auto slot = std::make_shared<QuestSlotEntity>();
    slot->id = slotId;
    slot->counter = counter;
    slot->v_quest->name = std::move(name);
    slot->v_quest->amount = amount;
    // What the quest is about; the power-up test uses it to point at a card.
    slot->v_quest->value = value;
    return slot;
}

// The Main context with the header strip on its root, the quest item's template as the asset bundle
// would hold it, and a probe template for the Bank type.
class HeaderNotificationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The starts are static and would otherwise carry over from the test before.
        ProbeJournal::Starts.clear();
        // The texts are written and configured before any view exists that could ask for a label.
        WriteLanguageBundle();
        _engine.Scenes().RegisterScene(0, "Main", [](Scene& scene) {
            GameObject::CreateInScene("Main", scene)->AddComponent<HeaderBootstrap>();
        });
        _engine.Scenes().LoadScene(0);
        // This frame runs HeaderBootstrap::Start, without which GetContext below would have no
        // context to return.
        _engine.StepFrames(1);
        GameObject* main = GameObject::Find("Main");
        _context = main->GetComponent<ContextView>()->GetContext();
        // A fatal failure in SetUp also keeps the test body from running, so the tests can rely on
        // the context and the header.
        ASSERT_NE(_context, nullptr);
        auto& injector = _context->GetInjector();
        // Bound before the strip is created, so the assets, the account and the signal are there
        // when its mediator is injected.
        injector.Bind<IAssetManager>().ToValue(assets);
        injector.Bind<IEntityModel>().ToValue(account).ToName(ModelTypes::Account);
        injector.Bind<UiAnimationSignal>().ToSingleton();
        signal = injector.Get<UiAnimationSignal>();

        BuildQuestTemplate();
        BuildProbeTemplate();
        // Answers by type name. Types other than these two get a null pointer, which is how
        // Trophies becomes a type without a template.
        ON_CALL(*assets, GetNotificationItem)
            .WillByDefault([this](std::string_view type) -> const GameObject* {
                if (type == "QuestHeaderNotification") return _questTemplate.get();
                if (type == "Bank") return _probeTemplate.get();
                return nullptr;
            });

        // Created as a child of "Main", so the strip lies below the object that holds the context.
        GameObject* strip = GameObject::Create("NotificationHeader", main);
        strip->AddComponent<RectTransform>();
        header = &strip->AddComponent<modals::NotificationHeaderView>();
        // Lets the strip start before a test dispatches its first signal.
        _engine.StepFrames(1);
    }

    void TearDown() override
    {
        // The translator is shared state, so it is reset here, before the folder it was configured
        // from is deleted.
        Translator::ResetForTests();
        std::filesystem::remove_all(_folder);
    }

    // The actual row comes first and the one shown before it second, the same order as in the
    // signal. The dispatch is synchronous for the tests: they look at the header right after it.
    void Announce(UiAnimationTypes type, EntityPtr actual, EntityPtr retained)
    {
        signal->Dispatch(type, std::move(actual), std::move(retained));
    }
    // Passes one row as both actual and retained, since the probe's validity looks at the actual
    // row and compares nothing.
    void Probe(std::uint32_t id)
    {
        auto bank = std::make_shared<BankEntity>();
        bank->id = id;
        Announce(UiAnimationTypes::Bank, bank, bank);
    }

    // Lists the quest items below the strip in child order. A destroyed object can remain a child
    // for the rest of the frame, so those already being destroyed are left out. The pointers hold
    // until the items are destroyed at the end of their slides.
    std::vector<modals::QuestHeaderNotificationItemView*> QuestItems() const
    {
        std::vector<modals::QuestHeaderNotificationItemView*> items;
        for (GameObject* child : header->SceneObject().Children())
            if (auto* item = child->GetComponent<modals::QuestHeaderNotificationItemView>();
                item && !child->IsDestroying())
                items.push_back(item);
        return items;
    }

    // Declared before the templates and the context pointer, so it is destroyed after them and the
    // template objects go while the engine still exists.
    Engine _engine;
    std::shared_ptr<NiceMock<AssetsMock>> assets = std::make_shared<NiceMock<AssetsMock>>();
    std::shared_ptr<AccountModel> account = std::make_shared<AccountModel>();
    std::shared_ptr<UiAnimationSignal> signal;
    modals::NotificationHeaderView* header = nullptr;

private:
    void BuildQuestTemplate()
    {
        _questTemplate = GameObject::CreateTemplate("NotificationHeader_QuestHeaderNotification");
        GameObject& root = *_questTemplate;
        root.AddComponent<RectTransform>();
        auto& view = root.AddComponent<modals::QuestHeaderNotificationItemView>();
        auto* label = &GameObject::Create("Label", &root)->AddComponent<Text>();
        GameObject* bar = GameObject::Create("Bar", &root);
        auto* barRect = &bar->AddComponent<RectTransform>();
        auto* progress = &GameObject::Create("Progress", &root)->AddComponent<Text>();
        // The label, the bar and the progress text are children of the template root, so a copy of
        // the template brings along its own three.
        view.SetSceneFields(label, barRect, progress);
    }
    // Needs no label or bar, because ProbeItemView replaces the animation that would use them. The
    // RectTransform is what the strip moves.
    void BuildProbeTemplate()
    {
        _probeTemplate = GameObject::CreateTemplate("NotificationHeader_Bank");
        _probeTemplate->AddComponent<RectTransform>();
        _probeTemplate->AddComponent<ProbeItemView>();
    }
    void WriteLanguageBundle()
    {
        // The process id and the test name keep tests that run at the same time in separate
        // folders.
        _folder = std::filesystem::temp_directory_path() /
                  ("vexa_header_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(_folder);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the translator is pointed at it.
        std::ofstream(_folder / "language") << R"({"languages": {"fallback": "en-US", "assets": [
            {"name": "en-US", "texts": {"label_quest_races": "Racer", "label_quest_play_power_up": "Use {0}",
             "label_power_up_missile": "Missile", "label_quest_progress": "{0}/{1}"}}]}})";
        // Drops what an earlier test configured before this test's file is set.
        Translator::ResetForTests();
        Translator::Configure({_folder / "language", nullptr, "US", "en-US"});
    }

    std::filesystem::path _folder;
    std::unique_ptr<GameObject> _questTemplate;
    std::unique_ptr<GameObject> _probeTemplate;
    // Not owned here; it was obtained from the ContextView on "Main".
    Context* _context = nullptr;
};

TEST_F(HeaderNotificationTest, ItemsArrivingWhileOneSlidesFollowNewestFirstEveryTwoAndAHalfSeconds)
{
    // Nothing is sliding yet, so the first probe starts at once. The three sent half a second
    // later have to wait, which gives the count of 3.
    Probe(1);
    _engine.AdvanceSeconds(0.5);
    Probe(2);
    Probe(3);
    Probe(4);
    EXPECT_EQ(header->WaitingCount(), 3u);

    // Runs to 10.5 s. The last probe starts at 7.5 s and needs 2.5 s, so the strip is empty at
    // about 10 s and the checks at the end can expect nothing left.
    _engine.AdvanceSeconds(10.0);

    // After probe 1 the newest waiting item goes first, so 2, 3, 4 come out as 4, 3, 2.
    const std::vector<std::pair<std::uint32_t, double>> expected = {{1, 0.0}, {4, 2.5}, {3, 5.0}, {2, 7.5}};
    ASSERT_EQ(ProbeJournal::Starts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(ProbeJournal::Starts[i].first, expected[i].first) << i;
        // Times are taken from the first start, and the tolerance allows for slides that begin on
        // a frame and not exactly on the 2.5 s mark.
        EXPECT_NEAR(ProbeJournal::Starts[i].second - ProbeJournal::Starts[0].second, expected[i].second, 0.05)
            << i;
    }
    EXPECT_FALSE(header->IsAnimating());
    EXPECT_EQ(header->SceneObject().ChildCount(), 0u) << "every item is destroyed at the end of its slide";
}

TEST_F(HeaderNotificationTest, AnItemSlidesDownHoldsAndSlidesOut)
{
    Announce(UiAnimationTypes::QuestHeaderNotification, Quest(1, "races", 4, 10), Quest(1, "races", 2, 10));
    ASSERT_EQ(QuestItems().size(), 1u);
    RectTransform* rect = QuestItems()[0]->RectTransform();
    ASSERT_NE(rect, nullptr);
    // By 0.55 s the item has come to rest, and at 1.45 s it is still there. At 2.55 s, past the
    // 2.5 s an item takes in all, it is gone.
    _engine.AdvanceSeconds(0.55);
    EXPECT_NEAR(rect->AnchoredPosition().y, modals::NotificationHeaderView::ShownY, 0.01);
    _engine.AdvanceSeconds(0.9);
    EXPECT_NEAR(rect->AnchoredPosition().y, modals::NotificationHeaderView::ShownY, 0.01)
        << "held for a second";
    _engine.AdvanceSeconds(1.1);
    EXPECT_THAT(QuestItems(), IsEmpty());
}

TEST_F(HeaderNotificationTest, QuestPairsNotWorthShowingMakeNoItem)
{
    // An otherwise good pair, with the counter going from 2 to 4, so the sub-quest is the one
    // reason to refuse it.
    auto withSubQuests = Quest(1, "races", 4, 10);
    withSubQuests->v_sub_quests.push_back(std::make_shared<SubQuestEntity>());
    auto withoutQuest = Quest(1, "races", 4, 10);
    withoutQuest->v_quest = nullptr;
    struct Case
    {
        std::string name;
        EntityPtr actual;
        EntityPtr retained;
    };
    // Each case differs from an acceptable pair in one respect. The names must match exactly, case
    // included, and the counter must not fall; an equal counter is accepted, as another test
    // shows.
    const std::vector<Case> cases = {
        {"quest replaced", Quest(1, "victories", 4, 10), Quest(1, "races", 2, 10)},
        {"name differs in case", Quest(1, "Races", 4, 10), Quest(1, "races", 2, 10)},
        {"counter went down", Quest(1, "races", 1, 10), Quest(1, "races", 2, 10)},
        {"with sub-quests", withSubQuests, Quest(1, "races", 2, 10)},
        {"no quest row", withoutQuest, Quest(1, "races", 2, 10)},
        {"not a quest slot", std::make_shared<BankEntity>(), Quest(1, "races", 2, 10)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Announce(UiAnimationTypes::QuestHeaderNotification, c.actual, c.retained);
        // Refused items neither slide nor join the waiting ones, so they cannot hold up the items
        // that come after.
        EXPECT_FALSE(header->IsAnimating());
        EXPECT_EQ(header->WaitingCount(), 0u);
        // Destruction takes effect with the frame, so the child count is read after one.
        _engine.StepFrames(1);
        EXPECT_EQ(header->SceneObject().ChildCount(), 0u) << "the item was destroyed at once";
    }
}

TEST_F(HeaderNotificationTest, ATypeWithoutATemplateShowsNothingAndLeavesTheWaitingItems)
{
    Probe(1);
    Probe(2);
    Announce(UiAnimationTypes::Trophies, std::make_shared<TrophiesEntity>(),
             std::make_shared<TrophiesEntity>());
    // Probe 1 slides and probe 2 waits, and both are children of the strip. The failed
    // announcement must change neither number: it adds no child and does not push out the waiting
    // item.
    EXPECT_EQ(header->WaitingCount(), 1u);
    EXPECT_EQ(header->SceneObject().ChildCount(), 2u);
}

TEST_F(HeaderNotificationTest, TheQuestItemFillsItsBarFromTheShownCounterToTheNewOne)
{
    Announce(UiAnimationTypes::QuestHeaderNotification, Quest(1, "races", 7, 10), Quest(1, "races", 3, 10));
    ASSERT_EQ(QuestItems().size(), 1u);
    modals::QuestHeaderNotificationItemView& item = *QuestItems()[0];
    Transform& bar = item.ProgressBarImage()->GetGameObject().GetTransform();
    // Read before any frame has passed: the item starts at the retained counter, 3 of 10, so the
    // bar is scaled to 0.3.
    EXPECT_EQ(item.QuestLabel()->GetText(), "Racer");
    EXPECT_EQ(item.ProgressText()->GetText(), "3/10");
    EXPECT_FLOAT_EQ(bar.LocalScale().x, 0.3f);

    // After 1.05 s the fill has ended at the new counter, 7 of 10. The bar grows in x alone, so
    // its y scale stays at 1.
    _engine.AdvanceSeconds(1.05);
    EXPECT_EQ(item.ProgressText()->GetText(), "7/10");
    EXPECT_FLOAT_EQ(bar.LocalScale().x, 0.7f);
    EXPECT_FLOAT_EQ(bar.LocalScale().y, 1.0f);
}

TEST_F(HeaderNotificationTest, EqualCountersAndAQuestWithoutAmountStillShowAnItem)
{
    // Covers two edges at once: a pair without progress still counts as valid, and an amount of 0
    // would turn the bar's share into 0 divided by 0, which is not a finite number.
    Announce(UiAnimationTypes::QuestHeaderNotification, Quest(1, "races", 0, 0), Quest(1, "races", 0, 0));
    ASSERT_EQ(QuestItems().size(), 1u);
    modals::QuestHeaderNotificationItemView& item = *QuestItems()[0];
    _engine.AdvanceSeconds(1.05);
    EXPECT_EQ(item.ProgressText()->GetText(), "0/0");
    EXPECT_TRUE(std::isfinite(item.ProgressBarImage()->GetGameObject().GetTransform().LocalScale().x))
        << "no division by zero";
}

TEST_F(HeaderNotificationTest, AQuestAboutAnOwnedPowerUpNamesItInTheLabel)
{
    auto card = std::make_shared<CollectionCardEntity>();
    // The card's own row id, 40, differs from the id of its v_card, 12. The quest value 12 can
    // therefore only be matched through v_card.
    card->id = 40;
    card->v_card.Edit().id = 12;
    card->v_power_up.Edit().name = "missile";
    account->AddOrUpdate(card);

    // The label is built in two steps: the power-up name "missile" gives the text of
    // label_power_up_missile, "Missile", which then fills the placeholder in "Use {0}".
    Announce(UiAnimationTypes::QuestHeaderNotification, Quest(1, "play_power_up", 2, 5, 12),
             Quest(1, "play_power_up", 1, 5, 12));
    // No card in the account matches 99. This item waits behind the first one, but its label is
    // already set when it is read below.
    Announce(UiAnimationTypes::QuestHeaderNotification, Quest(2, "play_power_up", 2, 5, 99),
             Quest(2, "play_power_up", 1, 5, 99));

    const auto items = QuestItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->QuestLabel()->GetText(), "Use Missile");
    EXPECT_EQ(items[1]->QuestLabel()->GetText(), "Use {0}") << "no card owned: the label as it stands";
}

}  // namespace
}  // namespace vexa::game

// The card dialogs in the real Home context: the card info dialog and its level-up decision, the
// buy-level-up dialog, the shop's antimatter confirmation and shortfall dialogs, and the training track
// choice.

#include "home/garage/GarageTestContext.h"

#include "data/MainSignals.h"
#include "data/MainValueObjects.h"
#include "framework/Scenes.h"
#include "home/garage/BaseCollectionCardItem.h"
#include "home/garage/CardStatRows.h"
#include "home/garage/CollectionCardBuyLevelUpDialog.h"
#include "home/garage/CollectionCardInfoDialog.h"
#include "home/garage/TrainingTrackSelectorDialog.h"
#include "home/shell/HomeConstants.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/HomeValueObjects.h"
#include "home/shop/BuyWithAntimatterConfirmationDialog.h"
#include "home/shop/InsufficientAntimatterDialog.h"
#include "home/shop/InsufficientCreditsDialog.h"
#include "platform/ui/PointerEventData.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

namespace vexa::game::home::testing
{
namespace
{
// Fixture for the dialog tests. SetUp prices the copies, starts the garage and journals the
// level-ups that the dialogs send; the helpers load a dialog scene with its data in place and find
// what was asked of the scripted dialog manager. A test then plays the player by clicking buttons,
// and plays the dialog manager by calling a request's OnClose with the answer it wants to try.
class CardDialogTest : public GarageFixture
{
protected:
    void SetUp() override
    {
        // Later expectations are computed from these numbers. Three missing rare copies at the
        // second price come to 3 * 5 = 15, and the minimum of 40 lies above the dearest copy
        // price, so an unlock priced at 40 can only have come from the minimum.
        config->card_compensation_config->prices = {2, 5, 10, 25};
        config->card_compensation_config->min_price_card_compensation_unlock = 40;
        // A fatal failure inside StartGarage returns from that helper alone. The macro makes SetUp
        // return as well, before it asks a half-started Home context for its signals.
        ASSERT_NO_FATAL_FAILURE(StartGarage());
        // Journal the level-up as one line, so that a test can compare what was sent and in which
        // order. The two flags append their own words: "level up 5 compensate" means missing
        // credits are paid in antimatter, "level up 5 missing cards" means missing copies are
        // bought.
        connections.push_back(
            HomeSignal<shell::LevelUpCardSignal>()->AddListener([](shell::LevelUpCardVo vo) {
                Journal::Add("level up " + std::to_string(vo.CollectionCardId) +
                             (vo.Compensate ? " compensate" : "") +
                             (vo.CompensateMissingCards ? " missing cards" : ""));
            }));
    }

    // Adds the card, puts it into the dialog's descriptor and only then loads the scene, so the
    // dialog finds its data when it starts. The journal is emptied before the load, not after,
    // which keeps the lines written while the dialog opens, such as the tutorial overlay's. The
    // result may be null, so callers assert it first.
    garage::CollectionCardInfoDialog* OpenInfo(const CardSpec& spec, bool isInDeck = false)
    {
        card = AddCard(spec);
        Home().Get<LoadModalVo>("CollectionCardInfoDialog")->Data = CollectionCardItemInfoVo(card, isInDeck);
        Journal::Lines.clear();
        return Load<garage::CollectionCardInfoDialog>(Scenes::CollectionCardInfoDialog);
    }
    // Hands the tap straight to the button's own handler, without a raycast through the scene, so
    // what lies over the button on screen plays no part.
    static void Click(vexa::platform::Button& button)
    {
        vexa::platform::PointerEventData tap;
        button.OnPointerClick(tap);
    }
    // Finds the first request for the scene, or null. An earlier request for the same scene hides
    // a later one, and the pointer refers into the request list, so clear the list before an
    // action whose request matters and don't keep the pointer across a clear.
    const ScriptedDialogManager::Shown* Request(std::int32_t sceneId) const
    {
        for (const auto& request : dialogs->Requests)
            if (request.SceneId == sceneId) return &request;
        return nullptr;
    }
    // Opens a dialog scene as the dialog manager would, with its data.
    template <typename TDialog>
    TDialog* OpenDialog(std::int32_t sceneId, std::any data)
    {
        dialogs->Show({.SceneId = sceneId, .Data = std::move(data)});
        // Emptied between Show and Load: lines written by the showing itself are dropped, those
        // the dialog writes while it loads are kept.
        Journal::Lines.clear();
        return Load<TDialog>(sceneId);
    }

    std::shared_ptr<CollectionCardEntity> card;
};

// The card needs 10 copies. The balance the garage starts with covers a cost of 100 and falls one
// short of 101, so the second, third and fourth cases stand on both sides of the two limits. With
// compensation on, 3 of 10 copies still leave the button usable, but it leads to the buy dialog
// and sends no level-up.
TEST_F(CardDialogTest, TheUpgradeButtonFollowsCopiesCreditsAndCompensation)
{
    using Step = std::vector<std::string>;
    struct Case
    {
        const char* name;
        bool compensation;
        std::int32_t amount;
        std::int32_t cost;
        bool interactable;
        Step journal;
        std::optional<std::int32_t> dialog;
    };
    const std::vector<Case> cases{
        {"copies missing, no compensation", false, 9, 50, false, {}, std::nullopt},
        {"copies equal, credits enough", false, 10, 50, true, {"level up 5"}, std::nullopt},
        {"credits equal to the cost", false, 12, 100, true, {"level up 5"}, std::nullopt},
        {"one credit short", false, 12, 101, true, {}, Scenes::InsufficientCreditsDialog},
        {"copies missing, compensation", true, 3, 50, true, {}, Scenes::CollectionCardBuyLevelUpPopup},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The manager's records outlive a case, so they are reset here; the journal is emptied by
        // OpenInfo.
        dialogs->Requests.clear();
        dialogs->Closed = 0;
        config->card_compensation_config->active = c.compensation;
        auto* dialog =
            OpenInfo({.Id = 5, .Level = 2, .Amount = c.amount, .UpgradeAmount = 10, .UpgradeCost = c.cost});
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->UpgradeButton()->Interactable(), c.interactable);
        // The expectation is false for the last case alone, where compensation is on and 3 is less
        // than 10.
        EXPECT_EQ(dialog->IsCostShown(), !(c.compensation && c.amount < 10))
            << "the cost goes only where missing copies are bought";
        // Raised on the dialog's event and not through a tap, so the case with the disabled button
        // reaches the handler too and must still send nothing.
        dialog->OnUpgrade.Invoke();
        EXPECT_EQ(Journal::Lines, c.journal);
        EXPECT_EQ(dialogs->Closed, c.journal.empty() ? 0 : 1) << "a level-up sent closes the dialog";
        const ScriptedDialogManager::Shown* opened = c.dialog ? Request(*c.dialog) : nullptr;
        EXPECT_EQ(opened != nullptr, c.dialog.has_value());
        // The unload is asynchronous. The frames let it finish before the next case loads the same
        // scene, otherwise lookups could meet the old dialog.
        engine.Scenes().UnloadSceneAsync(Scenes::CollectionCardInfoDialog);
        engine.StepFrames(3);
    }
}

// Follows one missing credit through both dialogs: the cost of 101 against a balance of 100 leaves
// 1, and at 10 credits per antimatter the price of 0.1 is rounded up to 1. The level-up goes out
// only when the credits dialog is closed with true, and that dialog answers true only once the
// antimatter covers its price.
TEST_F(CardDialogTest, MissingCreditsArePricedAtTheRatioAndPaidOnlyOnTrue)
{
    config->soft_per_hard_exchange_ratio = 10.0f;
    bank->soft = 100;
    auto* dialog = OpenInfo({.Id = 5, .Amount = 10, .UpgradeAmount = 10, .UpgradeCost = 101});
    ASSERT_NE(dialog, nullptr);
    dialog->OnUpgrade.Invoke();
    const ScriptedDialogManager::Shown* asked = Request(Scenes::InsufficientCreditsDialog);
    ASSERT_NE(asked, nullptr);
    // The pointer form of any_cast gives null when another type is held, while the value form
    // below would throw. The amount must be exactly a std::int32_t, since std::any does not
    // convert between integer types.
    ASSERT_NE(std::any_cast<std::int32_t>(&asked->Data), nullptr);
    EXPECT_EQ(std::any_cast<std::int32_t>(asked->Data), 1);
    // No data is set here: the amount is the one that the upgrade's own request carried.
    auto* credits = Load<shop::InsufficientCreditsDialog>(Scenes::InsufficientCreditsDialog);
    ASSERT_NE(credits, nullptr);
    EXPECT_EQ(credits->CostText(), "1") << "ceil(1 / 10)";
    // A close without an answer and a close with false both count as a refusal. The same callback
    // is called three times, so the journal line after the third call belongs to the true alone.
    asked->OnClose(ModalResult{});
    asked->OnClose(ModalResult(false));
    EXPECT_TRUE(Journal::Lines.empty());
    asked->OnClose(ModalResult(true));
    EXPECT_EQ(Journal::Lines, (std::vector<std::string>{"level up 5 compensate"}));

    // Paying there: enough antimatter closes it with true, too little opens the shortfall dialog over it.
    dialogs->Closed = 0;
    // The price is 1, so a balance of 0 is just too little and the balance of 1 used further down
    // is exactly enough.
    bank->hard = 0;
    Click(*credits->CompensateButton());
    const ScriptedDialogManager::Shown* shortfall = Request(Scenes::InsufficientAntimatterDialog);
    ASSERT_NE(shortfall, nullptr);
    // The credits dialog must still be open underneath, because it is tapped again once the
    // shortfall dialog has gone.
    EXPECT_EQ(dialogs->Closed, 0);
    // The player backs out of the shortfall dialog, and the credits dialog takes taps again.
    shortfall->OnClose(ModalResult{});
    bank->hard = 1;
    Click(*credits->CompensateButton());
    EXPECT_EQ(dialogs->Closed, 1);
    ASSERT_NE(std::any_cast<bool>(&dialogs->LastResult), nullptr);
    EXPECT_TRUE(std::any_cast<bool>(dialogs->LastResult));
}

// A ratio of 0 can't be divided by, so missing credits have no antimatter price. The upgrade must
// then neither send a level-up nor ask for the credits dialog.
TEST_F(CardDialogTest, NoExchangeRatioOffersNoAntimatterPayment)
{
    config->soft_per_hard_exchange_ratio = 0.0f;
    auto* dialog = OpenInfo({.Id = 5, .Amount = 10, .UpgradeAmount = 10, .UpgradeCost = 500});
    ASSERT_NE(dialog, nullptr);
    dialog->OnUpgrade.Invoke();
    EXPECT_TRUE(dialogs->Requests.empty() || Request(Scenes::InsufficientCreditsDialog) == nullptr);
    EXPECT_TRUE(Journal::Lines.empty());
    // Opened anyway by another caller, the shortfall dialog prices nothing and offers no payment.
    auto* credits =
        OpenDialog<shop::InsufficientCreditsDialog>(Scenes::InsufficientCreditsDialog, std::int32_t{400});
    ASSERT_NE(credits, nullptr);
    // The button is hidden and not merely disabled, so the check is on its game object.
    EXPECT_FALSE(credits->CompensateButton()->GetGameObject().ActiveSelf());
}

// Labels, values and next values belong together by index. Damage goes from 10 to 12.5 and shows
// +2.5, duration changes by 0.005 and shows nothing, range falls from 5 to 4.5 and shows -0.5.
TEST_F(CardDialogTest, TheStatsShowTheirChangeToTheNextLevel)
{
    config->card_compensation_config->active = false;
    auto* dialog = OpenInfo({.Id = 5,
                             .Level = 2,
                             .Amount = 10,
                             .UpgradeAmount = 10,
                             .StatLabels = {"damage", "duration", "range"},
                             .StatValues = {10.0f, 3.0f, 5.0f},
                             .StatValuesNext = {12.5f, 3.005f, 4.5f},
                             .BadStats = {"range"}});
    ASSERT_NE(dialog, nullptr);
    garage::CardStatRows& rows = *engine.FindObjectOfType<garage::CardStatRows>();
    // The fourth row is read below although the card has three stats, so the rows must reach at
    // least that far; an assertion stops the test before an index out of range.
    ASSERT_GE(rows.Count(), 4u);
    EXPECT_EQ(rows.At(0).Value->GetText(), "10<size=30> </size>");
    EXPECT_EQ(rows.At(0).Upgrade->GetText(), "+2.5");
    EXPECT_TRUE(rows.At(0).Upgrade->Enabled());
    EXPECT_FALSE(rows.At(1).Upgrade->Enabled()) << "a change of 0.01 or less";
    EXPECT_EQ(rows.At(2).Upgrade->GetText(), "-0.5");
    // The colour follows the card's list of bad stats, in which "range" is named.
    EXPECT_EQ(rows.At(2).Value->GetColor(), (vexa::platform::Color{1.0f, 0.0f, 0.0f, 1.0f})) << "a bad stat";
    EXPECT_FALSE(rows.At(3).Label->Enabled()) << "rows beyond the card's stats";

    engine.Scenes().UnloadSceneAsync(Scenes::CollectionCardInfoDialog);
    engine.StepFrames(3);
    // With compensation on, missing copies alone would leave the button usable, as the last case
    // of the upgrade button test shows. That makes the maximum level the reason for the disabled
    // button below.
    config->card_compensation_config->active = true;
    dialog = OpenInfo({.Id = 6,
                       .Level = 10,
                       .Amount = 0,
                       .MaxLevel = 10,
                       .StatLabels = {"damage"},
                       .StatValues = {10.0f},
                       .StatValuesNext = {12.0f}});
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->UpgradeButton()->Interactable()) << "at its maximum level";
    // The next values would give a change of +2, but at the maximum level there is no next level
    // to show it for.
    EXPECT_FALSE(engine.FindObjectOfType<garage::CardStatRows>()->At(0).Upgrade->Enabled());
}

TEST_F(CardDialogTest, TheUseButtonStartsTheSwitchAndTheUpgradeTutorialMarksTheButton)
{
    auto tutorial = std::make_shared<TutorialEntity>();
    tutorial->progress = static_cast<std::int32_t>(TutorialSteps::Upgrade);
    // The tutorial row goes in before the dialog is opened, so the hint and the overlay are
    // already due when it starts.
    account->AddOrUpdate(tutorial);
    connections.push_back(HomeSignal<shell::EquipCardSignal>()->AddListener(
        [](std::uint32_t id) { Journal::Add("equip " + std::to_string(id)); }));
    auto* dialog = OpenInfo({.Id = 8, .Level = 1, .Amount = 10, .UpgradeAmount = 10});
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsHintShown());
    // This line is written while the dialog loads. It can be counted because OpenInfo empties the
    // journal before the load.
    EXPECT_EQ(Journal::Count("overlay Show 79"), 1);
    EXPECT_TRUE(dialog->EquipButton()->Interactable()) << "found, not in the deck";
    ASSERT_NE(dialog->Tile(), nullptr);
    EXPECT_FALSE(dialog->Tile()->IsInteractable) << "the dialog's tile is only a picture";
    Click(*dialog->EquipButton());
    EXPECT_EQ(Journal::Count("equip 8"), 1);
    // Using the card also closes the dialog, once.
    EXPECT_EQ(dialogs->Closed, 1);
}

// Compensation turns the lock of a card not found into an unlock button: the second and third
// cases differ, besides their id, in that switch alone. The fourth adds a reward level of 9, and
// there the lock stays and neither button is shown.
TEST_F(CardDialogTest, LocksAndTheUnlockButtonFollowCompensation)
{
    struct Case
    {
        const char* name;
        bool compensation;
        CardSpec card;
        bool lock;
        bool unlock;
        bool upgrade;
    };
    const std::vector<Case> cases{
        {"found, no compensation", false, {.Id = 1, .Level = 1}, false, false, true},
        {"not found, no compensation", false, {.Id = 2, .Level = 0}, true, false, false},
        {"not found, compensation", true, {.Id = 3, .Level = 0}, false, true, false},
        {"locked, compensation: as the scene has them",
         true,
         {.Id = 4, .Level = 0, .RewardLevel = 9},
         true,
         false,
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        config->card_compensation_config->active = c.compensation;
        auto* dialog = OpenInfo(c.card);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->IsLockShown(), c.lock);
        // Both buttons are checked by whether their objects are active, because the dialog swaps
        // them by showing and hiding.
        EXPECT_EQ(dialog->UnlockButton()->GetGameObject().ActiveSelf(), c.unlock);
        EXPECT_EQ(dialog->UpgradeButton()->GetGameObject().ActiveSelf(), c.upgrade);
        engine.Scenes().UnloadSceneAsync(Scenes::CollectionCardInfoDialog);
        engine.StepFrames(3);
    }
}

// The price has two parts: 10 - 7 = 3 missing rare copies at 5 make 15, and 100 missing credits
// add 10. Balances of 24 and 25 then stand right below and right at the total.
TEST_F(CardDialogTest, TheBuyLevelUpDialogPricesAndBuysWithAntimatter)
{
    config->card_compensation_config->active = true;
    // With no credits at all, the full upgrade cost of 100 has to be covered by antimatter.
    bank->soft = 0;
    card = AddCard(
        {.Id = 5, .Level = 2, .Amount = 7, .UpgradeAmount = 10, .UpgradeCost = 100, .Rarity = "rare"});
    auto* buy =
        OpenDialog<garage::CollectionCardBuyLevelUpDialog>(Scenes::CollectionCardBuyLevelUpPopup, card);
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->ButtonPriceText(), "25") << "15 for the copies, 10 for the credits";
    bank->hard = 24;
    Click(*buy->UpgradeButton());
    EXPECT_NE(Request(Scenes::InsufficientAntimatterDialog), nullptr);
    EXPECT_TRUE(Journal::Lines.empty()) << "nothing sent, the dialog stays";
    bank->hard = 25;
    Click(*buy->UpgradeButton());
    // The comparison keeps the order: the level-up is sent first, and the dialogs are closed after
    // it.
    EXPECT_EQ(Journal::Lines, (std::vector<std::string>{"level up 5 missing cards", "dialogs CloseAll"}));
    Click(*buy->CancelButton());
    EXPECT_EQ(dialogs->ClosedAll, 1) << "cancel closes the whole stack";
}

// One copy is missing and the credit cost is 0, so the plain sum could not exceed 25, the dearest
// copy price. The minimum lifts it to 40.
TEST_F(CardDialogTest, UnlockingACardNotFoundCostsAtLeastTheMinimum)
{
    config->card_compensation_config->active = true;
    card =
        AddCard({.Id = 5, .Level = 0, .Amount = 0, .UpgradeAmount = 1, .UpgradeCost = 0, .Rarity = "common"});
    auto* buy =
        OpenDialog<garage::CollectionCardBuyLevelUpDialog>(Scenes::CollectionCardBuyLevelUpPopup, card);
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->ButtonPriceText(), "40");
    // At level 0 there is nothing to level up yet, so the same button is labelled as an unlock.
    EXPECT_EQ(buy->UpgradeButtonText(), Translator::GetTranslation().label_unlock);
}

TEST_F(CardDialogTest, TheAntimatterConfirmationClosesWithTrueOnlyWhenTheBalanceCoversThePrice)
{
    Home().Get<LoadModalVo>("BuyWithAntimatterConfirmationDialog")->Data =
        BuyWithAntimatterInfoVo(100, "info");
    // Requests made while the garage started are dropped, so the shortfall found below is this
    // dialog's own.
    dialogs->Requests.clear();
    auto* confirm =
        Load<shop::BuyWithAntimatterConfirmationDialog>(Scenes::BuyWithAntimatterConfirmationDialog);
    ASSERT_NE(confirm, nullptr);
    bank->hard = 99;
    Click(*confirm->ConfirmButton());
    const ScriptedDialogManager::Shown* shortfall = Request(Scenes::InsufficientAntimatterDialog);
    ASSERT_NE(shortfall, nullptr);
    EXPECT_EQ(dialogs->Closed, 0) << "it stays open";
    shortfall->OnClose(ModalResult{});
    // A balance equal to the price is enough; one less, as above, is not.
    bank->hard = 100;
    Click(*confirm->ConfirmButton());
    EXPECT_EQ(dialogs->Closed, 1);
    EXPECT_TRUE(std::any_cast<bool>(dialogs->LastResult));

    // Cancel closes a dialog that has not answered yet with false.
    engine.Scenes().UnloadSceneAsync(Scenes::BuyWithAntimatterConfirmationDialog);
    engine.StepFrames(3);
    // The first dialog has answered true already, so cancel needs a fresh one. The descriptor
    // still holds the price set at the start.
    confirm = Load<shop::BuyWithAntimatterConfirmationDialog>(Scenes::BuyWithAntimatterConfirmationDialog);
    ASSERT_NE(confirm, nullptr);
    Click(*confirm->CancelButton());
    // The count runs on from the confirmation above, so the second close makes it 2.
    EXPECT_EQ(dialogs->Closed, 2);
    EXPECT_FALSE(std::any_cast<bool>(dialogs->LastResult));
}

TEST_F(CardDialogTest, TheShortfallDialogLeadsToTheShopsAntimatterUnlessARematchWaits)
{
    ShopContentType section = ShopContentType::None;
    connections.push_back(HomeSignal<shell::ChangeScreenSignal>()->AddListener(
        [&section](shell::HomeScreens screen, std::any data) {
            Journal::Add("screen " + std::to_string(static_cast<int>(screen)));
            // The signal's data may hold another type or nothing. The pointer form of any_cast
            // then gives null, and section stays None.
            if (const auto* type = std::any_cast<ShopContentType>(&data)) section = *type;
        }));
    auto* shortfall = Load<shop::InsufficientAntimatterDialog>(Scenes::InsufficientAntimatterDialog);
    ASSERT_NE(shortfall, nullptr);
    Journal::Lines.clear();
    Click(*shortfall->ShopButton());
    EXPECT_EQ(dialogs->ClosedAll, 1);
    EXPECT_EQ(Journal::Lines, (std::vector<std::string>{"screen 0"}));
    EXPECT_EQ(section, ShopContentType::Antimatter);
    // The section travels twice, as the signal's data and in the shop screen's descriptor, and
    // both must name the antimatter.
    EXPECT_EQ(Home().Get<ShopScreenVo>(shell::HomeConstants::ShopScreen)->ShopContentType,
              ShopContentType::Antimatter);

    engine.Scenes().UnloadSceneAsync(Scenes::InsufficientAntimatterDialog);
    engine.StepFrames(3);
    auto userConfig = std::make_shared<UserConfigEntity>();
    // Thirty seconds ahead of the server's clock means the rematch is still to come while the
    // dialog loads. The row has to be stored before that load.
    userConfig->RematchStartTime = serverModel->GetTime() + TimeSpan::FromSeconds(30);
    account->AddOrUpdate(userConfig);
    shortfall = Load<shop::InsufficientAntimatterDialog>(Scenes::InsufficientAntimatterDialog);
    ASSERT_NE(shortfall, nullptr);
    EXPECT_FALSE(shortfall->ShopButton()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(shortfall->IsShopNoticeShown());
}

// The highest entry sets how many tracks are offered, limited to the 8 named ones: {1, 3, 5, 8}
// offers 8 and not its 4 entries, and {2, 12} offers 8 as well. The stepper counts from 0 and
// tracks from 1, so index 4 starts track 5 and index 7 starts track 8.
TEST_F(CardDialogTest, TheTrackChoiceOffersTheNamedTracksAndStartsTheChosenOne)
{
    std::vector<std::int32_t> started;
    connections.push_back(Root().Get<StartTrainingRaceSignal>()->AddListener(
        [&started](std::int32_t track) { started.push_back(track); }));
    struct Case
    {
        const char* name;
        std::vector<std::int32_t> tracks;
        int offered;
        int chosen;
        std::vector<std::int32_t> started;
    };
    const std::vector<Case> cases{
        {"ends in 8", {1, 3, 5, 8}, 8, 4, {5}},
        {"above the named tracks", {2, 12}, 8, 7, {8}},
        {"no entry", {}, 0, 0, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        started.clear();
        dialogs->ClosedAll = 0;
        config->reward_level_to_max_racetrack = c.tracks;
        auto* dialog = Load<garage::TrainingTrackSelectorDialog>(Scenes::TrainingTrackSelectorDialog);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->TrackCount(), c.offered);
        // Without offered tracks the stepper has no index to set and no fifth option to read.
        if (c.offered > 0)
        {
            dialog->TrackStepper().SetCurrentIndex(c.chosen);
            EXPECT_EQ(dialog->TrackStepper().Options()[4], Translator::GetTranslation("label_track_5"));
        }
        Click(*dialog->StartButton());
        EXPECT_EQ(started, c.started);
        // With nothing to start, the button must leave the dialogs open too.
        EXPECT_EQ(dialogs->ClosedAll, c.started.empty() ? 0 : 1);
        engine.Scenes().UnloadSceneAsync(Scenes::TrainingTrackSelectorDialog);
        engine.StepFrames(3);
    }
}

}  // namespace
}  // namespace vexa::game::home::testing

// The card tiles in the real Home context, taken from its pools as the pages take them: taps and holds,
// selection, the copies and upgrade display, the locked tiles' titles and locks, the tutorial hints, the
// perk slots, and their mediators' info dialogs and refreshes.

#include "home/garage/GarageTestContext.h"

#include "data/MainSignals.h"
#include "data/MainValueObjects.h"
#include "framework/Scenes.h"
#include "framework/views/ColorConstants.h"
#include "home/garage/LockedCollectionCardItem.h"
#include "home/garage/PerkCollectionCardItem.h"
#include "home/garage/PowerUpCollectionCardItem.h"
#include "home/shell/HomeEnums.h"
#include "home/shell/HomeSignals.h"
#include "platform/core/Transform.h"
#include "platform/ioc/IPool.h"
#include "platform/ui/PointerEventData.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace vexa::game::home::testing
{
namespace
{
using garage::PowerUpCollectionCardItem;
using Pool = vexa::platform::IPool<vexa::platform::GameObject>;

// Fixture for the tile tests. Tiles come out of the Home context's pools and are watched, so that
// their info, click and sound events land in the journal in the order they are raised.
class CardTileTest : public GarageFixture
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartGarage()); }

    // Gets a tile from the element's pool and watches it. It returns a value, and the fatal ASSERT
    // macros work only in functions returning void, so a missing tile is reported with EXPECT_NE
    // and null is returned; callers assert the pointer themselves.
    template <typename TTile>
    TTile* Take(shell::HomeElement element)
    {
        vexa::platform::GameObject* object = Home().Get<Pool>(element)->GetInstance();
        auto* tile = object != nullptr ? object->GetComponent<TTile>() : nullptr;
        EXPECT_NE(tile, nullptr);
        if (tile != nullptr) Watch(*tile);
        return tile;
    }
    // Records what the tile raises.
    void Watch(garage::BaseCollectionCardItem& tile)
    {
        // The connections go into a fixture member, so they last beyond this call and through the
        // test.
        tileConnections.push_back(tile.OnShowInfo.Connect([] { Journal::Add("info"); }));
        tileConnections.push_back(
            tile.OnClick.Connect([](garage::BaseCollectionCardItem*) { Journal::Add("click"); }));
        tileConnections.push_back(tile.OnSound.Connect(
            [](std::string_view sound) { Journal::Add("sound " + std::string(sound)); }));
    }
    // Sends the events in the order a real pointer gives them: down, time passing, up, then the
    // click. Moving the clock between down and up is what lets a hold come due. With click false
    // the release is not followed by a tap.
    void Press(garage::BaseCollectionCardItem& tile, double seconds, bool click)
    {
        vexa::platform::PointerEventData data;
        tile.OnPointerDown(data);
        engine.AdvanceSeconds(seconds);
        tile.OnPointerUp(data);
        if (click) tile.OnPointerClick(data);
    }

    std::vector<vexa::platform::UiConnection> tileConnections;
};

TEST_F(CardTileTest, ATapOnAFoundCardClicksAndAOneSecondHoldAsksForItsInfo)
{
    auto* tile = Take<PowerUpCollectionCardItem>(shell::HomeElement::CollectionCardItem);
    ASSERT_NE(tile, nullptr);
    struct Case
    {
        const char* name;
        std::int32_t level;
        bool interactable;
        double seconds;
        bool click;
        std::vector<std::string> lines;
    };
    // Level 0 means not found, and a tap then asks for the info in place of the sound and the
    // click. The hold comes due between the tested 0.9 and 1.05 seconds. It does not swallow the
    // tap that follows its release, so the fifth case gets both pairs of lines.
    const std::vector<Case> cases{
        {"tap on a found card", 1, true, 0.1, true, {"sound sfx_ui_powerup_tap", "click"}},
        {"tap on a card not found", 0, true, 0.1, true, {"info"}},
        {"a press shorter than a second", 1, true, 0.9, false, {}},
        {"a hold of a second", 1, true, 1.05, false, {"sound sfx_ui_powerup_info", "info"}},
        {"a hold then its release's tap",
         1,
         true,
         1.05,
         true,
         {"sound sfx_ui_powerup_info", "info", "sound sfx_ui_powerup_tap", "click"}},
        {"not interactable", 1, false, 1.05, true, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        tile->SetData(MakeCard({.Id = 7, .Level = c.level}), std::nullopt, false);
        tile->SetInteractable(c.interactable);
        // Emptied after the tile is set up, so only what the press raises is compared.
        Journal::Lines.clear();
        Press(*tile, c.seconds, c.click);
        EXPECT_EQ(Journal::Lines, c.lines);
        EXPECT_FALSE(tile->IsPressPending()) << "the release cancels a pending hold";
    }
}

TEST_F(CardTileTest, SelectingASelectedTileDeselectsIt)
{
    auto* tile = Take<PowerUpCollectionCardItem>(shell::HomeElement::CollectionCardItem);
    ASSERT_NE(tile, nullptr);
    tile->SetData(MakeCard({.Id = 7, .Level = 1}), std::nullopt, false);
    // The reference is to the tile's own widget, so every read below sees the state after the
    // latest Select.
    vexa::platform::CanvasGroup& panel = *tile->Widgets().PnlSelection;
    EXPECT_EQ(panel.Alpha(), 0.0f);
    tile->Select(true);
    EXPECT_TRUE(tile->IsSelected());
    EXPECT_EQ(panel.Alpha(), 1.0f);
    EXPECT_TRUE(panel.BlocksRaycasts());
    // The same argument as before, yet the opposite result: true on a selected tile toggles it
    // off.
    tile->Select(true);
    EXPECT_FALSE(tile->IsSelected()) << "a second tap closes the panel";
    EXPECT_EQ(panel.Alpha(), 0.0f);
    EXPECT_FALSE(panel.Interactable());
}

// Covers the copies below, at and above the number needed. The bar is the quotient held to 1, so 5
// of 10 gives 0.5 while 12 of 10 gives 1 although the text still says 12/10. With 0 needed there
// is nothing to divide by: the copies stand alone, grouped as 1,234, the bar is full and no
// upgrade is offered.
TEST_F(CardTileTest, TheTileShowsItsCopiesTowardsTheNextLevelAndWhetherItCanBeUpgraded)
{
    auto* tile = Take<PowerUpCollectionCardItem>(shell::HomeElement::CollectionCardItem);
    ASSERT_NE(tile, nullptr);
    struct Case
    {
        std::int32_t amount;
        std::int32_t needed;
        std::string progress;
        float bar;
        bool upgradable;
    };
    const std::vector<Case> cases{
        {5, 10, "5/10", 0.5f, false},
        {10, 10, "10/10", 1.0f, true},
        {12, 10, "12/10", 1.0f, true},
        {1234, 0, "1,234", 1.0f, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.progress);
        tile->SetData(
            MakeCard({.Id = 7, .Level = 3, .Amount = c.amount, .UpgradeAmount = c.needed, .UpgradeCost = 75}),
            std::nullopt, false);
        const garage::OwnedCardWidgets widgets = tile->Widgets();
        EXPECT_EQ(widgets.TxtProgress->GetText(), c.progress);
        // The bar is filled by scaling the image along x. Comparing exactly is fine, since 0.5 and
        // 1 have exact float values.
        EXPECT_EQ(widgets.ImgProgress->GetGameObject().GetTransform().LocalScale().x, c.bar);
        EXPECT_EQ(widgets.ImgProgress->GetColor(),
                  c.upgradable ? ColorConstants::CardGreen : ColorConstants::White);
        EXPECT_EQ(widgets.ImgFrame->GetColor(),
                  c.upgradable ? ColorConstants::CardGreen : ColorConstants::CardBlue);
        EXPECT_EQ(widgets.ImgFooter->Enabled(), c.upgradable);
        EXPECT_EQ(widgets.BtnUpgrade->GetGameObject().ActiveSelf(), c.upgradable);
        // The info button takes the place of the upgrade button, so exactly one of the two is
        // active.
        EXPECT_EQ(widgets.BtnInfo->GetGameObject().ActiveSelf(), !c.upgradable);
        EXPECT_EQ(tile->IsArrowRunning(), c.upgradable);
        // The cost is compared only where the upgrade button that carries it is shown.
        if (c.upgradable)
        {
            EXPECT_EQ(widgets.TxtUpgradeCost->GetText(), "75");
        }
        EXPECT_EQ(tile->Title(), Translator::Format(Translator::GetTranslation().label_level, 3));
    }
}

TEST_F(CardTileTest, AChangedCardRowRedrawsOnlyTheTileOfThatCard)
{
    auto* tile = Take<PowerUpCollectionCardItem>(shell::HomeElement::CollectionCardItem);
    ASSERT_NE(tile, nullptr);
    // The last argument marks the card as being in the deck, which the info dialog's data must
    // repeat further down.
    tile->SetData(MakeCard({.Id = 7, .Level = 1, .Amount = 2}), std::nullopt, true);
    // The frames let the tile's mediator start, since it is the one that hears the notifications
    // dispatched next.
    engine.StepFrames(2);
    auto notifications = Root().Get<CollectionCardNotificationSignal>();
    notifications->Dispatch(MakeCard({.Id = 8, .Level = 4, .Amount = 9}));
    EXPECT_EQ(tile->CollectionCard->id, 7u) << "another card's row";
    // A row with the tile's own id replaces its card: the level becomes 2 and the progress text is
    // redrawn at once, without another SetData.
    notifications->Dispatch(MakeCard({.Id = 7, .Level = 2, .Amount = 5}));
    EXPECT_EQ(tile->CollectionCard->level, 2);
    EXPECT_EQ(tile->Widgets().TxtProgress->GetText(), "5/10");

    tile->ShowInfo();
    ASSERT_EQ(dialogs->Requests.size(), 1u);
    EXPECT_EQ(dialogs->Requests[0].SceneId, Scenes::CollectionCardInfoDialog);
    const auto descriptor = Home().Get<LoadModalVo>("CollectionCardInfoDialog");
    const auto* info = std::any_cast<CollectionCardItemInfoVo>(&descriptor->Data);
    ASSERT_NE(info, nullptr);
    // Compares the pointers, not the contents: the dialog must get the very entity the tile now
    // holds, the one that came with the notification.
    EXPECT_EQ(info->CollectionCardEntity, tile->CollectionCard);
    EXPECT_TRUE(info->IsInDeck);
    EXPECT_FALSE(dialogs->Requests[0].OnlyWhenNoneOpen) << "it opens over another dialog";
}

TEST_F(CardTileTest, ALockedTileGetsTheRewardLevelWhicheverComesFirstAndOpensTheInfoDialog)
{
    // The card unlocks at reward level 5. At 3 the tile is locked and its title names level 5; at
    // exactly 5 the lock is gone and the title says not found.
    progression->reward_level = 3;
    const auto locked = MakeCard({.Id = 9, .Level = 0, .Rarity = "epic", .RewardLevel = 5});
    // The card before the mediator.
    auto* early = Take<garage::LockedCollectionCardItem>(shell::HomeElement::LockedCollectionCardItem);
    ASSERT_NE(early, nullptr);
    early->SetData(locked, std::nullopt, false);
    // The card is there already and the mediator starts within these frames, so it must supply the
    // reward level to a card set before it.
    engine.StepFrames(2);
    EXPECT_TRUE(early->IsLockShown());
    EXPECT_EQ(early->Title(), Translator::Format(Translator::GetTranslation().label_card_unlocks_at, 5));
    // The mediator before the card.
    auto* late = Take<garage::LockedCollectionCardItem>(shell::HomeElement::LockedCollectionCardItem);
    ASSERT_NE(late, nullptr);
    engine.StepFrames(2);
    late->SetData(locked, std::nullopt, false);
    EXPECT_TRUE(late->IsLockShown());
    // The level is changed on the entity without a notification, so the card is set again to make
    // the tile read it.
    progression->reward_level = 5;
    late->SetData(locked, std::nullopt, false);
    EXPECT_FALSE(late->IsLockShown());
    EXPECT_EQ(late->Title(), Translator::GetTranslation().label_not_found);

    Journal::Lines.clear();
    Press(*late, 0.1, true);
    EXPECT_EQ(Journal::Lines, (std::vector<std::string>{"info"})) << "no sound, no click";
    // One request for one press. The tile only raises its event, and the dialog is asked for in
    // answer to it.
    ASSERT_EQ(dialogs->Requests.size(), 1u);
    EXPECT_EQ(dialogs->Requests[0].SceneId, Scenes::CollectionCardInfoDialog);
}

// The hint follows the first pending step. With both bits set the upgrade step wins and marks the
// tune-up tile; with 4096 alone the loadout step marks the mine; with 0 no tile is marked.
TEST_F(CardTileTest, WithTheUpgradeAndTheLoadoutStepsPendingOnlyTheTuneUpTileIsHinted)
{
    auto* tuneUp = Take<PowerUpCollectionCardItem>(shell::HomeElement::CollectionCardItem);
    auto* mine = Take<PowerUpCollectionCardItem>(shell::HomeElement::CollectionCardItem);
    ASSERT_TRUE(tuneUp != nullptr && mine != nullptr);
    tuneUp->SetData(MakeCard({.Id = 1, .Level = 1, .PowerUpId = 7}), std::nullopt, false);
    mine->SetData(MakeCard({.Id = 2, .Level = 1, .PowerUpId = 14}), std::nullopt, false);
    // Both mediators have to be running before the first tutorial notification, or the tiles would
    // miss it.
    engine.StepFrames(2);
    auto tutorial = std::make_shared<TutorialEntity>();
    auto signal = Root().Get<TutorialNotificationSignal>();
    const std::vector<std::tuple<std::int32_t, bool, bool>> cases{
        {2048 | 4096, true, false},
        {4096, false, true},
        {0, false, false},
    };
    for (const auto& [progress, tuneUpHinted, mineHinted] : cases)
    {
        SCOPED_TRACE(progress);
        // One tutorial entity is changed and sent again for each case, so a tile must also drop a
        // hint that no longer applies.
        tutorial->progress = progress;
        signal->Dispatch(tutorial);
        EXPECT_EQ(tuneUp->IsHintShown(), tuneUpHinted);
        EXPECT_EQ(mine->IsHintShown(), mineHinted);
    }
    // The loop ended with no step pending, so the loadout step is brought back before the use
    // button is tried.
    tutorial->progress = 4096;
    signal->Dispatch(tutorial);
    Journal::Lines.clear();
    vexa::platform::UiConnection use =
        mine->OnUse.Connect([](garage::CollectionCardItem*) { Journal::Add("use"); });
    mine->Select(true);
    vexa::platform::PointerEventData tap;
    mine->Widgets().BtnEquip->OnPointerClick(tap);
    // The use is raised before the tap sound, and the order is part of the comparison.
    EXPECT_EQ(Journal::Lines, (std::vector<std::string>{"use", "sound sfx_ui_tap"}));
    EXPECT_FALSE(mine->IsHintShown()) << "the use button ends the loadout hint";
    EXPECT_EQ(mine->HintStep(), TutorialSteps::None);
}

TEST_F(CardTileTest, APerkSlotIsOpenBuyableOrLockedAndOpensWhenItsLevelIsReached)
{
    auto* slot = Take<garage::PerkCollectionCardItem>(shell::HomeElement::PerkCollectionCardItem);
    ASSERT_NE(slot, nullptr);
    engine.StepFrames(2);
    // Level and cost are set before SetSlot, which draws the texts and the buy button from them.
    slot->PlayerLevel = 4;
    slot->UnlockCosts = 12000;
    slot->SetSlot(nullptr, std::nullopt, true, false, true);
    EXPECT_TRUE(slot->IsBuyButtonShown());
    EXPECT_TRUE(slot->IsBuyButtonInteractable());
    EXPECT_EQ(slot->BuyCostText(), "12,000");
    EXPECT_EQ(slot->LockedInfoText(),
              Translator::Format(Translator::GetTranslation().text_perk_slot_locked, 4));

    // The buy button asks dialog 21 and only its true buys.
    Journal::Lines.clear();
    connections.push_back(
        Home().Get<shell::PurchasePerkDeckSlotSignal>()->AddListener([] { Journal::Add("purchase"); }));
    vexa::platform::PointerEventData tap;
    slot->BuyButton()->OnPointerClick(tap);
    ASSERT_EQ(dialogs->Requests.size(), 1u);
    EXPECT_EQ(dialogs->Requests[0].SceneId, Scenes::BuyWithAntimatterConfirmationDialog);
    const auto descriptor = Home().Get<LoadModalVo>("BuyWithAntimatterConfirmationDialog");
    const auto* price = std::any_cast<BuyWithAntimatterInfoVo>(&descriptor->Data);
    ASSERT_NE(price, nullptr);
    // The dialog gets the plain number; the grouping in "12,000" belongs to the slot's text.
    EXPECT_EQ(price->Antimatter, 12000);
    dialogs->Requests[0].OnClose(ModalResult(false));
    // A close without an answer is treated like false. The purchase line below can then come only
    // from the true that follows.
    dialogs->Requests[0].OnClose(ModalResult{});
    EXPECT_TRUE(Journal::Lines.empty()) << "closing without buying buys nothing";
    dialogs->Requests[0].OnClose(ModalResult(true));
    EXPECT_EQ(Journal::Lines, (std::vector<std::string>{"purchase"}));

    slot->SetSlot(nullptr, std::nullopt, true, false, false);
    EXPECT_FALSE(slot->IsBuyButtonInteractable()) << "a later slot cannot be bought yet";
    slot->Select(true);
    EXPECT_FALSE(slot->IsSelected()) << "locked slots are not selected";
    auto reached = std::make_shared<ProgressionEntity>();
    // One level below the slot's 4, so the notification must leave it locked; the next one reaches
    // 4 exactly and opens it.
    reached->player_level = 3;
    Root().Get<ProgressionNotificationSignal>()->Dispatch(reached);
    EXPECT_FALSE(slot->IsUnlocked);
    reached->player_level = 4;
    Root().Get<ProgressionNotificationSignal>()->Dispatch(reached);
    EXPECT_TRUE(slot->IsUnlocked) << "the slot's level is reached";
    EXPECT_FALSE(slot->IsBuyButtonShown());

    slot->PlayerLevel.reset();
    slot->UnlockCosts.reset();
    // Locks the slot again after the level above opened it, now without a level or a cost. Even
    // player level 99 must not open it, because a missing level is not read as 0.
    slot->SetSlot(nullptr, std::nullopt, true, false, false);
    reached->player_level = 99;
    Root().Get<ProgressionNotificationSignal>()->Dispatch(reached);
    EXPECT_FALSE(slot->IsUnlocked) << "a slot the configuration gives no level opens by no level";
    EXPECT_EQ(slot->BuyCostText(), "");

    slot->SetSlot(MakeCard({.Id = 3, .Type = "perk", .Level = 3}), std::nullopt, true, true, false);
    // Stars are counted from 0, so level 3 lights index 2.
    EXPECT_EQ(slot->LitStar(), 2) << "the star of level 3";
}

}  // namespace
}  // namespace vexa::game::home::testing

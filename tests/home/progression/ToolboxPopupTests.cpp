// The unlock and open-now popups of a toolbox slot: what they show of the box, the antimatter price of
// opening it now, and their buttons.

#include "home/progression/ProgressionTestContext.h"

#include "app/modals/PopupManager.h"
#include "home/progression/OpenToolboxPopup.h"
#include "home/progression/UnlockToolboxPopup.h"
#include "home/shell/HomeSignals.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"

#include <gtest/gtest.h>

namespace vexa::game::home::testing
{
namespace
{
using progression::OpenToolboxPopup;
using progression::UnlockToolboxPopup;

// Checks the two popups of a toolbox slot: what they show of the box, what opening it now costs,
// and where their buttons lead. SetUp stores four normal slots, the gold box, its price settings
// and the boost settings, and ShowPopup opens a popup by the slot's index among the normal slots,
// not by its id. Tests change the shared rows and then show a popup, which reads them as it opens.
// Signals sent by the buttons land in the journal, dialogs and floating texts in their own lists,
// and a popup left open has to be closed before the next case.
class ToolboxPopupTest : public ProgressionFixture
{
protected:
    void SetUp() override
    {
        // Index 0. Its bonus of 2 cards gives the 10 + 2 line, and its single content boost is
        // what the boost test spends while no time boost is left.
        auto locked = Slot(3, "normal", "locked");
        locked->card_bonus = 2;
        locked->content_boosts = 1;
        Slot(5, "normal", "locked");
        Slot(7, "normal", "empty");
        // Index 3. One second above the hour is chosen for the price: 3601 s at 6 per 600 s is
        // 36.01, rounded up to 37, and a second later it is exactly 36. As long as this box counts
        // down, the unlock popup of another slot offers to open instead of to unlock.
        Slot(12, "normal", "unlocking")->UnlockedDateTime = In(3601);
        toolbox = Toolbox("gold", 3, 28800);
        toolbox->cards = 10;
        toolbox->soft_min = 80;
        toolbox->soft_max = 120;
        toolbox->guaranteed_rare = 3;
        toolbox->guaranteed_legendary = 1;
        config = Config(6, 600);
        AdSaleConfig(30, 3, 2, {10, 50});
        // Too little for either price used below, 37 or 288. A test that buys sets its own balance
        // first.
        Bank(20);
        ASSERT_NO_FATAL_FAILURE(Start());
        // Writes the signal as one line, such as open 12 skip 37 for slot 12 opened early at 37
        // antimatter.
        connections.push_back(Home().Get<shell::OpenToolboxSignal>()->AddListener(
            [](std::uint32_t id, bool skip, std::int32_t cost) {
                Journal::Add("open " + std::to_string(id) + (skip ? " skip " : " ") + std::to_string(cost));
            }));
        connections.push_back(Home().Get<shell::ShowAdSaleVideoSignal>()->AddListener(
            [](std::uint32_t id, const std::string& boost) {
                Journal::Add("video " + std::to_string(id) + " " + boost);
            }));
        connections.push_back(Root().Get<ToolboxSlotNotificationSignal>()->AddListener(
            [](const std::shared_ptr<ToolboxSlotEntity>& slot) { Journal::Add("slot row " + slot->state); }));
    }

    // The popup type picks the scene. The index travels as std::any, which gives its value back
    // only for the exact type stored, so callers spell out std::int32_t. The three frames let the
    // scene load before the popup is looked up.
    template <typename TPopup>
    TPopup* ShowPopup(std::any index)
    {
        Popups().Show(
            std::is_same_v<TPopup, OpenToolboxPopup> ? Scenes::OpenToolboxPopup : Scenes::UnlockToolboxPopup,
            home->ContextViewObject(), nullptr, std::move(index), nullptr);
        engine.StepFrames(3);
        return Find<TPopup>();
    }
    void ClosePopup()
    {
        Popups().Close({});
        engine.StepFrames(2);
    }
    modals::PopupManager& Popups()
    {
        return dynamic_cast<modals::PopupManager&>(*Root().Get<IPopupManager>());
    }
    // The popup removes the line of a rarity that is not guaranteed instead of emptying it, so a
    // missing element gets a word of its own that the expectations can compare.
    static std::string Text(const vexa::platform::Text* text)
    {
        return text != nullptr ? text->GetText() : "(removed)";
    }

    // The same rows that the game data holds. Tests change them in place or erase them to alter
    // what the next popup shows.
    std::shared_ptr<ToolboxEntity> toolbox;
    std::shared_ptr<ToolboxConfigEntity> config;
};

TEST_F(ToolboxPopupTest, ThePopupsShowTheBoxTheyOpenWithItsCreditsCardsAndGuaranteedRarities)
{
    // Equal bounds collapse to one amount, 100 and not 100-100. An epic count of 0 removes its
    // line while 2 shows it, and a tutorial box has its boost buttons and their label switched
    // off.
    struct Case
    {
        const char* name;
        std::int32_t softMin;
        std::int32_t softMax;
        std::int32_t epic;
        std::string type;
        const char* credits;
        const char* epicLine;
        bool boosts;
    };
    const std::vector<Case> cases{
        {"a range of credits", 80, 120, 0, "gold", "80-120", "(removed)", true},
        {"one amount of credits", 100, 100, 2, "gold", "100", "2", true},
        {"a tutorial box", 100, 100, 0, "tutorial", "100", "(removed)", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Set before either popup of this case is shown, since both read the box row when they
        // open.
        toolbox->soft_min = c.softMin;
        toolbox->soft_max = c.softMax;
        toolbox->guaranteed_epic = c.epic;
        toolbox->type = c.type;
        for (bool open : {false, true})
        {
            SCOPED_TRACE(open ? "open now" : "unlock");
            // The open-now popup is that of a box counting down.
            auto slot = Slot(3, "normal", open ? "unlocking" : "locked", c.type);
            // The bonus and the time are set again because the slot was just given a new state and
            // kind. The unlock popup has no use for a running time but must show the same contents
            // with one present.
            slot->card_bonus = 2;
            slot->UnlockedDateTime = In(1800);
            const progression::ToolboxPopupContent* content =
                open ? &ShowPopup<OpenToolboxPopup>(std::int32_t{0})->Content()
                     : &ShowPopup<UnlockToolboxPopup>(std::int32_t{0})->Content();
            engine.StepFrames(1);
            const auto& parts = content->Elements();
            EXPECT_EQ(parts.TxtTitle->GetText(),
                      Translator::GetTranslation("label_toolbox_" + c.type) + " League 3");
            EXPECT_EQ(parts.TxtCreditsValue->GetText(), c.credits);
            // The box's own 10 cards and the slot's bonus of 2 stay apart; they are not added up
            // to 12.
            EXPECT_EQ(parts.TxtPowerupsValue->GetText(), "10 + 2");
            EXPECT_EQ(Text(parts.TxtRareAmount.Get()), "3");
            EXPECT_EQ(Text(parts.TxtEpicAmount.Get()), c.epicLine);
            EXPECT_EQ(Text(parts.TxtLegendaryAmount.Get()), "1");
            EXPECT_EQ(parts.ImgToolbox->GetSprite()->Name, "img_toolbox_" + c.type + "_hd");
            EXPECT_EQ(parts.BtnAdsales->GetGameObject().ActiveSelf(), c.boosts);
            EXPECT_EQ(parts.BtnBoostContent->GetGameObject().ActiveSelf(), c.boosts);
            EXPECT_EQ(parts.TxtLabelBoostContent->GetGameObject().ActiveSelf(), c.boosts);
            // The 30 is the first value given to AdSaleConfig in SetUp, shown here as a reduction.
            // The pair 10 and 50 in the content hint below comes from the same call.
            EXPECT_EQ(
                parts.TxtBtnAdsalesHint->GetText(),
                Translator::Format(Translator::GetTranslation("text_toolbox_slot_adsales_hint"), "-30"));
            EXPECT_EQ(parts.TxtBtnHintBoostContent->GetText(),
                      Translator::Format(Translator::GetTranslation("text_toolbox_slot_adsales_hint_content"),
                                         10, 50));
            ClosePopup();
        }
    }
}

TEST_F(ToolboxPopupTest, ThePointerSitsOverItsSlotMirroredOnTheLeftAndABadIndexFillsNothing)
{
    // The pointer moves 262 to the right per index: -393, -131, 131. A horizontal scale of -1
    // mirrors it for the first two, which lie left of the centre.
    const std::vector<std::pair<std::int32_t, std::pair<float, float>>> cases{
        {0, {-393.0f, -1.0f}}, {1, {-131.0f, -1.0f}}, {2, {131.0f, 1.0f}}};
    for (const auto& [index, place] : cases)
    {
        SCOPED_TRACE(index);
        // Slot 7 is empty after SetUp, so both slots are given a locked box here for indexes 1 and
        // 2 to have something to show.
        Slot(5, "normal", "locked");
        Slot(7, "normal", "locked");
        auto* popup = ShowPopup<UnlockToolboxPopup>(index);
        ASSERT_NE(popup, nullptr);
        const auto& peak = popup->Content().Elements().ImgPeak->GetGameObject();
        EXPECT_EQ(peak.GetComponent<vexa::platform::RectTransform>()->AnchoredPosition().x, place.first);
        EXPECT_EQ(peak.GetTransform().LocalScale().x, place.second);
        ClosePopup();
    }
    // Four normal slots make 0 to 3 valid, so 4 is the first index past the end. The others are a
    // negative index and no value at all. The popup opens in each case, with one warning and
    // nothing filled in.
    for (std::any bad : {std::any(std::int32_t{4}), std::any(std::int32_t{-1}), std::any()})
    {
        LogLines log;
        auto* popup = ShowPopup<UnlockToolboxPopup>(bad);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(log.Count(vexa::platform::LogLevel::Warning, "without the index"), 1u);
        EXPECT_TRUE(popup->Content().Elements().TxtTitle->GetText().empty()) << "no slot, nothing shown";
        // The button stays visible without a slot behind it, so the tap below has to be harmless.
        EXPECT_TRUE(popup->UnlockButton().GetGameObject().ActiveSelf());
        Journal::Lines.clear();
        Tap(popup->UnlockButton());
        EXPECT_TRUE(Journal::Lines.empty());
        ClosePopup();
    }
}

TEST_F(ToolboxPopupTest, TheOpenNowPriceFollowsTheTimeLeftAndThePopupClosesWhenTheBoxIsDue)
{
    // Index 3 is slot 12, the box that counts down from 3601 s.
    auto* popup = ShowPopup<OpenToolboxPopup>(std::int32_t{3});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Cost().GetText(), "37") << "3601 s at 6 per 600 s, rounded up";
    Advance(1.0);
    EXPECT_EQ(popup->Cost().GetText(), "36") << "recomputed every second";
    // 3600 s are left after the second above, so this goes one second past the due time. The popup
    // then closes by itself without a tap.
    Skip(3601.0);
    EXPECT_FALSE(Popups().HasPopup()) << "due: the box opens for free now";
}

TEST_F(ToolboxPopupTest, OpeningNowTakesExactlyThePriceAndAShortfallLeadsToTheShop)
{
    struct Case
    {
        std::int32_t antimatter;
        bool opened;
    };
    for (const Case& c : std::vector<Case>{{37, true}, {36, false}})
    {
        SCOPED_TRACE(c.antimatter);
        // Exactly the price is enough and one less is not. The price is 37 only while more than
        // 3600 s are left, so frames adding up to a second before the tap would lower it to 36 and
        // make the second case succeed.
        Bank(c.antimatter);
        Journal::Lines.clear();
        dialogs->Requests.clear();
        auto* popup = ShowPopup<OpenToolboxPopup>(std::int32_t{3});
        Tap(popup->Content().OpenButton());
        if (c.opened)
        {
            EXPECT_EQ(Journal::Lines, std::vector<std::string>{"open 12 skip 37"});
            EXPECT_TRUE(dialogs->Requests.empty());
            // Asking for the opening does not close the popup. It goes when the opening succeeds,
            // so a refusal leaves the offer standing.
            EXPECT_TRUE(Popups().HasPopup()) << "the popup waits for the opening to succeed";
            ClosePopup();
            continue;
        }
        EXPECT_TRUE(Journal::Lines.empty());
        ASSERT_EQ(dialogs->Requests.size(), 1u);
        EXPECT_EQ(dialogs->Requests[0].SceneId, Scenes::InsufficientAntimatterDialog);
        EXPECT_EQ(dialogs->Requests[0].Mode, vexa::platform::RenderMode::ScreenSpaceCamera);
        EXPECT_FALSE(dialogs->Requests[0].OnlyWhenNoneOpen);
        // The dialog is only recorded, so its answer is given by hand. An empty result means that
        // the player backed out; true means that they chose the shop, and only then does the popup
        // go as well.
        dialogs->Requests[0].OnClose(ModalResult{});
        EXPECT_TRUE(Popups().HasPopup()) << "backing out leaves the popup with its price";
        dialogs->Requests[0].OnClose(true);
        engine.StepFrames(1);
        EXPECT_FALSE(Popups().HasPopup()) << "off to the shop";
    }
}

// Slot 12 is counting down, so slot 3 cannot be unlocked now and its popup sells the opening at
// once. Its own countdown has not begun, hence the price for the full 28800 s: 28800 / 600 * 6 =
// 288.
TEST_F(ToolboxPopupTest, WhileAnotherBoxUnlocksTheUnlockPopupSellsThisOneForItsWholeTimeUntilTheOtherIsDue)
{
    auto slot = Slot(3, "normal", "locked");
    slot->time_reductions = 0;
    auto* popup = ShowPopup<UnlockToolboxPopup>(std::int32_t{0});
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->OffersOpen());
    EXPECT_FALSE(popup->UnlockButton().GetGameObject().ActiveSelf());
    EXPECT_TRUE(popup->Elements().TxtOtherUnlock->Enabled());
    EXPECT_EQ(popup->Elements().TxtOpenCost->GetText(), "288")
        << "28800 s at 6 per 600 s, reductions ignored";
    // Goes past the 3601 s of slot 12 with the popup still open, so the change from selling to
    // unlocking has to happen in place, without the popup being shown again.
    Skip(3602.0);
    EXPECT_FALSE(popup->OffersOpen()) << "the other box is due: the unlock is offered";
    EXPECT_TRUE(popup->UnlockButton().GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup->Elements().TxtOtherUnlock->Enabled());
    Tap(popup->UnlockButton());
    // The tap after the change must unlock; a popup that changed only its looks would still ask
    // for the opening.
    ASSERT_EQ(remote->Calls.size(), 1u);
    EXPECT_EQ(remote->Calls[0].Path, "/toolbox/unlockToolbox");
}

// Slot 12 counts down here too, so with a price these popups would offer the opening. Each case
// takes away one input of the price: an interval of 0 that cannot be divided by, the settings row,
// or the box row matching the slot's kind.
TEST_F(ToolboxPopupTest, WithoutAPriceItCanComputeTheUnlockPopupOffersTheUnlockOnly)
{
    struct Case
    {
        const char* name;
        std::function<void()> change;
    };
    const std::vector<Case> cases{
        {"no skip interval", [this] { config->skip_unlock_interval = 0; }},
        {"no toolbox configuration",
         [this] {
             gameData->Entities().erase(
                 std::find(gameData->Entities().begin(), gameData->Entities().end(), config));
         }},
        {"no toolbox row of the slot's kind", [this] { toolbox->type = "mega"; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.change();
        auto* popup = ShowPopup<UnlockToolboxPopup>(std::int32_t{0});
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(popup->OffersOpen());
        EXPECT_TRUE(popup->UnlockButton().GetGameObject().ActiveSelf());
        ClosePopup();
        // Restores what any of the cases may have changed. The field is assigned again because the
        // case that erases the row needs a new one, and the captured this lets the next case reach
        // it.
        config = Config(6, 600);
        toolbox->type = "gold";
    }
}

TEST_F(ToolboxPopupTest, ABoostLeftAsksForItsVideoAndAUsedUpBoostSaysWhy)
{
    auto* popup = ShowPopup<UnlockToolboxPopup>(std::int32_t{0});
    const auto& parts = popup->Content().Elements();
    // The used-up button only looks disabled: it loses its tint transition and takes the disabled
    // colour as its normal one. It must still accept taps, as the tap is what brings up the
    // explanation.
    EXPECT_EQ(parts.BtnAdsales->GetTransition(), vexa::platform::Transition::None) << "no time boost left";
    EXPECT_EQ(parts.BtnAdsales->Colors().NormalColor, parts.BtnAdsales->Colors().DisabledColor);
    EXPECT_EQ(parts.BtnBoostContent->GetTransition(), vexa::platform::Transition::ColorTint);
    Tap(*parts.BtnAdsales);
    // The 3 in the text is the second value given to AdSaleConfig in SetUp.
    EXPECT_EQ(floatingTexts, std::vector<std::string>{Translator::Format(
                                 Translator::GetTranslation("text_already_reduced_time"), 3)});
    EXPECT_TRUE(Popups().HasPopup());
    // With a boost left the tap sends slot 3 and the boost's name to the video and closes the
    // popup, unlike the used-up boost above, which leaves it open.
    Tap(*parts.BtnBoostContent);
    EXPECT_EQ(Journal::Lines, std::vector<std::string>{"video 3 content"});
    engine.StepFrames(1);
    EXPECT_FALSE(Popups().HasPopup()) << "the video is on its way";
}

TEST_F(ToolboxPopupTest, InTheTutorialTheUnlockPopupPointsAtTheUnlockAndGivesBackTheSlotAsItIsThen)
{
    auto tutorial = std::make_shared<TutorialEntity>();
    tutorial->id = 42;
    tutorial->progress = static_cast<std::int32_t>(TutorialSteps::Home1);
    account->AddOrUpdate(tutorial);
    // Ends the other countdown. With slot 12 still unlocking the popup would hide its unlock
    // button and offer the opening instead.
    Slot(12, "normal", "empty");
    auto* popup = ShowPopup<UnlockToolboxPopup>(std::int32_t{0});
    EXPECT_TRUE(popup->Elements().Hint->GetGameObject().ActiveSelf());
    Tap(popup->UnlockButton());
    ASSERT_EQ(remote->Calls.size(), 1u);
    // The reply's row: the box unlocks.
    Slot(3, "normal", "unlocking")->UnlockedDateTime = In(1800);
    // Cleared after the slot's row was changed and before the reply, so that what remains is what
    // the closing popup sends.
    Journal::Lines.clear();
    remote->Complete(0);
    engine.StepFrames(2);
    EXPECT_FALSE(Popups().HasPopup());
    // The popup opened while the row said locked. It has to look the row up again as it closes, or
    // the slot's views would draw the box as locked after the unlock was confirmed.
    EXPECT_EQ(Journal::Lines, std::vector<std::string>{"slot row unlocking"})
        << "not the row the popup opened with";
}

}  // namespace
}  // namespace vexa::game::home::testing

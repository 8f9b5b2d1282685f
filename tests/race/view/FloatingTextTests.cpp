/*
 * Checks the numbers that rise over a car when its hit points or energy change. Hit points arrive
 * as totals and are shown as the difference from the last total, while energy arrives as the
 * change itself. The fixture gives each side an anchor and fills the number pool from a template;
 * the tests then send messages and look at the items that are enabled and active. An item rises,
 * fades and goes back to the pool after about a second and a half, so the timing between messages
 * decides how many are visible.
 */
#include "race/view/RaceHudFixture.h"

#include "framework/views/ColorConstants.h"
#include "platform/core/Transform.h"
#include "platform/ioc/IPool.h"
#include "race/view/car/FloatingText.h"
#include "race/view/car/FloatingTextItem.h"

#include <string>
#include <vector>

namespace vexa::game::race::testing
{
namespace
{
using vexa::platform::Color;
using vexa::platform::GameObject;

class FloatingTextTest : public RaceHudFixture
{
protected:
    void SetUp() override
    {
        RaceHudFixture::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its HUD.
        ASSERT_NO_FATAL_FAILURE(LoadHud());
        // The race bundle's numbers, made from the template.
        for (const auto& pool : logic::RaceElementNames::Pools)
            if (pool.Element == logic::RaceElement::DamageValueText)
                Pool()->SetInstanceProvider(
                    std::make_shared<TemplateCopies>(*assets, std::string(pool.AssetName)));
        for (const logic::Participant participant :
             {logic::Participant::Player, logic::Participant::Opponent})
        {
            // Both anchors' points lie at the same position, so the sides can be told apart only
            // by how many numbers appear.
            GameObject* anchor = GameObject::Create("FloatingText");
            GameObject* point = GameObject::Create("FloatingObject", anchor);
            point->GetTransform().SetPosition({10.0f, 20.0f, 30.0f});
            anchor->AddComponent<view::FloatingText>(view::FloatingTextParts{.FloatingObject = *point},
                                                     participant);
        }
        engine.StepFrames(1);
    }
    // The pool the race itself uses for this element, so its counts include the items on screen.
    std::shared_ptr<vexa::platform::IPool<GameObject>> Pool()
    {
        return Race().Get<vexa::platform::IPool<GameObject>>(logic::RaceElement::DamageValueText);
    }
    // Takes the new total: 650 after 800 is shown as "-150".
    void Hp(std::int32_t carId, std::int32_t hp)
    {
        logic::HpStatsVo message;
        message.car_id = carId;
        message.hp = hp;
        Signal<logic::HpChangedSignal>()->Dispatch(message);
    }
    // Takes the change, not a total, so no earlier message is needed before a number shows.
    void Energy(std::int32_t carId, double energy)
    {
        logic::EnergyChangedStatsVo message;
        message.car_id = carId;
        message.energy = energy;
        Signal<logic::EnergyChangedSignal>()->Dispatch(message);
    }
    // The numbers rising now, oldest first.
    std::vector<view::FloatingTextItem*> Rising() const
    {
        std::vector<view::FloatingTextItem*> items;
        // Items given back to the pool may still exist, so existence alone does not mean a number
        // is showing.
        for (auto* item : engine.FindObjectsOfType<view::FloatingTextItem>())
            if (item->Enabled() && item->GetGameObject().ActiveInHierarchy()) items.push_back(item);
        return items;
    }
    static std::string TextOf(const view::FloatingTextItem& item)
    {
        return item.Parts().FloatingText->GetText();
    }
    static Color ColorOf(const view::FloatingTextItem& item) { return item.Parts().FloatingText->GetColor(); }
};

TEST_F(FloatingTextTest, HitPointAndEnergyChangesRiseInTheirColours)
{
    struct Case
    {
        const char* name;
        bool hp;
        double value;
        std::vector<std::string> shown;
        Color color;
    };
    Hp(0, 800);
    EXPECT_TRUE(Rising().empty()) << "the first hit points only set the start";
    // The order counts, as each total is compared with the one before: 650 - 800 gives -150, 700 -
    // 650 gives 50, and 700 again gives no item. Energy differs: a change of 0 still shows "0", in
    // the colour for a gain. The empty colour of the unchanged case is not compared, since there
    // is no item to check.
    for (const Case& c : std::vector<Case>{
             {"damage", true, 650, {"-150"}, ColorConstants::RaceDamageNumbers},
             {"healing", true, 700, {"50"}, ColorConstants::RaceHealthNumbers},
             {"unchanged", true, 700, {}, {}},
             {"energy down", false, -2.0, {"-2"}, ColorConstants::RaceEnergyDownNumbers},
             {"energy up", false, 1.5, {"1.5"}, ColorConstants::RaceEnergyUpNumbers},
             {"no energy change", false, 0.0, {"0"}, ColorConstants::RaceEnergyUpNumbers},
         })
    {
        SCOPED_TRACE(c.name);
        if (c.hp)
            Hp(0, static_cast<std::int32_t>(c.value));
        else
            Energy(0, c.value);
        std::vector<std::string> shown;
        for (const auto* item : Rising())
        {
            shown.push_back(TextOf(*item));
            EXPECT_EQ(ColorOf(*item), c.color);
            EXPECT_EQ(item->GetGameObject().GetTransform().Position(),
                      (vexa::platform::Vector3{10.0f, 20.0f, 30.0f}));
        }
        EXPECT_EQ(shown, c.shown);
        // Longer than a number lives, so the next case begins with none rising.
        engine.AdvanceSeconds(1.6);
    }
    // The opponent's numbers rise over the opponent only.
    Hp(1, 500);
    // The first total for car 1 only sets its start; the second is 20 lower and makes one number.
    // If the player's anchor answered too, there would be two.
    Hp(1, 480);
    EXPECT_EQ(Rising().size(), 1u) << "one anchor of each side";
}

TEST_F(FloatingTextTest, ANumberShowsFadesAndIsBackInThePoolAtOneAndAHalfSeconds)
{
    Hp(0, 800);
    // Both changes come without a frame in between, so the second must not take over the item of
    // the first.
    Hp(0, 650);
    Hp(0, 600);
    ASSERT_EQ(Rising().size(), 2u) << "two changes in quick succession take two items";
    view::FloatingTextItem& item = *Rising().front();
    const auto alpha = [&item] { return item.Parts().CanvasGroup->Alpha(); };
    const auto height = [&item] {
        return item.Parts().FloatingText->GetGameObject().GetTransform().LocalPosition().y;
    };
    // The checks fall at 0.95, 1.25 and 1.55 seconds in all: fully opaque, partly faded, gone.
    engine.AdvanceSeconds(0.95);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    EXPECT_GT(height(), 10.0f);
    engine.AdvanceSeconds(0.3);
    EXPECT_LT(alpha(), 1.0f);
    EXPECT_GT(alpha(), 0.0f);
    // Counted while both items are still out, so their return has to add exactly two.
    const int available = Pool()->Available();
    engine.AdvanceSeconds(0.3);
    EXPECT_TRUE(Rising().empty());
    EXPECT_EQ(Pool()->Available(), available + 2);

    // A reused item rises again from its rest height.
    Hp(0, 550);
    ASSERT_EQ(Rising().size(), 1u);
    view::FloatingTextItem& again = *Rising().front();
    // Read before any frame runs: the height left over from the last rise, above 10, must already
    // be reset when the item is shown.
    EXPECT_EQ(again.Parts().FloatingText->GetGameObject().GetTransform().LocalPosition().y, 0.0f);
    engine.AdvanceSeconds(0.75);
    EXPECT_GT(again.Parts().FloatingText->GetGameObject().GetTransform().LocalPosition().y, 10.0f);
    // The last use ended in a fade, so full alpha here shows that it was restored too.
    EXPECT_FLOAT_EQ(again.Parts().CanvasGroup->Alpha(), 1.0f);
}

}  // namespace
}  // namespace vexa::game::race::testing

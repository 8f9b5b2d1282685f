// The car card dialog in the real Home context: the active car's stats with the card's changes matched by
// label, the title from the active car, its live picture, and the level-up through dialog 33 or at once.

#include "home/garage/GarageTestContext.h"

#include "data/MainValueObjects.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "framework/widgets/RenderMask.h"
#include "home/garage/BaseCollectionCardItem.h"
#include "home/garage/CarCardInfoDialog.h"
#include "home/garage/CardStatRows.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/HomeValueObjects.h"
#include "platform/render/Camera.h"
#include "platform/ui/PointerEventData.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vexa::game::home::testing
{
namespace
{
using garage::CarCardInfoDialog;

// Loads the dialog as a scene over a started garage and reads back what a player would see. The
// journal records card level-up signals, while the scripted remote and dialog manager record calls
// and requested dialogs, so the tests can tell which way a level-up went.
class CarCardInfoDialogTest : public GarageFixture
{
protected:
    void SetUp() override
    {
        // The rows go in before the garage starts, so they are there for it to start with.
        AddGarageRows();
        ASSERT_NO_FATAL_FAILURE(StartGarage());
        // Writes each signal as one journal line, such as "level up 50", with " compensate" added
        // when that flag is set.
        connections.push_back(
            HomeSignal<shell::LevelUpCardSignal>()->AddListener([](shell::LevelUpCardVo vo) {
                Journal::Add("level up " + std::to_string(vo.CollectionCardId) +
                             (vo.Compensate ? " compensate" : ""));
            }));
        camObject = vexa::platform::GameObject::Create("VehicleCam");
        racerCam = &camObject->AddComponent<vexa::platform::Camera>();
        // A distinctive angle, so that finding 33 on the dialog's camera shows it was taken from
        // this one.
        racerCam->SetFieldOfView(33.0f);
        camObject->AddComponent<RenderMask>().objects = {camObject};
    }
    // Opens the dialog for one card and can be called again in the same test: an earlier dialog is
    // unloaded first and given three frames to go. Pointers taken from that earlier dialog must
    // not be used afterwards.
    CarCardInfoDialog* Open(std::uint32_t cardId)
    {
        if (dialog != nullptr)
        {
            engine.Scenes().UnloadSceneAsync(Scenes::CarCardInfoDialog);
            engine.StepFrames(3);
        }
        card = account->GetElementById<CollectionCardEntity>(cardId);
        // The data has to be in place before the scene loads, because the dialog takes its card
        // and camera from there.
        Home().Get<LoadModalVo>("CarCardInfoDialog")->Data = CarCardItemInfoVo(card, true, racerCam);
        // Cleared after the old dialog is gone, so journal counts cover only the dialog now being
        // opened.
        Journal::Lines.clear();
        dialog = Load<CarCardInfoDialog>(Scenes::CarCardInfoDialog);
        return dialog;
    }
    // An empty optional means the text is not visible, which is different from a visible text that
    // is blank.
    struct Row
    {
        std::optional<std::string> Label;
        std::optional<std::string> Upgrade;
        std::optional<std::string> Value;
    };
    // Returns every row the widget has, including unused ones, whose three fields are then empty.
    std::vector<Row> Rows() const
    {
        std::vector<Row> rows;
        const garage::CardStatRows& stats = *dialog->Parts().StatRows;
        for (std::size_t index = 0; index < stats.Count(); ++index)
        {
            const garage::CardStatRows::Row row = stats.At(index);
            // A text counts as hidden if it is missing, disabled or on an inactive object. Only
            // the text's own object is asked, not its parents.
            auto shown = [](vexa::platform::Text* text) -> std::optional<std::string> {
                if (text == nullptr || !text->Enabled() || !text->GetGameObject().ActiveSelf())
                    return std::nullopt;
                return text->GetText();
            };
            rows.push_back({shown(row.Label), shown(row.Upgrade), shown(row.Value)});
        }
        return rows;
    }
    // Calls the button's handler directly, so the result does not depend on layout or on what lies
    // above the button.
    static void Tap(vexa::platform::Button& button)
    {
        vexa::platform::PointerEventData tap;
        button.OnPointerClick(tap);
    }

    vexa::platform::GameObject* camObject = nullptr;
    vexa::platform::Camera* racerCam = nullptr;
    std::shared_ptr<CollectionCardEntity> card;
    CarCardInfoDialog* dialog = nullptr;
};

TEST_F(CarCardInfoDialogTest, TheActiveCarsStatsShowWithTheChangesOfTheCardsStatsOfTheSameLabel)
{
    ASSERT_NE(Open(51), nullptr) << "car 5's engine";
    const auto* title = dialog->GetGameObject()
                            .FindChild("Content")
                            ->FindChild("TxtTitle")
                            ->GetComponent<vexa::platform::Text>();
    EXPECT_EQ(title->GetText(), Translator::ToUpper(Translator::GetTranslation("label_car_average")))
        << "the active car's name";
    EXPECT_EQ(dialog->Parts().TxtName->GetText(), Translator::GetTranslation("label_component_engine"));
    EXPECT_EQ(dialog->Parts().TxtDescription->GetText(),
              Translator::GetTranslation("text_desc_component_engine"));
    const std::vector<Row> rows = Rows();
    // Stops the test if the count is wrong, because the loop below indexes the rows by the four
    // expected entries.
    ASSERT_EQ(rows.size(), 4u);
    struct Expected
    {
        std::optional<std::string> Label;
        std::optional<std::string> Upgrade;
        std::optional<std::string> Value;
    };
    // The car decides which rows appear and in what order; the card only adds a change where the
    // labels match. Here that is braking alone, so the first two rows have no change and the
    // fourth stays unused.
    const std::vector<Expected> expected{
        {Translator::GetTranslation("label_stat_acceleration"), std::nullopt, "50<size=30> km/h</size>"},
        {Translator::GetTranslation("label_stat_car_hp"), std::nullopt, "50<size=30> hp</size>"},
        // The engine's braking drops; its weight, which the car does not list, shows nowhere.
        {Translator::GetTranslation("label_stat_braking"), "-0.5", "2.5<size=30> s</size>"},
        {std::nullopt, std::nullopt, std::nullopt},
    };
    for (std::size_t index = 0; index < expected.size(); ++index)
    {
        SCOPED_TRACE(index);
        EXPECT_EQ(rows[index].Label, expected[index].Label);
        EXPECT_EQ(rows[index].Upgrade, expected[index].Upgrade);
        EXPECT_EQ(rows[index].Value, expected[index].Value);
    }
    ASSERT_NE(dialog->Cam(), nullptr) << "a live picture";
    // The dialog's camera is a child of the viewer's camera object, so it moves along with it, and
    // the render image must show this camera and not the viewer's own.
    EXPECT_EQ(dialog->Cam()->GetGameObject().Parent(), camObject) << "following the viewer's camera";
    EXPECT_FLOAT_EQ(dialog->Cam()->FieldOfView(), 33.0f);
    EXPECT_EQ(dialog->Parts().RenderUi->GetCamera(), dialog->Cam());
    // Since the dialog's camera hangs below the viewer's object and not in the dialog's scene, it
    // has to be removed separately when the dialog closes. Only one camera may be left.
    engine.Scenes().UnloadSceneAsync(Scenes::CarCardInfoDialog);
    engine.StepFrames(3);
    EXPECT_EQ(camObject->GetComponentsInChildren<vexa::platform::Camera>(true).size(), 1u)
        << "closing removes the dialog's camera, the viewer's stays";
}

TEST_F(CarCardInfoDialogTest, EnoughCreditsLevelUpAtOnceMissingCreditsGoThroughDialog33ToTheCarLevelUp)
{
    ASSERT_NE(Open(50), nullptr);
    ASSERT_NE(dialog->Tile(), nullptr);
    Tap(*dialog->UpgradeButton());
    EXPECT_EQ(Journal::Count("level up 50"), 1) << "credits enough: the card level-up, overlay 56";
    // Answers the pending call and empties the list, so the calls counted below belong to card 51
    // alone.
    remote->Complete(0);
    remote->Calls.clear();
    // Raises the cost so that credits run short. The dialog then asks for 400, which means 100 of
    // the 500 are at hand.
    account->GetElementById<CollectionCardEntity>(51)->v_card_upgrade_cost = 500;
    ASSERT_NE(Open(51), nullptr);
    Tap(*dialog->UpgradeButton());
    ASSERT_FALSE(dialogs->Requests.empty());
    const ScriptedDialogManager::Shown& shortfall = dialogs->Requests.back();
    EXPECT_EQ(shortfall.SceneId, Scenes::InsufficientCreditsDialog);
    // The cast needs exactly this type: any_cast throws if the dialog was sent the amount as
    // another integer type.
    EXPECT_EQ(std::any_cast<std::int32_t>(shortfall.Data), 400);
    // The same callback is tried with both answers. Refusing must send nothing, so the one call
    // found afterwards comes from accepting, and it carries the compensate flag.
    shortfall.OnClose(false);
    EXPECT_TRUE(remote->Calls.empty()) << "not paid";
    shortfall.OnClose(true);
    ASSERT_EQ(remote->Calls.size(), 1u);
    EXPECT_EQ(remote->Calls[0].Parameters.dump(), R"({"collection_card_id":51,"compensate":true})");
    // Opening card 51 emptied the journal, so the earlier line for card 50 cannot count. The paid
    // level-up goes to the remote without raising the card signal the fixture listens to.
    EXPECT_EQ(Journal::Count("level up"), 0) << "paid with antimatter: the car card level-up, overlay 65";
}

TEST_F(CarCardInfoDialogTest, WithoutAnActiveCarTheCardShowsAloneWithoutTitleOrStats)
{
    // Done before the dialog is opened, so it finds no active car when it loads. The rows still
    // exist but show no label, while the name comes from the card and is there regardless.
    for (const auto& vehicle : account->Entities().OfType<VehicleEntity>()) vehicle->active = false;
    ASSERT_NE(Open(52), nullptr);
    for (const Row& row : Rows()) EXPECT_FALSE(row.Label.has_value());
    EXPECT_EQ(dialog->Parts().TxtName->GetText(), Translator::GetTranslation("label_component_hull"));
}

}  // namespace
}  // namespace vexa::game::home::testing

/*
 * Checks what the race model stores and what it announces when stat messages arrive, and which
 * messages the participant filters let through. The model comes from an injector together with the
 * signals it dispatches, and a listener on each signal writes a text line to the journal. A test
 * feeds messages straight into the model, then compares the stored slots and the journal, whose
 * order is the order of dispatch. The participant filters are static functions and are tested from
 * tables without the fixture.
 */
#include "data/rows/CardRows.h"
#include "platform/ioc/Injector.h"
#include "race/logic/Participant.h"
#include "race/logic/RaceModel.h"
#include "race/logic/track/RaceSetupModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace vexa::game::race::logic
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Only the id is set, since the tests tell power-ups apart by id or by pointer.
std::shared_ptr<PowerUpEntity> MakePowerUp(std::uint32_t powerUpId)
{
    auto powerUp = std::make_shared<PowerUpEntity>();
    powerUp->power_up_id = powerUpId;
    return powerUp;
}

// A null entity becomes "none", which keeps a failed catalogue lookup distinct from every numeric
// id in the journal.
std::string Describe(const std::shared_ptr<PowerUpEntity>& powerUp)
{
    return powerUp ? std::to_string(powerUp->power_up_id) : std::string("none");
}

// The model as the Race context injects it, the player in car 1, with every signal it dispatches written
// to the journal.
class RaceModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Car 1 is the player's, so the tests use car 0 for the opponent. The catalogue knows ids
        // 7 and 21 only, which makes 99 an unknown power-up.
        setup->SetPlayerCarId(1);
        catalogue = {{7, MakePowerUp(7)}, {21, MakePowerUp(21)}};
        // The setup model receives the same pointers that the map keeps. Comparing shared pointers
        // compares addresses, so the slot checks later prove that the model hands out the
        // catalogue's own entity and not a copy.
        setup->Init({}, {catalogue.at(7), catalogue.at(21)});
        injector->Bind<IRaceSetupModel>().ToValue(setup);
        // The signals must be singletons: the model and the listeners below each ask the injector
        // for them, and with separate instances the journal would stay empty.
        injector->Bind<PitStopFlagChangedSignal>().ToSingleton();
        injector->Bind<PowerUpEnergyChangedSignal>().ToSingleton();
        injector->Bind<PowerUpSlotChangedSignal>().ToSingleton();
        injector->Bind<UpcomingPowerUpChangedSignal>().ToSingleton();
        injector->Bind<IRaceModel>().To<RaceModel>().ToSingleton();
        model = injector->Get<IRaceModel>();

        connections.push_back(
            injector->Get<PitStopFlagChangedSignal>()->AddListener([this](const PitStopFlagStatsVo& vo) {
                // The flag is written as a number, so a set flag reads "pit flag 1".
                journal.push_back("pit flag " + std::to_string(vo.on));
            }));
        connections.push_back(
            injector->Get<PowerUpEnergyChangedSignal>()->AddListener([this](const PowerUpEnergyStatsVo& vo) {
                // std::to_string prints six decimals, so an energy of 2.5 is expected as "energy
                // 2.500000".
                journal.push_back("energy " + std::to_string(vo.energy));
            }));
        connections.push_back(injector->Get<PowerUpSlotChangedSignal>()->AddListener(
            [this](std::int32_t slot, const std::shared_ptr<PowerUpEntity>& powerUp,
                   const PowerUpSlotStatsVo& vo) {
                // Both the entity found and the id from the message are written, so a failed
                // lookup stays traceable: id 99 in slot 2 gives "slot 2 none from 99".
                journal.push_back("slot " + std::to_string(slot) + " " + Describe(powerUp) + " from " +
                                  std::to_string(vo.power_up_id));
            }));
        connections.push_back(injector->Get<UpcomingPowerUpChangedSignal>()->AddListener(
            [this](const std::shared_ptr<PowerUpEntity>& powerUp) {
                journal.push_back("upcoming " + Describe(powerUp));
            }));
    }

    // The arguments are car, slot and power-up id in that order; Slot(1, 2, 7) puts power-up 7
    // into slot 2 of the player's car.
    static PowerUpSlotStatsVo Slot(std::int32_t carId, std::int32_t slot, std::uint32_t powerUpId)
    {
        PowerUpSlotStatsVo vo;
        vo.car_id = carId;
        vo.slot = slot;
        vo.power_up_id = powerUpId;
        return vo;
    }

    std::shared_ptr<RaceSetupModel> setup = std::make_shared<RaceSetupModel>();
    std::map<std::uint32_t, std::shared_ptr<PowerUpEntity>> catalogue;
    std::shared_ptr<vexa::platform::Injector> injector = std::make_shared<vexa::platform::Injector>();
    std::shared_ptr<IRaceModel> model;
    std::vector<std::string> journal;
    // Declared last and therefore destroyed first, so the connections are gone before the journal
    // their listeners write to and before the injector.
    std::vector<vexa::platform::SignalConnection> connections;
};

TEST_F(RaceModelTest, StartsEmpty)
{
    EXPECT_THAT(model->CarAnimationVos(), IsEmpty());
    EXPECT_THAT(model->PowerUpAnimationVos(), IsEmpty());
    EXPECT_THAT(model->PowerUpSlots(), IsEmpty());
}

// Power-up 7 is in the catalogue, so the car id 0 is the only reason for the model to ignore these
// messages. Each of the four update methods is tried once.
TEST_F(RaceModelTest, MessagesAboutTheOpponentsCarChangeNothingAndDispatchNothing)
{
    model->UpdatePowerUpSlot(Slot(0, 2, 7));
    PitStopFlagStatsVo flag;
    flag.car_id = 0;
    model->UpdatePitStopFlag(flag);
    PowerUpEnergyStatsVo energy;
    energy.car_id = 0;
    model->UpdatePowerUpEnergy(energy);
    UpcomingPowerUpStatsVo upcoming;
    upcoming.car_id = 0;
    upcoming.power_up_id = 7;
    model->UpdateUpcomingPowerUp(upcoming);
    EXPECT_THAT(model->PowerUpSlots(), IsEmpty());
    EXPECT_THAT(journal, IsEmpty());
}

// Three messages touch two slots: slot 2 goes from 7 to 21 and slot 0 gets 7. That leaves two
// entries but three journal lines, as an overwritten value has still been announced.
TEST_F(RaceModelTest, ASlotKeepsItsLatestPowerUpAndEveryMessageIsDispatched)
{
    model->UpdatePowerUpSlot(Slot(1, 2, 7));
    model->UpdatePowerUpSlot(Slot(1, 2, 21));
    model->UpdatePowerUpSlot(Slot(1, 0, 7));
    ASSERT_EQ(model->PowerUpSlots().size(), 2u);
    EXPECT_EQ(model->PowerUpSlots().at(2), catalogue.at(21));
    EXPECT_EQ(model->PowerUpSlots().at(0), catalogue.at(7));
    EXPECT_THAT(journal, ElementsAre("slot 2 7 from 7", "slot 2 21 from 21", "slot 0 7 from 7"));
}

// An unknown id does not leave the old power-up in place: slot 2 held 7 and ends up as an entry
// with a null entity. The key is checked before the value because an empty slot and a slot that
// was never filled are different states.
TEST_F(RaceModelTest, APowerUpMissingFromTheCatalogueFillsItsSlotWithNoEntity)
{
    model->UpdatePowerUpSlot(Slot(1, 2, 7));
    model->UpdatePowerUpSlot(Slot(1, 2, 99));
    ASSERT_EQ(model->PowerUpSlots().count(2), 1u);
    EXPECT_EQ(model->PowerUpSlots().at(2), nullptr);
    EXPECT_THAT(journal, ElementsAre("slot 2 7 from 7", "slot 2 none from 99"));
}

TEST_F(RaceModelTest, ThePlayersPitFlagEnergyAndUpcomingPowerUpBecomeSignalsAndAreNotKept)
{
    PitStopFlagStatsVo flag;
    flag.car_id = 1;
    flag.on = true;
    model->UpdatePitStopFlag(flag);
    PowerUpEnergyStatsVo energy;
    energy.car_id = 1;
    energy.energy = 2.5;
    model->UpdatePowerUpEnergy(energy);
    UpcomingPowerUpStatsVo upcoming;
    upcoming.car_id = 1;
    upcoming.power_up_id = 21;
    model->UpdateUpcomingPowerUp(upcoming);
    // The same message is sent again with an id the catalogue lacks; it is still dispatched, with
    // a null entity, and is journalled as "upcoming none".
    upcoming.power_up_id = 99;
    model->UpdateUpcomingPowerUp(upcoming);
    EXPECT_THAT(journal, ElementsAre("pit flag 1", "energy 2.500000", "upcoming 21", "upcoming none"));
    EXPECT_THAT(model->PowerUpSlots(), IsEmpty());
}

// Covers both overloads of the filter, which differ only in how they treat Participant::None: the
// car id overload rejects it for any car, while the flag overload accepts it when the message is
// not the player's own.
TEST(ParticipantTest, TheCarIdFilterSeesNothingWithoutAParticipantAndTheFlagFilterTreatsItAsTheOpponent)
{
    struct CarIdCase
    {
        Participant participant;
        std::int32_t carId;
        std::int32_t playerCarId;
        bool relevant;
    };
    // The player's car is 0 in every row, so car 0 is relevant to Player and car 1 to Opponent.
    // None is tried with both cars to show that neither matches.
    for (const CarIdCase& c : std::vector<CarIdCase>{{Participant::None, 0, 0, false},
                                                     {Participant::None, 1, 0, false},
                                                     {Participant::Player, 0, 0, true},
                                                     {Participant::Player, 1, 0, false},
                                                     {Participant::Opponent, 1, 0, true},
                                                     {Participant::Opponent, 0, 0, false}})
    {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.participant)) + " car " + std::to_string(c.carId));
        EXPECT_EQ(ParticipantExtensions::IsRelevant(c.participant, c.carId, c.playerCarId), c.relevant);
    }
    struct OwnCase
    {
        Participant participant;
        bool isOwn;
        bool relevant;
    };
    // The rows for None and Opponent expect the same results: relevant when isOwn is false, and
    // not when it is true.
    for (const OwnCase& c : std::vector<OwnCase>{{Participant::None, false, true},
                                                 {Participant::None, true, false},
                                                 {Participant::Player, true, true},
                                                 {Participant::Player, false, false},
                                                 {Participant::Opponent, false, true},
                                                 {Participant::Opponent, true, false}})
    {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.participant)) + " own " + std::to_string(c.isOwn));
        EXPECT_EQ(ParticipantExtensions::IsRelevant(c.participant, c.isOwn), c.relevant);
    }
}

}  // namespace
}  // namespace vexa::game::race::logic

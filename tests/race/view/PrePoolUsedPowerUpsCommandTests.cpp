/*
 * Checks how many objects the pre-pool command makes in each race pool for a given list of used
 * power-up ids. The fixture binds the signal to the command; the test then dispatches the ids and
 * reads the pools back through Filled. All cases share one injector, so FreshPools has to run
 * before each dispatch, or the counts of the preceding case would still be there.
 */
#include "race/view/RacePlaybackFixture.h"

#include "platform/ioc/CommandBinder.h"
#include "race/logic/RaceEnums.h"
#include "race/view/PrePoolUsedPowerUpsCommand.h"

#include <map>
#include <string>
#include <vector>

namespace vexa::game::race::testing
{
namespace
{
using logic::RaceElement;

class PrePoolUsedPowerUpsCommandTest : public RacePlaybackFixture
{
protected:
    PrePoolUsedPowerUpsCommandTest()
    {
        commands.Bind<logic::PrePoolUsedPowerUpsSignal, view::PrePoolUsedPowerUpsCommand>();
    }

    // Every race pool new and empty again.
    void FreshPools()
    {
        for (const auto& asset : logic::RaceElementNames::Pools)
        {
            // Cleaned before the name is bound anew, since afterwards the lookup leads to the new
            // pool.
            Pool(asset.Element)->Clean();
            auto pool = std::make_shared<GamePool>();
            pool->SetInstanceProvider(
                std::make_shared<TemplateCopies>(*assets, std::string(asset.AssetName)));
            injector->Bind<GameObjectPool>()
                .ToValue(std::shared_ptr<GameObjectPool>(pool))
                .ToName(asset.Element);
        }
    }
    // The pools that hold objects, with how many.
    std::map<RaceElement, int> Filled()
    {
        std::map<RaceElement, int> filled;
        // Pools with nothing made are left out, so comparing the whole map also fails when a pool
        // is filled that the case doesn't list.
        for (const auto& asset : logic::RaceElementNames::Pools)
            if (const int made = Pool(asset.Element)->InstanceCount(); made > 0) filled[asset.Element] = made;
        return filled;
    }

    vexa::platform::CommandBinder commands{injector};
};

// Each projectile a used power-up launches gets objects in both cars' pools before it is first fired; the
// drones and section effects in their one pool; the explosions they end in come with them.
TEST_F(PrePoolUsedPowerUpsCommandTest, TheUsedPowerUpsFillThePoolsOfWhatTheyLaunch)
{
    struct Case
    {
        const char* Name;
        std::vector<std::uint32_t> Ids;
        std::map<RaceElement, int> Filled;
    };
    // Drones come in twos, and the air explosion stays at 3 when two drone kinds are used together
    // (18 and 19), so shared explosions are not added up per power-up. The 6 ground explosions are
    // there even for an empty list.
    const std::vector<Case> cases{
        {"freeze mine, made when first laid", {33}, {{RaceElement::ExplosionGround, 6}}},
        {"hooked grappling hook, made when first hooked", {1009}, {{RaceElement::ExplosionGround, 6}}},
        {"missile",
         {4},
         {{RaceElement::MissilePlayer, 2},
          {RaceElement::MissileOpponent, 2},
          {RaceElement::ExplosionGround, 6}}},
        {"cluster missile",
         {37},
         {{RaceElement::ClusterMissilePlayer, 3},
          {RaceElement::ClusterMissileOpponent, 3},
          {RaceElement::ExplosionGround, 6}}},
        {"repair drone",
         {12},
         {{RaceElement::RepairDrone, 2}, {RaceElement::ExplosionAir, 3}, {RaceElement::ExplosionGround, 6}}},
        {"attack and leech drones",
         {18, 19},
         {{RaceElement::AttackDrone, 2},
          {RaceElement::LeechDrone, 2},
          {RaceElement::ExplosionAir, 3},
          {RaceElement::ExplosionGround, 6}}},
        {"shock wave", {23}, {{RaceElement::ShockWave, 70}, {RaceElement::ExplosionGround, 6}}},
        {"a power-up that launches nothing", {7}, {{RaceElement::ExplosionGround, 6}}},
        {"none", {}, {{RaceElement::ExplosionGround, 6}}},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Name);
        FreshPools();
        injector->Get<logic::PrePoolUsedPowerUpsSignal>()->Dispatch(item.Ids);
        EXPECT_EQ(Filled(), item.Filled);
    }
}

}  // namespace
}  // namespace vexa::game::race::testing

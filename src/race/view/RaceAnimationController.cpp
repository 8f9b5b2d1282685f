/*
 * Plays the cars of a race from queued timeline items. Init adds one record per car to the race
 * model and sizes a queue and a destroyed flag beside it, so that a car id indexes all three.
 * HandleAnimationData fills the queues, and Update steps each record along the shared track. A
 * destroyed car keeps its slot and is skipped, which keeps the other indices valid. Init must run
 * before the other calls have anything to work on.
 */
#include "race/view/RaceAnimationController.h"

#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/rows/RaceRows.h"
#include "framework/assets/CarVisualAssets.h"
#include "framework/NLog.h"
#include "framework/assets/RacerPrefab.h"
#include "framework/views/StoreRows.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/tween/Tweens.h"
#include "race/logic/playback/AnimationUtils.h"
#include "race/logic/RaceEnums.h"
#include "race/logic/RaceTime.h"
#include "race/view/RaceCarView.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string>

namespace vexa::game::race::view
{
namespace
{
using logic::RaceElementNames;
using vexa::platform::GameObject;
}  // namespace

bool RaceAnimationController::Init()
{
    auto* setup = RaceSetupModel.Get();
    auto* model = RaceModel.Get();
    if (setup == nullptr || model == nullptr) return false;
    // A negative count becomes 0 here, because cast to size_t it would ask for a huge vector.
    const std::int32_t cars = std::max(0, setup->NumOfCars());
    _animationTimes.assign(static_cast<std::size_t>(cars), {});
    _destroyed.assign(static_cast<std::size_t>(cars), false);
    _track = {setup->SplineRace(), setup->SplinePit(), setup->RaceConfig()};
    for (std::int32_t carId = 0; carId < cars; ++carId)
    {
        const bool isPlayer = carId == setup->PlayerCarId();
        vexa::platform::Transform* car =
            CreateRacer(isPlayer ? RaceElementNames::RaceCarPlayer : RaceElementNames::RaceCarOpponent);
        // The first car that cannot be built ends the set-up, before the listener is connected.
        if (car == nullptr)
        {
            NLog::LogError(std::string("Create player failed for: ") + (isPlayer ? "Player" : "KI"));
            return false;
        }
        auto record = std::make_shared<logic::RaceAnimationVo>();
        record->IsPaused = true;
        record->Id = carId;
        record->CarId = carId;
        record->View = &car->GetGameObject();
        // Update and SetStartPosition index this list by car id, so records go in by rising id and
        // the list has to be empty before the first.
        model->CarAnimationVos().push_back(std::move(record));
    }
    if (CarDestroyedSignal)
        _carDestroyedConnection = CarDestroyedSignal->AddListener(
            [this](const logic::CarDestroyedStatsVo& vo) { OnCarDestroyed(vo); });
    return true;
}

vexa::platform::Transform* RaceAnimationController::CreateRacer(std::string_view name)
{
    // The part being made, which the error names when it cannot be made.
    std::string_view part = "race-car template";
    // Both stay null until made, so stop can be called at any step and destroys just what exists.
    GameObject* car = nullptr;
    GameObject* model = nullptr;
    // Names the missing part and takes away what was made of the car.
    const auto stop = [&]() -> vexa::platform::Transform* {
        NLog::LogError("Createplayer stop working on: " + std::string(part));
        if (model != nullptr) GameObject::Destroy(model);
        if (car != nullptr) GameObject::Destroy(car);
        return nullptr;
    };
    const auto customization = [this](std::uint32_t id) {
        return RowOf<CustomizationEntity>(GameDataModel, id);
    };
    try
    {
        auto* assets = AssetManager.Get();
        const GameObject* prototype = assets != nullptr ? assets->GetRaceCar(name) : nullptr;
        if (prototype == nullptr) return stop();
        car = GameObject::Instantiate(*prototype, ContextView.Get());
        auto racer = std::make_shared<RacerAsset>();

        part = "vehicle";
        const auto user = RowOf<UserEntity>(AccountModel);
        const bool wantsPlayer = name == RaceElementNames::RaceCarPlayer;
        // Takes the first row whose ownership fits the template. With user 7 and vehicles of users
        // 9 and 7, the player template gets the second row and the opponent template the first.
        // Without an account row it stays null and the build stops.
        std::shared_ptr<VehicleEntity> vehicle;
        if (user && RaceSetupModel)
            for (const auto& row : RaceSetupModel->Entities().OfType<VehicleEntity>())
                if ((row->user_id == user->id) == wantsPlayer)
                {
                    vehicle = row;
                    break;
                }
        if (vehicle == nullptr) return stop();
        part = "chassis";
        const auto chassis = assets->GetVehicleChassisAsset(vehicle->v_car_name);
        if (chassis == nullptr) return stop();
        part = "pattern row";
        const auto patternRow = customization(vehicle->customization_id_pattern);
        if (patternRow == nullptr) return stop();
        part = "pattern";
        // The asset is named by the first data entry; the empty test keeps front() from being
        // called on an empty list.
        const auto pattern =
            patternRow->data.empty() ? nullptr : assets->GetVehiclePatternAsset(patternRow->data.front());
        if (pattern == nullptr) return stop();
        part = "trail row";
        const auto trailRow = customization(vehicle->customization_id_trail);
        if (trailRow == nullptr) return stop();
        part = "trail";
        const auto trail = assets->GetVehicleTrailAsset(trailRow->Trail());
        if (trail == nullptr) return stop();

        part = "colour rows";
        racer->SetChassis(chassis);
        racer->SetQuality(RacerAsset::Quality::Low);
        const auto c1 = customization(vehicle->customization_id_color_1);
        const auto c2 = customization(vehicle->customization_id_color_2);
        const auto c3 = customization(vehicle->customization_id_color_3);
        if (!c1 || !c2 || !c3) return stop();
        racer->SetPattern(pattern);
        racer->SetTrail(trail);
        // Seven colours come from three rows: the first gives base, layer and tire, the second
        // base, layer and cockpit, the third just the pattern. They are told apart by position
        // alone, so the order must stay.
        const std::array<vexa::platform::Color, 7> colors{
            c1->BaseColor(), c1->LayerColor(),   c2->BaseColor(),   c2->LayerColor(),
            c1->TireColor(), c2->CockpitColor(), c3->PatternColor()};
        racer->SetColor(colors);
        part = "car model";
        // From here a failure has two objects to destroy, because the model is put under the car
        // only at the seat step.
        model = racer->Spawn();
        if (model == nullptr) return stop();

        part = "car view";
        auto* view = car->GetComponent<RaceCarView>();
        if (view == nullptr) return stop();
        part = "racer prefab";
        auto* prefab = model->GetComponent<RacerPrefab>();
        if (prefab == nullptr) return stop();
        view->_chassis = prefab;
        view->_chassisRenderer = &prefab->meshRenderer();
        // The trail starts hidden; RaceCarMediator asks the view to enable it a little after the
        // race start.
        prefab->SetShowTrail(false);
        view->_defaultMaterial = racer->material();

        part = "racer seat";
        GameObject* seat = view->_racer.Get();
        if (seat == nullptr) return stop();
        model->GetTransform().SetParent(&seat->GetTransform(), false);
        model->GetTransform().SetRotation(vexa::platform::Quaternion::Identity());
        return &car->GetTransform();
    }
    catch (const std::exception&)
    {
        // The variable part still names the step that threw, so an exception is logged and cleaned
        // up just like a null result.
        return stop();
    }
}

void RaceAnimationController::Update()
{
    auto* model = RaceModel.Get();
    if (model == nullptr) return;
    auto& cars = model->CarAnimationVos();
    // The shorter length bounds the loop: after Dispose has emptied the queues nothing is stepped,
    // even if the model still lists cars. The destroyed flags always have the queues' size.
    const std::size_t count = std::min(cars.size(), _animationTimes.size());
    for (std::size_t carId = 0; carId < count; ++carId)
    {
        if (_destroyed[carId] || !cars[carId]) continue;
        logic::TimelinePlayback::Step(*cars[carId], _animationTimes[carId], logic::TimelinePlayback::Cars,
                                      _track, logic::RaceTime::RunningTime, logic::RaceTime::DeltaTime);
    }
}

void RaceAnimationController::HandleAnimationData(std::shared_ptr<logic::AnimationTimeCarVo> vo)
{
    // The sign is tested before the cast, since a negative id would turn into a huge index. Items
    // for unknown cars are dropped.
    if (!vo || vo->id < 0 || static_cast<std::size_t>(vo->id) >= _animationTimes.size()) return;
    _animationTimes[static_cast<std::size_t>(vo->id)].push_back(std::move(vo));
}

void RaceAnimationController::SetStartPosition(std::shared_ptr<logic::StartPositionStatsVo> vo)
{
    auto* model = RaceModel.Get();
    if (!vo || model == nullptr) return;
    auto& cars = model->CarAnimationVos();
    if (vo->car_id < 0 || static_cast<std::size_t>(vo->car_id) >= cars.size() || !cars[vo->car_id]) return;
    const std::shared_ptr<logic::RaceAnimationVo>& record = cars[vo->car_id];
    // Lane 0 is the race lane; any other value selects the pit lane.
    record->SplinePath = vo->lane != 0 ? _track.PitLane : _track.RaceLane;
    const std::int32_t sectionsPerSegment = _track.Config ? _track.Config->sections_per_segment : 0;
    // Without a config, or with a count of 0, the car is not placed, and the divisions below are
    // never reached with a zero divisor.
    if (sectionsPerSegment > 0)
    {
        // Splits a running section index into a segment and a fraction within it. With 10 sections
        // per segment, index 37 gives segment 3 and a CurrentT of 0.7. The float casts matter, as
        // integer division would always give 0.
        record->SegmentIndex = vo->idx / sectionsPerSegment;
        record->CurrentT =
            static_cast<float>(vo->idx % sectionsPerSegment) / static_cast<float>(sectionsPerSegment);
        if (GameObject* car = record->View.Get())
            logic::AnimationUtils::AnimateToSectionIndex(&car->GetTransform(), record->SegmentIndex,
                                                         record->CurrentT, record->SplinePath.get(),
                                                         _track.Config.get(), true, false);
    }
    // Sent after the placing, so a listener finds the path, segment and CurrentT already set in
    // the record. The record itself is shared, not a snapshot.
    if (RaceSetupModel && vo->car_id == RaceSetupModel->PlayerCarId() && FollowTargetSignal)
        FollowTargetSignal->Dispatch(record);
}

void RaceAnimationController::OnCarDestroyed(const logic::CarDestroyedStatsVo& vo)
{
    auto* model = RaceModel.Get();
    if (model == nullptr) return;
    auto& cars = model->CarAnimationVos();
    for (std::size_t index = 0; index < cars.size(); ++index)
    {
        if (!cars[index] || cars[index]->CarId != vo.car_id) continue;
        // A car is destroyed once; a repeated message counts it no second time.
        if (index < _destroyed.size())
        {
            if (_destroyed[index]) return;
            _destroyed[index] = true;
        }
        // The delayed call keeps a handle, not a pointer, because the car may be gone by the time
        // it runs; the handle then yields null. The sound manager is held by shared ownership
        // until then.
        vexa::platform::Handle<GameObject> car = cars[index]->View;
        const GameObject* explosion = AssetManager ? AssetManager->GetPowerup(ExplosionCarName) : nullptr;
        if (explosion != nullptr && car)
        {
            // Made without a parent, so hiding the car later does not hide the explosion with it.
            GameObject* blast = GameObject::Instantiate(*explosion, nullptr);
            blast->GetTransform().SetPosition(car->GetTransform().Position());
        }
        std::shared_ptr<vexa::platform::ISoundManager> sound = SoundManager.Shared();
        // The call belongs to the context view and not to the car, so it survives when
        // RaceCarMediator cancels the tweens on the car's view. The explosion is already showing
        // while the car waits to vanish.
        vexa::platform::Tweens::DelayedCall(ContextView.Get(), DestructionDelaySeconds, [car, sound] {
            if (sound) sound->PlayEffect(DestructionSound);
            if (GameObject* destroyed = car.Get()) destroyed->SetActive(false);
        });
        // Only the model's count shrinks. The queues keep their size from Init, so with cars 0 and
        // 1 and car 0 destroyed, id 1 still finds its queue.
        if (RaceSetupModel) RaceSetupModel->SetNumOfCars(RaceSetupModel->NumOfCars() - 1);
        return;
    }
}

void RaceAnimationController::Reset()
{
    // Drops the item being played as well as the waiting ones, so no car carries on with an old
    // timeline. The cars, their destroyed flags and the listener stay.
    if (auto* model = RaceModel.Get())
        for (const auto& car : model->CarAnimationVos())
            if (car) car->CurrentTimeVo.reset();
    for (auto& queue : _animationTimes) queue.clear();
}

void RaceAnimationController::Dispose()
{
    // The listener captures this controller, so it has to be cut before the controller goes away.
    // The car records remain in the race model.
    _carDestroyedConnection.Disconnect();
    _animationTimes.clear();
    _destroyed.clear();
}

}  // namespace vexa::game::race::view

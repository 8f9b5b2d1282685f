/*
 * Creates the 3D car, dresses it and moves the camera around it. Init must run before SetData,
 * which returns at once while there is no asset. After that Update turns the car's container, and
 * LateUpdate places the camera from the container's pose and the drag handler's rotations.
 */
#include "home/garage/RacerViewer.h"

#include "framework/assets/RacerPrefab.h"
#include "framework/views/StoreRows.h"
#include "home/garage/GarageRules.h"
#include "platform/core/EngineTime.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"

#include <array>

namespace vexa::game::home::garage
{

using vexa::platform::Quaternion;
using vexa::platform::Vector3;

void RacerViewer::Init()
{
    // Stored before the spawn is tried, so SetData still has an asset to work on when Spawn
    // returns null.
    _racerAsset = std::make_shared<RacerAsset>();
    _racerAsset->SetQuality(RacerAsset::Quality::High);
    vexa::platform::GameObject* racer = _racerAsset->Spawn();
    if (racer == nullptr) return;
    if (auto* prefab = racer->GetComponent<RacerPrefab>()) prefab->SetShowTrail(true);
    racer->SetParent(Parts().VehicleContainer.Get(), false);
    _racer = racer;
}

void RacerViewer::SetData(const VehicleEntity& entity, std::shared_ptr<ChassisAsset> chassisAsset,
                          const IEntityModel* gameDataModel, const std::shared_ptr<TextureAsset>& pattern,
                          const std::shared_ptr<TrailAsset>& trail)
{
    if (!_racerAsset) return;
    // The pointer is moved away here, so chassisAsset must not be read further down.
    _racerAsset->SetChassis(std::move(chassisAsset));
    // Without game data the colour lookups below run on an empty list.
    const Customizations customs =
        gameDataModel != nullptr ? RowsOf<CustomizationEntity>(gameDataModel) : Customizations{};
    auto colour = [&](CustomizationSlot slot) {
        return GarageRules::Applied(entity, static_cast<int>(slot), customs);
    };
    // The three results stay in locals because PaintColors receives raw pointers, which must
    // remain valid during the call.
    const auto c1 = colour(CustomizationSlot::ColorOne);
    const auto c2 = colour(CustomizationSlot::ColorTwo);
    const auto c3 = colour(CustomizationSlot::ColorThree);
    _racerAsset->SetTrail(trail);
    if (pattern)
        _racerAsset->SetPattern(pattern);
    else
        // No pattern item: the bare paint, not the previous car's pattern.
        _racerAsset->material()->SetTexture("_Pattern", nullptr);
    const std::array<vexa::platform::Color, 7> colors =
        GarageRules::PaintColors(c1.get(), c2.get(), c3.get());
    _racerAsset->SetColor(colors);
}

void RacerViewer::Show()
{
    // Before the parts arrive the call does nothing and is not remembered for later.
    if (HasParts()) Parts().VehicleContainer->SetActive(true);
}

void RacerViewer::Hide()
{
    if (HasParts()) Parts().VehicleContainer->SetActive(false);
}

void RacerViewer::Update()
{
    if (!HasParts()) return;
    // Scaled by the frame time, so the speed does not depend on the frame rate: at RotSpeed 1 a
    // frame of 0.02 seconds turns the car 0.02 degrees, and a full turn takes 360 seconds. The
    // axis runs through the world origin, so a container placed away from it would also travel in
    // a circle.
    Parts().VehicleContainer->GetTransform().RotateAround(Vector3::Zero(), Vector3::Up(),
                                                          RotSpeed * vexa::platform::EngineTime::DeltaTime());
}

void RacerViewer::LateUpdate()
{
    // The profile viewer's scene and the garage hand the handler over; until then the camera stays put.
    DragHandlerRotation* drag = handler.Get();
    if (drag == nullptr || !HasParts()) return;
    const vexa::platform::Transform& container = Parts().VehicleContainer->GetTransform();
    // A fixed 10 degrees on top of the handler's limit: a max_angle of 30 gives a tilt of 40.
    const Quaternion tilt = Quaternion::AngleAxis(drag->max_angle + 10.0f, Vector3::Right());
    // The product acts from right to left: tilt, vertical drag, the container's turn, then
    // horizontal drag. Changing the order changes the view. Because the container's rotation is
    // included, the camera turns along with the car.
    const Quaternion rot = drag->horizontal * container.Rotation() * drag->vertical * tilt;
    // Starts at the container and steps along the camera's own axes: with the defaults, 43 units
    // back and 3.3 down. A new rot therefore moves the camera around the car as well as turning
    // it.
    const Vector3 position =
        container.Position() + (rot * Vector3::Back()) * distance + (rot * Vector3::Up()) * height;
    Parts().VehicleCam->GetTransform().SetPositionAndRotation(position, rot);
}

void RacerViewer::OnDestroy()
{
    // Gives up the view's share only; a caller that copied the pointer from Asset keeps the asset
    // alive.
    _racerAsset.reset();
    GameView::OnDestroy();
}

}  // namespace vexa::game::home::garage

#pragma once

#include "data/rows/CardRows.h"
#include "data/stores/IEntityModel.h"
#include "framework/assets/CarVisualAssets.h"
#include "framework/behaviours/DragHandlerRotation.h"
#include "framework/behaviours/StickPlatformToTarget.h"
#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"

#include <memory>

namespace vexa::game::home::garage
{

// What the builder of the viewer template hands over.
struct RacerViewerParts
{
    ViewPart<vexa::platform::Camera> VehicleCam;
    // The spawned car's parent; turns slowly.
    ViewPart<vexa::platform::GameObject> VehicleContainer;
    ViewPart<StickPlatformToTarget> Platform;
};

// One car in 3D, turning slowly on its platform, with a camera that the drag handler swings around it. The
// camera renders into the host screen's image.
class RacerViewer : public ViewWithParts<GameView, RacerViewerParts>
{
public:
    using ViewWithParts::ViewWithParts;

    // The drag handler whose turns steer the camera; none until the host hands one over.
    vexa::platform::Handle<DragHandlerRotation> handler;
    float distance = 43.0f;
    float height = -3.3f;
    // Degrees a second.
    float RotSpeed = 1.0f;

    // Creates the car.
    void Init();
    // Dresses the car: chassis, pattern, trail and the seven paint colours of the vehicle's colour items.
    // A colour, pattern or trail the game data does not hold gives the default look.
    void SetData(const VehicleEntity& entity, std::shared_ptr<ChassisAsset> chassisAsset,
                 const IEntityModel* gameDataModel, const std::shared_ptr<TextureAsset>& pattern,
                 const std::shared_ptr<TrailAsset>& trail);
    // Only the car shows and hides; the view's canvas is left alone.
    void Show() override;
    void Hide() override;

    vexa::platform::Camera* VehicleCam() const { return Parts().VehicleCam.Get(); }
    vexa::platform::GameObject* Racer() const { return _racer.Get(); }
    const std::shared_ptr<RacerAsset>& Asset() const { return _racerAsset; }
    StickPlatformToTarget* Platform() const { return Parts().Platform.Get(); }

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    std::shared_ptr<RacerAsset> _racerAsset;
    vexa::platform::Handle<vexa::platform::GameObject> _racer;
};

// The profile dialog's viewer: its own mediator shows the vehicles the profile hands it.
class ProfileCarViewer : public RacerViewer
{
public:
    using RacerViewer::RacerViewer;
};

}  // namespace vexa::game::home::garage

#pragma once

#include "framework/assets/RacerPrefab.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

#include <memory>
#include <string_view>

namespace vexa::game::race::view
{

// The root of the race-car templates "RaceCar_Player" and "RaceCar_Opponent". The car playback fills the
// four parts right after it creates a car; the view shows and hides the car's trail through the chassis
// and flashes the chassis with another material, coming back to the car's own.
class RaceCarView : public vexa::platform::Component
{
public:
    static constexpr std::string_view RacerName = "Racer";

    RaceCarView() = default;
    // A copy finds its own "Racer" child when it wakes; the parts are filled per car.
    RaceCarView(const RaceCarView& other);

    // The object under which the car model is placed.
    vexa::platform::Handle<vexa::platform::GameObject> _racer;
    vexa::platform::Handle<RacerPrefab> _chassis;
    vexa::platform::Handle<vexa::platform::MeshRenderer> _chassisRenderer;
    std::shared_ptr<vexa::platform::Material> _defaultMaterial;

    void SetTrailVisible(bool visible);
    // Shows `flash` on the chassis until RestoreMaterial.
    void Flash(std::shared_ptr<vexa::platform::Material> flash);
    void RestoreMaterial();

protected:
    void Awake() override;
};

}  // namespace vexa::game::race::view

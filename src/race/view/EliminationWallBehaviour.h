#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/Gradient.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"

#include <string_view>

namespace vexa::game::race::view
{

// The elimination wall's look: a thin default trail, and a wide active one while the elimination delay
// runs. The template sets the parts, widths and gradients.
class EliminationWallBehaviour : public vexa::platform::Component
{
public:
    static constexpr std::string_view TrailName = "Trail";
    static constexpr std::string_view ActiveName = "Active";

    EliminationWallBehaviour() = default;
    // A copy finds its own parts when it wakes: its particle system, the "Trail" child's trail and the
    // "Active" child's particle system.
    EliminationWallBehaviour(const EliminationWallBehaviour& other);

    void Activate();
    void Deactivate();
    void StartTrail();

    vexa::platform::Handle<vexa::platform::ParticleSystem> DefaultParticles;
    vexa::platform::Handle<vexa::platform::ParticleSystem> ActiveParticles;
    vexa::platform::Handle<vexa::platform::TrailRenderer> Trail;
    vexa::platform::Gradient DefaultGradient;
    vexa::platform::Gradient ActiveGradient;
    float _activeWidth = 12.0f;
    float _defaultWidth = 4.0f;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace vexa::game::race::view

#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/ParticleSystem.h"

namespace vexa::game
{

// Keeps the particle system on its object from emitting while it is shown for viewing.
class ParticleViewer : public vexa::platform::Component
{
protected:
    void Awake() override;
    void OnEnable() override;

private:
    vexa::platform::Handle<vexa::platform::ParticleSystem> _system;
};

}  // namespace vexa::game

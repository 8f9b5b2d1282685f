#include "race/view/RaceCarView.h"

namespace vexa::game::race::view
{

RaceCarView::RaceCarView(const RaceCarView& other)
    : Component(other)
{
}

void RaceCarView::Awake()
{
    if (!_racer) _racer = GetGameObject().FindChild(RacerName);
}

void RaceCarView::SetTrailVisible(bool visible)
{
    if (auto* chassis = _chassis.Get()) chassis->SetShowTrail(visible);
}

void RaceCarView::Flash(std::shared_ptr<vexa::platform::Material> flash)
{
    if (auto* renderer = _chassisRenderer.Get()) renderer->SetMaterial(std::move(flash));
}

void RaceCarView::RestoreMaterial()
{
    if (auto* renderer = _chassisRenderer.Get(); renderer && _defaultMaterial)
        renderer->SetMaterial(_defaultMaterial);
}

}  // namespace vexa::game::race::view

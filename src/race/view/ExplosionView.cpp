#include "race/view/ExplosionView.h"

#include "platform/render/ParticleSystem.h"

namespace vexa::game::race::view
{

void ExplosionView::Awake()
{
    auto* particles = GetGameObject().GetComponent<vexa::platform::ParticleSystem>();
    if (particles == nullptr) return;
    vexa::platform::Handle<ExplosionView> self(*this);
    particles->OnStopped = [self](vexa::platform::ParticleSystem&) {
        auto* view = self.Get();
        if (view == nullptr) return;
        if (auto pool = view->Pool.lock()) pool->ReturnInstance(&view->GetGameObject());
    };
}

}  // namespace vexa::game::race::view

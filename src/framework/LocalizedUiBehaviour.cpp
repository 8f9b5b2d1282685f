#include "framework/LocalizedUiBehaviour.h"

namespace vexa::game
{

LocalizedUiBehaviour::LocalizedUiBehaviour(const LocalizedUiBehaviour& other)
    : UiBehaviour(other)
{
}

LocalizedUiBehaviour::~LocalizedUiBehaviour()
{
    // The listener holds this component: it must not outlive it, whatever way the component went.
    Unsubscribe();
}

void LocalizedUiBehaviour::OnEnable()
{
    if (!_localizationToken) _localizationToken = Translator::AddOnUpdate([this] { UpdateLocalization(); });
}

void LocalizedUiBehaviour::OnDisable() { Unsubscribe(); }

void LocalizedUiBehaviour::OnDestroy() { Unsubscribe(); }

void LocalizedUiBehaviour::Unsubscribe()
{
    if (!_localizationToken) return;
    Translator::RemoveOnUpdate(*_localizationToken);
    _localizationToken.reset();
}

}  // namespace vexa::game

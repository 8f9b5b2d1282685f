/*
 * Starts the language subscription on enable and stops it on disable and again on destroy; none of
 * the three calls a base step.
 */
#include "framework/views/LocalizedUiBehaviour.h"

namespace vexa::game
{

LocalizedUiBehaviour::LocalizedUiBehaviour(const LocalizedUiBehaviour& other)
    : UiBehaviour(other)
{
}

void LocalizedUiBehaviour::OnEnable()
{
    _languageSubscription.Start([this] { UpdateLocalization(); });
}

void LocalizedUiBehaviour::OnDisable() { _languageSubscription.Stop(); }

void LocalizedUiBehaviour::OnDestroy() { _languageSubscription.Stop(); }

}  // namespace vexa::game

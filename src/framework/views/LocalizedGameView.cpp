/*
 * Ties the language subscription to the enabled state: enabling starts it, disabling or destroying
 * stops it, and only on destroy does the base step come last.
 */
#include "framework/views/LocalizedGameView.h"

namespace vexa::game
{

LocalizedGameView::LocalizedGameView(const LocalizedGameView& other)
    : GameView(other)
{
}

void LocalizedGameView::OnEnable()
{
    GameView::OnEnable();
    _languageSubscription.Start([this] { UpdateLocalization(); });
}

void LocalizedGameView::OnDisable()
{
    GameView::OnDisable();
    _languageSubscription.Stop();
}

void LocalizedGameView::OnDestroy()
{
    _languageSubscription.Stop();
    GameView::OnDestroy();
}

}  // namespace vexa::game

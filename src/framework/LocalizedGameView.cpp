#include "framework/LocalizedGameView.h"

namespace vexa::game
{

LocalizedGameView::LocalizedGameView(const LocalizedGameView& other)
    : GameView(other)
{
}

LocalizedGameView::~LocalizedGameView()
{
    // The listener holds this view: it must not outlive it, whatever way the view went.
    Unsubscribe();
}

void LocalizedGameView::OnEnable()
{
    GameView::OnEnable();
    if (!_localizationToken) _localizationToken = Translator::AddOnUpdate([this] { UpdateLocalization(); });
}

void LocalizedGameView::OnDisable()
{
    GameView::OnDisable();
    Unsubscribe();
}

void LocalizedGameView::OnDestroy()
{
    Unsubscribe();
    GameView::OnDestroy();
}

void LocalizedGameView::Unsubscribe()
{
    if (!_localizationToken) return;
    Translator::RemoveOnUpdate(*_localizationToken);
    _localizationToken.reset();
}

}  // namespace vexa::game

/*
 * Finds the continue button by name on Awake and forwards its clicks to OnContinue until OnDestroy
 * removes the listener. If the button is not found, both the adding and the removing are skipped.
 */
#include "race/view/RaceTutorialStepOverlay.h"

#include "framework/views/ComponentCache.h"
#include "platform/core/GameObject.h"

namespace vexa::game::race::view
{

void RaceTutorialStepOverlay::Awake()
{
    _btnContinue = ComponentCache::FindNamed<vexa::platform::Button>(GetGameObject(), "BtnContinue");
    if (auto* button = _btnContinue.Get())
        _continueListener = button->OnClick.AddListener([this] { OnContinue.Invoke(); });
    GameView::Awake();
}

void RaceTutorialStepOverlay::OnDestroy()
{
    if (auto* button = _btnContinue.Get()) button->OnClick.RemoveListener(_continueListener);
    GameView::OnDestroy();
}

}  // namespace vexa::game::race::view

/*
 * Runs the spinner as a routine that turns the image until it is stopped. The routine handle
 * doubles as the state: ShowLoading checks it, and StopLoading clears it.
 */
#include "app/modals/ActivityIndicatorOverlay.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

namespace vexa::game::modals
{

void ActivityIndicatorOverlay::Awake()
{
    if (vexa::platform::GameObject* image = GetGameObject().FindChild("ImgActivity"))
        _imgActivity = image->GetComponent<vexa::platform::Image>();
    GameView::Awake();
    StopAllRoutines();
    _updateRoutine = {};
    Hide();
}

void ActivityIndicatorOverlay::ShowLoading()
{
    // A second routine would turn the same image as well and double its speed.
    if (_updateRoutine.IsRunning()) return;
    Show();
    _updateRoutine = StartRoutine(Spin());
}

void ActivityIndicatorOverlay::StopLoading()
{
    StopAllRoutines();
    _updateRoutine = {};
    Hide();
}

vexa::platform::Routine ActivityIndicatorOverlay::Spin()
{
    // The loop has no end of its own; StopAllRoutines ends it. Eight steps of 45 degrees make a
    // full turn, so one takes about 0.8 s.
    while (true)
    {
        if (vexa::platform::Image* image = _imgActivity.Get())
            image->GetTransform().Rotate(vexa::platform::Vector3::Forward(), RotationAngle);
        co_await _waitForSeconds;
    }
}

}  // namespace vexa::game::modals

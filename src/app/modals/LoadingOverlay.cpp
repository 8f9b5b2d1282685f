/*
 * Drives the progress bar and its percentage text. The text changes at once while the bar tweens
 * to the same value, and `_tweenId` holds the latest tween, 0 for none, so that a new value or the
 * end of the view can cancel it.
 */
#include "app/modals/LoadingOverlay.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tweens.h"

#include <cmath>
#include <cstdio>

namespace vexa::game::modals
{

void LoadingOverlay::Awake()
{
    vexa::platform::GameObject& self = GetGameObject();
    if (auto* image = self.FindChild("ImgProgress"))
        _imgProgress = image->GetComponent<vexa::platform::Image>();
    if (auto* label = self.FindChild("LabelBetaInfo"))
        _labelBetaInfo = label->GetComponent<vexa::platform::Text>();
    if (auto* info = self.FindChild("ProgressInfo"))
        _progressInfo = info->GetComponent<vexa::platform::Text>();
    GameView::Awake();
}

void LoadingOverlay::Start()
{
    if (_labelBetaInfo) _labelBetaInfo->SetText("");
    // A progress tween started before this step reads its start value later, from here.
    if (_imgProgress) _imgProgress->GetTransform().SetLocalScale({0.0f, 1.0f, 0.0f});
    GameView::Start();
}

void LoadingOverlay::OnDestroy()
{
    vexa::platform::Tweens::Cancel(_tweenId);
    _tweenId = 0;
    GameView::OnDestroy();
}

std::string LoadingOverlay::PercentText(float progress)
{
    // Rounded as a double and printed as one: no conversion to an integer, whatever the value.
    double percent = std::nearbyint(static_cast<double>(progress) * 100.0);
    // A progress of -0.001 rounds to -0.0, which equals 0.0 and so is replaced by it, giving "0
    // %".
    if (percent == 0.0) percent = 0.0;  // no "-0"
    // Enough for every finite float: the largest gives 41 digits, and with sign, space, percent
    // sign and terminator 45 characters.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f %%", percent);
    return buffer;
}

void LoadingOverlay::SetProgress(float progress)
{
    // Two tweens on the same scale would pull against each other.
    if (_tweenId != 0)
    {
        vexa::platform::Tweens::Cancel(_tweenId);
        _tweenId = 0;
    }
    if (_progressInfo) _progressInfo->SetText(PercentText(progress));
    if (vexa::platform::Image* image = _imgProgress.Get())
        _tweenId =
            vexa::platform::Tweens::ScaleX(image->GetGameObject(), progress, ProgressTweenSeconds).Id();
}

}  // namespace vexa::game::modals

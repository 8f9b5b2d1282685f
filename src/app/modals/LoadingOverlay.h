#pragma once

#include "framework/views/GameView.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenRecord.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace vexa::game::modals
{

// The loading screen of start-up and context switches: a progress bar ("ImgProgress", its horizontal
// scale is the progress), the percentage ("ProgressInfo") and a beta note ("LabelBetaInfo"), emptied when
// it starts.
class LoadingOverlay : public GameView
{
public:
    static constexpr float ProgressTweenSeconds = 0.2f;

    // Moves the bar to `progress` over 0.2 s and shows it as a whole percentage, halves to the even
    // neighbour. Values are not checked: a smaller one moves the bar back.
    void SetProgress(float progress);

    // "30 %" for 0.3.
    static std::string PercentText(float progress);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    vexa::platform::Handle<vexa::platform::Image> _imgProgress;
    vexa::platform::Handle<vexa::platform::Text> _labelBetaInfo;
    vexa::platform::Handle<vexa::platform::Text> _progressInfo;
    vexa::platform::TweenId _tweenId = 0;
};

}  // namespace vexa::game::modals

#pragma once

#include "framework/views/GameView.h"
#include "home/shell/SlideVo.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiEvent.h"

#include <vector>

namespace vexa::game::home::shell
{

// The five home screens side by side on one horizontal strip; a move slides the strip so that one page
// fills the view, and settling on a page reports it (its scene is loaded on the first settle). Driven only
// through SlideShowSlideToSignal; no dragging of its own.
class SlideShow : public GameView
{
public:
    static constexpr const char* SlidesContainerName = "ContSlides";

    vexa::platform::UiEvent<SlideVo> OnSlideChanged;
    vexa::platform::UiEvent<> OnShowLoadingIndicator;
    vexa::platform::UiEvent<int, int> OnSlideIndexChanged;
    vexa::platform::Ease EasingIndexChanged = vexa::platform::Ease::OutQuad;
    vexa::platform::Ease EasingIndexRemained = vexa::platform::Ease::OutBounce;
    std::vector<SlideVo> Slides;
    float TweenDuration = 0.35f;

    void Init();
    void SelectSlideAt(int newIndex, bool animate, bool dispatchEvent);
    void StopCurrentTransition();
    int SelectedIndex() const { return _selectedIndex; }

protected:
    void OnDestroy() override;

private:
    void OnSelectionComplete();

    int _selectedIndex = -1;
    vexa::platform::Handle<vexa::platform::RectTransform> _slidesContainerTransform;
    vexa::platform::TweenId _transition = 0;
};

}  // namespace vexa::game::home::shell

/*
 * Lays the pages out side by side on a strip and moves the strip so that the selected page fills
 * the view. Init has to run before SelectSlideAt, which does nothing until the strip has been
 * found. A selection goes through StopCurrentTransition, then a tween or a direct jump, and both
 * ways end in OnSelectionComplete, which hides the other pages and reports the one settled on.
 */
#include "home/shell/SlideShow.h"

#include "framework/views/OwnerLife.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

namespace vexa::game::home::shell
{

void SlideShow::Init()
{
    if (!_slidesContainerTransform)
        if (auto* strip = GetGameObject().FindChild(SlidesContainerName))
            _slidesContainerTransform = strip->GetComponent<vexa::platform::RectTransform>();
    _selectedIndex = -1;
    auto* strip = _slidesContainerTransform.Get();
    auto* own = GetGameObject().GetComponent<vexa::platform::RectTransform>();
    if (Slides.empty() || strip == nullptr || own == nullptr) return;
    const float width = own->Width();
    for (std::size_t index = 0; index < Slides.size(); ++index)
    {
        auto* page = Slides[index].ScreenContainer.Get();
        // A missing page leaves its slot empty; the later pages keep the positions of their own
        // indices.
        if (page == nullptr) continue;
        page->GetGameObject().GetTransform().SetParent(&strip->GetGameObject().GetTransform(), false);
        page->GetGameObject().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        // Anchored to the strip's left edge and full height, with the pivot on the left, a page's
        // x is its left edge: at width 400, index 2 starts at 800.
        page->SetAnchorMin({0.0f, 0.0f});
        page->SetAnchorMax({0.0f, 1.0f});
        page->SetPivot({0.0f, 0.5f});
        page->SetSizeDelta({width, 0.0f});
        page->SetAnchoredPosition({width * static_cast<float>(index), 0.0f});
    }
    strip->SetSizeDelta({width * static_cast<float>(Slides.size()), strip->SizeDelta().y});
}

void SlideShow::SelectSlideAt(int newIndex, bool animate, bool dispatchEvent)
{
    auto* strip = _slidesContainerTransform.Get();
    if (Slides.empty() || strip == nullptr || newIndex < 0 || newIndex >= static_cast<int>(Slides.size()))
        return;
    SlideVo& page = Slides[static_cast<std::size_t>(newIndex)];
    if (auto* canvas = page.PageCanvas.Get()) canvas->SetAlpha(1.0f);
    const int previous = _selectedIndex;
    // Sent before _selectedIndex changes, so a listener that asks SelectedIndex() still gets the
    // previous page, or -1 on the first selection.
    if (dispatchEvent && newIndex != previous) OnSlideIndexChanged.Invoke(newIndex, previous);
    const vexa::platform::Ease ease = newIndex == previous ? EasingIndexRemained : EasingIndexChanged;
    _selectedIndex = newIndex;
    if (!page.isLoaded) OnShowLoadingIndicator.Invoke();

    // The strip moves left by whole pages: 2000 wide with 5 pages gives 400 each, so index 2 puts
    // it at x = -800.
    const float pageWidth = strip->Width() / static_cast<float>(Slides.size());
    const vexa::platform::Vector2 target{-pageWidth * static_cast<float>(newIndex),
                                         strip->AnchoredPosition().y};
    // Needed before a jump as well, or a tween still running would pull the strip away from its
    // new position.
    StopCurrentTransition();
    if (!animate)
    {
        strip->SetAnchoredPosition(target);
        OnSelectionComplete();
        return;
    }
    _transition = vexa::platform::Tweens::MoveAnchored(*strip, target, TweenDuration)
                      .SetEase(ease)
                      .SetOnComplete(WhileAlive(this, [this] { OnSelectionComplete(); }))
                      .Id();
}

void SlideShow::StopCurrentTransition()
{
    if (auto* strip = _slidesContainerTransform.Get()) vexa::platform::Tweens::Cancel(strip->GetGameObject());
    _transition = 0;
}

void SlideShow::OnSelectionComplete()
{
    _transition = 0;
    // Pages are hidden only now, so that the page being left stays visible while it slides out.
    for (std::size_t index = 0; index < Slides.size(); ++index)
        if (static_cast<int>(index) != _selectedIndex)
            if (auto* canvas = Slides[index].PageCanvas.Get()) canvas->SetAlpha(0.0f);
    SlideVo& page = Slides[static_cast<std::size_t>(_selectedIndex)];
    // Listeners must see isLoaded as it was before this settle: false here is what makes the first
    // one start the load, so the flag is set afterwards.
    OnSlideChanged.Invoke(page);
    page.isLoaded = true;
}

void SlideShow::OnDestroy()
{
    OnSlideIndexChanged.RemoveAllListeners();
    StopCurrentTransition();
    GameView::OnDestroy();
}

}  // namespace vexa::game::home::shell

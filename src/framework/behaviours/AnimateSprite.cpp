/*
 * Each Switch shows one sprite and schedules the next Switch, forming a chain that starts in
 * OnEnable and ends when the pending call is cancelled by its id.
 */
#include "framework/behaviours/AnimateSprite.h"

#include "platform/tween/Tweens.h"

namespace vexa::game
{
using namespace vexa::platform;

void AnimateSprite::Awake()
{
    Image* image = GetComponent<Image>();
    if (image == nullptr) image = &SceneObject().AddComponent<Image>();
    _img = image;
}

void AnimateSprite::OnEnable() { Switch(); }

void AnimateSprite::OnDisable() { CancelSwitch(); }

void AnimateSprite::OnDestroy() { CancelSwitch(); }

// Only this component's own call: other tweens of the object are left alone.
void AnimateSprite::CancelSwitch()
{
    Tweens::Cancel(_switchCall);
    _switchCall = 0;
}

void AnimateSprite::Switch()
{
    if (_sprites.empty()) return;
    const int count = static_cast<int>(_sprites.size());
    // The initial -1 selects the first sprite. With three sprites the index runs 0, 1, 2, then (2
    // + 1) % 3 = 0.
    _currentIndex = _currentIndex < 0 ? 0 : (_currentIndex + 1) % count;
    if (Image* image = _img.Get()) image->SetSprite(_sprites[static_cast<std::size_t>(_currentIndex)]);
    _switchCall = Tweens::DelayedCall(&SceneObject(), _switchDelay, [this] { Switch(); }).Id();
}

}  // namespace vexa::game

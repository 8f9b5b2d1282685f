/*
 * Lays tweens on one time line by rewriting their start delays; nothing here ticks, as the tween
 * system runs each item on its own. `_end` is where the next appended item goes and `_lastStart`
 * where a joined one goes, and Place moves both. The kept handles serve later calls to Cancel,
 * IsPlaying and SetIgnoreTimeScale.
 */
#include "platform/tween/TweenSequence.h"

#include "platform/tween/Tweens.h"

#include <algorithm>

namespace vexa::platform
{

TweenSequence::TweenSequence(GameObject* owner)
    : _owner(owner)
    , _hasOwner(owner != nullptr)
{
}

void TweenSequence::Place(Tween& tween, double at)
{
    // The item's own start delay counts from its place.
    const double length = tween.TotalDuration();
    tween.SetDelay(static_cast<float>(at + tween.Delay()));
    if (_ignoreTimeScale) tween.SetIgnoreTimeScale(true);
    _items.push_back(tween);
    _lastStart = at;
    _end = std::max(_end, at + length);
}

TweenSequence& TweenSequence::Append(Tween tween)
{
    Place(tween, _end);
    return *this;
}

// An interval moves `_end` but not `_lastStart`: after a 1 s tween and a 0.5 s wait, a joined
// tween starts at 0 and an appended one at 1.5.
TweenSequence& TweenSequence::Join(Tween tween)
{
    const double end = _end;
    Place(tween, _lastStart);
    _end = std::max(end, _end);
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds)
{
    if (seconds > 0.0f) _end += seconds;
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback)
{
    // An owned sequence whose owner is gone takes no more callbacks: unowned, they would run after all.
    if (_hasOwner && _owner.IsMissing()) return *this;
    Tween call = Tweens::DelayedCall(_owner.Get(), 0.0f, std::move(callback));
    Place(call, _end);
    return *this;
}

TweenSequence& TweenSequence::SetIgnoreTimeScale(bool ignore)
{
    _ignoreTimeScale = ignore;
    for (Tween& item : _items) item.SetIgnoreTimeScale(ignore);
    return *this;
}

bool TweenSequence::IsPlaying() const
{
    return std::any_of(_items.begin(), _items.end(), [](const Tween& item) { return item.IsTweening(); });
}

void TweenSequence::Cancel(bool complete)
{
    for (const Tween& item : _items) Tweens::Cancel(item.Id(), complete);
}

// `_ignoreTimeScale` keeps its value, so items added after a reset still follow it.
void TweenSequence::Reset()
{
    Cancel(false);
    _items.clear();
    _end = 0.0;
    _lastStart = 0.0;
}

}  // namespace vexa::platform

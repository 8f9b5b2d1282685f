#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"

#include <functional>
#include <vector>

namespace vexa::platform
{

// Tweens, waits and callbacks laid one after another on a time line. Each appended tween is held back by
// a start delay up to its place, so it reads its start value only when its turn comes; items that end and
// start at the same moment run in the order they were added. Append fresh tweens, before their first step.
class TweenSequence
{
public:
    // Callbacks of the sequence are owned by `owner` (none when null) and stop when it is destroyed.
    explicit TweenSequence(GameObject* owner = nullptr);

    // Starts the tween when everything appended so far has ended.
    TweenSequence& Append(Tween tween);
    // Starts the tween together with the item appended last.
    TweenSequence& Join(Tween tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> callback);
    // Puts every item, those appended already and those to come, on the unscaled clock.
    TweenSequence& SetIgnoreTimeScale(bool ignore = true);

    // Seconds from the sequence's start to the end of its last item.
    double Duration() const { return _end; }
    bool IsPlaying() const;
    // Cancels every item still running; with `complete`, their completions run.
    void Cancel(bool complete = false);
    // Cancels every item silently and empties the sequence, so it can be built again from time 0.
    void Reset();

private:
    void Place(Tween& tween, double at);

    Handle<GameObject> _owner;
    bool _hasOwner = false;
    std::vector<Tween> _items;
    double _end = 0.0;
    double _lastStart = 0.0;
    bool _ignoreTimeScale = false;
};

}  // namespace vexa::platform

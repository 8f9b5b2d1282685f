#pragma once

#include "platform/tween/Tween.h"
#include "platform/tween/TweenRecord.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace vexa::platform
{

class Engine;
class GameObject;

// Runs the tweens and delayed calls of one engine in its Tweens frame phase. Made on first use for an
// engine and destroyed with it. Every tween or call lives until it completes or is cancelled; one whose
// owner object is destroyed stops silently (no further value, no completion).
//
// Re-entrant: callbacks may start, cancel, pause or query tweens. A tween started during a step waits for
// the next step; a cancelled one is never called again, also later in the same step. A tween started
// outside a step (from Update, say) takes its first step in the same frame's Tweens phase, with that
// frame's delta. A duration of 0 applies the final value and completes on that first step, not at the call:
// the options set in the creating chain (completion, loops, ...) apply to it.
class TweenSystem
{
public:
    static constexpr std::size_t DefaultCapacity = 256;

    explicit TweenSystem(Engine& engine);
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // The system of the current engine, made on first use.
    static TweenSystem& Current();
    // The system of the current engine if one was made, else null; never makes one.
    static TweenSystem* TryCurrent();
    static TweenSystem& For(Engine& engine);
    static TweenSystem* Find(const Engine& engine);

    // Room for that many simultaneous tweens without allocating; more still work.
    void Reserve(std::size_t capacity);

    // Takes a filled-in record, gives it its id and schedules it.
    Tween Start(const std::shared_ptr<TweenRecord>& record);

    // One step: advances every tween by the frame's scaled or unscaled delta.
    void Step();

    // Returns whether a running tween had that id. With `complete`, the completion runs (the value stays
    // where it is).
    bool Cancel(TweenId id, bool complete = false);
    // Every tween and delayed call owned by the object.
    void Cancel(const GameObject& owner, bool complete = false);
    void CancelAll(bool complete = false);

    void Pause(TweenId id);
    void Resume(TweenId id);
    // Pauses the tweens running now; tweens started later run.
    void PauseAll();
    void ResumeAll();

    bool IsTweening(TweenId id) const;
    bool IsTweening(const GameObject& owner) const;
    bool IsPaused(TweenId id) const;
    // Running tweens and delayed calls, paused ones included.
    std::size_t Count() const;

private:
    TweenRecord* Find(TweenId id) const;
    void Advance(TweenRecord& record, double unscaledDelta, double scaledDelta);
    // Cancels the records for which `match` holds; completions run after all are marked.
    template <typename Match>
    void CancelWhere(Match match, bool complete);
    void Compact();

    Engine* _engine;
    // Both sorted by id: new records go to the back of `_pending` and join `_running` at the next step.
    std::vector<std::shared_ptr<TweenRecord>> _running;
    std::vector<std::shared_ptr<TweenRecord>> _pending;
    int _busy = 0;  // inside a step or a cancel's completions: vectors must keep their indices
};

}  // namespace vexa::platform

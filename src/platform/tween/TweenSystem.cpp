/*
 * Drives tween records from an engine's frame hook: Start numbers a record and queues it in
 * `_pending`, and the next step moves it to `_running` and advances it. Ending a tween only sets
 * `finished`; Compact removes the record once no step or completion loop is active, which lets
 * callbacks start and cancel tweens while the vectors are being walked. Lookup by id is a binary
 * search, so both vectors must stay in id order.
 */
#include "platform/tween/TweenSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vexa::platform
{
namespace
{
// Frame deltas summed in double land a hair beside exact times (60 steps of 1/60 may give
// 0.9999999999999999), so ends and delays count as reached this close to them.
constexpr double TimeTolerance = 1e-6;

// Shared by the systems of all engines and raised before use, so the first id is 1 and an id names
// one tween across engines.
TweenId g_lastId = 0;

struct EngineSystem
{
    const Engine* engine;
    std::weak_ptr<TweenSystem> system;
};

std::vector<EngineSystem>& Registry()
{
    static std::vector<EngineSystem> registry;
    return registry;
}

bool ById(const std::shared_ptr<TweenRecord>& record, TweenId id) { return record->id < id; }

// Also returns finished records that have not been removed yet, so callers that care must test
// `finished` themselves.
TweenRecord* FindIn(const std::vector<std::shared_ptr<TweenRecord>>& records, TweenId id)
{
    const auto found = std::lower_bound(records.begin(), records.end(), id, ById);
    return found != records.end() && (*found)->id == id ? found->get() : nullptr;
}
}  // namespace

TweenSystem::TweenSystem(Engine& engine)
    : _engine(&engine)
{
    Reserve(DefaultCapacity);
}

TweenSystem& TweenSystem::Current() { return For(Engine::Current()); }

TweenSystem* TweenSystem::TryCurrent()
{
    const Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? Find(*engine) : nullptr;
}

TweenSystem& TweenSystem::For(Engine& engine)
{
    if (TweenSystem* existing = Find(engine)) return *existing;
    // The engine's frame hook owns the system, so it goes when the engine goes; the registry only watches.
    auto system = std::make_shared<TweenSystem>(engine);
    // The lambda holds the only lasting strong reference. A strong one in the registry would keep
    // the system alive after its engine.
    engine.AddFrameHook(FramePhase::Tweens, [system] { system->Step(); });
    Registry().push_back({&engine, system});
    return *system;
}

TweenSystem* TweenSystem::Find(const Engine& engine)
{
    auto& registry = Registry();
    // A dead engine's entry has expired; dropping it first keeps a new engine at the same address clean.
    std::erase_if(registry, [](const EngineSystem& entry) { return entry.system.expired(); });
    for (const EngineSystem& entry : registry)
        if (entry.engine == &engine) return entry.system.lock().get();
    return nullptr;
}

void TweenSystem::Reserve(std::size_t capacity)
{
    _running.reserve(capacity);
    _pending.reserve(capacity);
}

Tween TweenSystem::Start(const std::shared_ptr<TweenRecord>& record)
{
    record->id = ++g_lastId;
    // Noted now because a handle whose object was destroyed later can no longer be told from one
    // that never had an owner.
    record->hasOwner = static_cast<bool>(record->owner);
    _pending.push_back(record);
    return Tween(record);
}

void TweenSystem::Step()
{
    // A step entered from a callback must not grow `_running`, since the outer loop relies on its
    // indices. Every pending id is higher than every running one, so adding at the back keeps the
    // order.
    if (_busy == 0 && !_pending.empty())
    {
        _running.insert(_running.end(), std::make_move_iterator(_pending.begin()),
                        std::make_move_iterator(_pending.end()));
        _pending.clear();
    }
    const TimeState& time = _engine->GetTimeState();
    ++_busy;
    // Tweens started by callbacks land in `_pending`, so this count and the records stay put.
    const std::size_t count = _running.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        TweenRecord& record = *_running[i];
        if (!record.finished) Advance(record, time.unscaledDeltaTime, time.deltaTime);
    }
    --_busy;
    Compact();
}

void TweenSystem::Advance(TweenRecord& record, double unscaledDelta, double scaledDelta)
{
    if (record.paused) return;
    if (record.hasOwner && record.owner.IsMissing())
    {
        record.finished = true;
        return;
    }
    record.elapsed += record.ignoreTimeScale ? unscaledDelta : scaledDelta;
    if (record.elapsed + TimeTolerance < record.delay) return;

    // The tolerance can let a step through a hair before the delay ends, which would make this
    // negative without the max.
    const double local = std::max(0.0, record.elapsed - record.delay);
    const double duration = record.duration;
    const bool pingPong = record.loopType == LoopType::PingPong;
    const bool endless = record.loopType != LoopType::None && record.loops < 1;
    // Without a loop type, `loops` is ignored and the tween runs once.
    const int loops = record.loopType == LoopType::None ? 1 : std::max(1, record.loops);
    const double cycle = pingPong ? 2.0 * duration : duration;

    bool done = false;
    double progress = 0.0;
    // A duration of 0 ends even an endless tween, which also keeps the fmod and the division below
    // away from zero. Two ping-pong loops of 1 s end at 4 s: a cycle of 2 s, twice.
    if (duration <= 0.0 || (!endless && local + TimeTolerance >= cycle * loops))
    {
        done = true;
        // A ping-pong tween ends where it began. The exact end is set here because fmod would wrap
        // a finished Restart cycle to 0.
        progress = pingPong ? 0.0 : 1.0;
    }
    else
    {
        progress = std::fmod(local, cycle) / duration;
        // Folds the way back: with a duration of 2 and `local` at 3, 3 / 2 gives 1.5, which
        // becomes 0.5.
        if (pingPong && progress > 1.0) progress = 2.0 - progress;
        progress = std::clamp(progress, 0.0, 1.0);
    }

    const float t = static_cast<float>(progress);
    const float mix = record.curve ? record.curve->Evaluate(t)
                                   : Easing::Evaluate(record.ease, t, record.overshoot, record.period);
    if (record.apply) record.apply(mix);
    // `apply` may have cancelled this very tween, and so may `onUpdate` below; a cancelled tween
    // gets no further callback.
    if (record.finished) return;
    if (record.onUpdate) record.onUpdate();
    if (record.finished || !done) return;
    // Set before the completion runs, so a callback that cancels its own id gets false and cannot
    // trigger the completion twice.
    record.finished = true;
    if (record.onComplete) record.onComplete();
}

TweenRecord* TweenSystem::Find(TweenId id) const
{
    if (id <= 0) return nullptr;
    if (TweenRecord* record = FindIn(_running, id)) return record;
    return FindIn(_pending, id);
}

template <typename Match>
void TweenSystem::CancelWhere(Match match, bool complete)
{
    // Strong references keep these records alive while their completions run. Marking comes first,
    // so a completion already sees every matched tween as ended.
    std::vector<std::shared_ptr<TweenRecord>> toComplete;
    for (auto* records : {&_running, &_pending})
        for (const auto& record : *records)
            if (!record->finished && match(*record))
            {
                record->finished = true;
                if (complete && record->onComplete) toComplete.push_back(record);
            }
    // Holds back the removal and the merge while completions run, even when they cancel or start
    // other tweens.
    ++_busy;
    for (const auto& record : toComplete) record->onComplete();
    --_busy;
    Compact();
}

bool TweenSystem::Cancel(TweenId id, bool complete)
{
    TweenRecord* target = Find(id);
    if (target == nullptr || target->finished) return false;
    // Goes through the shared path to get the same marking and removal. Only the address of
    // `target` is compared, as the record may be gone afterwards.
    CancelWhere([target](const TweenRecord& record) { return &record == target; }, complete);
    return true;
}

void TweenSystem::Cancel(const GameObject& owner, bool complete)
{
    CancelWhere(
        [&owner](const TweenRecord& record) { return record.hasOwner && record.owner.Get() == &owner; },
        complete);
}

void TweenSystem::CancelAll(bool complete)
{
    CancelWhere([](const TweenRecord&) { return true; }, complete);
}

void TweenSystem::Pause(TweenId id)
{
    if (TweenRecord* record = Find(id)) record->paused = true;
}

void TweenSystem::Resume(TweenId id)
{
    if (TweenRecord* record = Find(id)) record->paused = false;
}

void TweenSystem::PauseAll()
{
    for (auto* records : {&_running, &_pending})
        for (const auto& record : *records) record->paused = true;
}

void TweenSystem::ResumeAll()
{
    for (auto* records : {&_running, &_pending})
        for (const auto& record : *records) record->paused = false;
}

bool TweenSystem::IsTweening(TweenId id) const
{
    const TweenRecord* record = Find(id);
    return record != nullptr && !record->finished;
}

bool TweenSystem::IsTweening(const GameObject& owner) const
{
    for (const auto* records : {&_running, &_pending})
        for (const auto& record : *records)
            if (!record->finished && record->hasOwner && record->owner.Get() == &owner) return true;
    return false;
}

bool TweenSystem::IsPaused(TweenId id) const
{
    const TweenRecord* record = Find(id);
    return record != nullptr && !record->finished && record->paused;
}

std::size_t TweenSystem::Count() const
{
    std::size_t count = 0;
    for (const auto* records : {&_running, &_pending})
        count += static_cast<std::size_t>(std::count_if(
            records->begin(), records->end(), [](const auto& record) { return !record->finished; }));
    return count;
}

void TweenSystem::Compact()
{
    // A cancel made inside a callback leaves its marked records here; the outermost step or cancel
    // removes them.
    if (_busy != 0) return;
    const auto finished = [](const std::shared_ptr<TweenRecord>& record) { return record->finished; };
    std::erase_if(_running, finished);
    std::erase_if(_pending, finished);
}

}  // namespace vexa::platform

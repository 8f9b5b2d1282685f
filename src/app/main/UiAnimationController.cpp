/*
 * A change passes through three stages: a row update stores the newest row in Actual, a play
 * starts a timer if the type is unblocked and Actual differs from Retained, and the timer's
 * callback tests both again before it dispatches the signal. Blocking therefore holds changes back
 * without losing them, and the last unblock plays whatever still differs. Types with one row and
 * types with many rows by id live in separate maps but follow the same path.
 */
#include "app/main/UiAnimationController.h"

#include "app/tick/Time.h"
#include "framework/NLog.h"

#include <algorithm>
#include <memory>

namespace vexa::game::main
{

void UiAnimationController::BlockAnimationForAllTypes() { BlockAnimationForType(AllUiAnimationTypes); }

void UiAnimationController::UnblockAnimationForAllTypes() { UnblockAnimationForType(AllUiAnimationTypes); }

// Blocks are counted: after two blocks of a type the first unblock leaves it blocked (2 to 1), and
// the second (1 to 0) frees and plays it.
void UiAnimationController::BlockAnimationForType(std::span<const UiAnimationTypes> types)
{
    for (const UiAnimationTypes type : types) ++_blockingAnimations[type];
}

void UiAnimationController::UnblockAnimationForType(std::span<const UiAnimationTypes> types)
{
    for (const UiAnimationTypes type : types)
    {
        const auto found = _blockingAnimations.find(type);
        // An unblock without a matching block is ignored, so a count never drops below zero.
        if (found == _blockingAnimations.end()) continue;
        if (--found->second > 0) continue;
        // IsBlocked tests for the entry, not its count, so the entry must be gone before Play or
        // nothing would be scheduled.
        _blockingAnimations.erase(found);
        Play(type);
    }
}

// Timers already started are not cancelled; a callback that finds no pair announces nothing.
// Blocks are dropped too, whoever set them.
void UiAnimationController::Clear()
{
    _blockingAnimations.clear();
    _singleTypeData.clear();
    _multiTypeData.clear();
}

// Looks only at the single-row types; a type without a row gives an empty pair.
UiAnimationVo UiAnimationController::GetData(UiAnimationTypes type) const
{
    const auto found = _singleTypeData.find(type);
    return found == _singleTypeData.end() ? UiAnimationVo{} : found->second;
}

// Row A comes first and gives the pair (A, A), which is silent. If B and then C follow within 200
// ms, two timers run: the first announces C against A, and the second finds the pair equal and
// does nothing.
void UiAnimationController::OnEntityChanged(UiAnimationTypes type, EntityPtr entity)
{
    const auto found = _singleTypeData.find(type);
    if (found != _singleTypeData.end())
        found->second.Actual = std::move(entity);
    else
        // The first row of a type is the baseline, never an announcement.
        _singleTypeData.emplace(type, UiAnimationVo{entity, entity});
    PlaySingle(type);
}

void UiAnimationController::OnMultiEntityChanged(UiAnimationTypes type, EntityPtr entity)
{
    if (entity == nullptr) return;
    MultiPairs& pairs = _multiTypeData[type];
    const std::uint32_t id = entity->id;
    if (UiAnimationVo* found = pairs.Find(id))
        found->Actual = std::move(entity);
    else
    {
        // The size before the append is the index of the new pair. Pairs are never removed one by
        // one, so stored positions stay right.
        pairs.Positions.emplace(id, pairs.Pairs.size());
        pairs.Pairs.emplace_back(id, UiAnimationVo{entity, entity});
    }
    PlayMulti(type);
}

void UiAnimationController::Play(UiAnimationTypes type)
{
    PlaySingle(type);
    PlayMulti(type);
}

void UiAnimationController::PlaySingle(UiAnimationTypes type)
{
    if (IsBlocked(type)) return;
    const auto found = _singleTypeData.find(type);
    if (found == _singleTypeData.end() || found->second.Actual == found->second.Retained) return;
    // The timer holds a weak pointer, so a pending announcement does not keep the controller
    // alive.
    std::weak_ptr<UiAnimationController> weak = SharedFromThis<UiAnimationController>();
    AddTimer([weak, type] {
        if (const auto self = weak.lock()) self->AnnounceSingle(type);
    });
}

void UiAnimationController::PlayMulti(UiAnimationTypes type)
{
    if (IsBlocked(type)) return;
    const auto found = _multiTypeData.find(type);
    if (found == _multiTypeData.end()) return;
    // Ids are collected rather than pointers, because the vector may grow and move its pairs
    // before the timer fires.
    std::vector<std::uint32_t> pending;
    for (const auto& [id, pair] : found->second.Pairs)
        if (pair.Actual != pair.Retained) pending.push_back(id);
    if (pending.empty()) return;
    // One timer for the whole set keeps the announcements in the order the ids were first seen.
    std::weak_ptr<UiAnimationController> weak = SharedFromThis<UiAnimationController>();
    AddTimer([weak, type, pending = std::move(pending)] {
        if (const auto self = weak.lock()) self->AnnounceMulti(type, pending);
    });
}

void UiAnimationController::AnnounceSingle(UiAnimationTypes type)
{
    // Blocked again since the play: the pair waits for the next unblock.
    if (IsBlocked(type)) return;
    const auto found = _singleTypeData.find(type);
    // Gone after a Clear, or already announced by an earlier timer.
    if (found == _singleTypeData.end() || found->second.Actual == found->second.Retained) return;
    // The copy keeps the old Retained row for the dispatch and stays valid if a listener changes
    // or clears the map.
    const UiAnimationVo pair = found->second;
    // Retained first: a listener that reports a newer row must find this change already announced.
    found->second.Retained = pair.Actual;
    if (UiAnimationSignal) UiAnimationSignal->Dispatch(type, pair.Actual, pair.Retained);
}

void UiAnimationController::AnnounceMulti(UiAnimationTypes type, const std::vector<std::uint32_t>& ids)
{
    // The block, the type and the pair are looked up anew for each id, since a listener of the
    // previous dispatch may have blocked the type, cleared the data or added rows. Ids left over
    // by a block still differ and wait for the unblock.
    for (const std::uint32_t id : ids)
    {
        if (IsBlocked(type)) return;
        const auto found = _multiTypeData.find(type);
        if (found == _multiTypeData.end()) return;
        UiAnimationVo* pair = found->second.Find(id);
        if (pair == nullptr || pair->Actual == pair->Retained) continue;
        const UiAnimationVo announced = *pair;
        pair->Retained = announced.Actual;
        if (UiAnimationSignal) UiAnimationSignal->Dispatch(type, announced.Actual, announced.Retained);
    }
}

// The returned pointer holds only until the next append to Pairs or a Clear.
UiAnimationVo* UiAnimationController::MultiPairs::Find(std::uint32_t id)
{
    const auto found = Positions.find(id);
    return found == Positions.end() ? nullptr : &Pairs[found->second].second;
}

void UiAnimationController::AddTimer(tick::TimerCallback callback)
{
    // Retained is left as it was, so the change still counts as pending for a later play.
    if (!TimerController)
    {
        NLog::LogError("The UI animations have no timer controller; the change is not announced.");
        return;
    }
    TimerController->AddTimer(tick::Time::FromMilliseconds(AnimationRequestThreshold), std::move(callback),
                              false);
}

}  // namespace vexa::game::main

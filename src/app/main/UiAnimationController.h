#pragma once

#include "app/tick/ITimerController.h"
#include "data/IUiAnimationController.h"
#include "data/MainSignals.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"

#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vexa::game::main
{

// Keeps, per animation type, the row last announced and the newest one, and announces a change with
// UiAnimationSignal a short while after it becomes playable, unless its type is blocked then. An
// announcement is made only while its pair still differs, so each change is announced once however many
// plays scheduled it.
class UiAnimationController final : public vexa::platform::Injectable, public IUiAnimationController
{
public:
    // Milliseconds between a playable change and its announcement.
    static constexpr double AnimationRequestThreshold = 200.0;

    vexa::platform::Inject<vexa::game::UiAnimationSignal> UiAnimationSignal{this};
    vexa::platform::Inject<tick::ITimerController> TimerController{this};

    void BlockAnimationForAllTypes() override;
    void UnblockAnimationForAllTypes() override;
    void BlockAnimationForType(std::span<const UiAnimationTypes> types) override;
    void UnblockAnimationForType(std::span<const UiAnimationTypes> types) override;
    void Clear() override;
    UiAnimationVo GetData(UiAnimationTypes type) const override;
    void OnEntityChanged(UiAnimationTypes type, EntityPtr entity) override;
    void OnMultiEntityChanged(UiAnimationTypes type, EntityPtr entity) override;

    bool IsBlocked(UiAnimationTypes type) const { return _blockingAnimations.contains(type); }

private:
    // The pairs of one multi type by row id, in the order the ids were first seen. A login brings thousands
    // of rows of a multi type in one batch, so an id is found through its position, not by a search.
    struct MultiPairs
    {
        std::vector<std::pair<std::uint32_t, UiAnimationVo>> Pairs;
        std::unordered_map<std::uint32_t, std::size_t> Positions;

        UiAnimationVo* Find(std::uint32_t id);
    };

    void Play(UiAnimationTypes type);
    void PlaySingle(UiAnimationTypes type);
    void PlayMulti(UiAnimationTypes type);
    void AnnounceSingle(UiAnimationTypes type);
    void AnnounceMulti(UiAnimationTypes type, const std::vector<std::uint32_t>& ids);
    void AddTimer(tick::TimerCallback callback);

    std::map<UiAnimationTypes, int> _blockingAnimations;
    std::map<UiAnimationTypes, UiAnimationVo> _singleTypeData;
    std::map<UiAnimationTypes, MultiPairs> _multiTypeData;
};

}  // namespace vexa::game::main

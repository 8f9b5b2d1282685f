/*
 * Shows the toolbox's progress, either at once or by letting points fly to the bar and adding one
 * as each arrives. SetData stores the slot and passes it to UpdateProgressbar, which draws the bar
 * directly when there is no earlier slot and otherwise launches the points. Every landing comes
 * back through SpawnQuestPointsComplete, and both ways end in SetProgressBarData, which also
 * decides whether the collect button and its hint show. The running count lives in
 * _currentQuestPoints between landings, so the stored slot must be set before any points fly.
 */
#include "home/progression/quests/QuestToolBoxView.h"

#include "framework/localisation/Translator.h"
#include "framework/views/OwnerLife.h"
#include "home/progression/FlyingTokens.h"
#include "home/progression/quests/QuestRewardIcon.h"
#include "home/progression/quests/QuestRules.h"
#include "platform/core/Transform.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/TweenSequence.h"

#include <algorithm>

namespace vexa::game::home::progression
{
namespace
{
using vexa::platform::GameObject;
using vexa::platform::Handle;
using vexa::platform::Tweens;
}  // namespace

void QuestToolBoxView::Awake()
{
    Wire(Parts().BtnCollect->OnClick, [this] { OnClick.Invoke(); });
    ViewWithParts::Awake();
}

void QuestToolBoxView::OnDestroy()
{
    // The hint's bounce loops without end, so it has to be cancelled here. The handle is checked
    // because the hint may already be gone when the view is torn down.
    if (auto* hint = Parts().Hint.Get()) Tweens::Cancel(hint->GetGameObject());
    ViewWithParts::OnDestroy();
}

int QuestToolBoxView::FlyingPoints() const { return static_cast<int>(Parts().AnimationLayer->ChildCount()); }

void QuestToolBoxView::SetData(std::shared_ptr<ToolboxSlotEntity> slot, const IAssetManager* assets,
                               const std::shared_ptr<ToolboxSlotEntity>& retained)
{
    const QuestToolBoxViewParts& parts = Parts();
    // A null slot leaves the box showing what it showed before.
    if (slot == nullptr) return;
    _entity = std::move(slot);
    // The old icon goes before the new one is made, so the holder never has two. The pointer is
    // overwritten on the next line, and a null result is fine since it is checked here.
    if (_boxIcon != nullptr) GameObject::DestroyImmediate(_boxIcon);
    _boxIcon = QuestRewardIcon::Create(assets, "toolbox", _entity->toolbox_type, *parts.RectBoxIcon, nullptr);
    parts.DescQuestToolboxSlot->SetText(Translator::GetTranslation("text_quest_toolbox_description"));
    parts.TxtToolBoxName->SetText(Translator::GetTranslation("label_toolbox_" + _entity->toolbox_type));
    UpdateProgressbar(*_entity, retained.get());
}

void QuestToolBoxView::UpdateProgressbar(const ToolboxSlotEntity& slot, const ToolboxSlotEntity* retained)
{
    // Points beyond the goal don't count: with amount 10 and counter 12 this gives 10.
    const std::int32_t points = std::min(slot.amount, slot.counter);
    if (retained == nullptr)
    {
        SetProgressBarData(points, _entity->amount);
        return;
    }
    // Seeded only when no count is running, so an update during a flight adds to it. Going from 3
    // to 5 launches two points; if 6 arrives before they land, the count still starts from 3, one
    // more point is launched, and three landings end at 6.
    if (_currentQuestPoints == 0) _currentQuestPoints = retained->counter;
    int count = points - retained->counter;
    if (count > QuestRules::MaxFlyingPoints)
    {
        // The last points fly; the bar starts where they begin.
        _currentQuestPoints = points - QuestRules::MaxFlyingPoints;
        count = QuestRules::MaxFlyingPoints;
    }
    // The callback runs once per point, not once for the group. With a count of 0 or less nothing
    // flies, no callback runs and the bar stays as drawn.
    SpawnQuestPoints(count, WhileAlive(this, [this] { SpawnQuestPointsComplete(); }));
}

void QuestToolBoxView::SpawnQuestPoints(int count, std::function<void()> callback)
{
    const QuestToolBoxViewParts& parts = Parts();
    GameObject& layer = *parts.AnimationLayer;
    GameObject& target = *parts.RectQuestPoints;
    for (int index = 0; index < count; ++index)
    {
        GameObject* point = GameObject::Instantiate(parts.PointTemplate->GetGameObject(), &layer);
        point->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        point->SetActive(true);
        const Handle<vexa::platform::Image> image(point->GetComponent<vexa::platform::Image>());
        const vexa::platform::Vector3 burst =
            FlyingTokens::Burst(_rndGenerator, index, BurstRange, target.GetTransform().Position().z);
        const Handle<GameObject> flying(point);
        const Handle<GameObject> landing(&target);
        // The point owns its tweens: they end with it, and it ends with the view.
        vexa::platform::TweenSequence sequence = Tweens::Sequence(point);
        // Point number i takes off after 0.1 + 0.1 + i * 0.05 seconds, so the points burst out
        // together but leave one after another: the first at 0.2, the fourth at 0.35.
        sequence.Append(FlyingTokens::Fade(*point, image, 1.0f, FadeSeconds))
            .Append(Tweens::MoveLocal(*point, burst, BurstSeconds).SetEase(vexa::platform::Ease::OutExpo))
            .AppendInterval(static_cast<float>(index) * PointGapSeconds)
            .AppendCallback([flying, landing, image, callback] {
                GameObject* live = flying.Get();
                GameObject* spot = landing.Get();
                if (live == nullptr || spot == nullptr) return;
                // Started inside the callback, so the target's position is read at take-off and
                // not when the sequence is built. Each later stage gets the point from its handle
                // again, as it may have been destroyed in between.
                Tweens::Move(*live, spot->GetTransform().Position(), FlySeconds)
                    .SetEase(vexa::platform::Ease::InQuint)
                    .SetOnComplete([flying, image, callback] {
                        GameObject* landed = flying.Get();
                        if (landed == nullptr) return;
                        FlyingTokens::Fade(*landed, image, 0.0f, FadeSeconds)
                            .SetOnComplete([flying, callback] {
                                // The landing is counted before the point is destroyed, so
                                // FlyingPoints still includes this point while the callback runs.
                                if (callback) callback();
                                if (GameObject* done = flying.Get()) GameObject::Destroy(done);
                            });
                    });
            })
            .AppendInterval(static_cast<float>(index) * TrailGapSeconds);
    }
}

void QuestToolBoxView::SpawnQuestPointsComplete()
{
    if (_entity == nullptr) return;
    _currentQuestPoints += 1;
    SetProgressBarData(_currentQuestPoints, _entity->amount);
    // Back to 0 once the goal is reached, so the next flight is seeded from its own earlier slot.
    if (_currentQuestPoints >= _entity->amount) _currentQuestPoints = 0;
}

void QuestToolBoxView::SetProgressBarData(std::int32_t start, std::int32_t end)
{
    const QuestToolBoxViewParts& parts = Parts();
    // Here start is the points held and end the goal. Holding 10 of 10 brings up the collect
    // button, 9 of 10 hides it.
    UpdateButton(start >= end);
    parts.RectProgressBarImage->GetGameObject().GetTransform().SetLocalScale(
        {QuestRules::FillRatio(start, end), 1.0f, 1.0f});
    parts.TxtProgressBar->SetText(Translator::Format(Translator::GetTranslation("label_quest_progress"),
                                                     Translator::Format("{0:n0}", start),
                                                     Translator::Format("{0:n0}", end)));
}

void QuestToolBoxView::UpdateButton(bool show)
{
    const QuestToolBoxViewParts& parts = Parts();
    parts.BtnBackground->SetEnabled(show);
    parts.BtnCollect->SetEnabled(show);
    parts.BtnCollect->SetInteractable(show);
    parts.DescQuestToolboxSlot->SetEnabled(!show);
    ShowHint(show);
}

void QuestToolBoxView::ShowHint(bool visible)
{
    vexa::platform::RectTransform& hint = *Parts().Hint;
    // Showing a hint that is already up must do nothing. The bounce's target is the current y plus
    // 24, so starting again in mid-bounce would measure from a displaced position.
    if (visible && _hintShown) return;
    _hintShown = visible;
    Tweens::Cancel(hint.GetGameObject());
    hint.GetGameObject().SetActive(visible);
    if (!visible) return;
    Tweens::MoveAnchoredY(hint, hint.AnchoredPosition().y + HintBounce, HintSeconds)
        .SetEase(vexa::platform::Ease::Punch)
        .SetLoopRestart();
}

}  // namespace vexa::game::home::progression

/*
 * Builds a row of loss markers and a row of win steps by copying two templates, then keeps them
 * current. SetData clears the previous run, makes the copies and leaves the values to UpdateData,
 * which later rows of the same slot can go through directly. Update drives the countdown and
 * reports its end once per build. The copies are held through handles, so one that is already gone
 * is skipped.
 */
#include "home/progression/challenges/ActiveChallengeItemView.h"

#include "framework/localisation/Translator.h"
#include "home/progression/challenges/ChallengeRules.h"
#include "home/progression/quests/QuestRules.h"
#include "platform/core/RectTransform.h"

#include <string>

namespace vexa::game::home::progression
{
namespace
{
void SetVisible(vexa::platform::CanvasGroup& group, bool visible)
{
    group.SetAlpha(visible ? 1.0f : 0.0f);
    // Alpha alone would leave the invisible group catching touches meant for what lies beneath it.
    group.SetBlocksRaycasts(visible);
}

// The copy is switched on so that an inactive template can serve as the source. The index only
// goes into the copy's name; the position comes from x.
template <typename T>
T* Copy(const T& original, vexa::platform::GameObject& parent, float x, int index)
{
    vexa::platform::GameObject* copy =
        vexa::platform::GameObject::Instantiate(original.GetGameObject(), &parent);
    copy->SetName(original.GetGameObject().Name() + std::to_string(index));
    copy->SetActive(true);
    if (auto* rect = copy->GetComponent<vexa::platform::RectTransform>())
        rect->SetAnchoredPosition({x, 0.0f});
    return copy->GetComponent<T>();
}
}  // namespace

void ActiveChallengeItemView::Awake()
{
    // Once, for the view's life: every run shown in it can be collected.
    Wire(Parts().Collect->OnClick, [this] { OnCollect.Invoke(); });
    ViewWithParts::Awake();
}

void ActiveChallengeItemView::OnDestroy()
{
    CleanUp();
    ViewWithParts::OnDestroy();
}

std::vector<SelectableImage*> ActiveChallengeItemView::Losses() const
{
    std::vector<SelectableImage*> losses;
    for (const auto& marker : _losses)
        if (auto* live = marker.Get()) losses.push_back(live);
    return losses;
}

std::vector<ChallengeWinItem*> ActiveChallengeItemView::WinItems() const
{
    std::vector<ChallengeWinItem*> items;
    for (const auto& item : _winItems)
        if (auto* live = item.Get()) items.push_back(live);
    return items;
}

void ActiveChallengeItemView::SetData(const std::shared_ptr<ChallengeSlotEntity>& slot,
                                      const IAssetManager* assets)
{
    // Runs before the null check, so passing null empties the view. Item then keeps the old row,
    // but UpdateData ignores it because _built is false.
    CleanUp();
    if (slot == nullptr) return;
    const ActiveChallengeItemViewParts& parts = Parts();
    Item = slot;
    const ChallengeEntity& challenge = *slot->v_challenge;
    const std::int32_t markers = ChallengeRules::StepCount(challenge.max_losses);
    for (std::int32_t index = 0; index < markers; ++index)
        _losses.emplace_back(
            Copy(*parts.LossMarker, *parts.LossPnl, MarkerGap * static_cast<float>(index), index));
    const std::int32_t steps = ChallengeRules::StepCount(challenge.max_wins);
    for (std::int32_t win = 1; win <= steps; ++win)
    {
        // Wins count from 1 but positions from 0, so win 3 sits at x = 220.
        ChallengeWinItem* item =
            Copy(*parts.WinItem, *parts.WinItemContainer, StepGap * static_cast<float>(win - 1), win);
        _winItems.emplace_back(item);
        item->InitWinItem(slot, win, assets);
    }
    // Has to be set before UpdateData, which otherwise returns at once.
    _built = true;
    // A challenge without an end stamp has no countdown: its text is hidden and Update leaves
    // early.
    _timerActive = !challenge.end_stamp.empty();
    parts.TxtTimer->SetEnabled(_timerActive);
    UpdateData(slot, assets);
    UpdateLocalization();
}

void ActiveChallengeItemView::UpdateData(const std::shared_ptr<ChallengeSlotEntity>& slot,
                                         const IAssetManager* assets)
{
    if (!_built || slot == nullptr || Item == nullptr || slot->id != Item->id) return;
    const ActiveChallengeItemViewParts& parts = Parts();
    const bool finished = ChallengeRules::IsFinished(*slot);
    SetVisible(*parts.RewardInProgressCanvasGrp, !finished);
    SetVisible(*parts.RewardFinishedCanvasGrp, finished);
    if (!finished) parts.RewardInProgressItem->UpdateData(*slot);
    // Replaced only after the id check, so the countdown and captions follow the newest row of the
    // run that was built.
    Item = slot;
    const std::vector<SelectableImage*> losses = Losses();
    // The number of live markers is passed in because the result bounds the indexing below without
    // a further check.
    const std::int32_t selected =
        ChallengeRules::SelectedMarkers(slot->losses, static_cast<std::int32_t>(losses.size()));
    for (std::int32_t index = 0; index < selected; ++index)
        losses[static_cast<std::size_t>(index)]->Select(true);
    for (ChallengeWinItem* item : WinItems()) item->SetData(slot, assets);
}

void ActiveChallengeItemView::UpdateLocalization()
{
    const ActiveChallengeItemViewParts& parts = Parts();
    if (Item != nullptr)
        parts.TxtChallengeType->SetText(
            Translator::GetTranslation("label_challenge_" + Item->v_challenge->name));
    parts.TxtLabelWin->SetText(Translator::GetTranslation("label_challenge_wins"));
    parts.TxtLabelLosses->SetText(Translator::GetTranslation("label_challenge_losses"));
    parts.RewardInProgressItem->UpdateLocalization();
}

// Destroys the copies only, leaving the templates and Item. A repeated call finds both lists
// empty, as when OnDestroy follows an earlier cleanup.
void ActiveChallengeItemView::CleanUp()
{
    for (auto& marker : _losses)
        if (auto* live = marker.Get()) vexa::platform::GameObject::Destroy(&live->GetGameObject());
    for (auto& item : _winItems)
        if (auto* live = item.Get()) vexa::platform::GameObject::Destroy(&live->GetGameObject());
    _losses.clear();
    _winItems.clear();
    _built = false;
    _timerActive = false;
}

void ActiveChallengeItemView::Update()
{
    ViewWithParts::Update();
    if (!_timerActive || Item == nullptr) return;
    const DateTime now = SystemClock::UtcNow();
    const DateTime end = Item->v_challenge->EndStamp;
    // An end equal to now counts as over.
    if (end > now)
    {
        Parts().TxtTimer->SetText(QuestRules::Countdown(end - now));
        return;
    }
    Parts().TxtTimer->SetText("00:00:00");
    // Cleared before the event, so it fires once, and a listener that calls SetData can start a
    // new countdown without having it switched off afterwards.
    _timerActive = false;
    OnTimeEnded.Invoke();
}

}  // namespace vexa::game::home::progression

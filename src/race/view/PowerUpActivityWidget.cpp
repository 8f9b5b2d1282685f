/*
 * Holds a strip's entries in two maps by instance id, one for strikes on their way and one for
 * running effects, so the same id can be in both. Entries are copies of a hidden template, made on
 * demand. A delayed entry is removed by its own timer or earlier by RemoveDelayed; a running one
 * waits for Remove, which dims it and destroys it a little later. The maps hold handles, so an
 * entry whose object has gone is found as null, and the timers are bound to the widget's life
 * because they change its maps.
 */
#include "race/view/PowerUpActivityWidget.h"

#include "framework/views/OwnerLife.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace vexa::game::race::view
{
namespace
{
using vexa::platform::GameObject;
using vexa::platform::Tweens;
}  // namespace

PowerUpActivityWidget::PowerUpActivityWidget(PowerUpActivityWidgetParts parts, logic::Participant participant)
    : ViewWithParts(std::move(parts))
    , _participant(participant)
{
}

// The copy takes the parts and the participant but starts with empty maps, so two widgets never
// manage the same entries.
PowerUpActivityWidget::PowerUpActivityWidget(const PowerUpActivityWidget& other)
    : ViewWithParts(other)
    , _participant(other._participant)
{
}

// Null stands both for an unknown id and for an entry whose object is gone; callers treat the two
// alike.
PowerUpActivityItem* PowerUpActivityWidget::Find(const Items& items, std::int32_t uniqueId)
{
    const auto found = items.find(uniqueId);
    return found != items.end() ? found->second.Get() : nullptr;
}

PowerUpActivityItem* PowerUpActivityWidget::Delayed(std::int32_t uniqueId) const
{
    return Find(_delayedItems, uniqueId);
}

PowerUpActivityItem* PowerUpActivityWidget::Running(std::int32_t uniqueId) const
{
    return Find(_activeItems, uniqueId);
}

PowerUpActivityItem* PowerUpActivityWidget::CreateItem()
{
    if (!HasParts()) return nullptr;
    GameObject* copy =
        GameObject::Instantiate(Parts().ActivityItemTemplate->GetGameObject(), &GetGameObject());
    // The template is hidden, so the copy has to be switched on to be seen.
    copy->SetActive(true);
    return copy->GetComponent<PowerUpActivityItem>();
}

void PowerUpActivityWidget::AddDelayed(std::int32_t uniqueId, float delay, bool mirrored,
                                       std::optional<vexa::platform::Sprite> icon,
                                       const vexa::platform::Color& iconColor, std::int32_t level)
{
    // A repeated id is ignored: the first entry and its countdown stay as they are.
    if (_delayedItems.contains(uniqueId)) return;
    PowerUpActivityItem* item = CreateItem();
    if (item == nullptr) return;
    item->SetIcon(std::move(icon), iconColor);
    item->SetDelay(delay);
    item->SetMirrored(mirrored);
    item->SetLevel(level, iconColor);
    _delayedItems[uniqueId] = vexa::platform::Handle<PowerUpActivityItem>(*item);
    // The timer sits on the entry's object, so removing the strike early also cancels its timer.
    Tweens::DelayedCall(&item->GetGameObject(), delay,
                        WhileAlive(this, [this, uniqueId] { RemoveDelayed(uniqueId); }));
}

void PowerUpActivityWidget::RemoveDelayed(std::int32_t uniqueId)
{
    const auto found = _delayedItems.find(uniqueId);
    if (found == _delayedItems.end()) return;
    if (PowerUpActivityItem* item = found->second.Get())
    {
        Tweens::Cancel(item->GetGameObject());
        GameObject::Destroy(&item->GetGameObject());
    }
    // The id is freed even when the object had already gone.
    _delayedItems.erase(found);
}

void PowerUpActivityWidget::AddRunning(std::int32_t uniqueId, bool mirrored, float duration, float offset,
                                       std::optional<vexa::platform::Sprite> icon,
                                       const vexa::platform::Color& iconColor, std::int32_t level)
{
    // An ended entry keeps its id until its delayed removal has run, 2 s after Remove.
    if (_activeItems.contains(uniqueId)) return;
    PowerUpActivityItem* item = CreateItem();
    if (item == nullptr) return;
    item->SetIcon(std::move(icon), iconColor);
    item->SetDuration(duration, offset);
    item->SetMirrored(mirrored);
    item->SetLevel(level, iconColor);
    _activeItems[uniqueId] = vexa::platform::Handle<PowerUpActivityItem>(*item);
}

void PowerUpActivityWidget::Remove(std::int32_t uniqueId)
{
    PowerUpActivityItem* item = Running(uniqueId);
    if (item == nullptr) return;
    // The entry stays visible at half opacity with its ring emptied, to show that the effect is
    // over.
    item->SetVisibility(EndedAlpha, true);
    // The removal belongs to the entry: it goes with the entry, or with the widget that holds it.
    const vexa::platform::Handle<PowerUpActivityItem> handle(*item);
    Tweens::DelayedCall(&item->GetGameObject(), EndedSeconds, WhileAlive(this, [this, uniqueId, handle] {
        const auto found = _activeItems.find(uniqueId);
        // The id alone is not enough: Remove may have been called twice, or the id may by now
        // belong to a newer entry, which must stay. If both handles give null, the object is gone
        // and only the map entry is left to erase.
        if (found == _activeItems.end() || found->second.Get() != handle.Get()) return;
        if (PowerUpActivityItem* ended = handle.Get()) GameObject::Destroy(&ended->GetGameObject());
        _activeItems.erase(found);
    }));
}

void PowerUpActivityWidget::UpdateRunning(std::int32_t uniqueId, float duration, float offset)
{
    // An update for an effect without an entry is ignored; it never creates one.
    if (PowerUpActivityItem* item = Running(uniqueId)) item->SetDuration(duration, offset);
}

void PowerUpActivityWidget::OnDestroy()
{
    // The removal timers and glow fades belong to the entries' objects, so cancelling on the
    // widget's object alone would leave them running. They are cancelled before the maps are
    // cleared, while the entries can still be found.
    Tweens::Cancel(GetGameObject());
    for (const Items* items : {&_delayedItems, &_activeItems})
        for (const auto& [id, item] : *items)
            if (PowerUpActivityItem* entry = item.Get()) Tweens::Cancel(entry->GetGameObject());
    _delayedItems.clear();
    _activeItems.clear();
    ViewWithParts::OnDestroy();
}

}  // namespace vexa::game::race::view

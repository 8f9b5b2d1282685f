/*
 * Makes header items from a template, keeps those found valid on a stack and slides them through
 * the strip one by one. CreateNotification starts SlideDown only when nothing is animating.
 * Otherwise the running sequence ends in OnComplete, which takes the next waiting item.
 */
#include "app/modals/NotificationHeaderView.h"

#include "framework/NLog.h"
#include "framework/views/OwnerLife.h"
#include "platform/core/RectTransform.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenSequence.h"
#include "platform/tween/Tweens.h"

#include <utility>

namespace vexa::game::modals
{
using vexa::platform::GameObject;
using vexa::platform::Handle;
using vexa::platform::Tweens;

void NotificationHeaderView::CreateNotification(EntityPtr actual, EntityPtr retained,
                                                const GameObject& itemTemplate)
{
    GameObject* instance = GameObject::Instantiate(itemTemplate, &SceneObject());
    Item* item = instance != nullptr ? instance->GetComponent<Item>() : nullptr;
    if (item == nullptr)
    {
        NLog::LogErrorFormat("The notification template \"{0}\" has no header item on it.",
                             itemTemplate.Name());
        if (instance != nullptr) GameObject::Destroy(instance);
        return;
    }
    // The item registered as it was made, so its mediator checks the rows inside Init; an item whose check
    // did not run counts as invalid.
    item->Init(std::move(actual), std::move(retained));
    // An invalid item never reaches the list, so it neither takes a turn nor delays the others.
    if (!item->isValid)
    {
        GameObject::Destroy(instance);
        return;
    }
    _itemList.emplace_back(item);
    if (!_animating) SlideDown();
}

void NotificationHeaderView::SlideDown()
{
    // Handles of items destroyed while waiting come back null and are skipped. Taking from the
    // back gives the order A, C, B when B and then C arrive while A slides.
    Item* item = nullptr;
    while (item == nullptr && !_itemList.empty())
    {
        item = _itemList.back().Get();
        _itemList.pop_back();
    }
    if (item == nullptr) return;

    item->StartAnimation();
    _animating = true;

    GameObject* itemObject = &item->SceneObject();
    // Owned by the strip: a strip that goes takes its pending completion along.
    auto sequence = Tweens::Sequence(&SceneObject());
    if (vexa::platform::RectTransform* rect = item->RectTransform())
    {
        // The item moves to -150 in 0.5 s, holds for 1 s and leaves towards 150 in 1 s: 2.5 s in
        // all, the same time as the branch without a rectangle waits.
        sequence.Append(
            Tweens::MoveAnchoredY(*rect, ShownY, SlideInSeconds).SetEase(vexa::platform::Ease::OutCubic));
        sequence.AppendInterval(HoldSeconds);
        sequence.Append(Tweens::MoveAnchoredY(*rect, GoneY, SlideOutSeconds)
                            .SetEase(vexa::platform::Ease::InCubic)
                            .SetOnComplete([handle = Handle<GameObject>(itemObject)] {
                                if (GameObject* object = handle.Get()) GameObject::Destroy(object);
                            }));
    }
    else
    {
        // A template without a rectangle still takes its turn.
        sequence.AppendInterval(SlideInSeconds + HoldSeconds + SlideOutSeconds);
        sequence.AppendCallback([handle = Handle<GameObject>(itemObject)] {
            if (GameObject* object = handle.Get()) GameObject::Destroy(object);
        });
    }
    sequence.AppendCallback(WhileAlive(this, [this] { OnComplete(); }));
}

void NotificationHeaderView::OnComplete()
{
    // Cleared before SlideDown, which sets it again only when it finds a live item. If just dead
    // handles are left, the strip is idle and the next CreateNotification starts it.
    _animating = false;
    if (!_itemList.empty()) SlideDown();
}

}  // namespace vexa::game::modals

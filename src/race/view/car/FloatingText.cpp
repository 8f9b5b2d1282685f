/*
 * Turns changes of a car's hit points and energy into floating numbers. Each number is an item
 * borrowed from the pool, placed at the anchor and animated with a callback that hands it back
 * through DestroyItem. SetData has to supply the pool first; until then TakeItem yields null and
 * no number appears.
 */
#include "race/view/car/FloatingText.h"

#include "framework/views/OwnerLife.h"
#include "platform/core/Transform.h"
#include "race/view/car/FloatingTextItem.h"

namespace vexa::game::race::view
{

FloatingText::FloatingText(FloatingTextParts parts, logic::Participant participant)
    : ViewWithParts(std::move(parts))
    , _participant(participant)
{
}

FloatingText::FloatingText(const FloatingText& other)
    : ViewWithParts(other)
    , _participant(other._participant)
{
}

void FloatingText::Update()
{
    vexa::platform::Camera* camera = _camera.Get();
    if (camera == nullptr)
    {
        _camera = vexa::platform::Camera::Main();
        camera = _camera.Get();
    }
    if (camera == nullptr || !HasParts()) return;
    // The anchor turns toward the camera's position, while the items align with its view
    // direction.
    Parts().FloatingObject->GetTransform().LookAt(camera->GetTransform().Position());
}

FloatingTextItem* FloatingText::TakeItem()
{
    if (_pool == nullptr || !HasParts()) return nullptr;
    vexa::platform::GameObject* object = _pool->GetInstance();
    FloatingTextItem* item = object != nullptr ? object->GetComponent<FloatingTextItem>() : nullptr;
    if (item == nullptr)
    {
        // An instance without the item component goes straight back, so the pool does not lose it.
        if (object != nullptr) _pool->ReturnInstance(object);
        return nullptr;
    }
    object->SetActive(true);
    item->SetEnabled(true);
    object->GetTransform().SetPosition(Parts().FloatingObject->GetTransform().Position());
    return item;
}

void FloatingText::CreateHpItem(int newHp)
{
    // A change from 80 to 65 shows -15; an equal value takes no item.
    if (newHp != CurrentHp)
        if (FloatingTextItem* item = TakeItem())
            item->AnimateHp(newHp - CurrentHp,
                            WhileAlive(this, [this, item = vexa::platform::Handle<FloatingTextItem>(*item)] {
                                // The item may be gone when the rise ends, so it is looked up
                                // again through the handle.
                                if (FloatingTextItem* taken = item.Get()) DestroyItem(*taken);
                            }));
    // Stored even if no item could be had, so the next difference counts from the latest value.
    CurrentHp = newHp;
}

void FloatingText::CreateEnergyItem(double energy)
{
    if (FloatingTextItem* item = TakeItem())
        item->AnimateEnergy(energy,
                            WhileAlive(this, [this, item = vexa::platform::Handle<FloatingTextItem>(*item)] {
                                if (FloatingTextItem* taken = item.Get()) DestroyItem(*taken);
                            }));
}

void FloatingText::DestroyItem(FloatingTextItem& item)
{
    item.SetEnabled(false);
    if (_pool) _pool->ReturnInstance(&item.GetGameObject());
}

}  // namespace vexa::game::race::view

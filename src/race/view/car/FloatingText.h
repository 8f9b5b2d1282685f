#pragma once

#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/IPool.h"
#include "platform/render/Camera.h"
#include "race/logic/Participant.h"

#include <memory>

namespace vexa::game::race::view
{

class FloatingTextItem;

// What the floating numbers' anchor's builder hands over.
struct FloatingTextParts
{
    // The point above the car where the numbers appear; it faces the main camera.
    ViewPart<vexa::platform::GameObject> FloatingObject;
};

// Over one car, the changes of its hit points and energy rise as numbers lent by the race's pool of
// floating numbers, each given back once it has risen.
class FloatingText : public ViewWithParts<GameView, FloatingTextParts>
{
public:
    using GameObjectPool = vexa::platform::IPool<vexa::platform::GameObject>;

    FloatingText(FloatingTextParts parts, logic::Participant participant);
    FloatingText(const FloatingText& other);

    logic::Participant Participant() const { return _participant; }
    // -1 until the car's first hit points arrive.
    int CurrentHp = -1;

    void SetData(std::shared_ptr<GameObjectPool> pool) { _pool = std::move(pool); }
    void CreateHpItem(int newHp);
    void CreateEnergyItem(double energy);
    void DestroyItem(FloatingTextItem& item);

protected:
    void Update() override;

private:
    FloatingTextItem* TakeItem();

    logic::Participant _participant = logic::Participant::None;
    std::shared_ptr<GameObjectPool> _pool;
    vexa::platform::Handle<vexa::platform::Camera> _camera;
};

}  // namespace vexa::game::race::view

/*
 * Animates one floating number: its text rises while its canvas group waits and then fades.
 * AnimateHp and AnimateEnergy choose wording and colour, and Animate starts the tweens. The rise
 * runs on the text's object, the delay and the fade on the item's own, so reuse and destruction
 * have to cancel on both. The item does not go back to a pool by itself; that is left to the done
 * callback.
 */
#include "race/view/car/FloatingTextItem.h"

#include "framework/views/ColorConstants.h"
#include "framework/views/OwnerLife.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

#include <fmt/format.h>

#include <random>
#include <string>

namespace vexa::game::race::view
{
namespace
{
using vexa::platform::Tweens;
}  // namespace

void FloatingTextItem::Awake()
{
    // Each item stands a little apart from the others once, when it is made.
    std::random_device seed;
    std::mt19937 random(seed());
    const auto draw = [&random](int from, int to) {
        // The upper bound is exclusive: draw(-4, 4) gives whole numbers from -4 to 3.
        return static_cast<float>(std::uniform_int_distribution<int>(from, to - 1)(random));
    };
    const float x = draw(-4, 4);
    const float y = draw(-2, 2);
    const float z = draw(-4, 4);
    vexa::platform::Transform& transform = GetGameObject().GetTransform();
    transform.SetPosition(transform.Position() + vexa::platform::Vector3{x, y, z});
    GameView::Awake();
}

void FloatingTextItem::Update()
{
    vexa::platform::Camera* camera = _camera.Get();
    if (camera == nullptr)
    {
        _camera = vexa::platform::Camera::Main();
        camera = _camera.Get();
        if (camera == nullptr) return;
    }
    vexa::platform::Transform& transform = GetGameObject().GetTransform();
    transform.LookAt(transform.Position() + camera->GetTransform().Forward());
}

void FloatingTextItem::OnDestroy()
{
    Tweens::Cancel(GetGameObject());
    if (HasParts())
        if (vexa::platform::Text* text = Parts().FloatingText.Get()) Tweens::Cancel(text->GetGameObject());
    ViewWithParts::OnDestroy();
}

void FloatingTextItem::AnimateHp(int hpValue, std::function<void()> done)
{
    // A loss keeps its minus sign and a gain gets no plus: -15 and 15. Zero takes the health
    // colour.
    Animate(std::to_string(hpValue),
            hpValue < 0 ? ColorConstants::RaceDamageNumbers : ColorConstants::RaceHealthNumbers,
            std::move(done));
}

void FloatingTextItem::AnimateEnergy(double energyValue, std::function<void()> done)
{
    // Up to 15 significant digits without trailing zeros: 12.5 stays 12.5, 3.0 becomes 3, and 0.1
    // + 0.2 prints as 0.3.
    Animate(fmt::format("{:.15g}", energyValue),
            energyValue < 0 ? ColorConstants::RaceEnergyDownNumbers : ColorConstants::RaceEnergyUpNumbers,
            std::move(done));
}

void FloatingTextItem::Animate(const std::string& value, const vexa::platform::Color& color,
                               std::function<void()> done)
{
    const FloatingTextItemParts& parts = Parts();
    vexa::platform::Text& text = *parts.FloatingText;
    vexa::platform::GameObject& textObject = text.GetGameObject();
    text.SetText(value);
    text.SetColor(color);
    // The last fade ended at alpha 0, so a reused item would stay invisible without this.
    parts.CanvasGroup->SetAlpha(1.0f);
    // A delayed fade left from an earlier run would otherwise dim the new number too soon.
    Tweens::Cancel(GetGameObject());
    Tweens::Cancel(textObject);
    // A reused item's text stands where its last rise ended: it starts from its rest height again.
    vexa::platform::Transform& textTransform = textObject.GetTransform();
    vexa::platform::Vector3 rest = textTransform.LocalPosition();
    rest.y = 0.0f;
    textTransform.SetLocalPosition(rest);
    // The callback hangs on the rise alone, whose 1.5 s match the 1 s delay plus 0.5 s fade. A
    // longer fade by itself would let it run while the number is still visible.
    Tweens::MoveLocalY(textObject, RiseHeight, RiseSeconds).SetOnComplete(std::move(done));
    const vexa::platform::Handle<vexa::platform::CanvasGroup> group(parts.CanvasGroup.Get());
    Tweens::DelayedCall(&GetGameObject(), FadeDelaySeconds, [group, self = &GetGameObject()] {
        // The group can be destroyed during the delay; then no fade starts.
        if (group.Get() == nullptr) return;
        Tweens::Alpha(
            self, [group] { return group.Get() ? group->Alpha() : 0.0f; },
            [group](float alpha) {
                if (auto* target = group.Get()) target->SetAlpha(alpha);
            },
            0.0f, FadeSeconds);
    });
}

}  // namespace vexa::game::race::view

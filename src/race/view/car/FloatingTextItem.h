#pragma once

#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

#include <functional>

namespace vexa::game::race::view
{

// What a floating number's template hands over.
struct FloatingTextItemParts
{
    ViewPart<vexa::platform::Text> FloatingText;
    ViewPart<vexa::platform::CanvasGroup> CanvasGroup;
};

// One number rising over a car: a change of its hit points or energy. It shows for 1 s, fades out over
// the next 0.5 s, and then tells its anchor that it is done. It faces the way the main camera looks.
class FloatingTextItem : public ViewWithParts<GameView, FloatingTextItemParts>
{
public:
    static constexpr float RiseHeight = 75.0f;
    static constexpr float RiseSeconds = 1.5f;
    static constexpr float FadeDelaySeconds = 1.0f;
    static constexpr float FadeSeconds = 0.5f;

    using ViewWithParts::ViewWithParts;

    void AnimateHp(int hpValue, std::function<void()> done);
    void AnimateEnergy(double energyValue, std::function<void()> done);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Animate(const std::string& text, const vexa::platform::Color& color, std::function<void()> done);

    vexa::platform::Handle<vexa::platform::Camera> _camera;
};

}  // namespace vexa::game::race::view

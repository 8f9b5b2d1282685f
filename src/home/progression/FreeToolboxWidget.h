#pragma once

#include "framework/localisation/DateTime.h"
#include "framework/views/LocalizedGameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <optional>

namespace vexa::game::home::progression
{

// What the free toolbox widget's builder hands over.
struct FreeToolboxWidgetParts
{
    ViewPart<vexa::platform::Image> ImgIcon;
    ViewPart<vexa::platform::Image> ImgTimer;
    // The ready marker.
    ViewPart<vexa::platform::Image> ImgUnlocked;
    ViewPart<vexa::platform::Text> TxtNextBoxLabel;
    // The time left, or "open".
    ViewPart<vexa::platform::Text> TxtCountdown;
    // On the widget's own object.
    ViewPart<vexa::platform::Button> Btn;
};

// The free toolbox of the main screen: it counts down to the time the server makes it openable again and
// then offers to open it.
class FreeToolboxWidget : public ViewWithParts<LocalizedGameView, FreeToolboxWidgetParts>
{
public:
    static constexpr float CountdownX = 36.0f;

    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnClick;

    void Init(const std::optional<vexa::platform::Sprite>& toolboxIcon);
    void SetData(TimeSpan remainingTime);
    void Lock();
    void Unlock();
    // Nothing to show: no free box.
    void Idle();
    void UpdateLocalization() override;

    bool IsUnlocked() const { return _isUnlocked; }
    vexa::platform::Button& Button() const { return *Parts().Btn; }
    const FreeToolboxWidgetParts& Elements() const { return Parts(); }

protected:
    void Awake() override;

private:
    bool _isUnlocked = false;
};

}  // namespace vexa::game::home::progression

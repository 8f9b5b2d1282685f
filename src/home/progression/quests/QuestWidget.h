#pragma once

#include "framework/views/LocalizedGameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/shell/NotificationBadge.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

namespace vexa::game::home::progression
{

// What the home quest button's builder hands over.
struct QuestWidgetParts
{
    ViewPart<vexa::platform::Text> TxtLabel;
    ViewPart<shell::NotificationBadge> QuestBadge;
    ViewPart<vexa::platform::Image> Highlight;
    ViewPart<vexa::platform::Button> Btn;
};

// The home quest button: its badge and highlight count what can be collected.
class QuestWidget : public ViewWithParts<LocalizedGameView, QuestWidgetParts>
{
public:
    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnClick;

    void SetData(int count);
    void UpdateLocalization() override;

protected:
    void Awake() override;
};

}  // namespace vexa::game::home::progression

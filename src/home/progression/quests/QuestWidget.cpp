/*
 * Relays taps on the quest button to OnClick and turns the count given to SetData into a badge and
 * highlight.
 */
#include "home/progression/quests/QuestWidget.h"

#include "framework/localisation/Translator.h"

#include <string>

namespace vexa::game::home::progression
{

void QuestWidget::Awake()
{
    Wire(Parts().Btn->OnClick, [this] { OnClick.Invoke(); });
    UpdateLocalization();
    ViewWithParts::Awake();
}

void QuestWidget::UpdateLocalization()
{
    // Without parts this does nothing; Awake calls it again and sets the label then.
    if (HasParts()) Parts().TxtLabel->SetText(Translator::GetTranslation("label_quests"));
}

void QuestWidget::SetData(int count)
{
    const QuestWidgetParts& parts = Parts();
    // Zero or less hides both marks, while 3 shows a badge reading "3".
    if (count <= 0)
    {
        parts.QuestBadge->Hide();
        parts.Highlight->SetEnabled(false);
        return;
    }
    parts.QuestBadge->SetLabel(std::to_string(count));
    parts.QuestBadge->Show();
    parts.Highlight->SetEnabled(true);
}

}  // namespace vexa::game::home::progression

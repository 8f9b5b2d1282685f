/*
 * Sets and reads a badge's text through a label that is found by name on demand; with no label,
 * setting does nothing and reading gives an empty string.
 */
#include "home/shell/NotificationBadge.h"

#include "framework/views/ComponentCache.h"

namespace vexa::game::home::shell
{

vexa::platform::Text* NotificationBadge::LabelText()
{
    // A label that has gone is looked up again.
    if (ComponentCache::IsGone(_txtLabel))
        _txtLabel = ComponentCache::FindNamed<vexa::platform::Text>(SceneObject(), "TxtLabel");
    return _txtLabel.Get();
}

void NotificationBadge::SetLabel(std::string text)
{
    if (auto* label = LabelText()) label->SetText(std::move(text));
}

std::string NotificationBadge::Label()
{
    auto* label = LabelText();
    return label != nullptr ? label->GetText() : std::string();
}

bool NotificationBadge::IsShown() { return CanvasGroup().Alpha() > 0.5f; }

}  // namespace vexa::game::home::shell

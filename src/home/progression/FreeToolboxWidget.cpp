/*
 * Shows a free toolbox in one of three states: counting down, openable or absent. Lock, Unlock and
 * Idle each set the button, both marker images and the _isUnlocked flag together. The flag tells
 * UpdateLocalization whether the countdown text is a translated word it has to renew or a time it
 * must leave alone.
 */
#include "home/progression/FreeToolboxWidget.h"

#include "framework/localisation/FormatUtils.h"
#include "framework/localisation/Translator.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/TextAnchor.h"

namespace vexa::game::home::progression
{
namespace
{
// Moves only the x position, and only when the text has a rect; the alignment is set either way.
void Place(vexa::platform::Text& text, vexa::platform::TextAnchor alignment, float x)
{
    text.SetAlignment(alignment);
    if (vexa::platform::RectTransform* rect = text.GetRectTransform()) rect->SetAnchoredPositionX(x);
}
}  // namespace

void FreeToolboxWidget::Awake()
{
    Wire(Parts().Btn->OnClick, [this] { OnClick.Invoke(); });
    UpdateLocalization();
    ViewWithParts::Awake();
}

void FreeToolboxWidget::Init(const std::optional<vexa::platform::Sprite>& toolboxIcon)
{
    vexa::platform::Image& icon = *Parts().ImgIcon;
    icon.SetSprite(toolboxIcon);
    icon.SetNativeSize();
}

void FreeToolboxWidget::SetData(TimeSpan remainingTime)
{
    // Cleared so that a language change does not write "open" over the time. The button and images
    // are left to Lock and Unlock.
    _isUnlocked = false;
    Parts().TxtCountdown->SetText(FormatUtils::StampToHoursMinsSecs(remainingTime));
}

void FreeToolboxWidget::Lock()
{
    const FreeToolboxWidgetParts& parts = Parts();
    _isUnlocked = false;
    parts.Btn->SetInteractable(false);
    parts.ImgTimer->SetEnabled(true);
    parts.ImgUnlocked->SetEnabled(false);
    // Lock writes no text: the old one stays until the first SetData.
    Place(*parts.TxtCountdown, vexa::platform::TextAnchor::MiddleLeft, CountdownX);
}

void FreeToolboxWidget::Unlock()
{
    const FreeToolboxWidgetParts& parts = Parts();
    _isUnlocked = true;
    parts.Btn->SetInteractable(true);
    parts.ImgTimer->SetEnabled(false);
    parts.ImgUnlocked->SetEnabled(true);
    // With the timer image off, the text moves from its offset back to the centre.
    Place(*parts.TxtCountdown, vexa::platform::TextAnchor::MiddleCenter, 0.0f);
    parts.TxtCountdown->SetText(Translator::ToUpper(Translator::GetTranslation("label_open")));
}

void FreeToolboxWidget::Idle()
{
    const FreeToolboxWidgetParts& parts = Parts();
    _isUnlocked = false;
    parts.Btn->SetInteractable(false);
    parts.ImgTimer->SetEnabled(false);
    parts.ImgUnlocked->SetEnabled(false);
    parts.TxtCountdown->SetText({});
}

void FreeToolboxWidget::UpdateLocalization()
{
    const FreeToolboxWidgetParts& parts = Parts();
    parts.TxtNextBoxLabel->SetText(Translator::ToUpper(Translator::GetTranslation("label_free_toolbox")));
    // Only the "open" text is renewed; a countdown is rewritten by the next SetData.
    if (_isUnlocked)
        parts.TxtCountdown->SetText(Translator::ToUpper(Translator::GetTranslation("label_open")));
}

}  // namespace vexa::game::home::progression

/*
 * Shows a promotion or demotion as one translated sentence and sizes the item to it. SetData only
 * stores its arguments and calls UpdateLocalization, which can repeat the work from the stored
 * values.
 */
#include "home/team/stream/TeamStreamRoleChangedItemView.h"

#include "framework/localisation/Translator.h"

#include <cmath>

namespace vexa::game::home::team
{

void TeamStreamRoleChangedItemView::SetData(const std::string& userName, const std::string& changeType,
                                            const std::string& moderatorName)
{
    _userName = userName;
    _changeType = changeType;
    _moderatorName = moderatorName;
    UpdateLocalization();
}

void TeamStreamRoleChangedItemView::UpdateLocalization()
{
    const LanguageAsset& texts = Translator::GetTranslation();
    // Only an exact "promotion" picks the promoted text; an empty or unknown type reads as a
    // demotion.
    const std::string& key =
        _changeType == ChangeTypePromotion ? texts.text_user_promoted : texts.text_user_demoted;
    vexa::platform::Text& message = *Parts().TxtMessage;
    message.SetRichText(false);
    message.SetText(Translator::Format(key, _userName, _moderatorName));
    if (vexa::platform::RectTransform* rect = RectTransform())
    {
        rect->SetAnchoredPositionX(0.0f);
        // Rounded up so the last line is not cut: 70.2 + 24 becomes 95.
        rect->SetSizeWithCurrentAnchors(vexa::platform::RectTransform::Axis::Vertical,
                                        std::ceil(message.PreferredHeight() + Padding));
    }
}

}  // namespace vexa::game::home::team

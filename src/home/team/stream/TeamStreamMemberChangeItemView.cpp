/*
 * Shows a membership change as one translated sentence and fits the item's height to it. SetData
 * stores the names and state, and UpdateLocalization builds the text from them, so it can run
 * again without the row.
 */
#include "home/team/stream/TeamStreamMemberChangeItemView.h"

#include "framework/localisation/Translator.h"

#include <cmath>

namespace vexa::game::home::team
{

std::string_view TeamStreamMemberChangeItemView::KeyFor(std::string_view joinState)
{
    if (joinState == StateJoined) return "text_user_joined";
    if (joinState == StateKicked) return "text_user_kicked";
    if (joinState == StateCreated) return "text_user_created";
    return "text_user_left";
}

void TeamStreamMemberChangeItemView::SetData(const std::string& userName, const std::string& moderatorName,
                                             const std::string& joinState)
{
    _userName = userName;
    _moderatorName = moderatorName;
    _joinState = joinState;
    UpdateLocalization();
}

void TeamStreamMemberChangeItemView::UpdateLocalization()
{
    vexa::platform::Text& message = *Parts().TxtMessage;
    // Rich text is off so that markup in a user's name shows as typed.
    message.SetRichText(false);
    message.SetText(
        Translator::Format(Translator::GetTranslation(KeyFor(_joinState)), _userName, _moderatorName));
    if (vexa::platform::RectTransform* rect = RectTransform())
    {
        rect->SetAnchoredPositionX(0.0f);
        // Measured after SetText, since the height depends on the new sentence: a preferred height
        // of 35.5 plus 24 gives 59.5, rounded up to 60.
        rect->SetSizeWithCurrentAnchors(vexa::platform::RectTransform::Axis::Vertical,
                                        std::ceil(message.PreferredHeight() + Padding));
    }
}

}  // namespace vexa::game::home::team

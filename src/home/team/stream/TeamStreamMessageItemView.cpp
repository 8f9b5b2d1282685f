/*
 * Fills a chat bubble: texts first, then the side it leans to, then a height measured from the
 * message text. The order matters, as the preferred height is that of the text just set.
 */
#include "home/team/stream/TeamStreamMessageItemView.h"

#include <cmath>
#include <string>

namespace vexa::game::home::team
{

std::string TeamStreamMessageItemView::FormatTime(DateTime created)
{
    // "yyyy-MM-ddTHH:mm:ss.fff", read back by position.
    const std::string iso = created.ToIso8601();
    // The minutes end at position 16, so a shorter stamp yields an empty text instead of a failed
    // substr.
    if (iso.size() < 16) return {};
    // Going through a number drops the leading zero of the hour only: T09:07 reads as 9:07.
    const int hour = std::stoi(iso.substr(11, 2));
    return iso.substr(8, 2) + "/" + iso.substr(5, 2) + "/" + iso.substr(0, 4) + " - " + std::to_string(hour) +
           ":" + iso.substr(14, 2);
}

void TeamStreamMessageItemView::SetData(const std::string& userName, const std::string& message,
                                        DateTime created, bool isOwn)
{
    _isOwn = isOwn;
    const TeamStreamMessageItemParts& parts = Parts();
    parts.TxtUserName->SetRichText(false);
    parts.TxtUserName->SetText(userName);
    parts.TxtMessage->SetRichText(false);
    parts.TxtMessage->SetText(message);
    parts.TxtTime->SetText(FormatTime(created));
    vexa::platform::RectTransform* rect = RectTransform();
    if (rect == nullptr) return;
    rect->SetAnchoredPositionX(isOwn ? OwnShiftX : -OwnShiftX);
    parts.ImgBubbleTip->SetAnchoredPosition({isOwn ? rect->Width() - TipInset : TipInset, TipY});
    // The message's lines decide the height; the positions are offsets from the item's top, downwards.
    const auto* messageRect = parts.TxtMessage->GetRectTransform();
    const auto* nameRect = parts.TxtUserName->GetRectTransform();
    const float messageY = messageRect != nullptr ? messageRect->AnchoredPosition().y : 0.0f;
    const float nameY = nameRect != nullptr ? nameRect->AnchoredPosition().y : 0.0f;
    // The offsets are negative, so subtracting them adds. With the message at -60, the name at -12
    // and a preferred height of 80, this is 140 + 12 = 152: the gap above the name returns below
    // the message.
    const float height = std::ceil(parts.TxtMessage->PreferredHeight() - messageY) - nameY;
    rect->SetSizeWithCurrentAnchors(vexa::platform::RectTransform::Axis::Vertical, height);
}

}  // namespace vexa::game::home::team

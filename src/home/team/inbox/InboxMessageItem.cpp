/*
 * Shows one inbox message and sizes its row to fit. Awake saves the accept button's place before
 * SetData can move it. SetData then writes the text and date, chooses the buttons and measures
 * last, because the preferred height depends on the text already being set.
 */
#include "home/team/inbox/InboxMessageItem.h"

#include "data/rows/AccountRows.h"
#include "framework/localisation/DateTime.h"
#include "framework/localisation/Translator.h"
#include "platform/core/RectTransform.h"

#include <array>
#include <chrono>
#include <cmath>

namespace vexa::game::home::team
{

void InboxMessageItem::Awake()
{
    if (HasParts())
    {
        const InboxMessageItemParts& parts = Parts();
        const LanguageAsset& texts = Translator::GetTranslation();
        // Messages may quote other players: shown as written, never as markup.
        parts.TxtMessage->SetRichText(false);
        parts.TxtAccept->SetText(texts.label_accept);
        parts.TxtDecline->SetText(texts.label_decline);
        // The single-button layout overwrites this position, so it is saved here for messages that
        // show accept and decline side by side.
        if (auto* rect = parts.BtnAccept->GetGameObject().GetComponent<vexa::platform::RectTransform>())
            _acceptPosition = rect->AnchoredPosition();
    }
    ViewWithParts::Awake();
}

// Walks the text once and turns each backslash followed by an n into one line break, so the four
// characters a, backslash, n, b become three. Other backslashes stay, as does one at the very end,
// where there is no next character to test. The result is never longer than the input, which makes
// the reserved size enough.
std::string InboxMessageItem::MessageText(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); ++index)
    {
        if (text[index] == '\\' && index + 1 < text.size() && text[index + 1] == 'n')
        {
            result += '\n';
            // Skips the n, which belongs to the pair just replaced.
            ++index;
        }
        else
            result += text[index];
    }
    return result;
}

std::string InboxMessageItem::LongDate(const DateTime& time)
{
    static constexpr std::array<const char*, 12> Months{"January",   "February", "March",    "April",
                                                        "May",       "June",     "July",     "August",
                                                        "September", "October",  "November", "December"};
    // The day is taken in UTC. floor rounds down and not towards zero, so a time one millisecond
    // before 1970 falls on December 31, 1969.
    const std::chrono::sys_days days =
        std::chrono::floor<std::chrono::days>(std::chrono::sys_time<std::chrono::milliseconds>(
            std::chrono::milliseconds(time.ToUnixMilliseconds())));
    const std::chrono::year_month_day date(days);
    // Months count from 1 and the array from 0, so month 3 reads index 2, March. The names are
    // English in every language.
    return std::string(Months[static_cast<unsigned>(date.month()) - 1]) + " " +
           std::to_string(static_cast<unsigned>(date.day())) + ", " +
           std::to_string(static_cast<int>(date.year()));
}

void InboxMessageItem::SetData(std::shared_ptr<MessageEntity> message)
{
    _messageEntity = std::move(message);
    if (_messageEntity == nullptr) return;
    const InboxMessageItemParts& parts = Parts();
    const LanguageAsset& texts = Translator::GetTranslation();
    const MessageEntity& entry = *_messageEntity;
    parts.TxtMessage->SetText(MessageText(entry.text));
    parts.TxtTime->SetText(LongDate(entry.CreatedTime));
    auto* acceptRect = parts.BtnAccept->GetGameObject().GetComponent<vexa::platform::RectTransform>();
    // Layout for one button: accept carries the label and moves to x 0, and decline is hidden.
    const auto single = [&](const std::string& label) {
        parts.TxtAccept->SetText(label);
        if (acceptRect != nullptr) acceptRect->SetAnchoredPosition({0.0f, SingleButtonY});
        parts.BtnAccept->GetGameObject().SetActive(true);
        parts.BtnDecline->GetGameObject().SetActive(false);
    };
    // The first match wins: the OK flag goes before a link, and a link before a decision. A
    // message with none of them shows no button.
    if (entry.v_ok_button)
        single(Translator::ToUpper(texts.label_ok));
    else if (!entry.link.empty())
        single(entry.link_label.empty() ? texts.label_go : entry.link_label);
    else
    {
        parts.TxtAccept->SetText(texts.label_accept);
        // Undoes the move an earlier message with a single button may have made on this row.
        if (acceptRect != nullptr) acceptRect->SetAnchoredPosition(_acceptPosition);
        parts.BtnAccept->GetGameObject().SetActive(entry.v_decision);
        parts.BtnDecline->GetGameObject().SetActive(entry.v_decision);
    }
    auto* textRect = parts.TxtMessage->GetGameObject().GetComponent<vexa::platform::RectTransform>();
    const float preferred = parts.TxtMessage->PreferredHeight();
    if (textRect != nullptr)
        textRect->SetSizeWithCurrentAnchors(vexa::platform::RectTransform::Axis::Vertical, preferred);
    // The text's y offset is subtracted, so a negative one adds height: a text 100 high at y -30
    // needs 100 + 30 + 24 = 154, and 278 with the button row.
    float height = preferred - (textRect != nullptr ? textRect->AnchoredPosition().y : 0.0f) + TextPadding;
    if (!entry.link.empty() || entry.v_decision || entry.v_ok_button) height += ButtonRowHeight;
    // Rounded up so that a fraction is not cut off the row: 154.2 becomes 155.
    if (vexa::platform::RectTransform* rect = RectTransform())
        rect->SetSizeWithCurrentAnchors(vexa::platform::RectTransform::Axis::Vertical, std::ceil(height));
}

}  // namespace vexa::game::home::team

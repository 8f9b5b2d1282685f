#pragma once

#include "framework/localisation/DateTime.h"
#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <string>

namespace vexa::game
{
class MessageEntity;
}

namespace vexa::game::home::team
{

struct InboxMessageItemParts
{
    ViewPart<vexa::platform::Text> TxtTime;
    ViewPart<vexa::platform::Text> TxtMessage;
    ViewPart<vexa::platform::Button> BtnAccept;
    ViewPart<vexa::platform::Text> TxtAccept;
    ViewPart<vexa::platform::Button> BtnDecline;
    ViewPart<vexa::platform::Text> TxtDecline;
};

// One inbox message: its date, its text (shown as written, "\n" as a line break) and the buttons its kind
// offers: OK, a link, accept and decline, or none. Its height follows the text.
class InboxMessageItem : public ViewWithParts<GameView, InboxMessageItemParts>
{
public:
    static constexpr float ButtonRowHeight = 124.0f;
    static constexpr float TextPadding = 24.0f;
    static constexpr float SingleButtonY = 24.0f;

    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<>& OnAccept() { return Parts().BtnAccept->OnClick; }
    vexa::platform::UiEvent<>& OnDecline() { return Parts().BtnDecline->OnClick; }

    void SetData(std::shared_ptr<MessageEntity> message);
    const std::shared_ptr<MessageEntity>& Message() const { return _messageEntity; }

    // The server's text with each backslash-"n" pair as a line break.
    static std::string MessageText(const std::string& text);
    // The date as "Month day, year".
    static std::string LongDate(const DateTime& time);

protected:
    void Awake() override;

private:
    std::shared_ptr<MessageEntity> _messageEntity;
    vexa::platform::Vector2 _acceptPosition{};
};

}  // namespace vexa::game::home::team

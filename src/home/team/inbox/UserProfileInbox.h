#pragma once

#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/team/inbox/InboxMessageItem.h"
#include "platform/core/Object.h"
#include "platform/ui/ScrollRect.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace vexa::game
{
class MessageEntity;
}

namespace vexa::game::home::team
{

struct UserProfileInboxParts
{
    ViewPart<vexa::platform::ScrollRect> ScrollRect;
    // An inactive row the messages are copied from.
    ViewPart<InboxMessageItem> RowTemplate;
};

// The own profile's inbox: one row per message (at most MaxRows), rows reused by index; a shorter list
// takes the surplus out of the list.
class UserProfileInbox : public ViewWithParts<GameView, UserProfileInboxParts>
{
public:
    static constexpr float GapY = 20.0f;
    static constexpr std::size_t MaxRows = 200;

    using ViewWithParts::ViewWithParts;

    void SetData(const std::vector<std::shared_ptr<MessageEntity>>& messages);
    std::vector<InboxMessageItem*> ShownRows() const;

protected:
    void Awake() override;

private:
    std::vector<vexa::platform::Handle<InboxMessageItem>> _inboxMessageItems;
    std::size_t _shown = 0;
};

}  // namespace vexa::game::home::team

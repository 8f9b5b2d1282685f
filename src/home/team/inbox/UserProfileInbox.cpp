/*
 * Shows messages as a column of rows that are kept between calls and reused by index. Each SetData
 * refills and places the rows it needs, then parks the rest, inactive, under the view itself. A
 * row's parent therefore tells whether it is in the list or parked.
 */
#include "home/team/inbox/UserProfileInbox.h"

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"

#include <algorithm>

namespace vexa::game::home::team
{

void UserProfileInbox::Awake()
{
    if (HasParts()) Parts().RowTemplate->GetGameObject().SetActive(false);
    ViewWithParts::Awake();
}

void UserProfileInbox::SetData(const std::vector<std::shared_ptr<MessageEntity>>& messages)
{
    const UserProfileInboxParts& parts = Parts();
    vexa::platform::RectTransform* content = parts.ScrollRect->Content();
    if (content == nullptr) return;
    const std::size_t count = std::min(messages.size(), MaxRows);
    float y = 0.0f;
    for (std::size_t index = 0; index < count; ++index)
    {
        // An emptied handle counts as no row; its replacement goes into the same place so that
        // later indexes stay put.
        InboxMessageItem* row = index < _inboxMessageItems.size() ? _inboxMessageItems[index].Get() : nullptr;
        if (row == nullptr)
        {
            vexa::platform::GameObject* made = vexa::platform::GameObject::Instantiate(
                parts.RowTemplate->GetGameObject(), &content->GetGameObject());
            made->SetActive(true);
            row = made->GetComponent<InboxMessageItem>();
            if (index < _inboxMessageItems.size())
                _inboxMessageItems[index] = row;
            else
                _inboxMessageItems.emplace_back(row);
        }
        else if (row->GetGameObject().Parent() != &content->GetGameObject())
        {
            // A parked row comes back. After 5 messages and then 3, rows 3 and 4 are parked; a
            // list of 4 brings row 3 back.
            row->GetGameObject().SetParent(&content->GetGameObject(), false);
            row->GetGameObject().SetActive(true);
        }
        row->SetData(messages[index]);
        vexa::platform::RectTransform* rect = row->RectTransform();
        if (rect != nullptr)
        {
            // Every row is placed again on each call, so the column follows the rows' current
            // heights.
            rect->SetAnchoredPosition({0.0f, y});
            y -= rect->Height() + GapY;
        }
    }
    content->SetSizeWithCurrentAnchors(vexa::platform::RectTransform::Axis::Vertical, GapY - y);
    for (std::size_t index = count; index < _inboxMessageItems.size(); ++index)
        if (InboxMessageItem* row = _inboxMessageItems[index].Get())
        {
            row->GetGameObject().SetActive(false);
            row->GetGameObject().SetParent(&GetGameObject(), false);
        }
    // Set last, so a call that finds no content leaves the earlier count standing.
    _shown = count;
}

std::vector<InboxMessageItem*> UserProfileInbox::ShownRows() const
{
    std::vector<InboxMessageItem*> rows;
    // Parked rows lie past _shown, and emptied handles are skipped, so the result can be shorter
    // than _shown.
    for (std::size_t index = 0; index < _shown && index < _inboxMessageItems.size(); ++index)
        if (InboxMessageItem* row = _inboxMessageItems[index].Get()) rows.push_back(row);
    return rows;
}

}  // namespace vexa::game::home::team

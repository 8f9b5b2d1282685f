/*
 * Builds and stacks the rows of the member performance list. SetData discards the old rows, copies
 * the template once per usable member, fills the copy and records it with its user id and click
 * connection. Layout then places the recorded rows by their index and sizes the container, and has
 * to run after every change to the list. Taps on a row are passed on through the dialog's own
 * event.
 */
#include "home/team/members/TeamDetailedMemberListDialog.h"

#include "data/rows/AccountRows.h"
#include "data/rows/HomeShellRows.h"
#include "data/rows/TeamRows.h"
#include "framework/localisation/Translator.h"
#include "platform/core/GameObject.h"

#include <algorithm>

namespace vexa::game::home::team
{
namespace
{
using UiRect = vexa::platform::RectTransform;

// An item without a rect counts as 0 high, so it adds just the gap to the list.
float HeightOf(DetailedTeamMemberItem& item)
{
    const UiRect* rect = item.GetComponent<UiRect>();
    return rect != nullptr ? rect->Height() : 0.0f;
}
}  // namespace

void TeamDetailedMemberListDialog::Awake()
{
    if (HasParts())
    {
        Parts().MemberTemplate->GetGameObject().SetActive(false);
        Parts().TxtWeekLabel->SetText(Translator::GetTranslation().label_weeks_ago);
    }
    ViewWithParts::Awake();
    SetTitle(Translator::GetTranslation().label_team_member_performance);
}

void TeamDetailedMemberListDialog::OnDestroy()
{
    // The rows go first, while the dialog is intact, since their click connections call back into
    // it.
    Clear();
    ViewWithParts::OnDestroy();
}

void TeamDetailedMemberListDialog::Clear()
{
    for (Row& row : _memberItems)
    {
        // The connection is dropped before its item is destroyed. The item is fetched through its
        // handle, which may be empty if the object is already gone.
        row.Click.reset();
        if (DetailedTeamMemberItem* item = row.Item.Get())
            vexa::platform::GameObject::Destroy(&item->GetGameObject());
    }
    _memberItems.clear();
}

void TeamDetailedMemberListDialog::SetData(
    const std::vector<std::shared_ptr<ResultTeamMemberPerformanceEntity>>& members, const UserEntity& ownUser,
    const TeamMemberEntity* ownMember)
{
    // Each delivery builds its rows afresh.
    Clear();
    const TeamDetailedMemberListParts& parts = Parts();
    for (const auto& member : members)
    {
        // A member without a user is left out: the row needs the name to show and the id to be
        // found by RemoveMember.
        if (member == nullptr || member->user == nullptr) continue;
        vexa::platform::GameObject* made = vexa::platform::GameObject::Instantiate(
            parts.MemberTemplate->GetGameObject(), &parts.MemberListContainer->GetGameObject());
        // The template is inactive, so its copy has to be switched on.
        made->SetActive(true);
        DetailedTeamMemberItem* item = made->GetComponent<DetailedTeamMemberItem>();
        if (item == nullptr) continue;
        item->SetData(member, ownUser, ownMember);
        auto click = std::make_shared<vexa::platform::UiConnection>(
            item->OnClick.Connect([this](std::uint32_t id) { OnMemberClick.Invoke(id); }));
        _memberItems.push_back(
            Row{member->user->id, vexa::platform::Handle<DetailedTeamMemberItem>(*item), std::move(click)});
    }
    Layout();
}

void TeamDetailedMemberListDialog::RemoveMember(std::uint32_t userId)
{
    const auto found = std::find_if(_memberItems.begin(), _memberItems.end(),
                                    [userId](const Row& row) { return row.UserId == userId; });
    if (found == _memberItems.end()) return;
    // Same order as in Clear: disconnect, destroy, then forget the row. Layout afterwards closes
    // the gap, as the later rows now have an index one lower.
    found->Click.reset();
    if (DetailedTeamMemberItem* item = found->Item.Get())
        vexa::platform::GameObject::Destroy(&item->GetGameObject());
    _memberItems.erase(found);
    Layout();
}

// Offsets run downwards as index times the row's height plus gap, which relies on rows of equal
// height. Three rows 100 high give a step of 120, so they sit at 0, -120 and -240 and the
// container becomes 360 high, including a gap below the last row.
void TeamDetailedMemberListDialog::Layout()
{
    float height = 0.0f;
    for (std::size_t i = 0; i < _memberItems.size(); ++i)
    {
        DetailedTeamMemberItem* item = _memberItems[i].Item.Get();
        if (item == nullptr) continue;
        const float step = HeightOf(*item) + GapY;
        if (UiRect* rect = item->GetComponent<UiRect>())
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, -step * static_cast<float>(i)});
        height += step;
    }
    UiRect& container = *Parts().MemberListContainer;
    container.SetSizeDelta({0.0f, height});
}

std::vector<std::pair<std::uint32_t, vexa::platform::Handle<DetailedTeamMemberItem>>>
TeamDetailedMemberListDialog::Rows() const
{
    // Returns a copy, so later removals do not show in it; a handle in it can become empty once
    // its row is destroyed.
    std::vector<std::pair<std::uint32_t, vexa::platform::Handle<DetailedTeamMemberItem>>> rows;
    for (const Row& row : _memberItems) rows.emplace_back(row.UserId, row.Item);
    return rows;
}

}  // namespace vexa::game::home::team

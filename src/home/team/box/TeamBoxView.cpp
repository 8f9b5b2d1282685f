/*
 * Draws the team box panel from figures and members handed in by its owner. Figures go straight
 * into texts and the bar's scale, while SetMembers sorts the members and lays them out as rows
 * copied from a template. Rows are kept in _memberItems and reused by position on later calls,
 * with surplus ones hidden. A tap on a row is passed on through OnMemberClick.
 */
#include "home/team/box/TeamBoxView.h"

#include "data/rows/TeamRows.h"
#include "framework/localisation/Translator.h"
#include "framework/views/ColorConstants.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

#include <algorithm>

namespace vexa::game::home::team
{
namespace
{
using UiRect = vexa::platform::RectTransform;
}

void TeamBoxView::Awake()
{
    if (HasParts())
    {
        // The template only serves as a source for copies, so it must not show as a row itself.
        Parts().MemberTemplate->GetGameObject().SetActive(false);
        SetCollectable(false);
    }
    ViewWithParts::Awake();
}

void TeamBoxView::SetFigures(const TeamBoxRules::Figures& figures)
{
    const TeamBoxParts& parts = Parts();
    parts.TxtLevel->SetText(figures.Level);
    parts.TxtLevelTokens->SetText(figures.LevelTokens);
    SetFill(figures.Fill);
    parts.TxtTotalTokens->SetText(
        Translator::Format(Translator::GetTranslation().label_total_tokens, std::to_string(figures.Total)));
}

void TeamBoxView::ClearFigures()
{
    const TeamBoxParts& parts = Parts();
    for (vexa::platform::Text* text :
         {parts.TxtLevel.Get(), parts.TxtLevelTokens.Get(), parts.TxtTotalTokens.Get(), parts.TxtTimer.Get()})
        text->SetText("");
    SetFill(0.0f);
}

// Scales the bar horizontally, 0 for empty and 1 for full, and keeps its z scale.
void TeamBoxView::SetFill(float fill)
{
    vexa::platform::Transform& bar = Parts().ImgLevelProgress->GetGameObject().GetTransform();
    bar.SetLocalScale({fill, 1.0f, bar.LocalScale().z});
}

float TeamBoxView::Fill() const
{
    return Parts().ImgLevelProgress->GetGameObject().GetTransform().LocalScale().x;
}

void TeamBoxView::SetTimerText(const std::string& text) { Parts().TxtTimer->SetText(text); }

void TeamBoxView::SetToolboxSprite(std::optional<vexa::platform::Sprite> sprite)
{
    vexa::platform::Image& image = *Parts().ImgToolbox;
    image.SetSprite(std::move(sprite));
    // Sizes the image to the new sprite, so this has to follow SetSprite.
    image.SetNativeSize();
}

void TeamBoxView::SetCollectable(bool collectable) { Parts().BtnCollect->SetInteractable(collectable); }

void TeamBoxView::SetMembers(std::uint32_t ownUserId,
                             std::vector<std::shared_ptr<ResultTeamMemberInfoEntity>> members)
{
    // Null entries go first because the comparison and the loop below dereference each member.
    std::erase(members, nullptr);
    // Stable, so members with equal tokens keep the order they came in: A 5, B 8, C 5 becomes B,
    // A, C.
    std::stable_sort(members.begin(), members.end(),
                     [](const auto& a, const auto& b) { return a->team_tokens > b->team_tokens; });
    const TeamBoxParts& parts = Parts();
    UiRect* content = parts.MemberList->Content();
    float y = 0.0f;
    for (std::size_t i = 0; i < members.size(); ++i)
    {
        const ResultTeamMemberInfoEntity& member = *members[i];
        // Null for a position not filled before, and also when the handle no longer leads to a
        // row; both get a new copy.
        TeamBoxMemberItem* row = i < _memberItems.size() ? _memberItems[i].Get() : nullptr;
        if (row == nullptr)
        {
            vexa::platform::GameObject* made = vexa::platform::GameObject::Instantiate(
                parts.MemberTemplate->GetGameObject(),
                content != nullptr ? &content->GetGameObject() : nullptr);
            // The copy is taken from the inactive template and has to be switched on.
            made->SetActive(true);
            row = made->GetComponent<TeamBoxMemberItem>();
            if (UiRect* rect = row->RectTransform()) rect->SetAnchoredPosition({0.0f, y});
            if (i < _memberItems.size())
                _memberItems[i] = vexa::platform::Handle<TeamBoxMemberItem>(row);
            else
                _memberItems.emplace_back(row);
            // Connected once, when the row is made; connecting on reuse as well would report one
            // tap several times.
            _memberClicks.Add(row->OnClick.Connect([this](std::uint32_t id) { OnMemberClick.Invoke(id); }));
        }
        row->Show();
        // A member without a user row still takes a place, with id 0 and an empty name.
        const std::uint32_t userId = member.user != nullptr ? member.user->id : 0;
        row->UserId = userId;
        row->SetData(
            static_cast<int>(i) + 1, member.user != nullptr ? member.user->name : std::string{}, member.role,
            member.team_tokens,
            userId == ownUserId ? ColorConstants::BlueOwnEntry : ColorConstants::DarkBlueTransparent);
        const UiRect* rect = row->RectTransform();
        y -= (rect != nullptr ? rect->Height() : 0.0f) + GapY;
    }
    for (std::size_t i = members.size(); i < _memberItems.size(); ++i)
        if (TeamBoxMemberItem* row = _memberItems[i].Get()) row->Hide();
    // y has run downwards from 0, so -y is the height: three rows of 40 with gaps of 6 give 138.
    if (content != nullptr) content->SetSizeWithCurrentAnchors(UiRect::Axis::Vertical, -y);
}

}  // namespace vexa::game::home::team

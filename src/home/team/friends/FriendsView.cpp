/*
 * Shows the friends as reusable rows, together with the state of a friendly challenge. FillList
 * takes rows from the pool in order, creates those that are lacking and parks the rest, while
 * ClearList parks them all. The number of shown rows is shared state: it limits which rows may
 * report clicks and feeds the count label, so it has to be set before the texts are refreshed.
 * SetChallengedState keeps the user config because a language change must rebuild the challenge
 * text from it.
 */
#include "home/team/friends/FriendsView.h"

#include "data/rows/AccountRows.h"
#include "framework/localisation/Translator.h"
#include "framework/views/ColorConstants.h"
#include "platform/core/Transform.h"

#include <algorithm>
#include <string>

namespace vexa::game::home::team
{
namespace
{
// The group is hidden through its alpha and its object stays active. Raycasts and interaction must
// be switched off too, or the invisible buttons would still take taps.
void ShowFriendsGroup(vexa::platform::CanvasGroup& group, bool shown)
{
    group.SetAlpha(shown ? 1.0f : 0.0f);
    group.SetBlocksRaycasts(shown);
    group.SetInteractable(shown);
}

void MoveX(vexa::platform::Button& button, float x)
{
    vexa::platform::Transform& transform = button.GetGameObject().GetTransform();
    vexa::platform::Vector3 position = transform.LocalPosition();
    position.x = x;
    transform.SetLocalPosition(position);
}
}  // namespace

void FriendsView::Awake()
{
    if (HasParts())
    {
        const FriendsParts& parts = Parts();
        // The template only serves as a source for copies, so it must not appear as a row itself.
        parts.RowTemplate->GetGameObject().SetActive(false);
        // The challenge text contains another player's name, which must not be read as markup.
        parts.TxtChallengeInfo->SetRichText(false);
        Wire(parts.BtnAccept->OnClick, [this] { OnChallengeAccept.Invoke(); });
        Wire(parts.BtnCancel->OnClick, [this] { OnChallengeCancel.Invoke(); });
        Wire(parts.BtnConnectToFacebook->OnClick, [this] { OnConnectToFacebook.Invoke(); });
        Wire(parts.BtnInvite->OnClick, [this] { OnInvite.Invoke(); });
        Wire(parts.BtnSearch->OnClick, [this] { OnSearch.Invoke(); });
    }
    ViewWithParts::Awake();
    Hide();
    if (HasParts()) UpdateLocalization();
}

void FriendsView::OnDestroy()
{
    _rowClicks.Clear();
    ViewWithParts::OnDestroy();
}

void FriendsView::Park(FriendListItem& row)
{
    // Moves a surplus row from the list content to the page object, inactive, so that a later
    // FillList can take it back.
    row.GetGameObject().SetActive(false);
    row.GetGameObject().SetParent(&GetGameObject(), false);
}

void FriendsView::FillList(std::uint32_t ownUserId,
                           const std::vector<std::shared_ptr<ResultFriendListEntryEntity>>& entries,
                           const std::vector<std::shared_ptr<PicturePromise>>& pictures,
                           const IAssetManager* assets)
{
    const FriendsParts& parts = Parts();
    vexa::platform::RectTransform* content = parts.ScrollRect->Content();
    if (content == nullptr) return;
    const std::size_t count = std::min(entries.size(), MaxRows);
    float lastY = 0.0f;
    float lastHeight = 0.0f;
    std::size_t shown = 0;
    for (std::size_t index = 0; index < count; ++index)
    {
        // Null entries use up no row. From here on index follows the entries and pictures, while
        // shown follows the rows.
        if (entries[index] == nullptr) continue;
        const ResultFriendListEntryEntity& entry = *entries[index];
        // The handle can be empty even within the pool's size if its row was destroyed. A new row
        // then takes over the same slot.
        FriendListItem* row = shown < _friendListItems.size() ? _friendListItems[shown].Get() : nullptr;
        if (row == nullptr)
        {
            vexa::platform::GameObject* made = vexa::platform::GameObject::Instantiate(
                parts.RowTemplate->GetGameObject(), &content->GetGameObject());
            row = made->GetComponent<FriendListItem>();
            float y = 0.0f;
            if (shown > 0)
                if (FriendListItem* previous = _friendListItems[shown - 1].Get())
                    if (vexa::platform::RectTransform* previousRect = previous->RectTransform())
                        y = previousRect->AnchoredPosition().y - row->RectTransform()->Height() - GapY;
            if (vexa::platform::RectTransform* rect = row->RectTransform())
                rect->SetAnchoredPosition({0.0f, y});
            // Connected once, when the row is made, and kept through every reuse. The position is
            // therefore searched at the time of the click, and only among the shown rows, so a
            // parked row reports nothing.
            _rowClicks.Add(row->OnClick.Connect([this](FriendListItem* clicked) {
                for (std::size_t at = 0; at < _shownRows && at < _friendListItems.size(); ++at)
                    if (_friendListItems[at].Get() == clicked)
                        OnItemClick.Invoke(static_cast<std::int32_t>(at), clicked->RectTransform());
            }));
            if (shown < _friendListItems.size())
                _friendListItems[shown] = row;
            else
                _friendListItems.emplace_back(row);
        }
        // Only a parked row has another parent; one still in the list is left where it is.
        if (row->GetGameObject().Parent() != &content->GetGameObject())
            row->GetGameObject().SetParent(&content->GetGameObject(), false);
        row->SetData(entry, index < pictures.size() ? pictures[index] : nullptr, assets);
        // Set on every fill because a reused row may still carry the highlight of an earlier
        // entry.
        const bool own = entry.user != nullptr && entry.user->id == ownUserId;
        row->SetBackgroundColor(own ? ColorConstants::BlueOwnEntry : ColorConstants::DarkBlueTransparent);
        row->GetGameObject().SetActive(true);
        if (vexa::platform::RectTransform* rect = row->RectTransform())
        {
            lastY = rect->AnchoredPosition().y;
            lastHeight = rect->Height();
        }
        ++shown;
    }
    _shownRows = shown;
    parts.ScrollRect->SetVerticalNormalizedPosition(1.0f);
    // Positions grow downwards as negative numbers, so subtracting the last one adds its depth.
    // Three rows 100 high with the content at y 0 give 40 + 204 + 100 = 344. With no rows the old
    // size remains.
    if (shown > 0)
        content->SetSizeWithCurrentAnchors(
            vexa::platform::RectTransform::Axis::Vertical,
            ContentPadding - lastY + lastHeight - content->AnchoredPosition().y);
    for (std::size_t index = shown; index < _friendListItems.size(); ++index)
        if (FriendListItem* row = _friendListItems[index].Get()) Park(*row);
    UpdateLocalization();
}

void FriendsView::ClearList()
{
    // The handles stay in the pool, so the next fill reuses these rows instead of making new ones.
    for (const auto& handle : _friendListItems)
        if (FriendListItem* row = handle.Get()) Park(*row);
    _shownRows = 0;
}

std::vector<FriendListItem*> FriendsView::ShownRows() const
{
    std::vector<FriendListItem*> rows;
    for (std::size_t index = 0; index < _shownRows && index < _friendListItems.size(); ++index)
        if (FriendListItem* row = _friendListItems[index].Get()) rows.push_back(row);
    return rows;
}

void FriendsView::SetConnectButtonVisible(bool visible)
{
    Parts().BtnConnectToFacebook->GetGameObject().SetActive(visible);
}

void FriendsView::SetChallengedState(std::shared_ptr<UserConfigEntity> userConfig)
{
    _userConfig = std::move(userConfig);
    const FriendsParts& parts = Parts();
    // A challenge counts only if its user has an id other than 0; a user object with id 0 means
    // there is none.
    const bool received = _userConfig != nullptr && _userConfig->challenger_user != nullptr &&
                          _userConfig->challenger_user->id != 0;
    const bool sent = _userConfig != nullptr && _userConfig->challenged_user != nullptr &&
                      _userConfig->challenged_user->id != 0;
    if (!received && !sent)
    {
        ShowFriendsGroup(*parts.ContChallengeInfo, false);
        return;
    }
    parts.BtnAccept->GetGameObject().SetActive(received);
    // A received challenge shows both buttons, with cancel moved to -230 to make room for accept.
    // For a sent one cancel stands alone at 0.
    MoveX(*parts.BtnCancel, received ? CancelBesideAcceptX : 0.0f);
    ShowFriendsGroup(*parts.ContChallengeInfo, true);
    UpdateLocalization();
}

void FriendsView::UpdateLocalization()
{
    if (!HasParts()) return;
    const FriendsParts& parts = Parts();
    const LanguageAsset& texts = Translator::GetTranslation();
    parts.TxtInvite->SetText(texts.label_invite_friends);
    parts.TxtConnectToFacebook->SetText(texts.label_connect_to_facebook);
    parts.TxtFriendListLabel->SetText(texts.label_friend_list);
    parts.TxtAccept->SetText(texts.label_accept);
    // The rows carry no online state: the first figure is always "0".
    parts.TxtOnline->SetText(
        Translator::Format(texts.label_friends_online, std::string("0"), std::to_string(_shownRows)));
    // Only the challenge texts remain below, and they need the config.
    if (_userConfig == nullptr) return;
    // Any value other than "destruction" is shown as a race.
    const std::string mode = _userConfig->challenged_race_mode == "destruction"
                                 ? texts.label_game_mode_destruction
                                 : texts.label_game_mode_race;
    // If both users are set, the received challenge decides the texts, in line with
    // SetChallengedState, which shows the accept button then.
    if (_userConfig->challenger_user != nullptr && _userConfig->challenger_user->id != 0)
    {
        parts.TxtCancel->SetText(texts.label_decline);
        parts.TxtChallengeInfo->SetText(
            Translator::Format(texts.text_friendly_challenge, _userConfig->challenger_user->name) + " (" +
            mode + ")");
    }
    else if (_userConfig->challenged_user != nullptr && _userConfig->challenged_user->id != 0)
    {
        parts.TxtCancel->SetText(Translator::ToUpper(texts.label_cancel));
        parts.TxtChallengeInfo->SetText(
            Translator::Format(texts.text_friendly_challenge_by_you, _userConfig->challenged_user->name) +
            " (" + mode + ")");
    }
}

}  // namespace vexa::game::home::team

/*
 * Shows a request to join the team and passes taps on its two buttons on as events. SetData keeps
 * the request's id for whoever answers it and the name for later language changes.
 */
#include "home/team/stream/TeamStreamJoinRequestItemView.h"

#include "framework/localisation/Translator.h"

namespace vexa::game::home::team
{

void TeamStreamJoinRequestItemView::Awake()
{
    if (HasParts())
    {
        Wire(Parts().BtnAccept->OnClick, [this] { OnAccept.Invoke(); });
        Wire(Parts().BtnDecline->OnClick, [this] { OnDecline.Invoke(); });
    }
    ViewWithParts::Awake();
}

void TeamStreamJoinRequestItemView::SetData(std::uint32_t joinRequestId, const std::string& userName)
{
    JoinRequestId = joinRequestId;
    _userName = userName;
    // Sets x alone; the row's y belongs to the list that places it.
    if (vexa::platform::RectTransform* rect = RectTransform()) rect->SetAnchoredPositionX(0.0f);
    UpdateLocalization();
}

void TeamStreamJoinRequestItemView::UpdateLocalization()
{
    const LanguageAsset& texts = Translator::GetTranslation();
    const TeamStreamJoinRequestItemParts& parts = Parts();
    // The title contains the player's name, so tags in it must show as plain characters.
    parts.TxtTitle->SetRichText(false);
    parts.TxtTitle->SetText(Translator::Format(texts.label_join_request_title, _userName));
    parts.TxtJoinMessage->SetText(texts.label_join_request_message);
    parts.TxtAccept->SetText(texts.label_accept);
    parts.TxtDecline->SetText(texts.label_decline);
}

}  // namespace vexa::game::home::team

/*
 * Passes the page's taps and typed text on as events and shows the values its setters are given.
 * Text goes through Submit from the send button, the field's submit or the keyboard's done key.
 * Update is the keyboard's state machine: focus on the field opens it, its text is mirrored while
 * it is visible, and any other status ends the edit. _activeKeyboard and _submittedThisEdit tie
 * Update to OnInputSubmitted, so that one keyboard edit does not send twice.
 */
#include "home/team/chat/TeamChatView.h"

#include "framework/localisation/FormatUtils.h"
#include "framework/localisation/Translator.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Utf8.h"

#include <string>

namespace vexa::game::home::team
{
namespace
{
bool IsWhiteSpace(char32_t c)
{
    return (c >= 0x09 && c <= 0x0d) || c == 0x20 || c == 0x85 || c == 0xa0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200a) || c == 0x2028 || c == 0x2029 || c == 0x202f || c == 0x205f ||
           c == 0x3000;
}

std::string Trimmed(const std::string& text)
{
    // White space is tested per code point: U+3000 takes three bytes in UTF-8, so a test byte by
    // byte would miss it.
    const std::u32string decoded = vexa::platform::Utf8::Decode(text);
    std::size_t begin = 0;
    std::size_t end = decoded.size();
    while (begin < end && IsWhiteSpace(decoded[begin])) ++begin;
    while (end > begin && IsWhiteSpace(decoded[end - 1])) --end;
    // Text of nothing but white space leaves begin equal to end, which gives an empty string.
    return vexa::platform::Utf8::Encode(std::u32string_view(decoded).substr(begin, end - begin));
}
}  // namespace

void TeamChatView::Awake()
{
    if (HasParts())
    {
        const TeamChatParts& parts = Parts();
        UpdateLocalization();
        SetActionRowShown(true);
        // Stays off until OnInputChanged sees text in the field.
        parts.BtnSendMessage->SetInteractable(false);
        // Markup in a team name is shown as plain characters.
        parts.TxtTeamName->SetRichText(false);
        parts.InputMessage->SetRichTextEditing(false);
        Wire(parts.BtnSendMessage->OnClick, [this] { Submit(Parts().InputMessage->GetText()); });
        Wire(parts.InputMessage->OnValueChanged, [this](const std::string& text) { OnInputChanged(text); });
        Wire(parts.InputMessage->OnSubmit, [this](const std::string& text) { OnInputSubmitted(text); });
        Wire(parts.InputMessage->OnEndEdit, [this](const std::string&) { EndEdit(); });
        Wire(parts.BtnCancel->OnClick, [this] { OnCancel.Invoke(); });
        Wire(parts.BtnFriendlyBattle->OnClick, [this] { OnFriendlyBattle.Invoke(); });
        Wire(parts.BtnRequestCards->OnClick, [this] { OnOpenCardRequest.Invoke(); });
        Wire(parts.BtnTeamInfo->OnClick, [this] { OnOpenTeamInfo.Invoke(); });
    }
    ViewWithParts::Awake();
}

void TeamChatView::SetData(const std::string& teamName, std::uint32_t trophies, std::int32_t memberCount,
                           std::int32_t maxMembers)
{
    const TeamChatParts& parts = Parts();
    parts.TxtTeamName->SetText(teamName);
    parts.TxtTrophies->SetText(std::to_string(trophies));
    parts.TxtMemberCount->SetText(Translator::Format(FormatUtils::CurrentMaxFormat, memberCount, maxMembers));
}

void TeamChatView::SetGroup(vexa::platform::CanvasGroup& group, bool shown)
{
    // Alpha alone would leave an invisible panel that still takes taps.
    group.SetAlpha(shown ? 1.0f : 0.0f);
    group.SetInteractable(shown);
    group.SetBlocksRaycasts(shown);
}

void TeamChatView::UnlockRequests()
{
    const TeamChatParts& parts = Parts();
    parts.BtnRequestCards->SetInteractable(true);
    parts.PnlRequestLockTimer->SetAlpha(0.0f);
    parts.RequestNotificationBadge->SetAlpha(1.0f);
    // EpicActive is read at this moment, so it has to be set before the call; a later change shows
    // with the next unlock.
    parts.PnlEpicRequest->SetAlpha(EpicActive ? 1.0f : 0.0f);
}

void TeamChatView::LockRequests()
{
    const TeamChatParts& parts = Parts();
    parts.BtnRequestCards->SetInteractable(false);
    parts.PnlRequestLockTimer->SetAlpha(1.0f);
    parts.PnlEpicRequest->SetAlpha(0.0f);
    parts.RequestNotificationBadge->SetAlpha(0.0f);
}

void TeamChatView::UpdateRequestLockTimer(TimeSpan remainingTime)
{
    // Shown whole seconds count down to the end: a lock of 90 minutes shows 01:30:00 first.
    const std::int64_t second = TimeSpan::TicksPerSecond;
    // The division drops the fraction: 2.3 s becomes 3.3 s less a tick and is cut to 3 s, while
    // exactly 2 s stays 2 s.
    const TimeSpan shown{(remainingTime.Ticks + second - 1) / second * second};
    Parts().TxtRequestLockTimer->SetText(FormatUtils::StampToHoursMinsSecs(shown));
}

void TeamChatView::SetChallengedState(bool teamChallenged)
{
    SetGroup(*Parts().ContChallengeInfo, teamChallenged);
}

void TeamChatView::UpdateLocalization()
{
    if (!HasParts()) return;
    const TeamChatParts& parts = Parts();
    const LanguageAsset& texts = Translator::GetTranslation();
    parts.TxtFriendlyBattle->SetText(texts.label_friendly_battle);
    parts.TxtCancel->SetText(texts.label_cancel);
    parts.TxtChallengeInfo->SetText(texts.text_friendly_challenge_team);
    parts.TxtMessageInputPlaceholder->SetText(texts.label_write_message);
}

void TeamChatView::Submit(const std::string& message)
{
    const std::string trimmed = Trimmed(message);
    if (!trimmed.empty()) OnNewMessage.Invoke(trimmed);
}

void TeamChatView::OnInputChanged(const std::string& text)
{
    // The raw text counts here, so spaces alone enable the button, though Submit then sends
    // nothing.
    Parts().BtnSendMessage->SetInteractable(!text.empty());
}

void TeamChatView::OnInputSubmitted(const std::string& text)
{
    // With the keyboard open, its done key and the field's submit are one edit's end: the first sends.
    if (_activeKeyboard != nullptr)
    {
        if (_submittedThisEdit) return;
        _submittedThisEdit = true;
    }
    Submit(text);
}

void TeamChatView::EndEdit()
{
    vexa::platform::InputField& field = *Parts().InputMessage;
    field.SetTextWithoutNotify("");
    // The silent clearing above skips the listeners; raising the event by hand lets OnInputChanged
    // turn the send button off.
    field.OnValueChanged.Invoke(std::string());
}

void TeamChatView::SetActionRowShown(bool shown)
{
    vexa::platform::CanvasGroup& row = *Parts().ContActions;
    row.SetAlpha(shown ? 1.0f : 0.0f);
    row.SetInteractable(shown);
}

void TeamChatView::SetInputWidth(float width)
{
    if (auto* rect = Parts().InputMessage->GetComponent<vexa::platform::RectTransform>())
        rect->SetSizeWithCurrentAnchors(vexa::platform::RectTransform::Axis::Horizontal, width);
}

void TeamChatView::Update()
{
    if (!HasParts()) return;
    vexa::platform::InputField& field = *Parts().InputMessage;
    if (_activeKeyboard == nullptr)
    {
        if (!field.IsFocused()) return;
        _activeKeyboard = vexa::platform::TouchScreenKeyboard::Open(
            "", vexa::platform::TouchScreenKeyboardType::Default, true, false);
        // A flag left from the previous edit would hold back this one's message.
        _submittedThisEdit = false;
        SetInputWidth(InputWidthWithKeyboard);
        SetActionRowShown(false);
        return;
    }
    const vexa::platform::TouchScreenKeyboardStatus status = _activeKeyboard->Status();
    if (status == vexa::platform::TouchScreenKeyboardStatus::Visible)
    {
        field.SetText(_activeKeyboard->GetText());
        // Raised on every update while the keyboard is visible, so listeners must bear repeats of
        // the same height.
        OnKeyboardVisible.Invoke(KeyboardLift);
        return;
    }
    // Emptied before any event goes out: listeners already find IsKeyboardOpen false, and the
    // local pointer keeps the keyboard for its text.
    const std::shared_ptr<vexa::platform::TouchScreenKeyboard> closed = std::move(_activeKeyboard);
    // Only the done key sends; with another closing status the text is dropped by EndEdit below.
    if (status == vexa::platform::TouchScreenKeyboardStatus::Done && !_submittedThisEdit)
        Submit(closed->GetText());
    SetInputWidth(InputWidth);
    SetActionRowShown(true);
    EndEdit();
    OnKeyboardVisible.Invoke(0);
}

}  // namespace vexa::game::home::team

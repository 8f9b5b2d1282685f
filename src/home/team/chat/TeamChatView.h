#pragma once

#include "framework/localisation/DateTime.h"
#include "framework/views/LocalizedGameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "framework/widgets/TeamLogo.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/TouchScreenKeyboard.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vexa::game::home::team
{

struct TeamChatParts
{
    ViewPart<vexa::platform::Button> BtnFriendlyBattle;
    ViewPart<vexa::platform::Text> TxtFriendlyBattle;
    ViewPart<vexa::platform::Button> BtnTeamInfo;
    ViewPart<::vexa::game::TeamLogo> TeamLogo;
    ViewPart<vexa::platform::Text> TxtTeamName;
    ViewPart<vexa::platform::Text> TxtTrophies;
    ViewPart<vexa::platform::Text> TxtMemberCount;
    ViewPart<vexa::platform::CanvasGroup> ContChallengeInfo;
    ViewPart<vexa::platform::Text> TxtChallengeInfo;
    ViewPart<vexa::platform::Button> BtnCancel;
    ViewPart<vexa::platform::Text> TxtCancel;
    // The action row; the message field lies beside it and stays while the keyboard hides the row.
    ViewPart<vexa::platform::CanvasGroup> ContActions;
    ViewPart<vexa::platform::Button> BtnSendMessage;
    ViewPart<vexa::platform::InputField> InputMessage;
    ViewPart<vexa::platform::Text> TxtMessageInputPlaceholder;
    ViewPart<vexa::platform::Button> BtnRequestCards;
    ViewPart<vexa::platform::CanvasGroup> PnlRequestLockTimer;
    ViewPart<vexa::platform::Text> TxtRequestLockTimer;
    ViewPart<vexa::platform::CanvasGroup> RequestNotificationBadge;
    ViewPart<vexa::platform::CanvasGroup> PnlEpicRequest;
};

// The team page of a member: the team's header (opening the team's profile), the challenge panel while
// the player's battle challenge to the team is pending, the message field with its send button, the card
// request button with its lock countdown and the friendly battle button. It runs the phone's keyboard
// itself, lifting the team screen while it is open. A message is sent once per edit, whichever of the
// keyboard's done key and the field's submit comes first.
class TeamChatView : public ViewWithParts<LocalizedGameView, TeamChatParts>
{
public:
    static constexpr int KeyboardLift = 700;
    static constexpr float InputWidthWithKeyboard = 1024.0f;
    static constexpr float InputWidth = 768.0f;

    using ViewWithParts::ViewWithParts;

    // The height by which the screen is to be lifted.
    vexa::platform::UiEvent<int> OnKeyboardVisible;
    vexa::platform::UiEvent<const std::string&> OnNewMessage;
    vexa::platform::UiEvent<> OnCancel;
    vexa::platform::UiEvent<> OnFriendlyBattle;
    vexa::platform::UiEvent<> OnOpenCardRequest;
    vexa::platform::UiEvent<> OnOpenTeamInfo;

    // Whether the member may ask for epic cards: the epic panel shows with unlocked requests.
    bool EpicActive = false;

    void SetData(const std::string& teamName, std::uint32_t trophies, std::int32_t memberCount,
                 std::int32_t maxMembers);
    void UnlockRequests();
    void LockRequests();
    // The time left, rounded up to the whole second, as total hours, minutes and seconds.
    void UpdateRequestLockTimer(TimeSpan remainingTime);
    void SetChallengedState(bool teamChallenged);
    void UpdateLocalization() override;

    // The trimmed text goes out as a new message unless nothing is left of it.
    void Submit(const std::string& message);

    TeamLogo* Logo() const { return Parts().TeamLogo.Get(); }
    vexa::platform::InputField* MessageField() const { return Parts().InputMessage.Get(); }
    vexa::platform::Button* SendButton() const { return Parts().BtnSendMessage.Get(); }
    vexa::platform::Button* RequestCardsButton() const { return Parts().BtnRequestCards.Get(); }
    vexa::platform::Button* FriendlyBattleButton() const { return Parts().BtnFriendlyBattle.Get(); }
    vexa::platform::Button* TeamInfoButton() const { return Parts().BtnTeamInfo.Get(); }
    vexa::platform::Button* CancelButton() const { return Parts().BtnCancel.Get(); }
    bool IsKeyboardOpen() const { return _activeKeyboard != nullptr; }

protected:
    void Awake() override;
    void Update() override;

private:
    void OnInputChanged(const std::string& text);
    void OnInputSubmitted(const std::string& text);
    void EndEdit();
    void SetActionRowShown(bool shown);
    void SetInputWidth(float width);
    static void SetGroup(vexa::platform::CanvasGroup& group, bool shown);

    std::shared_ptr<vexa::platform::TouchScreenKeyboard> _activeKeyboard;
    // Whether this keyboard's edit has already sent its message.
    bool _submittedThisEdit = false;
};

}  // namespace vexa::game::home::team

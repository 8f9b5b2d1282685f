#pragma once

#include "app/modals/ModalView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/core/RectTransform.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <string>

namespace vexa::game::home::team
{

struct UserContextMenuParts
{
    // The menu's panel, which pops up beside the tapped player.
    ViewPart<vexa::platform::RectTransform> Panel;
    ViewPart<vexa::platform::Text> TxtUserName;
    ViewPart<vexa::platform::Button> BtnProfile;
    ViewPart<vexa::platform::Text> TxtProfile;
    ViewPart<vexa::platform::Button> BtnTeam;
    ViewPart<vexa::platform::Text> TxtTeam;
    ViewPart<vexa::platform::Button> BtnFriendlyBattle;
    ViewPart<vexa::platform::Text> TxtFriendlyBattle;
};

// The menu of a player tapped in the team stream or the friends list (popup 75): the player's profile,
// the player's team and a friendly race.
class UserContextMenuPopup : public ViewWithParts<modals::ModalView, UserContextMenuParts>
{
public:
    static constexpr float PopSeconds = 0.2f;
    static constexpr float PopStartScale = 0.5f;

    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<>& OnProfile() { return Parts().BtnProfile->OnClick; }
    vexa::platform::UiEvent<>& OnTeam() { return Parts().BtnTeam->OnClick; }
    vexa::platform::UiEvent<>& OnFriendlyBattle() { return Parts().BtnFriendlyBattle->OnClick; }

    // Pops the panel up at the height of `contextPosition` (its own x and z kept) with the player's name.
    void SetData(const std::string& userName, const vexa::platform::Vector3& contextPosition);
    void ShowEntries(bool team, bool friendlyBattle);

    vexa::platform::Button* ProfileButton() const { return Parts().BtnProfile.Get(); }
    vexa::platform::Button* TeamButton() const { return Parts().BtnTeam.Get(); }
    vexa::platform::Button* FriendlyBattleButton() const { return Parts().BtnFriendlyBattle.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace vexa::game::home::team

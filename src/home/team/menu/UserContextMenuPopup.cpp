/*
 * Shows the tapped player's menu: Awake writes the fixed labels, SetData places the panel, starts
 * its pop animation and sets the name, and ShowEntries switches the optional buttons. The
 * animation runs on the panel's object, so OnDestroy has to cancel it.
 */
#include "home/team/menu/UserContextMenuPopup.h"

#include "framework/localisation/Translator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"

namespace vexa::game::home::team
{

void UserContextMenuPopup::Awake()
{
    if (HasParts())
    {
        const UserContextMenuParts& parts = Parts();
        const LanguageAsset& texts = Translator::GetTranslation();
        parts.TxtFriendlyBattle->SetText(texts.label_friendly_battle);
        parts.TxtProfile->SetText(texts.label_view_profile);
        parts.TxtTeam->SetText(texts.label_view_team);
        // With rich text off, markup typed into a player's name shows as plain characters instead
        // of being applied.
        parts.TxtUserName->SetRichText(false);
    }
    ViewWithParts::Awake();
}

// Cancels a pop still running, so the tween doesn't go on scaling a panel that is being destroyed.
void UserContextMenuPopup::OnDestroy()
{
    if (HasParts())
        if (vexa::platform::RectTransform* panel = Parts().Panel.Get())
            vexa::platform::Tweens::Cancel(panel->GetGameObject());
    ViewWithParts::OnDestroy();
}

void UserContextMenuPopup::SetData(const std::string& userName,
                                   const vexa::platform::Vector3& contextPosition)
{
    const UserContextMenuParts& parts = Parts();
    vexa::platform::GameObject& panel = parts.Panel->GetGameObject();
    // Grows from half to full size in 0.2 seconds; OutBack overshoots full size a little before
    // settling.
    vexa::platform::Tweens::Scale(panel, {PopStartScale, PopStartScale, 0.0f}, {1.0f, 1.0f, 1.0f}, PopSeconds)
        .SetEase(vexa::platform::Ease::OutBack);
    vexa::platform::Transform& transform = panel.GetTransform();
    vexa::platform::Vector3 position = transform.Position();
    // A panel at (300, 120, 0) with a context at (40, 560, 0) ends at (300, 560, 0).
    position.y = contextPosition.y;
    transform.SetPosition(position);
    parts.TxtUserName->SetText(userName);
}

// Deactivates the whole button object, its children included. The profile entry has no switch
// here.
void UserContextMenuPopup::ShowEntries(bool team, bool friendlyBattle)
{
    Parts().BtnTeam->GetGameObject().SetActive(team);
    Parts().BtnFriendlyBattle->GetGameObject().SetActive(friendlyBattle);
}

}  // namespace vexa::game::home::team

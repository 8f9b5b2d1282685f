/*
 * Shows a friendly battle challenge and passes a tap on accept on as OnAccept. SetData stores the
 * name and the mode, and UpdateLocalization builds the texts from them, so a language change needs
 * no new data.
 */
#include "home/team/stream/TeamStreamFriendlyBattleRequestItemView.h"

#include "framework/localisation/Translator.h"

namespace vexa::game::home::team
{

void TeamStreamFriendlyBattleRequestItemView::Awake()
{
    if (HasParts()) Wire(Parts().BtnAccept->OnClick, [this] { OnAccept.Invoke(); });
    ViewWithParts::Awake();
}

void TeamStreamFriendlyBattleRequestItemView::SetData(const std::string& userName,
                                                      const std::string& raceMode, bool isOwn)
{
    _userName = userName;
    _raceMode = raceMode;
    // Players can't accept their own challenge, so the button stays visible but doesn't react.
    Parts().BtnAccept->SetInteractable(!isOwn);
    if (vexa::platform::RectTransform* rect = RectTransform()) rect->SetAnchoredPositionX(0.0f);
    UpdateLocalization();
}

void TeamStreamFriendlyBattleRequestItemView::UpdateLocalization()
{
    const LanguageAsset& texts = Translator::GetTranslation();
    // A mode other than "destruction" gets the race label, an empty one included.
    const std::string& mode =
        _raceMode == DestructionMode ? texts.label_game_mode_destruction : texts.label_game_mode_race;
    const TeamStreamFriendlyBattleRequestItemParts& parts = Parts();
    // The player's name is part of this line, so tags in it must show as plain characters.
    parts.TxtInfo->SetRichText(false);
    parts.TxtInfo->SetText(Translator::Format(texts.text_friendly_team_challenge, _userName) + " (" + mode +
                           ")");
    parts.TxtAccept->SetText(texts.label_accept);
}

}  // namespace vexa::game::home::team

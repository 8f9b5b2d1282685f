/*
 * Sets up the two mode switches as one group when the dialog wakes, and later writes the title,
 * labels and mode descriptions. The mediator calls SetData after registering, with figures from
 * the race configuration. The chosen mode is stored only in the switches, which the mediator reads
 * on confirm.
 */
#include "home/team/menu/ChoseFriendlyRaceTypeDialog.h"

#include "framework/localisation/Translator.h"

namespace vexa::game::home::team
{

void ChoseFriendlyRaceTypeDialog::Awake()
{
    if (HasParts())
    {
        const ChoseFriendlyRaceTypeParts& parts = Parts();
        // One mode per challenge: the two switches are one group that cannot be all off.
        parts.ModeGroup->SetAllowSwitchOff(false);
        parts.ToggleRace->SetGroup(parts.ModeGroup.Get());
        parts.ToggleDestruction->SetGroup(parts.ModeGroup.Get());
        // The starting state is set without raising change events, and on both switches, so the
        // group begins with exactly one on.
        parts.ToggleRace->SetIsOnWithoutNotify(true);
        parts.ToggleDestruction->SetIsOnWithoutNotify(false);
    }
    ViewWithParts::Awake();
}

void ChoseFriendlyRaceTypeDialog::SetData(int lapsPerRace, int hpFactor, int leadingCarRepair, int maxLaps)
{
    const ChoseFriendlyRaceTypeParts& parts = Parts();
    const LanguageAsset& texts = Translator::GetTranslation();
    SetTitle(texts.label_select_game_mode);
    parts.TxtLabelRace->SetText(texts.label_game_mode_race);
    parts.TxtLabelDestruction->SetText(texts.label_game_mode_destruction);
    parts.ConfirmText->SetText(texts.label_ok);
    // The figures fill the translated placeholders by position, so their order is part of the
    // contract with the texts.
    parts.TxtDescrRace->SetText(Translator::Format(texts.text_game_mode_race, lapsPerRace));
    parts.TxtDescrDestruction->SetText(
        Translator::Format(texts.text_game_mode_destruction, hpFactor, leadingCarRepair, maxLaps));
}

}  // namespace vexa::game::home::team

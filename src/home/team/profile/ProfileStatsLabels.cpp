/*
 * Writes the translated captions of the profile body into their text parts. Awake does all the
 * work in one pass, reading the texts from the translation current at that moment.
 */
#include "home/team/profile/ProfileStatsLabels.h"

#include "framework/localisation/Translator.h"

namespace vexa::game::home::team
{

void ProfileStatsLabels::Awake()
{
    // Without parts there is nothing to write to, but the base Awake still runs. A caption added
    // to the parts struct needs its own line here, or it keeps whatever text it already had.
    if (HasParts())
    {
        const ProfileStatsLabelsParts& parts = Parts();
        const LanguageAsset& texts = Translator::GetTranslation();
        parts.TxtStatsLabel->SetText(texts.label_stats);
        parts.TxtLoadoutLabel->SetText(texts.label_loadout);
        parts.TxtAverageLabel->SetText(texts.label_average);
        parts.TxtLeagueLabel->SetText(texts.label_league);
        parts.TxtTrophiesLabel->SetText(texts.label_trophies);
        parts.TxtVictoriesLabel->SetText(texts.label_victories);
        parts.TxtSweepsLabel->SetText(texts.label_sweeps);
        parts.TxtRacesLabel->SetText(texts.label_races);
        parts.TxtWinStreakLabel->SetText(texts.label_win_streak);
        parts.TxtFoundCardsLabel->SetText(texts.label_found_cards);
        parts.TxtDonationsLabel->SetText(texts.label_donations);
        parts.TxtLabelHistory->SetText(texts.label_last_races);
    }
    ViewWithParts::Awake();
}

}  // namespace vexa::game::home::team

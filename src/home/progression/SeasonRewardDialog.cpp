/*
 * Fills the season result dialog and runs the trophy countdown that unlocks its open button. Awake
 * wires the button and sets the fixed labels; SetData then writes the values and starts one
 * delayed tween whose id is kept in _count. When that tween completes, _counted turns true, which
 * HasCounted reports to whoever handles OnOpen. OnDestroy cancels a tween that is still pending.
 */
#include "home/progression/SeasonRewardDialog.h"

#include "framework/localisation/Translator.h"
#include "platform/tween/Tweens.h"

#include <cmath>

namespace vexa::game::home::progression
{

void SeasonRewardDialog::Awake()
{
    // Set ahead of the base Awake, so anything that call does with the flag already sees the
    // dialog as not closable.
    _isClosable = false;
    const SeasonRewardDialogParts& parts = Parts();
    Wire(parts.BtnOpen->OnClick, [this] { OnOpen.Invoke(); });
    ViewWithParts::Awake();
    SetTitle(Translator::GetTranslation("label_season_result"));
    parts.TxtChampionLabel->SetText(Translator::GetTranslation("label_season_champion"));
    parts.TxtPersonalBestLabel->SetText(Translator::GetTranslation("label_personal_best"));
    parts.TxtFinalScoreLabel->SetText(Translator::GetTranslation("label_new_trophies"));
    parts.TxtRewardLabel->SetText(Translator::GetTranslation("label_your_reward"));
    parts.TxtBtnOpen->SetText(Translator::ToUpper(Translator::GetTranslation("label_open")));
    // Another player's name: its tags are shown as typed.
    parts.TxtChampionName->SetRichText(false);
}

void SeasonRewardDialog::OnDestroy()
{
    // The tween's callbacks hold this dialog and its score label, so it is cancelled before the
    // base class tears the view down.
    vexa::platform::Tweens::Cancel(_count);
    _count = 0;
    ViewWithParts::OnDestroy();
}

void SeasonRewardDialog::SetData(const std::string& championName,
                                 std::optional<std::int32_t> championMaxTrophies, std::int32_t ownMaxTrophies,
                                 std::int32_t toolboxLevel, int percentage, std::int32_t currentTrophies)
{
    const SeasonRewardDialogParts& parts = Parts();
    parts.TxtChampionName->SetText(championName);
    parts.TxtChampionValue->SetText(championMaxTrophies ? std::to_string(*championMaxTrophies)
                                                        : std::string());
    parts.TxtPersonalBestValue->SetText(std::to_string(ownMaxTrophies));
    parts.TxtFinalScoreValue->SetText(std::to_string(ownMaxTrophies));
    parts.TxtPosition->SetText(
        Translator::Format(Translator::GetTranslation("text_season_position_percentage"), percentage));
    parts.TxtRewardDescr->SetText(Translator::GetTranslation("label_toolbox_season") + " " +
                                  std::to_string(toolboxLevel));
    // A second SetData drops the count still running, so two tweens never write to the same label,
    // and _counted goes back to false until the new count ends.
    vexa::platform::Tweens::Cancel(_count);
    _counted = false;
    vexa::platform::Text& score = *parts.TxtFinalScoreValue;
    // With a best of 3200 and 3000 current trophies, the label stays at 3200 for 1.5 seconds,
    // falls to 3000 over the next 2.5, and the button is enabled about 4 seconds after this call.
    _count = vexa::platform::Tweens::Value(
                 &GetGameObject(), static_cast<float>(ownMaxTrophies), static_cast<float>(currentTrophies),
                 CountSeconds,
                 [&score](float value) {
                     // Rounds to the nearest whole trophy, where a plain cast would cut the
                     // fraction off: 3100.7 shows as 3101.
                     score.SetText(Translator::Format("{0:n0}", static_cast<int>(std::lround(value))));
                 })
                 .SetDelay(CountDelaySeconds)
                 .SetOnComplete([this] {
                     _count = 0;
                     _counted = true;
                     Parts().BtnOpen->SetInteractable(true);
                 })
                 .Id();
}

}  // namespace vexa::game::home::progression

/*
 * Runs the notice about reduced race rewards. Registration reads a set of flags passed to the
 * scene and picks the matching title and text. The race button starts matchmaking and closes the
 * dialog, closing stores the player's choice about seeing the notice again, and removal makes the
 * race button usable again.
 */
#include "home/shell/info/RaceRewardLimitationsInfoMediator.h"

#include "data/rows/ServerConfigRows.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shell
{

// Picks the texts from the flags alone and touches no view, so it can be called without a dialog.
RaceRewardLimitationsInfoMediator::Texts RaceRewardLimitationsInfoMediator::TextsFor(
    std::int32_t flags, std::int32_t maxVictoryMoneyRewardsPerDay)
{
    const LanguageAsset& texts = Translator::GetTranslation();
    const bool slotsFull = (flags & static_cast<std::int32_t>(RaceRewardLimitations::ToolboxSlotsFull)) != 0;
    const bool creditsReached =
        (flags & static_cast<std::int32_t>(RaceRewardLimitations::CreditsLimitReached)) != 0;
    // Both flags must be tested before either one alone, or the combined case would end in the
    // text that says credits are still available.
    if (slotsFull && creditsReached) return {texts.label_toolbox_slots_full, texts.text_toolbox_slots_full};
    if (slotsFull) return {texts.label_toolbox_slots_full, texts.text_toolbox_slots_full_credits_available};
    if (creditsReached)
        return {
            // Only this text names the daily maximum, which is 0 when there is no configuration.
            texts.label_daily_limit_reached,
            Translator::Format(texts.text_daily_limit_reached_credits_reward, maxVictoryMoneyRewardsPerDay)};
    // With neither flag set, title and text are both empty.
    return {};
}

void RaceRewardLimitationsInfoMediator::OnRegister()
{
    DialogMediator::OnRegister();
    RaceRewardLimitationsInfoDialog* view = View.Get();
    if (view == nullptr) return;
    Listen(view->OnStartBattle, &RaceRewardLimitationsInfoMediator::OnStartBattle);
    const std::any data = DialogManager
                              ? DialogManager->RetrieveDataForId(Scenes::RaceRewardLimitationsInfoDialog)
                              : std::any{};
    std::int32_t flags = 0;
    // Data of another type than a 32-bit integer leaves the flags at 0. An enum value stored
    // without a cast would not match either.
    if (const auto* limitations = std::any_cast<std::int32_t>(&data)) flags = *limitations;
    const auto config = RowOf<GeneralConfigEntity>(GameDataModel);
    const Texts texts = TextsFor(flags, config ? config->max_victory_money_rewards_per_day : 0);
    view->SetData(texts.Title, texts.Text);
}

void RaceRewardLimitationsInfoMediator::OnStartBattle()
{
    if (StartMatchmakingSignal) StartMatchmakingSignal->Dispatch();
    Close();
}

void RaceRewardLimitationsInfoMediator::OnClosing()
{
    RaceRewardLimitationsInfoDialog* view = View.Get();
    if (view == nullptr || !Settings) return;
    // The toggle says "don't show", the setting says "show", hence the negation. The setting is
    // changed before the save is dispatched, so the save sees the new value.
    Settings->ShowRaceRewardLimitations = !view->DontShowAgain();
    if (SaveSettingsSignal) SaveSettingsSignal->Dispatch();
}

void RaceRewardLimitationsInfoMediator::OnRemove()
{
    // Sent on every removal, whether or not a race was started, so the button does not stay
    // disabled after a cancel.
    if (RaceButtonInteractableSignal) RaceButtonInteractableSignal->Dispatch(true);
    DialogMediator::OnRemove();
}

}  // namespace vexa::game::home::shell

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shell;
    declare.Mediates<RaceRewardLimitationsInfoMediator, RaceRewardLimitationsInfoDialog>();
}

/*
 * Execute retains the command and then goes through the confirmation dialog or straight to the ad
 * service. The dialog's answer and the video's two callbacks arrive later, and each path among
 * them ends in Release. Those late steps test IsRetained first, so an answer for an ended command
 * changes nothing but the shared IsWatchingAd flag. The reward is asked for only on the completion
 * path.
 */
#include "app/main/ShowAdSaleVideoCommand.h"

#include "data/ApplicationState.h"
#include "data/MainValueObjects.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "platform/ui/Canvas.h"

#include <any>
#include <memory>

namespace vexa::game::main
{
namespace
{
}  // namespace

void ShowAdSaleVideoCommand::Execute()
{
    Retain();
    // Without a stored value, or without preferences at all, the explanation is shown. Slot 0 with
    // a stored 0 goes straight to the video, as does slot 3 with a 1.
    const int showConfirmation = Preferences ? Preferences->GetInt(NewRewardVideoPreference, 1) : 1;
    // Slot boosts are asked for from a popup that explains them; only the free power-up is explained here.
    if (*ToolboxSlotId == 0 && showConfirmation == 1)
        ShowConfirmation();
    else
        LoadAdSaleVideo();
}

void ShowAdSaleVideoCommand::ShowConfirmation()
{
    if (!DialogManager)
    {
        NLog::LogError("The rewarded video cannot be explained without a dialog manager.");
        Release();
        return;
    }
    // A missing configuration does not stop the dialog: the text then shows 0 for all four
    // numbers.
    const auto config = RowOf<GeneralConfigEntity>(GameDataModel);
    const auto reward = config != nullptr ? config->ad_sale_reward_config : nullptr;
    if (reward == nullptr) NLog::LogWarning("The rewarded-video text has no ad-sale configuration to show.");

    AdsaleConfirmationDialogVo dialog;
    dialog.Title = Translator::GetTranslation("label_rewarded_video");
    dialog.Message = Translator::Format(
        Translator::GetTranslation("text_rewarded_video"), reward ? reward->num_videos_per_day : 0,
        reward ? reward->num_videos_for_additional_reward : 0, reward ? reward->best_soft_currency_amount : 0,
        reward ? reward->best_hard_currency_amount : 0);
    dialog.CheckBoxString = Translator::GetTranslation("label_dont_show_again");
    dialog.PositiveButtonLabel = Translator::ToUpper(Translator::GetTranslation("label_got_it"));

    DialogManager->Show(
        {.SceneId = Scenes::AdsaleConfirmationDialog,
         .Data = dialog,
         .OnClosed = WhileAlive(this, [this](const ModalResult& returnValue) { OnDecision(returnValue); })});
}

void ShowAdSaleVideoCommand::OnDecision(const ModalResult& returnValue)
{
    if (!IsRetained()) return;
    // The pointer form of any_cast gives null for an empty result or another type, so a dialog
    // closed without a bool counts as a refusal.
    const bool* confirmed = std::any_cast<bool>(&returnValue);
    if (confirmed != nullptr && *confirmed)
        LoadAdSaleVideo();
    else
        Release();
}

void ShowAdSaleVideoCommand::LoadAdSaleVideo()
{
    if (!IsRetained()) return;
    if (!AdService)
    {
        NLog::LogError("There is no ad service to play the rewarded video.");
        Release();
        return;
    }
    // The indicator and the flag are set before the play call: a callback run from inside that
    // call resets them, and setting them afterwards would leave them on.
    if (ShowActivityIndicatorSignal) ShowActivityIndicatorSignal->Dispatch(true);
    // While it is set, a pause sends no suspend request: the video itself pauses the app.
    ApplicationState::IsWatchingAd = true;
    // Both callbacks hold their own copy of this token and call into the command only while Lock
    // succeeds. The flag does not belong to the command, so they can clear it even when the
    // command is gone.
    const OwnerLife life(*this);
    AdService->PlayRewardedVideo(
        // The video is over whoever waits for it; after a restart nobody does, and no reward is asked for.
        [this, life] {
            ApplicationState::IsWatchingAd = false;
            if (const OwnerLife::Hold hold = life.Lock()) OnCompleted();
        },
        [this, life] {
            ApplicationState::IsWatchingAd = false;
            if (const OwnerLife::Hold hold = life.Lock()) OnFailed();
        },
        {});
}

bool ShowAdSaleVideoCommand::EndWatching()
{
    ApplicationState::IsWatchingAd = false;
    if (!IsRetained()) return false;
    if (ShowActivityIndicatorSignal) ShowActivityIndicatorSignal->Dispatch(false);
    return true;
}

void ShowAdSaleVideoCommand::OnCompleted()
{
    if (!EndWatching()) return;
    // The payloads belong to the command, so they are read and sent before Release ends it.
    if (RewardAdSaleVideoSignal) RewardAdSaleVideoSignal->Dispatch(*ToolboxSlotId, *BoostType);
    Release();
}

void ShowAdSaleVideoCommand::OnFailed()
{
    if (!EndWatching()) return;
    Release();
}

}  // namespace vexa::game::main

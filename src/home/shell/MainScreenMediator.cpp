/*
 * Connects the main screen to the stored rows and the signals around it. OnRegister fills the view
 * from the rows already present, and the handlers declared at the end apply later changes, often
 * through the same methods. A press on the race button goes through OnBattle to Decide, which
 * gathers the rows, and to FollowRoad, which opens a notice or dispatches a start signal. The view
 * disables the button on a press, so a road that ends without a race has to dispatch
 * RaceButtonInteractableSignal to enable it again.
 */
#include "home/shell/MainScreenMediator.h"

#include "app/modals/ModalCallbacks.h"
#include "data/rows/AccountRows.h"
#include "data/rows/ServerConfigRows.h"
#include "data/rows/ShopRows.h"
#include "data/rows/TeamRows.h"
#include "data/rows/ToolboxQuestRows.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "home/shell/HomeConstants.h"
#include "home/shell/RaceDecision.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <cctype>

namespace vexa::game::home::shell
{
namespace
{
// The two masks share no bits, so a progress value can match one, both or neither.
constexpr std::int32_t HomeSteps = 0x36;    // Home1, Home2, Home3, Home4
constexpr std::int32_t EarlyRaceSteps = 9;  // Race1, Race2

bool IsUpdateState(const std::string& state)
{
    return state == "before_update" || state == "maintenance_dev";
}
}  // namespace

bool MainScreenMediator::IsOpenableNewsLink(std::string_view url)
{
    const auto startsWith = [url](std::string_view prefix) {
        if (url.size() <= prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    if (!startsWith("https://") && !startsWith("http://")) return false;
    // Refuses spaces, control characters and DEL anywhere in the address. The cast matters where
    // char is signed: bytes from 0x80 up would be negative there and fail the comparison, refusing
    // non-ASCII text.
    return std::none_of(url.begin(), url.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; });
}

void MainScreenMediator::OnRegister()
{
    MainScreen* view = View.Get();
    if (view == nullptr) return;
    // Init comes before any fill, since it hides the badge and records the button position that
    // OnServerStatus offsets.
    view->Init();
    auto user = RowOf<UserEntity>(AccountModel);
    if (user) view->UpdateUserName(user->name);
    auto team = RowOf<TeamEntity>(TeamModel);
    // A team row alone is not enough: the user row must also say that the player has a team.
    // Otherwise the view shows its "no team" state.
    if (user && user->HasTeam() && team)
        OnTeamChanged(team);
    else
        view->ResetLogo();
    // Signals report later changes only, so the row already in the store is passed to the handler
    // by hand. The tutorial row below is treated the same way.
    if (auto status = RowOf<ZentravoxEntity>(AccountModel)) OnServerStatus(status);
    Listen(view->OnBattle, &MainScreenMediator::OnBattle);
    Listen(view->OnNewsClick, &MainScreenMediator::OnNews);
    Listen(view->OnUserInfoClick, [this] { ShowDialog({.SceneId = Scenes::OwnUserProfileDialog}); });
    Listen(view->OnChallengeClick,
           [this] { ShowDialog({.SceneId = Scenes::ChallengeDialog, .Data = true}); });
    Listen(view->OnLeaderBoardClick, [this] { ShowDialog({.SceneId = Scenes::LeaderBoardDialog}); });
    RecountBadge();
    // Dispatched after the names, logo, server status and badge are filled in, so the overlay does
    // not lift from a half-filled screen.
    if (ShowLoadingOverlaySignal) ShowLoadingOverlaySignal->Dispatch(false);
    // The expiry is compared with the server's clock, so without a ServerModel the offer is not
    // shown.
    auto offer = RowOf<SpecialShopOfferSlotEntity>(AccountModel);
    // A bought offer is not advertised: its purchase would be refused after the store took the payment.
    if (offer && offer->special_shop_offer_id > 0 && offer->purchased == 0 && ServerModel &&
        offer->ExpiresDateTime > ServerModel->GetTime() && offer->show_in_popup)
        ShowDialog({.SceneId = Scenes::SpecialOfferInfoDialog, .DoNotShowWhenOtherIsOpen = true});
    if (auto tutorial = RowOf<TutorialEntity>(AccountModel)) OnTutorialChanged(tutorial);
    auto progression = RowOf<ProgressionEntity>(AccountModel);
    // Only a stored row with level 0 hides the controls. With no row at all they stay as they are
    // and nothing is listened for.
    if (progression && progression->reward_level == 0 && ProgressionNotificationSignal)
    {
        view->HideSecondaryUi();
        // Shown by the first row with a league; nothing hides them again, so later rows change nothing.
        Listen(*ProgressionNotificationSignal, [this](const std::shared_ptr<ProgressionEntity>& row) {
            if (row == nullptr || row->reward_level <= 0) return;
            if (auto* screen = View.Get()) screen->ShowSecondaryUi();
        });
    }
}

void MainScreenMediator::OnRemove()
{
    // Ends the hint's looping tween while the view can still be reached.
    if (MainScreen* view = View.Get()) view->HideHint();
    ScreenMediator::OnRemove();
}

void MainScreenMediator::ShowDialog(DialogRequest request)
{
    if (!DialogManager) return;
    request.ContextView = ContextView.Get();
    DialogManager->Show(std::move(request));
}

void MainScreenMediator::OnBattle()
{
    if (SoundManager) SoundManager->PlayEffect(HomeConstants::RaceStartButtonSound);
    // Without settings the limitation notice counts as switched on.
    FollowRoad(Decide(Settings ? Settings->ShowRaceRewardLimitations : true));
}

RaceDecision MainScreenMediator::Decide(bool showRaceRewardLimitations) const
{
    // Any of these rows may be absent; RaceDecision then receives a null pointer for it.
    auto status = RowOf<ZentravoxEntity>(AccountModel);
    auto progression = RowOf<ProgressionEntity>(AccountModel);
    auto config = RowOf<GeneralConfigEntity>(GameDataModel);
    const auto slots = RowsOf<ToolboxSlotEntity>(AccountModel);
    return RaceDecision::Decide(status.get(), progression.get(), config.get(), slots,
                                showRaceRewardLimitations);
}

void MainScreenMediator::FollowRoad(const RaceDecision& decision)
{
    // Shared by both notices. WhileAlive guards the callback because a dialog can close after this
    // mediator is gone.
    const auto giveTheButtonBack = WhileAlive(this, [this](const ModalResult&) {
        if (RaceButtonInteractableSignal) RaceButtonInteractableSignal->Dispatch(true);
    });
    switch (decision.Choice)
    {
        case RaceDecision::Road::RacesDeactivated:
        {
            const LanguageAsset& texts = Translator::GetTranslation();
            ConfirmationDialogVo vo{texts.label_races_deactivated, texts.text_races_deactivated,
                                    Translator::ToUpper(texts.label_ok), ""};
            // The notice closes the road: the button comes back with it.
            if (DialogManager)
                DialogManager->Show(
                    {.SceneId = Scenes::ConfirmationDialog, .Data = vo, .OnClosed = giveTheButtonBack});
            return;
        }
        case RaceDecision::Road::RewardLimitation:
        {
            // Closed, the notice gives the button back; one that cannot be shown is no reason to stop: the
            // road goes on as with the notice switched off.
            modals::ModalCallbacks callbacks;
            callbacks.OnClosed = giveTheButtonBack;
            // The decision is made afresh from the rows as they are at that moment, with the
            // notice switched off, and not reused from the first press.
            callbacks.OnNotShown = WhileAlive(this, [this] { FollowRoad(Decide(false)); });
            ShowDialog({.SceneId = Scenes::RaceRewardLimitationsInfoDialog,
                        .Data = decision.Limitations,
                        .OnClosed = std::move(callbacks)});
            return;
        }
        // The start signals leave the button disabled. For a training race that is refused,
        // OnTrainingRaceFailed enables it again.
        case RaceDecision::Road::Matchmaking:
            if (StartMatchmakingSignal) StartMatchmakingSignal->Dispatch();
            return;
        case RaceDecision::Road::TrainingRace:
            if (StartTrainingRaceSignal) StartTrainingRaceSignal->Dispatch(0);
            return;
    }
}

void MainScreenMediator::OnNews()
{
    auto urls = RowOf<UrlConfigEntity>(GameDataModel);
    // With no address row, no opener or an address that fails the check, the press does nothing.
    if (urls == nullptr || !UrlOpener || !IsOpenableNewsLink(urls->news)) return;
    UrlOpener->OpenUrl(urls->news);
}

void MainScreenMediator::RecountBadge()
{
    MainScreen* view = View.Get();
    if (view == nullptr || !AccountModel) return;
    int unread = 0;
    // Counts are taken from the whole store and not adjusted by one, so a repeated or missed
    // signal cannot make them drift: three messages with one opened give 2.
    for (const auto& message : AccountModel->Entities().OfType<MessageEntity>())
        unread += message->opened ? 0 : 1;
    int fulfilled = 0;
    for (const auto& slot : AccountModel->Entities().OfType<AchievementSlotEntity>())
        fulfilled += slot->fulfilled ? 1 : 0;
    view->UpdateNotificationBadgeForInbox(unread);
    view->UpdateNotificationBadgeForAchievements(fulfilled);
}

void MainScreenMediator::OnInboxChanged()
{
    MainScreen* view = View.Get();
    if (view == nullptr || !AccountModel) return;
    int unread = 0;
    for (const auto& message : AccountModel->Entities().OfType<MessageEntity>())
        unread += message->opened ? 0 : 1;
    // Only the inbox count is passed on, as the view keeps the achievement count on its own. A
    // count above 0 also restarts the blink.
    view->UpdateNotificationBadgeForInbox(unread);
}

// The changed row is ignored, since the total is recounted from the store.
void MainScreenMediator::OnAchievementChanged(std::shared_ptr<AchievementSlotEntity>)
{
    MainScreen* view = View.Get();
    if (view == nullptr || !AccountModel) return;
    int fulfilled = 0;
    for (const auto& slot : AccountModel->Entities().OfType<AchievementSlotEntity>())
        fulfilled += slot->fulfilled ? 1 : 0;
    view->UpdateNotificationBadgeForAchievements(fulfilled);
}

void MainScreenMediator::OnRaceButtonInteractable(bool interactable)
{
    if (MainScreen* view = View.Get()) view->SetRaceButtonInteractable(interactable);
}

void MainScreenMediator::OnServerStatus(std::shared_ptr<ZentravoxEntity> status)
{
    MainScreen* view = View.Get();
    if (view == nullptr || status == nullptr) return;
    // An offset of 0 puts the button back at its resting position once the state is no longer one
    // of the update states.
    view->SetRaceButtonPosition(IsUpdateState(status->state) ? UpdateNoticeOffset : 0.0f);
    if (status->show_news_button)
        view->ShowNews();
    else
        view->HideNews();
    if (status->challenges_active)
        view->ShowChallenges();
    else
        view->HideChallenges();
}

void MainScreenMediator::OnTeamChanged(std::shared_ptr<TeamEntity> team)
{
    MainScreen* view = View.Get();
    if (view == nullptr || team == nullptr) return;
    view->UpdateTeamName(team->name);
    std::optional<vexa::platform::Sprite> layer1;
    std::optional<vexa::platform::Sprite> layer2;
    std::optional<vexa::platform::Sprite> overrideIcon;
    // Without an asset manager the sprites stay empty, but the name, the colours and the view's
    // "has team" state are still set.
    if (AssetManager)
    {
        layer1 = AssetManager->GetTeamLogoL1(team->LogoIndex);
        layer2 = AssetManager->GetTeamLogoL2(team->LogoIndex);
        overrideIcon = AssetManager->GetTeamLogoOverride(team->LogoOverrideIndex);
    }
    view->UpdateLogo(std::move(layer1), std::move(layer2), team->BackgroundColorIndex,
                     team->ForegroundColorIndex, std::move(overrideIcon));
}

void MainScreenMediator::OnTrainingRaceFailed()
{
    if (RaceButtonInteractableSignal) RaceButtonInteractableSignal->Dispatch(true);
}

void MainScreenMediator::OnLeftTeam()
{
    if (MainScreen* view = View.Get()) view->ResetLogo();
}

void MainScreenMediator::OnTutorialChanged(std::shared_ptr<TutorialEntity> tutorial)
{
    MainScreen* view = View.Get();
    if (view == nullptr || tutorial == nullptr) return;
    // Any one of the bits is enough: 0x02 & 0x36 is 0x02, so the button is hidden, while 9 & 0x36
    // is 0 and the checks below run.
    if ((tutorial->progress & HomeSteps) != 0)
    {
        view->DisableBattle();
        return;
    }
    // A missing progression row is treated like level 0, so the hint can still appear.
    auto progression = RowOf<ProgressionEntity>(AccountModel);
    if (progression && progression->reward_level != 0)
    {
        view->HideHint();
        return;
    }
    // The hint appears if an early race bit is set or the Upgrade bit is not. For example,
    // progress 0 shows it through the second condition.
    if ((tutorial->progress & EarlyRaceSteps) != 0 ||
        (tutorial->progress & static_cast<std::int32_t>(TutorialSteps::Upgrade)) == 0)
        view->ShowHint();
    view->EnableBattle();
}

}  // namespace vexa::game::home::shell

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game;
    using namespace vexa::game::home::shell;
    declare.Mediates<MainScreenMediator, MainScreen>();
    declare.Listens<&MainScreenMediator::OnInboxChanged, InboxNotificationSignal>();
    declare.Listens<&MainScreenMediator::OnAchievementChanged, AchievementNotificationSignal>();
    // Closes the loop with FollowRoad and OnTrainingRaceFailed: the signal they dispatch comes
    // back here and reaches the button.
    declare.Listens<&MainScreenMediator::OnRaceButtonInteractable, RaceButtonInteractableSignal>();
    declare.Listens<&MainScreenMediator::OnServerStatus, ServerStatusNotificationSignal>();
    declare.Listens<&MainScreenMediator::OnTeamChanged, TeamNotificationSignal>();
    declare.Listens<&MainScreenMediator::OnLeftTeam, LeftTeamNotificationSignal>();
    declare.Listens<&MainScreenMediator::OnTutorialChanged, TutorialNotificationSignal>();
    declare.Listens<&MainScreenMediator::OnTrainingRaceFailed, main::StartTrainingRaceFailedSignal>();
}

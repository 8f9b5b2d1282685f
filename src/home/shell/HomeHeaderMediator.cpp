/*
 * Connects the header view to the account rows, the modals and the shared animation controller.
 * OnRegister fills the view, unblocks the held animations and then wires the clicks; bank and
 * progression changes come in through OnUiAnimationSignal, which turns them into view calls.
 * IsActionPending decides both whether the header takes taps, judged again with each user config
 * notification, and whether this mediator may unblock animations, which is settled once in
 * OnRegister.
 */
#include "home/shell/HomeHeaderMediator.h"

#include "data/MainSignals.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/Scenes.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shell
{

bool HomeHeaderMediator::IsActionPending(const UserConfigEntity* config, DateTime serverTime)
{
    // A missing config counts as nothing pending, so the header stays usable.
    if (config == nullptr) return false;
    // A challenged_user row with id 0 means that nobody is challenged.
    const bool challenged = config->challenged_user != nullptr && config->challenged_user->id != 0;
    // The comparison is strict: a rematch time equal to the server time is no longer pending, one
    // a second later still is.
    return challenged || config->team_challenged || config->RematchStartTime > serverTime;
}

DateTime HomeHeaderMediator::ServerTime() const
{
    // The device clock, in UTC, stands in when there is no server model.
    return ServerModel ? ServerModel->GetTime() : DateTime::UtcNow();
}

std::vector<std::int32_t> HomeHeaderMediator::XpLevels() const
{
    // With no config row the list is empty, XpInLevel then returns 0 and the bar is drawn full.
    auto config = RowOf<GeneralConfigEntity>(GameDataModel);
    return config ? config->xp_levels : std::vector<std::int32_t>{};
}

void HomeHeaderMediator::OnRegister()
{
    HomeHeaderView* view = View.Get();
    // Leaving here also skips the unblocking; the flag stays false, so OnRemove does not block
    // either.
    if (view == nullptr || !view->HasParts()) return;
    view->SetSoundManager(SoundManager.Shared());
    const UiAnimationVo bank =
        UiAnimationController ? UiAnimationController->GetData(UiAnimationTypes::Bank) : UiAnimationVo{};
    // The cast gives null for an empty slot as well as for a row of another type, and both cases
    // fall back to the account row.
    auto seenBank = std::dynamic_pointer_cast<BankEntity>(bank.Retained);
    if (!seenBank) seenBank = RowOf<BankEntity>(AccountModel);
    if (seenBank) view->InitCurrencies(*seenBank);

    const UiAnimationVo progression = UiAnimationController
                                          ? UiAnimationController->GetData(UiAnimationTypes::Progression)
                                          : UiAnimationVo{};
    auto seenProgression = std::dynamic_pointer_cast<ProgressionEntity>(progression.Retained);
    if (!seenProgression) seenProgression = RowOf<ProgressionEntity>(AccountModel);
    if (seenProgression)
        view->InitExp(*seenProgression, HomeHeaderView::XpInLevel(XpLevels(), seenProgression->player_level));

    auto config = RowOf<UserConfigEntity>(AccountModel);
    OnUserConfigChanged(config);
    // The header releases the held-back animations only when it may show them, and takes its block back on
    // removal only then, so that blocks and releases stay paired.
    _isValidUiAnimationOperation = !IsActionPending(config.get(), ServerTime());
    // The view already shows the last-seen values here, so the animations released now start from
    // what is on screen.
    if (_isValidUiAnimationOperation && UiAnimationController)
        UiAnimationController->UnblockAnimationForAllTypes();

    Listen(view->OnAntimatterInfoClick,
           [this](vexa::platform::RectTransform* anchor) { OpenPopup(Scenes::AntimatterInfoPopup, anchor); });
    Listen(view->OnCreditsInfoClick,
           [this](vexa::platform::RectTransform* anchor) { OpenPopup(Scenes::CreditsInfoPopup, anchor); });
    Listen(view->OnExperienceInfoClick,
           [this](vexa::platform::RectTransform* anchor) { OpenPopup(Scenes::ExperienceInfoPopup, anchor); });
    Listen(view->OnSettingsClick, [this] {
        if (DialogManager)
            DialogManager->Show({.SceneId = Scenes::SettingsDialog,
                                 .ContextView = ContextView.Get(),
                                 .RenderMode = vexa::platform::RenderMode::ScreenSpaceCamera});
    });
}

void HomeHeaderMediator::OnRemove()
{
    // The exchange clears the flag while reading it, so a second removal without a new
    // registration does not block twice.
    if (std::exchange(_isValidUiAnimationOperation, false) && UiAnimationController)
        UiAnimationController->BlockAnimationForAllTypes();
    ScreenMediator::OnRemove();
}

void HomeHeaderMediator::OpenPopup(std::int32_t sceneId, vexa::platform::RectTransform* anchor)
{
    if (PopupManager)
        PopupManager->Show(sceneId, ContextView.Get(), anchor ? &anchor->GetGameObject() : nullptr, {},
                           nullptr);
}

void HomeHeaderMediator::OnUiAnimationSignal(UiAnimationTypes type, EntityPtr actual, EntityPtr retained)
{
    HomeHeaderView* view = View.Get();
    if (view == nullptr || !view->HasParts()) return;
    if (type == UiAnimationTypes::Progression)
    {
        auto now = std::dynamic_pointer_cast<ProgressionEntity>(actual);
        auto before = std::dynamic_pointer_cast<ProgressionEntity>(retained);
        if (now && before) view->UpdatePlayerLevel(*now, *before, XpLevels());
        return;
    }
    if (type != UiAnimationTypes::Bank) return;
    auto now = std::dynamic_pointer_cast<BankEntity>(actual);
    auto before = std::dynamic_pointer_cast<BankEntity>(retained);
    if (!now || !before) return;
    // Has to come before the calls below: a counter still marked from an earlier change would
    // ignore the new one.
    view->ResetCounting();
    // One gain is enough to enter the token path. With soft going from 100 to 80 and hard from 5
    // to 10, the hard gain leads here while soft is counted down directly below.
    if (now->soft - before->soft > 0 || now->hard - before->hard > 0) view->AnimatedCurrencies(*now, *before);
    // Spending counts down at once, without tokens.
    if (now->soft < before->soft) view->UpdateSoftCurrencyLabel(now->soft, before->soft, true);
    if (now->hard < before->hard) view->UpdateHardCurrencyLabel(now->hard, before->hard, true);
}

void HomeHeaderMediator::OnUserConfigChanged(std::shared_ptr<UserConfigEntity> config)
{
    // Only the taps follow a later config change. If a challenge arrives while the header is up,
    // the header stops reacting, but OnRemove still blocks what OnRegister released.
    if (HomeHeaderView* view = View.Get())
        view->SetInteractable(!IsActionPending(config.get(), ServerTime()));
}

}  // namespace vexa::game::home::shell

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game;
    using home::shell::HomeHeaderMediator;
    declare.Mediates<HomeHeaderMediator, home::shell::HomeHeaderView>()
        .Listens<&HomeHeaderMediator::OnUiAnimationSignal, UiAnimationSignal>()
        .Listens<&HomeHeaderMediator::OnUserConfigChanged, UserConfigNotificationSignal>();
}

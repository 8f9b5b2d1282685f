/*
 * Decides when the perk tab can be used and when its hint appears. Registration opens the power-up
 * page and compares the player level with the team configuration; if it is too low, the tab is
 * disabled and progression rows are watched. The declarations at the end connect the tutorial and
 * equip signals to their handlers.
 */
#include "home/garage/CollectionScreenMediator.h"

#include "data/rows/TeamRows.h"
#include "framework/Scenes.h"
#include "framework/views/StoreRows.h"
#include "home/shell/HomeEnums.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::garage
{

void CollectionScreenMediator::OnRegister()
{
    ScreenMediator::OnRegister();
    Open();
}

void CollectionScreenMediator::Open()
{
    CollectionScreen* view = View.Get();
    if (view == nullptr) return;
    auto progression = RowOf<ProgressionEntity>(AccountModel);
    auto teamConfig = RowOf<TeamConfigEntity>(GameDataModel);
    // Selecting page 0 makes the perk tab interactable, so the lock below has to come after it.
    view->SelectPage(0);
    const std::int32_t level = progression ? static_cast<std::int32_t>(progression->player_level) : 0;
    // Without a progression row the level counts as 0; without a team configuration nothing is
    // locked. With a minimum of 5, level 4 locks the tab and level 5 does not.
    if (teamConfig == nullptr || teamConfig->min_player_level <= level || _perksLocked) return;
    _perksLocked = true;
    view->EnablePerks(false);
    if (!ProgressionNotificationSignal) return;
    // Listened to until the level is reached; a later Open listens no more.
    Listen(*ProgressionNotificationSignal, [this](const std::shared_ptr<ProgressionEntity>& row) {
        // The configuration is read again for each row, and if there is none, the row unlocks the
        // tab. Once the lock is off, later rows end here.
        auto config = RowOf<TeamConfigEntity>(GameDataModel);
        if (row == nullptr || !_perksLocked ||
            (config && static_cast<std::int32_t>(row->player_level) < config->min_player_level))
            return;
        // Cleared before Open, which tests the flag, compares the levels again and returns to the
        // power-up page.
        _perksLocked = false;
        if (CollectionScreen* screen = View.Get()) screen->EnablePerks(true);
        Open();
    });
}

void CollectionScreenMediator::OnTutorialChanged(std::shared_ptr<TutorialEntity> tutorial)
{
    CollectionScreen* view = View.Get();
    if (view == nullptr || tutorial == nullptr || !shell::HasStep(tutorial->progress, TutorialSteps::Perks))
        return;
    // Tutorial rows can arrive repeatedly; the flag keeps the tap listener single, so one tap does
    // not open the overlay several times.
    if (!_tutorialRouted)
    {
        _tutorialRouted = true;
        Listen(view->OnPerksTabSelected, [this] { OnPerksTabSelected(); });
    }
    view->ShowHint();
}

void CollectionScreenMediator::OnPerksTabSelected()
{
    // The step is checked again at the tap, because the listener stays connected after the
    // tutorial has moved on.
    auto tutorial = RowOf<TutorialEntity>(AccountModel);
    if (tutorial == nullptr || !shell::HasStep(tutorial->progress, TutorialSteps::Perks)) return;
    if (OverlayManager)
        OverlayManager->Show(Scenes::TutorialPerksOverlay, ContextView.Get(), false, {}, nullptr);
    if (CollectionScreen* view = View.Get()) view->HideHint();
}

void CollectionScreenMediator::OnStartEquipCard()
{
    if (CollectionScreen* view = View.Get()) view->HideTabs();
}

void CollectionScreenMediator::OnFinishEquipCard()
{
    if (CollectionScreen* view = View.Get()) view->ShowTabs();
}

}  // namespace vexa::game::home::garage

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game;
    using namespace vexa::game::home;
    using garage::CollectionScreenMediator;
    declare.Mediates<CollectionScreenMediator, garage::CollectionScreen>();
    declare.Listens<&CollectionScreenMediator::OnTutorialChanged, TutorialNotificationSignal>();
    declare.Listens<&CollectionScreenMediator::OnStartEquipCard, shell::StartEquipCardSignal>();
    declare.Listens<&CollectionScreenMediator::OnFinishEquipCard, shell::FinishEquipCardSignal>();
}

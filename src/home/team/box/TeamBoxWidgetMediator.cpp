/*
 * Drives the small team box from the player's team-box slot. OnRegister sends the stored slot
 * through OnToolboxSlot, the same path that later slot notifications take, so both lead to the
 * same display. That method hides the widget, offers the box for collecting, or shows the round's
 * progress with a countdown. _timerId is 0 without a countdown, Starting while one is being added,
 * and the timer's id afterwards.
 */
#include "home/team/box/TeamBoxWidgetMediator.h"

#include "data/rows/TeamRows.h"
#include "data/rows/ToolboxQuestRows.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "home/team/box/TeamBoxRules.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <string>

namespace vexa::game::home::team
{
namespace
{
// A countdown asked for, not yet told its id.
constexpr std::int32_t Starting = -1;

// Every slot row the server sends comes here: showing again would bring the widget to the front of its page
// each time.
void Show(TeamBoxWidget& view)
{
    if (!view.IsVisible()) view.Show();
}
void Hide(TeamBoxWidget& view)
{
    if (view.IsVisible()) view.Hide();
}
}  // namespace

void TeamBoxWidgetMediator::OnRegister()
{
    ScreenMediator::OnRegister();
    TeamBoxWidget* view = View.Get();
    if (view == nullptr) return;
    view->Init(AssetManager ? AssetManager->GetToolboxSprite(ToolboxSlotEntity::TeamTokensSlotType)
                            : std::nullopt);
    Listen(view->OnCollect(), &TeamBoxWidgetMediator::OnCollect);
    Listen(view->OnInfo(), [this] {
        if (DialogManager)
            DialogManager->Show({.SceneId = Scenes::TeamToolboxInfoDialog, .ContextView = ContextView.Get()});
    });
    // Without such a slot this passes null, and OnToolboxSlot returns without touching the widget.
    OnToolboxSlot(TeamBoxRules::TeamTokensSlot(RowsOf<ToolboxSlotEntity>(AccountModel)));
}

void TeamBoxWidgetMediator::OnRemove()
{
    // Neither 0 nor Starting is an id the timer manager gave out, so just positive values are
    // removed.
    if (_timerId > 0 && TimerManager) TimerManager->Remove(_timerId);
    _timerId = 0;
    ScreenMediator::OnRemove();
}

void TeamBoxWidgetMediator::OnToolboxSlot(const std::shared_ptr<ToolboxSlotEntity>& slot)
{
    TeamBoxWidget* view = View.Get();
    if (view == nullptr || slot == nullptr || !TeamBoxRules::IsTeamTokensSlot(*slot) || !ServerModel) return;
    const DateTime now = ServerModel->GetTime();
    // Checked before the state, so a slot whose unlock time is still ahead, or exactly now, stays
    // hidden even if its state is unlocked.
    if (slot->UnlockedDateTime >= now)
    {
        Hide(*view);
        return;
    }
    const auto config = RowOf<ToolboxConfigEntity>(GameDataModel);
    if (slot->state == ToolboxSlotEntity::UnlockedState)
    {
        Show(*view);
        view->SetCollectActive(true);
        view->SetLevel(
            Translator::Format("{0}/{1}", std::to_string(slot->level),
                               std::to_string(config != nullptr ? config->team_tokens_box_max_level : 0)));
        // Hides the level's tokens, bar and countdown together; the level text is written
        // separately above, from the slot, as this branch reads no box row.
        view->SetProgressAlpha(0.0f);
        return;
    }
    const auto box = RowOf<TeamTokensToolboxEntity>(TeamModel);
    // Both ends are excluded: a round from 100 to 200 shows at 150 but not at 100 or 200.
    if (box == nullptr || box->StartDateTime >= now || box->EndDateTime <= now)
    {
        Hide(*view);
        return;
    }
    Show(*view);
    view->SetProgressAlpha(1.0f);
    view->SetCollectActive(false);
    view->SetProgress(TeamBoxRules::FiguresFor(*box, config.get()));
    // Slot rows can arrive repeatedly during a round; the check keeps them from adding a second
    // countdown.
    if (_timerId == 0) StartCountdown(box->EndDateTime);
}

void TeamBoxWidgetMediator::StartCountdown(DateTime end)
{
    // _timerId stays 0 here, so a later slot row tries again.
    if (!TimerManager) return;
    // Set before AddTimer, because the completion callback may run inside that call. If it does,
    // _timerId is 0 on return and the finished timer's id is not stored; otherwise it is still
    // Starting and takes the id.
    _timerId = Starting;
    const std::int32_t id =
        TimerManager->AddTimer(end,
                               WhileAlive(this,
                                          [this](TimeSpan left) {
                                              if (TeamBoxWidget* view = View.Get())
                                                  view->SetTimerText(TeamBoxRules::Countdown(left));
                                          }),
                               WhileAlive(this, [this] { _timerId = 0; }));
    // A target already reached completes before the id comes back.
    if (_timerId == Starting) _timerId = id;
}

void TeamBoxWidgetMediator::OnCollect()
{
    // Reads the slot afresh at the tap, so the id sent belongs to the slot stored now.
    const auto slot = TeamBoxRules::TeamTokensSlot(RowsOf<ToolboxSlotEntity>(AccountModel));
    if (slot == nullptr || !OpenToolboxSignal) return;
    OpenToolboxSignal->Dispatch(slot->id, false, 0);
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.View")
{
    using namespace vexa::game;
    using namespace vexa::game::home::team;
    declare.Mediates<TeamBoxWidgetMediator, TeamBoxWidget>();
    declare.Listens<&TeamBoxWidgetMediator::OnToolboxSlot, ToolboxSlotNotificationSignal>();
}

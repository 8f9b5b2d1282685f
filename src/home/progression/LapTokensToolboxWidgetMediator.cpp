/*
 * Puts the lap-token widget into one of four states: idle, open, filling up or cooling down. Token
 * rows from registration, a notification or an animation signal end up in SetDataCheck, which
 * weighs them against the server time and the player's progression and starts a countdown for a
 * box still cooling down. After an animation signal the gained tokens may then fly in, and their
 * landing writes the new count. Between calls only the countdown's id and the flag for held-back
 * animations are kept, and OnRemove gives up both.
 */
#include "home/progression/LapTokensToolboxWidgetMediator.h"

#include "framework/localisation/Translator.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <array>
#include <string>

namespace vexa::game::home::progression
{
namespace
{
constexpr std::array<UiAnimationTypes, 1> TokenAnimations{UiAnimationTypes::TokenToolbox};
}  // namespace

// With 3 tokens retained and 7 actual, league 2 on both sides gives 3, so the flight still has
// something to add. A step from league 2 to 3, a missing progression row or a level below 1 gives
// 7.
std::int32_t LapTokensToolboxWidgetMediator::CounterToShow(const ToolboxSlotEntity& actual,
                                                           const ToolboxSlotEntity& retained,
                                                           const ProgressionEntity* actualProgression,
                                                           const ProgressionEntity* retainedProgression)
{
    const bool sameLeague = actualProgression != nullptr && retainedProgression != nullptr &&
                            actualProgression->reward_level >= 1 &&
                            actualProgression->reward_level == retainedProgression->reward_level;
    return sameLeague ? retained.counter : actual.counter;
}

DateTime LapTokensToolboxWidgetMediator::ServerTime() const
{
    // Without a server model the device's UTC clock stands in, so the comparisons with
    // UnlockedDateTime still work.
    return ServerModel ? ServerModel->GetTime() : SystemClock::UtcNow();
}

std::shared_ptr<ToolboxSlotEntity> LapTokensToolboxWidgetMediator::TokenSlot() const
{
    for (auto& slot : RowsOf<ToolboxSlotEntity>(AccountModel))
        if (slot->type == ToolboxSlotEntity::TokenSlotType) return slot;
    return nullptr;
}

std::int32_t LapTokensToolboxWidgetMediator::TokensPerBox() const
{
    auto config = RowOf<ToolboxConfigEntity>(GameDataModel);
    // A missing config counts as a box of 0 tokens, for which the widget's BarScale draws an empty
    // bar instead of dividing by zero.
    return config != nullptr ? config->tokens_per_box : 0;
}

std::shared_ptr<ProgressionEntity> LapTokensToolboxWidgetMediator::Progression(bool retained) const
{
    if (!UiAnimationController) return nullptr;
    const UiAnimationVo pair = UiAnimationController->GetData(UiAnimationTypes::Progression);
    // The cast gives null for an empty side of the pair as well as for a row of another type, so
    // callers have to check the result.
    return std::dynamic_pointer_cast<ProgressionEntity>(retained ? pair.Retained : pair.Actual);
}

void LapTokensToolboxWidgetMediator::OnRegister()
{
    LapTokensToolboxWidget* view = View.Get();
    if (view == nullptr) return;
    Listen(view->OnClick, &LapTokensToolboxWidgetMediator::OnClicked);
    // The row last animated: tokens earned since can still fly in.
    auto retained = UiAnimationController
                        ? std::dynamic_pointer_cast<ToolboxSlotEntity>(
                              UiAnimationController->GetData(UiAnimationTypes::TokenToolbox).Retained)
                        : nullptr;
    if (retained != nullptr)
        InitView(retained);
    else
        view->Idle();
    auto progression = Progression(false);
    if (progression != nullptr && progression->reward_level <= 0 && UiAnimationController)
    {
        // The flag records that the hold was really placed, because OnRemove must not release one
        // that this mediator never took.
        UiAnimationController->BlockAnimationForType(TokenAnimations);
        _blocksTokenAnimations = true;
    }
}

void LapTokensToolboxWidgetMediator::OnRemove()
{
    StopCountdown();
    if (_blocksTokenAnimations)
    {
        _blocksTokenAnimations = false;
        if (UiAnimationController) UiAnimationController->UnblockAnimationForType(TokenAnimations);
    }
    ScreenMediator::OnRemove();
}

void LapTokensToolboxWidgetMediator::InitView(const std::shared_ptr<ToolboxSlotEntity>& entity)
{
    LapTokensToolboxWidget* view = View.Get();
    if (view == nullptr || entity == nullptr) return;
    view->Init(AssetManager ? AssetManager->GetToolboxSprite(entity->toolbox_type) : std::nullopt);
    // Passing the same row as both sides makes CounterToShow return its count whatever the leagues
    // are, so nothing is left waiting for a flight.
    SetDataCheck(*entity, *entity);
}

void LapTokensToolboxWidgetMediator::SetDataCheck(const ToolboxSlotEntity& actual,
                                                  const ToolboxSlotEntity& retained)
{
    LapTokensToolboxWidget* view = View.Get();
    if (view == nullptr) return;
    // Whatever the rows say now, the countdown shown before must not write over it.
    StopCountdown();
    auto progression = Progression(false);
    if (progression == nullptr)
    {
        view->Idle();
        return;
    }
    // The retained progression is a temporary that lives until the end of this statement. That is
    // long enough, since CounterToShow returns a plain number and keeps no pointer.
    const std::int32_t counter = CounterToShow(actual, retained, progression.get(), Progression(true).get());
    // The order of the checks matters: a full box shows as open whatever its unlock time says.
    // Only then does a past unlock time mean filling up, and a time equal to or later than now
    // means cooling down.
    if (actual.IsUnlocked(ServerTime()))
    {
        view->SetData(counter, TokensPerBox());
        view->Unlock();
        return;
    }
    if (actual.UnlockedDateTime < ServerTime())
    {
        view->SetData(counter, TokensPerBox());
        view->Lock(true);
        return;
    }
    view->Lock(false);
    if (!TimerManager) return;
    // The timer can fire after this mediator is gone, and both callbacks capture it, hence
    // WhileAlive. The widget is fetched again on every tick for the same reason.
    _timerId = TimerManager->AddTimer(actual.UnlockedDateTime,
                                      WhileAlive(this,
                                                 [this](TimeSpan left) {
                                                     if (auto* widget = View.Get()) widget->UpdateTimer(left);
                                                 }),
                                      WhileAlive(this, [this] {
                                          // The id is cleared first, so that a later StopCountdown
                                          // does not try to remove a timer that has already run
                                          // out.
                                          _timerId = 0;
                                          OnTimerComplete();
                                      }));
}

void LapTokensToolboxWidgetMediator::OnTimerComplete()
{
    LapTokensToolboxWidget* view = View.Get();
    if (view == nullptr) return;
    // The slot is read afresh from the account, because its count may have changed since the
    // countdown began.
    auto slot = TokenSlot();
    if (slot == nullptr)
    {
        view->Idle();
        return;
    }
    view->SetData(slot->counter, TokensPerBox());
    view->Lock(true);
}

void LapTokensToolboxWidgetMediator::OnToolboxSlotNotificationSignal(
    std::shared_ptr<ToolboxSlotEntity> entity)
{
    if (entity != nullptr && entity->type == ToolboxSlotEntity::TokenSlotType) InitView(entity);
}

void LapTokensToolboxWidgetMediator::OnUiAnimationSignal(UiAnimationTypes type, EntityPtr actualRow,
                                                         EntityPtr retainedRow)
{
    if (type != UiAnimationTypes::TokenToolbox) return;
    auto actual = std::dynamic_pointer_cast<ToolboxSlotEntity>(actualRow);
    auto retained = std::dynamic_pointer_cast<ToolboxSlotEntity>(retainedRow);
    LapTokensToolboxWidget* view = View.Get();
    if (view == nullptr || actual == nullptr || retained == nullptr) return;
    // A count that went down is a box opened: its row has shown it already.
    if (actual->counter < retained->counter) return;
    // This has to come before the flight: it puts up the old count that the landing tokens then
    // replace.
    SetDataCheck(*actual, *retained);
    auto progression = Progression(false);
    // These are the two states in which SetDataCheck shows a count. During a cool-down the text
    // belongs to the countdown, and a landing token would write over it.
    const bool collecting = actual->IsUnlocked(ServerTime()) || actual->UnlockedDateTime < ServerTime();
    if (!collecting || progression == nullptr || progression->reward_level < 1) return;
    const std::int32_t counter = actual->counter;
    // Going from 3 to 7 asks for 4 tokens, and each landing sets the full 7, not one more. The
    // count therefore ends up right even when the widget flies fewer tokens than were earned.
    view->AnimateTokens(actual->counter - retained->counter, WhileAlive(this, [this, counter] {
                            if (auto* widget = View.Get()) widget->SetData(counter, TokensPerBox());
                        }));
}

void LapTokensToolboxWidgetMediator::OnClicked()
{
    auto slot = TokenSlot();
    if (slot == nullptr) return;
    if (slot->IsUnlocked(ServerTime()))
    {
        // Only a full box asks to be opened. One that is filling up or cooling down gets the hint
        // with the number of tokens needed.
        if (OpenToolboxSignal) OpenToolboxSignal->Dispatch(slot->id, false, 0);
        return;
    }
    if (ShowFloatingInfoSignal)
        ShowFloatingInfoSignal->Dispatch(
            Translator::Format(Translator::GetTranslation(NotFullText), std::to_string(TokensPerBox())));
}

void LapTokensToolboxWidgetMediator::StopCountdown()
{
    // Zero means that no countdown runs, so this may be called at any time, also twice in a row.
    if (_timerId > 0 && TimerManager) TimerManager->Remove(_timerId);
    _timerId = 0;
}

}  // namespace vexa::game::home::progression

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game;
    using namespace vexa::game::home::progression;
    declare.Mediates<LapTokensToolboxWidgetMediator, LapTokensToolboxWidget>();
    declare.Listens<&LapTokensToolboxWidgetMediator::OnToolboxSlotNotificationSignal,
                    ToolboxSlotNotificationSignal>();
    declare.Listens<&LapTokensToolboxWidgetMediator::OnUiAnimationSignal, UiAnimationSignal>();
}

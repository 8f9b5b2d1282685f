/*
 * Fills the tutorial counter from the account and configuration rows, or takes the widget away.
 * Registration reads the stored rows once; after that a progression notification can still remove
 * the widget. Both paths use the same threshold, reward level 1, and end in Remove.
 */
#include "home/shell/info/TutorialProgressionMediator.h"

#include "data/rows/AccountRows.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/views/StoreRows.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <algorithm>

namespace vexa::game::home::shell
{

// With 3 tutorial races the total is 2: races 0 and 1 both give 1/2, races 2 and above give 2/2.
std::optional<TutorialProgressionMediator::Counter> TutorialProgressionMediator::CounterFor(
    std::int32_t races, std::int32_t tutorialRaces)
{
    if (tutorialRaces <= 1) return std::nullopt;
    return Counter{std::clamp(races, 1, 2), tutorialRaces - 1};
}

void TutorialProgressionMediator::OnRegister()
{
    TutorialProgressionWidget* view = View.Get();
    if (view == nullptr) return;
    const auto progression = RowOf<ProgressionEntity>(AccountModel);
    // The level may have been reached before this widget was made, in which case no notification
    // need follow.
    if (progression && progression->reward_level >= 1)
    {
        Remove();
        return;
    }
    const auto tutorial = RowOf<TutorialEntity>(AccountModel);
    if (tutorial == nullptr) return;
    const auto config = RowOf<GeneralConfigEntity>(GameDataModel);
    // A missing configuration row counts as 0 races, which yields no counter.
    const std::optional<Counter> counter = CounterFor(tutorial->races, config ? config->tutorial_races : 0);
    // A total of none would read x/0: the counter hides instead.
    if (!counter)
    {
        view->Hide();
        return;
    }
    view->SetData(counter->Current, counter->Total);
}

void TutorialProgressionMediator::OnProgressionChanged(std::shared_ptr<ProgressionEntity> progression)
{
    // A null row is ignored and leaves the widget up.
    if (progression && progression->reward_level > 0) Remove();
}

void TutorialProgressionMediator::Remove()
{
    // The view is looked up afresh, so a call without one does nothing.
    if (TutorialProgressionWidget* view = View.Get())
    {
        view->Hide();
        vexa::platform::GameObject::Destroy(&view->GetGameObject());
    }
}

}  // namespace vexa::game::home::shell

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shell;
    declare.Mediates<TutorialProgressionMediator, TutorialProgressionWidget>();
    declare.Listens<&TutorialProgressionMediator::OnProgressionChanged,
                    vexa::game::ProgressionNotificationSignal>();
}

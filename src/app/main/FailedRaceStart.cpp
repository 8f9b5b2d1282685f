/*
 * Decides from the active context whether a failed race start needs a way out, and if so
 * dispatches the info text and the switch to Home.
 */
#include "app/main/FailedRaceStart.h"

#include "data/rows/AccountRows.h"
#include "data/ApplicationState.h"
#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"

namespace vexa::game::main
{

bool FailedRaceStart::StrandsThePlayer() { return ApplicationState::ActiveContext != ContextType::Home; }

void FailedRaceStart::Tell(ShowFloatingInfoSignal* info, const EntityList* failureRows)
{
    if (info == nullptr) return;
    // Null rows count as no notice, so the text is shown.
    if (failureRows != nullptr && failureRows->GetElement<PreconditionExceptionEntity>() != nullptr) return;
    info->Dispatch(Translator::GetTranslation(InfoTextKey));
}

bool FailedRaceStart::ReturnHome(ShowFloatingInfoSignal* info, SwitchContextSignal* switchContext,
                                 const EntityList* failureRows)
{
    // False tells the caller that nothing was dispatched and the player stays in Home.
    if (!StrandsThePlayer()) return false;
    NLog::LogWarning("The race could not be started; going to Home.");
    Tell(info, failureRows);
    if (switchContext != nullptr) switchContext->Dispatch(Scenes::Home);
    return true;
}

}  // namespace vexa::game::main

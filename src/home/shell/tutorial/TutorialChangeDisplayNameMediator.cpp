/*
 * Connects the name overlay to the server: it hands the view the length limits, then turns its two
 * buttons into signals. Submit can fire repeatedly because its listener stays, while cancel works
 * once and ends the step.
 */
#include "home/shell/tutorial/TutorialChangeDisplayNameMediator.h"

#include "data/rows/AccountRows.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shell
{

void TutorialChangeDisplayNameMediator::OnRegister()
{
    TutorialChangeDisplayNameOverlay* view = View.Get();
    if (view == nullptr) return;
    const auto config = RowOf<GeneralConfigEntity>(GameDataModel);
    // Without a config row both limits are passed as 0.
    view->SetData(config ? config->min_display_name_length : 0, config ? config->max_display_name_length : 0);
    Listen(view->OnCancel, &TutorialChangeDisplayNameMediator::OnCancel);
    Listen(view->OnSubmit, &TutorialChangeDisplayNameMediator::OnSubmit);
}

void TutorialChangeDisplayNameMediator::OnSubmit()
{
    // Reads the name at the tap, so a corrected name goes out on the next try.
    if (auto* view = View.Get(); view != nullptr && ChangeDisplayNameSignal)
        ChangeDisplayNameSignal->Dispatch(view->DisplayName());
}

void TutorialChangeDisplayNameMediator::OnCancel()
{
    // Once: the overlay may linger a frame while it closes.
    StopListening();
    // The step is reported before the overlay is told to close.
    if (ProgressTutorialSignal) ProgressTutorialSignal->Dispatch(TutorialSteps::ChooseName);
    if (OverlayManager) OverlayManager->Close({});
}

}  // namespace vexa::game::home::shell

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shell;
    declare.Mediates<TutorialChangeDisplayNameMediator, TutorialChangeDisplayNameOverlay>();
}

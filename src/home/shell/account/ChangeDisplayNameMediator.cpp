/*
 * Drives the rename dialog from opening to answer. Registration gives the view its length limits
 * from the stored general configuration and listens for Continue, which shows a confirmation
 * dialog. The name is read once, when Continue fires, and that copy is both shown in the question
 * and carried by the close callback to the signal.
 */
#include "home/shell/account/ChangeDisplayNameMediator.h"

#include "data/MainValueObjects.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shell
{

void ChangeDisplayNameMediator::OnRegister()
{
    DialogMediator::OnRegister();
    ChangeDisplayNameDialog* view = View.Get();
    if (view == nullptr) return;
    const auto config = RowOf<GeneralConfigEntity>(GameDataModel);
    // Without a stored configuration both limits are passed as 0.
    view->SetData(config ? config->min_display_name_length : 0, config ? config->max_display_name_length : 0);
    Listen(view->OnContinue, &ChangeDisplayNameMediator::OnContinue);
}

void ChangeDisplayNameMediator::OnContinue()
{
    ChangeDisplayNameDialog* view = View.Get();
    if (view == nullptr || !DialogManager) return;
    const std::string name = view->DisplayName();
    const LanguageAsset& texts = Translator::GetTranslation();
    DialogManager->Show(
        {.SceneId = Scenes::ConfirmationDialog,
         .Data = ConfirmationDialogVo{texts.label_change_name,
                                      Translator::Format(texts.text_change_name_confirmation_info, name),
                                      Translator::ToUpper(texts.label_ok),
                                      Translator::ToUpper(texts.label_cancel)},
         .OnClosed = WhileAlive(this, [this, name](const ModalResult& result) {
             // The pointer form of any_cast gives null when the result holds no bool, so a
             // confirmation closed without an answer counts as a no: nothing is dispatched, yet
             // the rename dialog still closes.
             const auto* yes = std::any_cast<bool>(&result);
             if (yes != nullptr && *yes && ChangeDisplayNameSignal) ChangeDisplayNameSignal->Dispatch(name);
             Close(ModalResult{}, false);
         })});
}

}  // namespace vexa::game::home::shell

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shell;
    declare.Mediates<ChangeDisplayNameMediator, ChangeDisplayNameDialog>();
}

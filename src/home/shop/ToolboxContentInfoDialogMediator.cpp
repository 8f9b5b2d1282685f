/*
 * Passes the toolbox from the injected descriptor to the dialog and closes the dialog on OK, or at
 * once with a logged error when the descriptor carries none.
 */
#include "home/shop/ToolboxContentInfoDialogMediator.h"

#include "data/rows/ToolboxQuestRows.h"
#include "framework/NLog.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <any>
#include <memory>

namespace vexa::game::home::shop
{

void ToolboxContentInfoDialogMediator::OnRegister()
{
    DialogMediator::OnRegister();
    ToolboxContentInfoDialog* view = View.Get();
    if (view == nullptr) return;
    // The pointer form of any_cast gives null for another stored type instead of throwing. The
    // type must match exactly: Data has to hold a shared_ptr<ToolboxEntity>, and an empty one is
    // caught by the next check.
    const auto* toolbox = ModalVo ? std::any_cast<std::shared_ptr<ToolboxEntity>>(&ModalVo->Data) : nullptr;
    if (toolbox == nullptr || *toolbox == nullptr)
    {
        NLog::LogError("The toolbox content dialog was opened without its toolbox; it closes");
        Close(ModalResult{}, false);
        return;
    }
    view->SetData(**toolbox,
                  AssetManager ? AssetManager->GetToolboxSpriteHd((*toolbox)->type) : std::nullopt);
    Listen(view->OnOk, WhileAlive(this, [this] { Close(ModalResult{}, false); }));
}

}  // namespace vexa::game::home::shop

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shop;
    declare.Mediates<ToolboxContentInfoDialogMediator, ToolboxContentInfoDialog>();
}

#pragma once

#include "app/modals/DialogMediator.h"
#include "data/MainValueObjects.h"
#include "framework/assets/IAssetManager.h"
#include "home/shop/ToolboxContentInfoDialog.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::shop
{

// Shows the toolbox written into the descriptor "ToolboxContentInfoDialog"; OK closes it. A payload that is
// not a toolbox closes it at once.
class ToolboxContentInfoDialogMediator : public modals::DialogMediator<ToolboxContentInfoDialog>
{
public:
    static constexpr const char* DescriptorName = "ToolboxContentInfoDialog";

    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<LoadModalVo> ModalVo{this, DescriptorName};

    void OnRegister() override;
};

}  // namespace vexa::game::home::shop

#pragma once

#include "app/modals/DialogMediator.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ModalManagers.h"
#include "home/team/logo/TeamLogoChooserDialog.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::team
{

// Shows the logo handed in (a TeamLogoVo), lets the colour popup change either swatch and closes with the
// chosen logo; dismissed, it closes with nothing and takes an open colour popup with it.
class TeamLogoChooserMediator : public modals::DialogMediator<TeamLogoChooserDialog>
{
public:
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<IPopupManager> PopupManager{this};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

    void OnRegister() override;
    void OnClosing() override;

private:
    void ChooseColor(ClickableImage* swatch, TeamLogoChooserDialog::LogoColor which);
    void Submit();

    bool _colorPopupOpen = false;
};

}  // namespace vexa::game::home::team

#pragma once

#include "app/contexts/ISceneLoader.h"
#include "data/MainSignals.h"
#include "home/shell/SlideShow.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"
#include "platform/ui/UiEvent.h"

#include <memory>

namespace vexa::game::home::shell
{

// Loads each screen scene into its page on the first settle there. The activity indicator is shown only
// then, just before the load, and its shows are counted with the server calls' (RemoteCommand), so a move
// that is overtaken before it settles shows nothing and a pager load never hides a call's indicator.
class SlideShowMediator : public vexa::platform::Mediator<SlideShow>
{
public:
    vexa::platform::Inject<contexts::ISceneLoader> SceneLoader{this};
    vexa::platform::Inject<::vexa::game::ShowActivityIndicatorSignal> ShowActivityIndicatorSignal{this};

    void OnRegister() override;
    void OnRemove() override;
    void OnSlideShowSlideTo(std::int32_t index, bool animate, bool dispatchEvent);

private:
    void OnSlideChanged(const SlideVo& page);
    void ShowIndicator();
    void HideIndicator();

    vexa::platform::UiListenerId _slideChanged = 0;
    // Indicator shows this mediator still holds, given back on removal.
    int _indicatorHolds = 0;
    // Ends with the mediator: a load that arrives later finds nothing to touch.
    std::shared_ptr<bool> _life = std::make_shared<bool>(true);
};

}  // namespace vexa::game::home::shell

#pragma once

#include "app/contexts/ISceneLoader.h"
#include "data/MainSignals.h"
#include "home/shell/SlideShow.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <memory>

namespace vexa::game::home::shell
{

// Loads each screen scene into its page on the first settle there. The activity indicator is shown only
// then, just before the load, and its shows are counted with the server calls' (RemoteCommand), so a move
// that is overtaken before it settles shows nothing and a pager load never hides a call's indicator. An
// abort that resets that count takes the pager's shows back with the calls'; a load ending later gives back
// nothing.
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
    // Returns the abort epoch the show was counted in; a hide gives it back only in that same epoch.
    std::uint64_t ShowIndicator();
    void HideIndicator(std::uint64_t epoch);

    vexa::platform::UiListenerId _slideChanged = 0;
    // Indicator shows this mediator still holds in the current abort epoch, given back on removal. An abort
    // that resets the shared count takes them back itself.
    int _indicatorHolds = 0;
    std::uint64_t _holdsEpoch = 0;
};

}  // namespace vexa::game::home::shell

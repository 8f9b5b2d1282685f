/*
 * Passes slide requests on to the pager and, when a page settles that was not loaded before, loads
 * its scene into the page's container. ShowIndicator and HideIndicator bracket that load and share
 * RemoteCommand::NumOfCalls with the server calls. The epoch returned by the show travels with the
 * load's callbacks, so that the matching hide can tell whether its hold still counts.
 */
#include "home/shell/SlideShowMediator.h"

#include "data/api/RemoteCommand.h"
#include "framework/views/OwnerLife.h"
#include "home/shell/HomeSignals.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <memory>

namespace vexa::game::home::shell
{

void SlideShowMediator::OnRegister()
{
    SlideShow* view = View.Get();
    if (view == nullptr) return;
    _slideChanged = view->OnSlideChanged.AddListener([this](SlideVo page) { OnSlideChanged(page); });
    view->Init();
}

void SlideShowMediator::OnRemove()
{
    if (SlideShow* view = View.Get()) view->OnSlideChanged.RemoveListener(_slideChanged);
    // Loads still under way have not given their holds back, so they are returned here; holds of
    // an older epoch are left alone.
    const std::uint64_t epoch = RemoteCommand::CurrentAbortEpoch();
    while (_indicatorHolds > 0 && _holdsEpoch == epoch) HideIndicator(epoch);
}

void SlideShowMediator::OnSlideShowSlideTo(std::int32_t index, bool animate, bool dispatchEvent)
{
    // The index is passed on unchecked, as the view ignores one outside its slides.
    if (SlideShow* view = View.Get()) view->SelectSlideAt(index, animate, dispatchEvent);
}

void SlideShowMediator::OnSlideChanged(const SlideVo& page)
{
    if (page.isLoaded || !SceneLoader) return;
    auto* container = page.ScreenContainer.Get();
    const std::uint64_t epoch = ShowIndicator();
    // The load ends later, when the page may be gone, so the callback keeps a handle it can test
    // and not the bare pointer.
    vexa::platform::Handle<vexa::platform::RectTransform> parent = container;
    SceneLoader->LoadSceneAsync(page.Scene, container ? &container->GetGameObject() : nullptr)
        ->Then(WhileAlive(this,
                          [this, parent, epoch](const contexts::SceneRoots& roots) {
                              if (!roots.empty() && parent)
                                  if (auto* first = roots.front().Get())
                                      if (auto* rect = first->GetComponent<vexa::platform::RectTransform>())
                                      {
                                          // Anchors at opposite corners make the loaded root
                                          // stretch with its page instead of keeping a fixed size.
                                          rect->SetAnchorMin({0.0f, 0.0f});
                                          rect->SetAnchorMax({1.0f, 1.0f});
                                          rect->SetOffsetMax({0.0f, 0.0f});
                                      }
                              // Runs even when the scene brought no roots or the page is gone,
                              // since the hold was taken before the load began.
                              HideIndicator(epoch);
                          }))
        .Fail(WhileAlive(this, [this, epoch](const std::string&) { HideIndicator(epoch); }));
}

std::uint64_t SlideShowMediator::ShowIndicator()
{
    const std::uint64_t epoch = RemoteCommand::CurrentAbortEpoch();
    if (_holdsEpoch != epoch)
    {
        // An abort reset the count since: the holds of before were taken back with it.
        _indicatorHolds = 0;
        _holdsEpoch = epoch;
    }
    // Only the step up from zero shows the indicator. With two calls running the count goes from 2
    // to 3 and nothing is dispatched.
    if (RemoteCommand::NumOfCalls <= 0 && ShowActivityIndicatorSignal)
        ShowActivityIndicatorSignal->Dispatch(true);
    RemoteCommand::NumOfCalls += 1;
    ++_indicatorHolds;
    return epoch;
}

void SlideShowMediator::HideIndicator(std::uint64_t epoch)
{
    // A hold is given back at most once: after an abort the epochs differ, and after OnRemove no
    // holds are left, so a late callback leaves the shared count alone.
    if (epoch != RemoteCommand::CurrentAbortEpoch() || epoch != _holdsEpoch || _indicatorHolds <= 0) return;
    --_indicatorHolds;
    RemoteCommand::NumOfCalls -= 1;
    if (RemoteCommand::NumOfCalls <= 0 && ShowActivityIndicatorSignal)
        ShowActivityIndicatorSignal->Dispatch(false);
}

}  // namespace vexa::game::home::shell

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shell;
    declare.Mediates<SlideShowMediator, SlideShow>();
    declare.Listens<&SlideShowMediator::OnSlideShowSlideTo, SlideShowSlideToSignal>();
}

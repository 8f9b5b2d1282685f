/*
 * Ties a component's lifecycle to a Context. Awake and Start both go through TryRegister, which
 * succeeds at most once and stores the weak link that OnEnable, OnDisable and OnDestroy later use
 * to report to the context. Until it is stored, that link is empty and these steps reach no
 * context through it.
 */
#include "platform/ioc/View.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/ContextView.h"

namespace vexa::platform
{

View::View() = default;

// Only the base is copied: the links and _registered start at their defaults, or a copy of a
// registered view would be skipped by TryRegister.
View::View(const View& other)
    : Component(other)
{
}

void View::Awake() { TryRegister(false); }

void View::Start() { TryRegister(true); }

void View::OnEnable()
{
    if (std::shared_ptr<Context> context = _context.lock()) context->SetViewEnabled(*this, true);
}

void View::OnDisable()
{
    if (std::shared_ptr<Context> context = _context.lock()) context->SetViewEnabled(*this, false);
}

void View::OnDestroy()
{
    if (ContextView* contextView = _contextView.Get()) contextView->RemoveWaitingView(*this);
    if (std::shared_ptr<Context> context = _context.lock()) context->RemoveView(*this);
}

void View::TryRegister(bool lastTry)
{
    if (_registered) return;
    // A mediator may destroy its view while it registers: the view is written to only if it is still there.
    const Handle<View> self(*this);
    if (ContextView* contextView = ContextView::FindFor(*this))
    {
        // Set before RegisterView runs, so a nested TryRegister returns at once.
        _registered = true;
        _contextView = Handle<ContextView>(contextView);
        std::shared_ptr<Context> mediating = contextView->RegisterView(*this);
        if (self) _context = std::move(mediating);
        return;
    }
    if (!lastTry) return;
    std::shared_ptr<Context> newest = Context::Newest();
    if (newest == nullptr)
    {
        Log::Warning("ioc: view '{}' found no context", GetGameObject().Name());
        return;
    }
    _registered = true;
    _contextView = Handle<ContextView>(newest->GetContextView());
    std::shared_ptr<Context> mediating = newest->RegisterView(*this);
    if (self) _context = std::move(mediating);
}

}  // namespace vexa::platform

/*
 * Holds one context at a time and ends it on replacement, OnDestroy or destruction. Views that
 * register before it is ready queue here without duplicates until they are taken or removed, or
 * the context ends.
 */
#include "platform/ioc/ContextView.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ioc/Context.h"

namespace vexa::platform
{

ContextView::ContextView() = default;

ContextView::ContextView(const ContextView& other)
    : Component(other)
{
}

ContextView::~ContextView() { EndContext(); }

void ContextView::Adopt(std::shared_ptr<Context> context)
{
    // The old context ends before the new one is stored, and storing precedes Start, so GetContext
    // already answers during the start steps.
    EndContext();
    _context = std::move(context);
    _context->Start();
}

std::shared_ptr<Context> ContextView::RegisterView(Component& view)
{
    if (_context != nullptr && _context->IsReady()) return _context->RegisterView(view);
    AddWaitingView(view);
    return nullptr;
}

void ContextView::RemoveWaitingView(Component& view)
{
    std::erase_if(_waitingViews, [&](const Handle<Component>& waiting) { return waiting.Get() == &view; });
}

ContextView* ContextView::FindFor(const Component& view) { return view.GetComponentInParent<ContextView>(); }

void ContextView::OnDestroy() { EndContext(); }

void ContextView::AddWaitingView(Component& view)
{
    for (const Handle<Component>& waiting : _waitingViews)
        if (waiting.Get() == &view) return;
    _waitingViews.emplace_back(view);
}

std::vector<Handle<Component>> ContextView::TakeWaitingViews()
{
    auto waiting = std::move(_waitingViews);
    _waitingViews.clear();
    return waiting;
}

void ContextView::EndContext()
{
    // With no context yet the queue is kept, so views that registered before the first Adopt still
    // wait. A repeat call, as from the destructor after OnDestroy, does nothing.
    if (_context == nullptr) return;
    _waitingViews.clear();
    // The context goes after End so that its mediators' last calls still find it.
    std::shared_ptr<Context> context = std::move(_context);
    context->End();
}

}  // namespace vexa::platform

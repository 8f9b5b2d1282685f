#include "platform/ioc/Context.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ioc/ContextView.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/View.h"

namespace vexa::platform
{
namespace
{
// Contexts alive, in the order they were created.
std::vector<Context*>& LiveContexts()
{
    static std::vector<Context*> contexts;
    return contexts;
}
}  // namespace

Context::Context(ContextView& contextView)
    : _contextView(contextView)
{
    std::shared_ptr<Context> root = Root();
    _isRoot = root == nullptr;
    _parent = root;
    LiveContexts().push_back(this);

    _injector = std::make_shared<Injector>(root ? root->_injector : std::weak_ptr<Injector>());
    _commands = std::make_unique<CommandBinder>(_injector);
    _mediation = std::make_unique<MediationBinder>(_injector);
    _dispatcher = std::make_shared<ContextEventDispatcher>();
    _crossContextDispatcher =
        root ? root->_crossContextDispatcher : std::make_shared<ContextEventDispatcher>();

    // The reserved keys. The context (bound when it starts) and its injector are bound weakly: they own
    // the binding, and whoever keeps them past the context's end (a retained command) finds them gone.
    _injector->Bind<Injector>().ToValue(std::weak_ptr<Injector>(_injector));
    _injector->Bind<GameObject>().ToValue(contextView.GetGameObject()).ToName(ContextKeys::ContextView);
    _injector->Bind<ContextEventDispatcher>().ToValue(_dispatcher).ToName(ContextKeys::ContextDispatcher);
    if (_isRoot)
        _injector->Bind<ContextEventDispatcher>()
            .ToValue(_crossContextDispatcher)
            .ToName(ContextKeys::CrossContextDispatcher)
            .CrossContext();
}

Context::~Context() { End(); }

GameObject* Context::ContextViewObject() const
{
    ContextView* view = _contextView.Get();
    return view == nullptr ? nullptr : &view->GetGameObject();
}

void Context::Start()
{
    if (_ended || _launched) return;
    // Only now is the context owned by its view's shared pointer.
    _injector->Bind<Context>().ToValue(weak_from_this());
    MapBindings();
    PostBindings();
    // In case an override did not run the framework's step.
    MakeReady();
    Launch();
    _launched = true;
}

void Context::End()
{
    if (_ended) return;
    _ended = true;
    std::erase(LiveContexts(), this);
    _ready = false;
    _mediation->RemoveAll();
    _commands->UnbindAll();
    _dispatcher->RemoveAllListeners();
    _injector->Clear();
}

void Context::PostBindings() { MakeReady(); }

void Context::Launch()
{
    _dispatcher->Dispatch(ContextEvent::Start, *this);
    _crossContextDispatcher->Dispatch(ContextEvent::Start, *this);
}

void Context::MakeReady()
{
    if (_ready || _ended) return;
    _ready = true;
    ContextView* view = _contextView.Get();
    if (view == nullptr) return;
    for (const Handle<Component>& waiting : view->TakeWaitingViews())
        if (Component* live = waiting.Get())
        {
            std::shared_ptr<Context> mediating = RegisterView(*live);
            // Its mediator may have destroyed it.
            if (waiting.IsMissing()) continue;
            if (auto* framed = dynamic_cast<View*>(live)) framed->_context = mediating;
        }
}

void Context::Scan(std::string_view name)
{
    for (const Declarations* declarations : DeclarationRegistry::Instance().Scan(name))
        if (_applied.insert(declarations).second) declarations->ApplyTo(*_commands, *_mediation);
}

std::shared_ptr<Context> Context::RegisterView(Component& view)
{
    if (_ended) return nullptr;
    if (!_ready)
    {
        if (ContextView* contextView = _contextView.Get()) contextView->AddWaitingView(view);
        return nullptr;
    }
    if (_mediation->RegisterView(view)) return shared_from_this();
    // Views of the root's namespaces shown under a sub-context (a shared dialog opened from Home) are
    // mediated by the root.
    if (std::shared_ptr<Context> parent = Parent())
        if (parent->IsReady() && parent->Mediation().Mediates(typeid(view)))
            return parent->RegisterView(view);
    return nullptr;
}

void Context::RemoveView(Component& view) { _mediation->RemoveView(view); }

void Context::SetViewEnabled(Component& view, bool enabled) { _mediation->SetViewEnabled(view, enabled); }

std::shared_ptr<Context> Context::Root()
{
    for (Context* context : LiveContexts())
        if (!context->_ended) return context->weak_from_this().lock();
    return nullptr;
}

std::shared_ptr<Context> Context::Newest()
{
    auto& contexts = LiveContexts();
    for (auto position = contexts.rbegin(); position != contexts.rend(); ++position)
        if (std::shared_ptr<Context> context = (*position)->weak_from_this().lock()) return context;
    return nullptr;
}

}  // namespace vexa::platform

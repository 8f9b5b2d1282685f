#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/MediatorBase.h"
#include "platform/ioc/Signal.h"

namespace vexa::platform
{

// The view-to-mediator bindings of one context and the mediators of its registered views. A view is
// mediated by the mediators bound to its exact runtime type: a view derived from a mediated view gets only
// the mediators bound to the derived type.
class MediationBinder
{
public:
    using Factory = std::function<std::shared_ptr<MediatorBase>()>;

    // Attaches one declared listener to `mediator` when the mediator is of the declaring class; the binder
    // keeps the connection with the mediator.
    using ListenerAttacher = std::function<SignalConnection(MediatorBase& mediator, Injector& injector)>;

    explicit MediationBinder(std::weak_ptr<Injector> injector);
    ~MediationBinder();
    MediationBinder(const MediationBinder&) = delete;
    MediationBinder& operator=(const MediationBinder&) = delete;

    template <typename TMediator, typename TView>
    void Bind()
    {
        static_assert(std::is_base_of_v<MediatorBase, TMediator>, "mediators derive from Mediator<TView>");
        static_assert(std::is_base_of_v<typename TMediator::ViewType, TView>,
                      "the mediator's view type must be the view or one of its bases");
        Bind(typeid(TView), typeid(TMediator),
             [] { return std::static_pointer_cast<MediatorBase>(std::make_shared<TMediator>()); });
    }
    void Bind(std::type_index viewType, std::type_index mediatorType, Factory factory);

    // `method` of every mediator of class TOwner (or derived from it) listens to TSignal from before its
    // registration until its removal.
    template <typename TSignal, typename TOwner, typename TMethod>
    void BindListener(TMethod method)
    {
        static_assert(std::is_base_of_v<MediatorBase, TOwner>, "listening methods belong to mediators");
        AddListenerAttacher([method](MediatorBase& mediator, Injector& injector) -> SignalConnection {
            auto* owner = dynamic_cast<TOwner*>(&mediator);
            if (owner == nullptr) return {};
            std::shared_ptr<TSignal> signal = injector.Get<TSignal>();
            if (signal == nullptr) return {};
            // The mediator stays alive while it is called, even if the call removes its view.
            std::weak_ptr<TOwner> weakOwner(std::shared_ptr<TOwner>(mediator.weak_from_this().lock(), owner));
            return signal->AddListener([weakOwner, method](const auto&... args) {
                if (std::shared_ptr<TOwner> live = weakOwner.lock()) (live.get()->*method)(args...);
            });
        });
    }
    void AddListenerAttacher(ListenerAttacher attacher);

    bool Mediates(std::type_index viewType) const;
    // Creates the view's mediators; false when nothing here mediates the view's type.
    bool RegisterView(Component& view);
    // False when the view is not registered here.
    bool RemoveView(Component& view);
    bool SetViewEnabled(Component& view, bool enabled);
    // Removes every mediator, newest view first.
    void RemoveAll();

    std::size_t RegisteredViewCount() const { return _records.size(); }
    // The first mediator of `view`, or null.
    MediatorBase* MediatorOf(const Component& view) const;

private:
    struct MediatorEntry
    {
        std::shared_ptr<MediatorBase> mediator;
        std::vector<SignalConnection> connections;
        bool enabledNotified = false;
    };
    struct Record
    {
        std::uint64_t viewId = 0;
        Handle<Component> view;
        std::vector<MediatorEntry> mediators;
        bool removed = false;
    };
    struct ViewBinding
    {
        std::type_index viewType;
        std::type_index mediatorType;
        Factory factory;
    };

    std::shared_ptr<Record> FindRecord(const Component& view) const;
    static void Remove(Record& record);
    static void Notify(Record& record, bool enabled);

    std::weak_ptr<Injector> _injector;
    std::vector<ViewBinding> _viewBindings;
    std::vector<ListenerAttacher> _listenerAttachers;
    // In registration order (removal runs newest first), and by view id, so that a screen of many views
    // finds each in constant time.
    std::vector<std::shared_ptr<Record>> _records;
    std::unordered_map<std::uint64_t, std::shared_ptr<Record>> _recordsByView;
};

}  // namespace vexa::platform

/*
 * Creates the mediators of a view and drives their callbacks from registration to removal.
 * Registering builds a mediator from each matching binding, attaches the view, injects, connects
 * listeners, then announces registration and, for an active view, enabling. One record per view
 * holds its mediators and sits in both an ordered list and a map by view id, which change
 * together. Callbacks may re-enter the binder, so a record leaves both containers before its
 * mediators are told of the removal.
 */
#include "platform/ioc/MediationBinder.h"

#include <algorithm>

namespace vexa::platform
{

MediationBinder::MediationBinder(std::weak_ptr<Injector> injector)
    : _injector(std::move(injector))
{
}

MediationBinder::~MediationBinder() { RemoveAll(); }

void MediationBinder::Bind(std::type_index viewType, std::type_index mediatorType, Factory factory)
{
    // The first factory for a view and mediator pair stays; binding the pair again changes
    // nothing. Several mediators may share a view type and are created in binding order.
    for (const ViewBinding& existing : _viewBindings)
        if (existing.viewType == viewType && existing.mediatorType == mediatorType) return;
    _viewBindings.push_back(ViewBinding{viewType, mediatorType, std::move(factory)});
}

void MediationBinder::AddListenerAttacher(ListenerAttacher attacher)
{
    // Reaches only mediators created from now on; those of views already registered are not
    // revisited.
    _listenerAttachers.push_back(std::move(attacher));
}

bool MediationBinder::Mediates(std::type_index viewType) const
{
    return std::any_of(_viewBindings.begin(), _viewBindings.end(),
                       [&](const ViewBinding& binding) { return binding.viewType == viewType; });
}

bool MediationBinder::RegisterView(Component& view)
{
    const std::type_index viewType = typeid(view);
    if (!Mediates(viewType)) return false;
    if (FindRecord(view) != nullptr) return true;
    std::shared_ptr<Injector> injector = _injector.lock();
    if (injector == nullptr) return false;

    auto record = std::make_shared<Record>();
    record->viewId = view.InstanceId();
    record->view = Handle<Component>(view);
    // Registered before the mediators run, so that a mediator that destroys its view at once is removed.
    _records.push_back(record);
    _recordsByView.emplace(record->viewId, record);
    // Copied because a factory or an injection that calls Bind could reallocate the list under the
    // loop.
    const std::vector<ViewBinding> bindings = _viewBindings;
    for (const ViewBinding& binding : bindings)
    {
        if (binding.viewType != viewType) continue;
        MediatorEntry entry;
        entry.mediator = binding.factory();
        entry.mediator->AttachView(view);
        injector->InjectInto(*entry.mediator);
        // Runs after injection and before PreRegister. An attacher that does not apply gives an
        // empty connection, which is not stored.
        for (const ListenerAttacher& attach : _listenerAttachers)
            if (SignalConnection connection = attach(*entry.mediator, *injector))
                entry.connections.push_back(std::move(connection));
        record->mediators.push_back(std::move(entry));
    }
    for (std::size_t i = 0; i < record->mediators.size() && !record->removed; ++i)
    {
        // This reference keeps the mediator alive if its callback removes the view, since Remove
        // clears the vector. The removed flag then ends the loop.
        std::shared_ptr<MediatorBase> mediator = record->mediators[i].mediator;
        mediator->PreRegister();
        if (!record->removed) mediator->OnRegister();
    }
    // A mediator that destroyed its view during registration leaves a view that could not yet tell its
    // context: the mediators go here.
    if (!record->removed && record->view.IsMissing())
    {
        std::erase(_records, record);
        _recordsByView.erase(record->viewId);
        Remove(*record);
        return true;
    }
    if (!record->removed && record->view->IsActiveAndEnabled()) Notify(*record, true);
    return true;
}

bool MediationBinder::RemoveView(Component& view)
{
    std::shared_ptr<Record> record = FindRecord(view);
    if (record == nullptr) return false;
    std::erase(_records, record);
    _recordsByView.erase(record->viewId);
    Remove(*record);
    return true;
}

bool MediationBinder::SetViewEnabled(Component& view, bool enabled)
{
    std::shared_ptr<Record> record = FindRecord(view);
    if (record == nullptr) return false;
    Notify(*record, enabled);
    return true;
}

void MediationBinder::RemoveAll()
{
    // Moved out so that callbacks which register or remove views cannot disturb this walk.
    auto records = std::move(_records);
    _records.clear();
    _recordsByView.clear();
    for (auto position = records.rbegin(); position != records.rend(); ++position) Remove(**position);
}

MediatorBase* MediationBinder::MediatorOf(const Component& view) const
{
    std::shared_ptr<Record> record = FindRecord(view);
    return record == nullptr || record->mediators.empty() ? nullptr
                                                          : record->mediators.front().mediator.get();
}

std::shared_ptr<MediationBinder::Record> MediationBinder::FindRecord(const Component& view) const
{
    const auto found = _recordsByView.find(view.InstanceId());
    return found == _recordsByView.end() ? nullptr : found->second;
}

void MediationBinder::Remove(Record& record)
{
    if (record.removed) return;
    // Set before any callback, so that a nested Remove returns at once and the loop in
    // RegisterView stops.
    record.removed = true;
    // A mediator whose view goes while enabled hears OnDisabled first, as it would from the view.
    Notify(record, false);
    for (auto position = record.mediators.rbegin(); position != record.mediators.rend(); ++position)
    {
        std::shared_ptr<MediatorBase> mediator = position->mediator;
        mediator->OnRemove();
        // Connections outlast OnRemove, so a signal dispatched from it can still reach this
        // mediator.
        position->connections.clear();
    }
    record.mediators.clear();
}

void MediationBinder::Notify(Record& record, bool enabled)
{
    // The size is read again on each turn, which ends the loop if a callback removes the record
    // and empties the vector.
    for (std::size_t i = 0; i < record.mediators.size(); ++i)
    {
        MediatorEntry& entry = record.mediators[i];
        // Only a change is announced: enabling twice calls OnEnabled once, and a mediator that was
        // never enabled hears no OnDisabled on removal.
        if (entry.enabledNotified == enabled) continue;
        entry.enabledNotified = enabled;
        std::shared_ptr<MediatorBase> mediator = entry.mediator;
        if (enabled)
            mediator->OnEnabled();
        else
            mediator->OnDisabled();
    }
}

}  // namespace vexa::platform

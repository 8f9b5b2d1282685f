#pragma once

#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/ioc/BindingName.h"

namespace vexa::platform
{

class Injectable;

// One member that the injector fills from a binding: its key is the member's type and optional name.
class InjectionPoint
{
public:
    InjectionPoint(Injectable* owner, BindingName name);
    InjectionPoint(const InjectionPoint&) = delete;
    InjectionPoint& operator=(const InjectionPoint&) = delete;
    virtual ~InjectionPoint() = default;

    const BindingName& Name() const { return _name; }
    virtual std::type_index Type() const = 0;
    virtual std::string_view TypeText() const = 0;
    // `value` points at the bound object as the member's type, or is null when nothing was found.
    virtual void Assign(const std::shared_ptr<void>& value) = 0;

private:
    BindingName _name;
};

// One member that receives a value of the dispatch that fired a command, matched by type.
class PayloadPoint
{
public:
    explicit PayloadPoint(Injectable* owner);
    PayloadPoint(const PayloadPoint&) = delete;
    PayloadPoint& operator=(const PayloadPoint&) = delete;
    virtual ~PayloadPoint() = default;

    virtual std::type_index Type() const = 0;
    virtual std::string_view TypeText() const = 0;
    // `value` points at a value of exactly Type().
    virtual void Assign(const void* value) = 0;
};

// One value of a dispatch, seen by type.
struct PayloadValue
{
    std::type_index type;
    const void* value;
};

// Base of every object that has injected members. Inject<T> and Payload<T> members register themselves
// here when the object is constructed; the injector fills them and then calls PostConstruct.
class Injectable : public std::enable_shared_from_this<Injectable>
{
public:
    Injectable() = default;
    Injectable(const Injectable&) = delete;
    Injectable& operator=(const Injectable&) = delete;
    virtual ~Injectable() = default;

    // Runs once after every injected member has been filled.
    virtual void PostConstruct() {}

    // This object as a shared pointer of its own type; empty when it is not owned by one.
    template <typename T>
    std::shared_ptr<T> SharedFromThis()
    {
        std::shared_ptr<Injectable> self = weak_from_this().lock();
        return self ? std::shared_ptr<T>(self, static_cast<T*>(this)) : nullptr;
    }

    const std::vector<InjectionPoint*>& InjectionPoints() const { return _injectionPoints; }
    // Hands the values of a dispatch to the Payload<T> members: the n-th member of a type receives the
    // n-th value of that type. Returns false, after logging, when a member found no value.
    bool AssignPayload(const std::vector<PayloadValue>& payload);

private:
    friend class InjectionPoint;
    friend class PayloadPoint;

    std::vector<InjectionPoint*> _injectionPoints;
    std::vector<PayloadPoint*> _payloadPoints;
};

}  // namespace vexa::platform

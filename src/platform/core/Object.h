#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace vexa::platform
{

// Base of everything that lives in a scene. Every object carries a life token so that weak handles can tell
// that it is gone; a raw pointer kept across frames would dangle after a destroy.
class Object
{
public:
    Object();
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::uint64_t InstanceId() const { return _instanceId; }

    // True once a destroy was requested; the object itself goes at the end of the frame.
    bool IsDestroying() const { return _destroying; }

private:
    template <typename T>
    friend class Handle;
    friend class GameObject;
    friend class Component;

    std::string _name;
    std::uint64_t _instanceId;
    std::shared_ptr<char> _lifeToken;
    bool _destroying = false;
};

// A weak reference to a scene object: reads as missing once the object has been destroyed.
template <typename T>
class Handle
{
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object)
        : _object(object)
    {
        if (object != nullptr) _token = static_cast<const Object*>(object)->_lifeToken;
    }
    Handle(T& object)
        : Handle(&object)
    {
    }
    template <typename U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : Handle(other.Get())
    {
    }

    T* Get() const { return _token.expired() ? nullptr : _object; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsMissing() const { return Get() == nullptr; }
    void Reset()
    {
        _object = nullptr;
        _token.reset();
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

private:
    T* _object = nullptr;
    std::weak_ptr<char> _token;
};

}  // namespace vexa::platform

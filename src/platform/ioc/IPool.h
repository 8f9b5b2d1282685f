#pragma once

#include <memory>

namespace vexa::platform
{

class IInstanceProvider;

// How an unbounded pool grows when it runs out: by one object, or by as many as it has made so far.
enum class PoolInflation
{
    Increment,
    Double,
};

// A pool of scene objects, bound by name in a context (Bind<IPool<GameObject>>().To<...>().ToName(...)).
template <typename T>
class IPool
{
public:
    virtual ~IPool() = default;

    // An available object, making new ones when none is left; null when the pool is full or cannot make one.
    virtual T* GetInstance() = 0;
    // Takes back an object that this pool lent; anything else is ignored.
    virtual void ReturnInstance(T* instance) = 0;
    // Forgets every object and the count.
    virtual void Clean() = 0;

    // The most objects the pool makes; 0 means no limit.
    virtual int Size() const = 0;
    virtual void SetSize(int size) = 0;
    virtual PoolInflation Inflation() const = 0;
    virtual void SetInflation(PoolInflation inflation) = 0;
    virtual void SetInstanceProvider(std::shared_ptr<IInstanceProvider> provider) = 0;
    virtual IInstanceProvider* InstanceProvider() const = 0;

    // Objects made since the last Clean.
    virtual int InstanceCount() const = 0;
    virtual int Available() const = 0;
};

}  // namespace vexa::platform

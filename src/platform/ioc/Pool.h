#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/ioc/IInstanceProvider.h"
#include "platform/ioc/IPool.h"
#include "platform/ioc/TypeName.h"

namespace vexa::platform
{

// The framework's pool of scene objects. Taking from an empty pool makes objects with the instance
// provider: up to the size limit at once when there is one (so a size-limited empty pool fills itself),
// else one (Increment) or as many as made so far (Double, the default). Objects that were destroyed
// elsewhere are skipped. Lent objects keep whatever state and parent they had.
template <typename T>
class Pool : public IPool<T>
{
public:
    static_assert(std::is_base_of_v<Object, T>, "pools hold scene objects");

    T* GetInstance() override
    {
        std::erase_if(_available, [](const Handle<T>& object) { return object.IsMissing(); });
        if (_available.empty() && !Grow()) return nullptr;
        Handle<T> taken = _available.back();
        _available.pop_back();
        _inUse.push_back(taken);
        return taken.Get();
    }
    void ReturnInstance(T* instance) override
    {
        auto lent = std::find_if(_inUse.begin(), _inUse.end(),
                                 [&](const Handle<T>& object) { return object.Get() == instance; });
        if (instance == nullptr || lent == _inUse.end()) return;
        _inUse.erase(lent);
        _available.emplace_back(instance);
    }
    void Clean() override
    {
        _available.clear();
        _inUse.clear();
        _instanceCount = 0;
    }

    int Size() const override { return _size; }
    void SetSize(int size) override { _size = std::max(0, size); }
    PoolInflation Inflation() const override { return _inflation; }
    void SetInflation(PoolInflation inflation) override { _inflation = inflation; }
    void SetInstanceProvider(std::shared_ptr<IInstanceProvider> provider) override
    {
        _provider = std::move(provider);
    }
    IInstanceProvider* InstanceProvider() const override { return _provider.get(); }

    int InstanceCount() const override { return _instanceCount; }
    int Available() const override
    {
        return static_cast<int>(std::count_if(_available.begin(), _available.end(),
                                              [](const Handle<T>& object) { return !object.IsMissing(); }));
    }

protected:
    // For subclasses that clean up the objects themselves.
    const std::vector<Handle<T>>& AvailableObjects() const { return _available; }
    const std::vector<Handle<T>>& ObjectsInUse() const { return _inUse; }

private:
    bool Grow()
    {
        if (_size > 0 && _instanceCount >= _size)
        {
            Log::Warning("ioc: a pool of {} is full at {} objects", TypeName<T>(), _size);
            return false;
        }
        if (_provider == nullptr)
        {
            Log::Error("ioc: a pool of {} has no instance provider", TypeName<T>());
            return false;
        }
        int count = 1;
        if (_size > 0)
            count = _size - _instanceCount;
        else if (_inflation == PoolInflation::Double)
            count = std::max(1, _instanceCount);
        for (int i = 0; i < count; ++i)
        {
            T* made = _provider->template GetInstance<T>();
            if (made == nullptr) break;
            _available.emplace_back(made);
            ++_instanceCount;
        }
        return !_available.empty();
    }

    std::vector<Handle<T>> _available;
    std::vector<Handle<T>> _inUse;
    std::shared_ptr<IInstanceProvider> _provider;
    PoolInflation _inflation = PoolInflation::Double;
    int _size = 0;
    int _instanceCount = 0;
};

}  // namespace vexa::platform

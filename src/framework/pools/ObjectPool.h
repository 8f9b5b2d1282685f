#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vexa::game
{

// Recycles plain records of the race logic. Objects move in and out by unique ownership, so an object
// that was handed back cannot be handed back a second time, nor kept by its former holder.
template <typename T>
class ObjectPool
{
public:
    using Generator = std::function<std::unique_ptr<T>()>;

    // The generator is required: a pool without one could never hand anything out.
    explicit ObjectPool(Generator objectGenerator)
        : _objectGenerator(std::move(objectGenerator))
    {
        if (!_objectGenerator) throw std::invalid_argument("objectGenerator");
    }

    // The most recently returned object, or a new one from the generator when none is available.
    std::unique_ptr<T> GetObject()
    {
        if (_objects.empty()) return _objectGenerator();
        std::unique_ptr<T> object = std::move(_objects.back());
        _objects.pop_back();
        return object;
    }

    void PutObject(std::unique_ptr<T> item)
    {
        if (item != nullptr) _objects.push_back(std::move(item));
    }

    std::size_t Available() const { return _objects.size(); }

private:
    std::vector<std::unique_ptr<T>> _objects;
    Generator _objectGenerator;
};

}  // namespace vexa::game

#include "platform/core/Object.h"

#include <atomic>

namespace vexa::platform
{
namespace
{
std::uint64_t NextInstanceId()
{
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1);
}
}  // namespace

Object::Object()
    : _instanceId(NextInstanceId())
    , _lifeToken(std::make_shared<char>(0))
{
}

// A copy is a new object: it gets its own identity and life token.
Object::Object(const Object& other)
    : _name(other._name)
    , _instanceId(NextInstanceId())
    , _lifeToken(std::make_shared<char>(0))
{
}

Object::~Object() = default;

}  // namespace vexa::platform

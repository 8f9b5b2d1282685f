#include "data/socket/SocketFrame.h"

#include <cmath>
#include <limits>

namespace vexa::game
{
namespace socket_reading
{
namespace
{
bool ReadInteger(const msgpack::object& element, std::int64_t minimum, std::int64_t maximum,
                 std::int64_t& out)
{
    if (element.type == msgpack::type::POSITIVE_INTEGER)
    {
        if (element.via.u64 > static_cast<std::uint64_t>(maximum)) return false;
        out = static_cast<std::int64_t>(element.via.u64);
        return true;
    }
    if (element.type == msgpack::type::NEGATIVE_INTEGER)
    {
        if (element.via.i64 < minimum) return false;
        out = element.via.i64;
        return true;
    }
    return false;
}
}  // namespace

bool ReadElement(const msgpack::object& element, SocketMessageType& out)
{
    std::int32_t code = 0;
    if (!ReadElement(element, code)) return false;
    out = static_cast<SocketMessageType>(code);
    return true;
}

bool ReadElement(const msgpack::object& element, std::int32_t& out)
{
    std::int64_t value = 0;
    if (!ReadInteger(element, std::numeric_limits<std::int32_t>::min(),
                     std::numeric_limits<std::int32_t>::max(), value))
        return false;
    out = static_cast<std::int32_t>(value);
    return true;
}

bool ReadElement(const msgpack::object& element, std::uint32_t& out)
{
    std::int64_t value = 0;
    if (!ReadInteger(element, 0, std::numeric_limits<std::uint32_t>::max(), value)) return false;
    out = static_cast<std::uint32_t>(value);
    return true;
}

bool ReadElement(const msgpack::object& element, double& out)
{
    // The server writes float 64; a float 32 or an integer carries the same number exactly. A NaN or an
    // infinity is no time, position or amount: it does not fit the member, like a value of another type.
    switch (element.type)
    {
        case msgpack::type::FLOAT32:
        case msgpack::type::FLOAT64:
            if (!std::isfinite(element.via.f64)) return false;
            out = element.via.f64;
            return true;
        case msgpack::type::POSITIVE_INTEGER: out = static_cast<double>(element.via.u64); return true;
        case msgpack::type::NEGATIVE_INTEGER: out = static_cast<double>(element.via.i64); return true;
        default: return false;
    }
}

bool ReadElement(const msgpack::object& element, bool& out)
{
    if (element.type != msgpack::type::BOOLEAN) return false;
    out = element.via.boolean;
    return true;
}

bool ReadElement(const msgpack::object& element, std::string& out)
{
    if (element.type != msgpack::type::STR) return false;
    out.assign(element.via.str.ptr, element.via.str.size);
    return true;
}

bool ReadElement(const msgpack::object& element, std::vector<std::uint32_t>& out)
{
    if (element.type != msgpack::type::ARRAY) return false;
    out.clear();
    out.reserve(element.via.array.size);
    for (std::uint32_t index = 0; index < element.via.array.size; ++index)
    {
        std::uint32_t value = 0;
        if (!ReadElement(element.via.array.ptr[index], value)) return false;
        out.push_back(value);
    }
    return true;
}
}  // namespace socket_reading

bool SocketFrame::Fail(std::string& error, const char* reason)
{
    error = reason;
    return false;
}

bool SocketFrame::FailAtElement(std::string& error, std::size_t element) const
{
    const msgpack::object& value = _elements[element];
    const bool notFinite = (value.type == msgpack::type::FLOAT32 || value.type == msgpack::type::FLOAT64) &&
                           !std::isfinite(value.via.f64);
    error = "element " + std::to_string(element) +
            (notFinite ? " of the frame is not a finite number"
                       : " of the frame has another type than its member");
    return false;
}

}  // namespace vexa::game

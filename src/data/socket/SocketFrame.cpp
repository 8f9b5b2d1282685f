/*
 * Holds the element readers for texts and number lists, and the wording of the errors
 * SocketFrame::Read reports.
 */
#include "data/socket/SocketFrame.h"

#include <cmath>

namespace vexa::game
{
namespace socket_reading
{
bool ReadElement(const msgpack::object& element, std::string& out)
{
    if (element.type != msgpack::type::STR) return false;
    // Copies by length, so the text may contain zero bytes and outlives the frame.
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
        // A failure leaves the numbers read so far in `out`: [1, -1, 3] returns false with {1},
        // since -1 is below the unsigned range.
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
    // Both float widths are held in via.f64, so one test covers them. It separates a NaN or
    // infinity from a plain type mismatch.
    const bool notFinite = (value.type == msgpack::type::FLOAT32 || value.type == msgpack::type::FLOAT64) &&
                           !std::isfinite(value.via.f64);
    error = "element " + std::to_string(element) +
            (notFinite ? " of the frame is not a finite number"
                       : " of the frame has another type than its member");
    return false;
}

}  // namespace vexa::game

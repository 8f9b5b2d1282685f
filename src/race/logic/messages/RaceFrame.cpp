/*
 * Unpacks a frame's bytes once, in the constructor, and keeps the result for the accessors, which
 * find their value with Element and convert it with As. Failures of the MessagePack library are
 * turned into std::invalid_argument, so callers have one exception type to handle.
 */
#include "race/logic/messages/RaceFrame.h"

#include <msgpack.hpp>

#include <stdexcept>
#include <string>

namespace vexa::game::race::logic
{
struct RaceFrame::Unpacked
{
    // Owns the memory the unpacked objects point into, so references from Element stay valid while
    // the frame lives.
    msgpack::object_handle Handle;
};

namespace
{
const msgpack::object& Element(const msgpack::object_handle& handle, std::size_t index)
{
    const msgpack::object& root = handle.get();
    // The type is tested first because via is a union whose array member means something for
    // arrays only.
    if (root.type != msgpack::type::ARRAY || index >= root.via.array.size)
        throw std::invalid_argument("race frame has no element " + std::to_string(index));
    return root.via.array.ptr[index];
}

template <typename T>
T As(const msgpack::object& element, std::size_t index)
{
    try
    {
        // A number that does not fit throws as well: 3000000000 read as std::int32_t is refused.
        return element.as<T>();
    }
    catch (const std::exception&)
    {
        throw std::invalid_argument("race frame element " + std::to_string(index) + " has another type");
    }
}
}  // namespace

RaceFrame::RaceFrame(const std::vector<std::uint8_t>& bytes)
{
    try
    {
        _unpacked = std::make_unique<Unpacked>(
            Unpacked{msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size())});
    }
    catch (const std::exception&)
    {
        throw std::invalid_argument("race frame is no MessagePack value");
    }
}

// Defined here because unique_ptr needs the complete Unpacked to delete it.
RaceFrame::~RaceFrame() = default;

double RaceFrame::Double(std::size_t index) const
{
    return As<double>(Element(_unpacked->Handle, index), index);
}

std::int32_t RaceFrame::Int(std::size_t index) const
{
    return As<std::int32_t>(Element(_unpacked->Handle, index), index);
}

bool RaceFrame::Bool(std::size_t index) const { return As<bool>(Element(_unpacked->Handle, index), index); }

std::vector<std::uint32_t> RaceFrame::UIntArray(std::size_t index) const
{
    return As<std::vector<std::uint32_t>>(Element(_unpacked->Handle, index), index);
}

}  // namespace vexa::game::race::logic

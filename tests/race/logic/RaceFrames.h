#pragma once

// Server frames for the race tests, packed as the server packs them.

#include "data/socket/ISocketService.h"

#include <msgpack.hpp>

#include <cstdint>
#include <vector>

namespace vexa::game::race::testing
{

template <typename... TValues>
ISocketService::Bytes Frame(const TValues&... values)
{
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> packer(buffer);
    packer.pack_array(sizeof...(TValues));
    (packer.pack(values), ...);
    return ISocketService::Bytes(buffer.data(), buffer.data() + buffer.size());
}

}  // namespace vexa::game::race::testing

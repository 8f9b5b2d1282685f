// Frames from a client socket go through MessagePackCodec::Decode. Whatever the bytes, it either gives a
// value or throws std::invalid_argument, and a decoded value can always be written out as JSON.

#include "testserver/MessagePackCodec.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using vexa::testserver::MessagePackCodec;
    const std::vector<std::uint8_t> bytes(data, data + size);
    nlohmann::json decoded;
    try
    {
        decoded = MessagePackCodec::Decode(bytes);
    }
    catch (const std::invalid_argument&)
    {
        return 0;
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "Decode threw something other than std::invalid_argument: %s\n", error.what());
        std::abort();
    }
    // The server logs and records what it decoded, and tests print it: every value Decode gives must
    // write out as JSON text.
    try
    {
        static_cast<void>(decoded.dump());
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "a decoded value cannot be written as JSON: %s\n", error.what());
        std::abort();
    }
    return 0;
}

// Scenario files are read by TestServer::LoadScenarioText. Whatever the text, it either loads or throws
// std::invalid_argument, the one error type it documents for a broken scenario.

#include "testserver/TestServer.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Loading needs no running server, so one that never starts serves every input.
    static vexa::testserver::TestServer server({std::filesystem::temp_directory_path(), {}, 0});
    try
    {
        server.LoadScenarioText(std::string_view(reinterpret_cast<const char*>(data), size));
    }
    catch (const std::invalid_argument&)
    {
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "LoadScenarioText threw something other than std::invalid_argument: %s\n",
                     error.what());
        std::abort();
    }
    return 0;
}

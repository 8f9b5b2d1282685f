// vexa_testserver: the local game server for running the client by hand and for end-to-end scripts.
//   vexa_testserver [--port N] [--scenario FILE] [--cert-dir DIR] [--port-file FILE] [--debug]
// Runs until SIGINT or SIGTERM.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "testserver/AtomicFileWriter.h"
#include "testserver/TestServer.h"

namespace
{

constexpr const char* Usage =
    "usage: vexa_testserver [--port N] [--scenario FILE] [--cert-dir DIR] [--port-file FILE] [--debug]\n"
    "  --port N          port on 127.0.0.1 (default 0: the system picks a free one)\n"
    "  --scenario FILE   scenario JSON (default: the built-in one, which answers /gateway)\n"
    "  --cert-dir DIR    where ca.pem is written (default: <temp>/vexa_testserver)\n"
    "  --port-file FILE  write the chosen port there, for scripts\n"
    "  --debug           take the client's developer race messages (codes 11 to 15) instead of refusing "
    "them\n";

struct CommandLine
{
    vexa::testserver::TestServerOptions Options;
    std::filesystem::path PortFile;
};

std::optional<std::uint16_t> ParsePort(std::string_view text)
{
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string_view::npos)
    {
        return std::nullopt;
    }
    const unsigned long value = std::stoul(std::string(text));
    if (value > 65535)
    {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

// Gives nullopt after printing the reason, so main can exit with the usage status.
std::optional<CommandLine> Parse(int argc, char** argv)
{
    CommandLine line;
    line.Options.certificateFolder = std::filesystem::temp_directory_path() / "vexa_testserver";
    for (int index = 1; index < argc; ++index)
    {
        const std::string_view argument = argv[index];
        if (argument == "--help" || argument == "-h")
        {
            std::fputs(Usage, stdout);
            std::exit(EXIT_SUCCESS);
        }
        if (argument == "--debug")
        {
            line.Options.debug = true;
            continue;
        }
        if (index + 1 >= argc)
        {
            std::cerr << "missing value after " << argument << "\n" << Usage;
            return std::nullopt;
        }
        const std::string_view value = argv[++index];
        if (argument == "--port")
        {
            const std::optional<std::uint16_t> port = ParsePort(value);
            if (!port)
            {
                std::cerr << "not a port: " << value << "\n";
                return std::nullopt;
            }
            line.Options.port = *port;
        }
        else if (argument == "--scenario")
        {
            line.Options.scenarioFile = value;
        }
        else if (argument == "--cert-dir")
        {
            line.Options.certificateFolder = value;
        }
        else if (argument == "--port-file")
        {
            line.PortFile = value;
        }
        else
        {
            std::cerr << "unknown option " << argument << "\n" << Usage;
            return std::nullopt;
        }
    }
    return line;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::optional<CommandLine> line = Parse(argc, argv);
    if (!line)
    {
        return 2;
    }

    // Blocked before the server thread starts, so that thread inherits the mask and sigwait below is the
    // only place the signals arrive.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try
    {
        vexa::testserver::TestServer server(line->Options);
        server.Start();
        if (!line->PortFile.empty())
        {
            vexa::testserver::AtomicFileWriter::Write(line->PortFile, std::to_string(server.Port()) + "\n");
        }
        std::cout << "listening on " << server.Host() << "\n"
                  << "CA certificate: " << server.CaFile().string() << std::endl;

        int received = 0;
        sigwait(&stopSignals, &received);
        std::cout << "stopping on signal " << received << std::endl;
        server.Stop();
    }
    catch (const std::exception& error)
    {
        std::cerr << "vexa_testserver: " << error.what() << "\n";
        return 1;
    }
    return 0;
}

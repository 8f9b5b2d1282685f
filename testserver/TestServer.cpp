// Asio needs <utility> before it under GCC 12 in C++20,
#include <utility>
// so it keeps a block of its own.
#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "testserver/AtomicFileWriter.h"
#include "testserver/CertificateAuthority.h"
#include "testserver/HttpSession.h"
#include "testserver/ServerCore.h"
#include "testserver/SocketRegistry.h"
#include "testserver/TestServer.h"
#include "testserver/TlsStream.h"

namespace vexa::testserver
{

namespace asio = boost::asio;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

namespace
{

// The public API takes nlohmann::json; the server keeps ordered JSON so that tables stay in file order.
nlohmann::ordered_json ToOrdered(const nlohmann::json& value)
{
    return nlohmann::ordered_json::parse(value.dump());
}

}  // namespace

class TestServer::Impl
{
public:
    explicit Impl(TestServerOptions options)
        : _options(std::move(options))
        , _core(_options.debug)
    {
    }

    ~Impl() { Stop(); }

    void Start()
    {
        const std::lock_guard lock(_lifecycle);
        if (_io)
        {
            return;
        }
        const CertificateAuthority authority;
        AtomicFileWriter::Write(CaFile(), authority.CaCertificatePem());

        auto tls = std::make_unique<ssl::context>(ssl::context::tls_server);
        tls->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                         ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
        // The chain holds the server certificate and the CA, as a production server would send it.
        const std::string chain = authority.ServerCertificatePem() + authority.CaCertificatePem();
        tls->use_certificate_chain(asio::buffer(chain));
        tls->use_private_key(asio::buffer(authority.ServerKeyPem()), ssl::context::pem);

        auto io = std::make_unique<asio::io_context>(1);
        auto acceptor = std::make_unique<tcp::acceptor>(*io);
        const tcp::endpoint endpoint(asio::ip::make_address_v4("127.0.0.1"), _options.port);
        acceptor->open(endpoint.protocol());
        acceptor->set_option(tcp::acceptor::reuse_address(true));
        acceptor->bind(endpoint);
        acceptor->listen(asio::socket_base::max_listen_connections);

        _port = acceptor->local_endpoint().port();
        _core.SetHost(HostText());
        _tls = std::move(tls);
        _io = std::move(io);
        _acceptor = std::move(acceptor);
        Accept();
        _thread = std::thread([io = _io.get(), this] { Run(*io); });
    }

    void Stop()
    {
        const std::lock_guard lock(_lifecycle);
        if (!_io)
        {
            return;
        }
        _io->stop();
        _thread.join();
        // Destroying the context destroys the pending handlers and with them every session and socket.
        _acceptor.reset();
        _io.reset();
        _registry = SocketRegistry();
        _tls.reset();
    }

    std::uint16_t Port() const { return _port; }

    std::string HostText() const { return "localhost:" + std::to_string(_port.load()); }

    std::filesystem::path CaFile() const { return _options.certificateFolder / "ca.pem"; }

    ServerCore& Core() { return _core; }
    const ServerCore& Core() const { return _core; }
    const TestServerOptions& Options() const { return _options; }

    // Runs work on the server thread; dropped when the server is not running.
    template <typename Work>
    void Post(Work work)
    {
        const std::lock_guard lock(_lifecycle);
        if (_io)
        {
            asio::post(*_io, std::move(work));
        }
    }

    SocketRegistry& Registry() { return _registry; }

private:
    void Accept()
    {
        _acceptor->async_accept([this](boost::system::error_code error, tcp::socket socket) {
            if (error == asio::error::operation_aborted)
            {
                return;
            }
            if (error)
            {
                _core.LogLine("accept failed: " + error.message());
            }
            else
            {
                // Replies are written whole, so nothing is gained by letting the kernel hold them back.
                boost::system::error_code ignored;
                socket.set_option(tcp::no_delay(true), ignored);
                std::make_shared<HttpSession>(std::move(socket), *_tls, _core, _registry)->Run();
            }
            Accept();
        });
    }

    void Run(asio::io_context& io)
    {
        // A handler that throws loses its connection, not the server.
        for (;;)
        {
            try
            {
                io.run();
                return;
            }
            catch (const std::exception& error)
            {
                _core.LogLine(std::string("connection failed: ") + error.what());
            }
        }
    }

    TestServerOptions _options;
    ServerCore _core;
    std::mutex _lifecycle;
    std::unique_ptr<ssl::context> _tls;
    std::unique_ptr<asio::io_context> _io;
    std::unique_ptr<tcp::acceptor> _acceptor;
    SocketRegistry _registry;
    std::thread _thread;
    std::atomic<std::uint16_t> _port{0};
};

TestServer::TestServer(TestServerOptions options)
    : _impl(std::make_unique<Impl>(std::move(options)))
{
    if (!_impl->Options().scenarioFile.empty())
    {
        LoadScenarioFile(_impl->Options().scenarioFile);
    }
}

TestServer::~TestServer() = default;

void TestServer::Start() { _impl->Start(); }

void TestServer::Stop() { _impl->Stop(); }

std::uint16_t TestServer::Port() const { return _impl->Port(); }

std::string TestServer::Host() const { return _impl->HostText(); }

std::filesystem::path TestServer::CaFile() const { return _impl->CaFile(); }

void TestServer::LoadScenario(const nlohmann::json& scenario)
{
    _impl->Core().LoadScenario(Scenario::FromJson(ToOrdered(scenario)));
}

void TestServer::LoadScenarioFile(const std::filesystem::path& file)
{
    std::ifstream input(file, std::ios::binary);
    if (!input)
    {
        throw std::runtime_error("cannot read the scenario file " + file.string());
    }
    const std::string text((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    try
    {
        LoadScenarioText(text);
    }
    catch (const std::invalid_argument& error)
    {
        throw std::invalid_argument(file.string() + ": " + error.what());
    }
}

void TestServer::LoadScenarioText(std::string_view text)
{
    nlohmann::ordered_json scenario = nlohmann::ordered_json::parse(text, nullptr, false);
    if (scenario.is_discarded())
    {
        throw std::invalid_argument("scenario is not valid JSON");
    }
    _impl->Core().LoadScenario(Scenario::FromJson(scenario));
}

void TestServer::QueueNotification(const nlohmann::json& tables, const std::string& path)
{
    _impl->Core().QueueNotification(
        ScenarioNotification{path == "*" ? path : Scenario::NormalisePath(path),
                             Scenario::NormaliseTables(ToOrdered(tables), "tables")});
}

std::vector<RecordedRequest> TestServer::Requests() const { return _impl->Core().Requests(); }

std::vector<RecordedFrame> TestServer::Frames() const { return _impl->Core().Frames(); }

void TestServer::ClearRecords() { _impl->Core().ClearRecords(); }

bool TestServer::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const
{
    return _impl->Core().WaitForRequests(count, timeout);
}

bool TestServer::WaitForFrames(std::size_t count, std::chrono::milliseconds timeout) const
{
    return _impl->Core().WaitForFrames(count, timeout);
}

void TestServer::SetPongDelay(std::chrono::milliseconds delay) { _impl->Core().SetPongDelay(delay); }

void TestServer::SendFrame(const nlohmann::json& frameAsArray)
{
    auto bytes =
        std::make_shared<const std::vector<std::uint8_t>>(_impl->Core().EncodeFrame(ToOrdered(frameAsArray)));
    _impl->Post([impl = _impl.get(), bytes] { impl->Registry().SendToAll(bytes); });
}

void TestServer::CloseSockets()
{
    _impl->Post([impl = _impl.get()] { impl->Registry().CloseAll(); });
}

}  // namespace vexa::testserver

#pragma once

#include <string>

namespace vexa::testserver
{

// A throw-away certificate authority made at start: an EC P-256 CA and a server certificate it signs for
// DNS:localhost and IP:127.0.0.1. Clients trust the CA certificate alone, so TLS is verified for real.
// The private keys never leave memory.
class CertificateAuthority
{
public:
    // Throws std::runtime_error with OpenSSL's reason when a step fails.
    CertificateAuthority();

    const std::string& CaCertificatePem() const { return _caCertificatePem; }
    const std::string& ServerCertificatePem() const { return _serverCertificatePem; }
    const std::string& ServerKeyPem() const { return _serverKeyPem; }

private:
    std::string _caCertificatePem;
    std::string _serverCertificatePem;
    std::string _serverKeyPem;
};

}  // namespace vexa::testserver

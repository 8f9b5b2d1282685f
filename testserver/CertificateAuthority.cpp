#include "testserver/CertificateAuthority.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace vexa::testserver
{

namespace
{

struct KeyFree
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateFree
{
    void operator()(X509* certificate) const { X509_free(certificate); }
};
struct BioFree
{
    void operator()(BIO* bio) const { BIO_free(bio); }
};
struct BignumFree
{
    void operator()(BIGNUM* number) const { BN_free(number); }
};
struct ExtensionFree
{
    void operator()(X509_EXTENSION* extension) const { X509_EXTENSION_free(extension); }
};

using KeyPointer = std::unique_ptr<EVP_PKEY, KeyFree>;
using CertificatePointer = std::unique_ptr<X509, CertificateFree>;

constexpr long OneHourInSeconds = 3600;
constexpr long ThirtyDaysInSeconds = 30L * 24 * 3600;

[[noreturn]] void Fail(const char* step)
{
    char reason[256] = "no OpenSSL reason";
    if (const unsigned long code = ERR_get_error(); code != 0)
    {
        ERR_error_string_n(code, reason, sizeof(reason));
    }
    ERR_clear_error();
    throw std::runtime_error(std::string("certificate authority: ") + step + ": " + reason);
}

void Check(int result, const char* step)
{
    if (result <= 0)
    {
        Fail(step);
    }
}

KeyPointer MakeKey()
{
    KeyPointer key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    if (!key)
    {
        Fail("generating an EC P-256 key");
    }
    return key;
}

void AddExtension(X509* certificate, X509* issuer, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    std::unique_ptr<X509_EXTENSION, ExtensionFree> extension(
        X509V3_EXT_conf_nid(nullptr, &context, nid, value));
    if (!extension)
    {
        Fail(value);
    }
    Check(X509_add_ext(certificate, extension.get(), -1), "adding an extension");
}

// Version 3, random 63-bit serial, valid from an hour ago (clock skew) for thirty days.
CertificatePointer MakeCertificate(EVP_PKEY* subjectKey, const char* commonName)
{
    CertificatePointer certificate(X509_new());
    if (!certificate)
    {
        Fail("allocating a certificate");
    }
    Check(X509_set_version(certificate.get(), X509_VERSION_3), "setting the version");
    std::unique_ptr<BIGNUM, BignumFree> serial(BN_new());
    if (!serial)
    {
        Fail("allocating the serial");
    }
    Check(BN_rand(serial.get(), 63, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY), "drawing the serial");
    if (BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(certificate.get())) == nullptr)
    {
        Fail("setting the serial");
    }
    if (X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -OneHourInSeconds) == nullptr ||
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), ThirtyDaysInSeconds) == nullptr)
    {
        Fail("setting the validity");
    }
    Check(X509_set_pubkey(certificate.get(), subjectKey), "setting the public key");
    X509_NAME* name = X509_get_subject_name(certificate.get());
    Check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                     reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0),
          "setting the subject");
    return certificate;
}

std::string ToPem(X509* certificate)
{
    std::unique_ptr<BIO, BioFree> bio(BIO_new(BIO_s_mem()));
    if (!bio)
    {
        Fail("allocating a memory BIO");
    }
    Check(PEM_write_bio_X509(bio.get(), certificate), "writing a certificate");
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

std::string ToPem(EVP_PKEY* key)
{
    std::unique_ptr<BIO, BioFree> bio(BIO_new(BIO_s_mem()));
    if (!bio)
    {
        Fail("allocating a memory BIO");
    }
    Check(PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr), "writing a key");
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

}  // namespace

CertificateAuthority::CertificateAuthority()
{
    const KeyPointer caKey = MakeKey();
    const CertificatePointer ca = MakeCertificate(caKey.get(), "vexa test server CA");
    Check(X509_set_issuer_name(ca.get(), X509_get_subject_name(ca.get())), "setting the CA issuer");
    AddExtension(ca.get(), ca.get(), NID_basic_constraints, "critical,CA:TRUE,pathlen:0");
    AddExtension(ca.get(), ca.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    // The subject key id must exist before the authority key id can refer to it.
    AddExtension(ca.get(), ca.get(), NID_subject_key_identifier, "hash");
    AddExtension(ca.get(), ca.get(), NID_authority_key_identifier, "keyid:always");
    Check(X509_sign(ca.get(), caKey.get(), EVP_sha256()), "signing the CA certificate");

    const KeyPointer serverKey = MakeKey();
    const CertificatePointer server = MakeCertificate(serverKey.get(), "localhost");
    Check(X509_set_issuer_name(server.get(), X509_get_subject_name(ca.get())), "setting the server issuer");
    AddExtension(server.get(), ca.get(), NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(server.get(), ca.get(), NID_key_usage, "critical,digitalSignature");
    AddExtension(server.get(), ca.get(), NID_ext_key_usage, "serverAuth");
    AddExtension(server.get(), ca.get(), NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
    AddExtension(server.get(), ca.get(), NID_subject_key_identifier, "hash");
    AddExtension(server.get(), ca.get(), NID_authority_key_identifier, "keyid:always");
    Check(X509_sign(server.get(), caKey.get(), EVP_sha256()), "signing the server certificate");

    _caCertificatePem = ToPem(ca.get());
    _serverCertificatePem = ToPem(server.get());
    _serverKeyPem = ToPem(serverKey.get());
}

}  // namespace vexa::testserver

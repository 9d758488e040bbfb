/*
 * Builds X.509 certificates in memory with OpenSSL, for a server whose client is to trust a
 * private authority. The constructor fills in what all of them share, the factories add the
 * extension that makes one an authority or a service, and signing comes last. Failed steps that go
 * through Check end in an exception.
 */
#include "support/test_certificate.h"

#include <random>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace test_support {
namespace {

void Check(int result) {
  // OpenSSL reports failure as zero or less; X509_sign returns the signature's length on success,
  // so comparing with 1 would not do.
  if (result <= 0) throw std::runtime_error("A test certificate cannot be made");
}

}  // namespace

TestCertificate::TestCertificate(const std::string& name, bool hasExpired)
    : _key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free), _certificate(X509_new(), X509_free) {
  constexpr long kDay = 24L * 60 * 60;
  // Extensions are allowed only from version 3 on.
  Check(X509_set_version(Certificate(), X509_VERSION_3));
  Check(X509_set_pubkey(Certificate(), Key()));
  Check(ASN1_INTEGER_set(X509_get_serialNumber(Certificate()), 1));
  Check(X509_NAME_add_entry_by_txt(X509_get_subject_name(Certificate()), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0));
  X509_gmtime_adj(X509_getm_notBefore(Certificate()), -2 * kDay);
  // Both kinds start two days back, so an expired one was valid from 48 to 24 hours ago and not
  // simply reversed.
  X509_gmtime_adj(X509_getm_notAfter(Certificate()), hasExpired ? -kDay : kDay);
}

TestCertificate TestCertificate::MakeAuthority() {
  // The random number keeps authorities of different tests from sharing a name.
  TestCertificate authority(fmt::format("Test authority {}", std::random_device()()), false);
  authority.AddExtension(NID_basic_constraints, "critical,CA:TRUE");
  // Self-signed: its own name becomes the issuer's.
  authority.HaveSignedBy(authority);
  return authority;
}

TestCertificate TestCertificate::Issue(const TestCertificate& authority, const std::string& subject, bool hasExpired) {
  TestCertificate issued("Test service", hasExpired);
  issued.AddExtension(NID_subject_alt_name, subject);
  issued.HaveSignedBy(authority);
  return issued;
}

void TestCertificate::WritePem(const std::string& path) const {
  const std::unique_ptr<BIO, int (*)(BIO*)> file(BIO_new_file(path.c_str(), "w"), BIO_free);
  Check(PEM_write_bio_X509(file.get(), Certificate()));
}

void TestCertificate::AddExtension(int id, const std::string& value) {
  const std::unique_ptr<X509_EXTENSION, void (*)(X509_EXTENSION*)> extension(
      X509V3_EXT_conf_nid(nullptr, nullptr, id, value.c_str()), X509_EXTENSION_free);
  // The certificate takes a copy, so the local extension can be freed.
  Check(X509_add_ext(Certificate(), extension.get(), -1));
}

void TestCertificate::HaveSignedBy(const TestCertificate& issuer) {
  Check(X509_set_issuer_name(Certificate(), X509_get_subject_name(issuer.Certificate())));
  // The signature covers everything set before, so no field may change afterwards. Ed25519 hashes
  // by itself and needs the digest to be null.
  Check(X509_sign(Certificate(), issuer.Key(), nullptr));
}

}  // namespace test_support

#pragma once

#include <memory>
#include <string>

#include <openssl/types.h>

namespace test_support {

/// A certificate with a fresh key that exists only in memory.
class TestCertificate {
 public:
  static TestCertificate MakeAuthority();
  /// `subject` is "IP:address" or "DNS:name".
  static TestCertificate Issue(const TestCertificate& authority, const std::string& subject, bool hasExpired);

  X509* Certificate() const { return _certificate.get(); }
  EVP_PKEY* Key() const { return _key.get(); }

  /// Writes the certificate, without its key.
  void WritePem(const std::string& path) const;

 private:
  TestCertificate(const std::string& name, bool hasExpired);

  void AddExtension(int id, const std::string& value);
  void HaveSignedBy(const TestCertificate& issuer);

  std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> _key;
  std::unique_ptr<X509, void (*)(X509*)> _certificate;
};

}  // namespace test_support

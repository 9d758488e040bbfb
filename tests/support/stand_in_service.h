#pragma once

#include <memory>
#include <string>

#include "virtual_host/service_script.h"

namespace test_support {

/// A scripted HTTPS service on the loopback address, with a certificate authority of its own. Its delays are real
/// time. What is no url-encoded form, sent whole with its length, gets a 400 and is not recorded; a reply with a
/// 3xx status redirects to its text.
class StandInService final : public virtual_host::ServiceScript {
 public:
  struct Certificate {
    /// Whom it is made out to: "IP:address" or "DNS:name".
    std::string subject = "IP:127.0.0.1";
    bool hasExpired = false;
  };

  StandInService();
  explicit StandInService(const Certificate& certificate);
  ~StandInService();

  /// "127.0.0.1:port".
  std::string Host() const;
  /// The PEM file of the authority that signed the certificate.
  std::string CaFile() const;

  /// Takes the service down: from now on connections are refused.
  void Stop();

 private:
  class Server;

  std::unique_ptr<Server> _server;
};

}  // namespace test_support

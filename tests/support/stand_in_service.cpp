/*
 * Runs a real HTTPS server on a thread of its own and answers each POST from the script. A
 * request's form is read and checked, handed to the script's Receive, and the reply is held back
 * for its delay before it is sent. Construction returns only once the server is running. Stop,
 * which the destructor also calls, wakes the replies that still wait and then joins the listening
 * thread.
 */
#include "support/stand_in_service.h"

#include <future>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

#include "support/temp_folder.h"
#include "support/test_certificate.h"

namespace test_support {
namespace {

using virtual_host::Reply;

constexpr const char* kAddress = "127.0.0.1";
constexpr const char* kJson = "application/json";

std::string PercentDecode(const std::string& text) {
  std::string decoded;
  for (size_t index = 0; index < text.size(); ++index) {
    // Takes the two hex digits after the sign, so "%41" becomes "A"; the loop's own step then
    // passes the last of them.
    if (text[index] == '%') {
      decoded += static_cast<char>(std::stoi(text.substr(index + 1, 2), nullptr, 16));
      index += 2;
    } else {
      decoded += text[index] == '+' ? ' ' : text[index];
    }
  }
  return decoded;
}

/// The library's own reader sorts the fields, and refuses long forms.
std::vector<engine::HttpForm::Field> ReadForm(const httplib::ContentReader& read) {
  std::stringstream body;
  read([&](const char* bytes, size_t count) { return body.write(bytes, static_cast<std::streamsize>(count)).good(); });
  std::vector<engine::HttpForm::Field> fields;
  // Fields keep the order in which they were sent, and repeated names stay separate. Splitting
  // comes before decoding, so an encoded "&" or "=" remains part of its value.
  for (std::string field; std::getline(body, field, '&');) {
    const size_t equals = field.find('=');
    fields.emplace_back(PercentDecode(field.substr(0, equals)), PercentDecode(field.substr(equals + 1)));
  }
  return fields;
}

bool IsPlainForm(const httplib::Request& request) {
  return request.get_header_value("Content-Type") == "application/x-www-form-urlencoded" &&
         request.has_header("Content-Length") && !request.has_header("Expect");
}

void Send(const Reply& reply, httplib::Response& response) {
  response.status = reply.status;
  if (reply.kind == Reply::Kind::Flood) {
    // The provider never reports an end, so spaces keep coming in chunks of 64 KiB until the
    // connection closes.
    response.set_chunked_content_provider(kJson, [chunk = std::string(65536, ' ')](size_t, httplib::DataSink& sink) {
      return sink.write(chunk.data(), chunk.size());
    });
  } else if (reply.kind == Reply::Kind::Whole) {
    if (reply.status / 100 == 3) response.set_header("Location", reply.text);
    response.set_content(reply.text, kJson);
  } else {
    // Promises 100 bytes and fails before the first, so the client sees a body that breaks off. A
    // hanging reply ends here too, once its wait is over.
    response.set_content_provider(100, kJson, [](size_t, size_t, httplib::DataSink&) { return false; });
  }
}

}  // namespace

class StandInService::Server {
 public:
  Server(StandInService& service, const Certificate& certificate)
      : _certificate(TestCertificate::Issue(_authority, certificate.subject, certificate.hasExpired)),
        _https(_certificate.Certificate(), _certificate.Key()) {
    _authority.WritePem(CaFile());
    _https.Post(".*", [this, &service](const httplib::Request& request, httplib::Response& response,
                                       const httplib::ContentReader& read) {
      const auto fields = ReadForm(read);
      const Reply reply = IsPlainForm(request) ? service.Receive({request.path, fields}) : Reply{.status = 400};
      // Waits on the stop signal instead of sleeping: Stop has to join the listener, and must not
      // sit out an hour's hang first.
      _stopped.wait_for(reply.kind == Reply::Kind::Hang ? std::chrono::hours(1) : reply.delay);
      Send(reply, response);
    });
    Listen();
  }
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;
  ~Server() { Stop(); }

  std::string Host() const { return fmt::format("{}:{}", kAddress, _port); }
  std::string CaFile() const { return _folder.Path() / "ca.pem"; }

  void Stop() {
    // The promise can be set only once, so a second call, such as the destructor's after an
    // explicit Stop, has to return here.
    if (!_listener.joinable()) return;
    _stop.set_value();
    _https.stop();
    _listener.join();
  }

 private:
  void Listen() {
    // Not the default, which lets two tests that run side by side share a port.
    _https.set_socket_options([](socket_t) {});
    _https.set_tcp_nodelay(true);
    _port = _https.bind_to_any_port(kAddress);
    if (!_https.is_valid() || _port < 0) throw std::runtime_error("The stand-in service cannot listen");
    _listener = std::thread([this] { _https.listen_after_bind(); });
    // A stop that comes before it runs would be missed.
    while (!_https.is_running()) std::this_thread::yield();
  }

  TempFolder _folder;
  TestCertificate _authority = TestCertificate::MakeAuthority();
  // Members are built in this order: the authority has to exist before it signs, and the
  // certificate and key before the server takes them.
  TestCertificate _certificate;
  std::promise<void> _stop;
  std::shared_future<void> _stopped = _stop.get_future();
  httplib::SSLServer _https;
  int _port = 0;
  std::thread _listener;
};

StandInService::StandInService() : StandInService(Certificate()) {}

StandInService::StandInService(const Certificate& certificate)
    : _server(std::make_unique<Server>(*this, certificate)) {}

// Defaulted here because Server is a complete type only in this file.
StandInService::~StandInService() = default;

std::string StandInService::Host() const { return _server->Host(); }

std::string StandInService::CaFile() const { return _server->CaFile(); }

void StandInService::Stop() { _server->Stop(); }

}  // namespace test_support

/*
 * Sends each HTTPS request on a thread of its own and lets the caller poll for the reply. `Start`
 * makes a `CurlTransfer`, whose thread builds an `Exchange` and runs it; `Post` turns what that
 * throws into a response with an error text. Destroying a transfer stops its request early and
 * joins the thread. The transport sets up and cleans up libcurl's global state, which is why no
 * transfer may outlast it.
 */
#include "host/curl_transport.h"

#include <array>
#include <future>
#include <stdexcept>
#include <stop_token>
#include <thread>
#include <utility>

#include <curl/curl.h>

#include "host/network_interfaces.h"

namespace host {
namespace {

template <class T, auto Free>
using CurlPointer = std::unique_ptr<T, decltype([](T* pointer) { Free(pointer); })>;

bool IsOnThisMachine(const std::string& url) {
  const CurlPointer<CURLU, curl_url_cleanup> parsed(curl_url());
  char* name = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
  if (curl_url_get(parsed.get(), CURLUPART_HOST, &name, 0) != CURLUE_OK) return false;
  const CurlPointer<char, curl_free> hostName(name);
  return IsLoopback(hostName.get());
}

/// One request and its reply, from start to end on one thread. Whatever fails throws.
class Exchange {
 public:
  Exchange(const HttpRequest& request, const std::string& caFile) : _body(request.form.Encoded()) {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "https");
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    Set(CURLOPT_FOLLOWLOCATION, 0L);
    if (!caFile.empty()) Set(CURLOPT_CAINFO, caFile.c_str());
    // "*" matches every host, so a proxy set in the environment is not asked for a service that
    // only this machine can reach.
    if (IsOnThisMachine(request.url)) Set(CURLOPT_NOPROXY, "*");

    // The limit covers the whole exchange, from the name lookup to the last byte. To curl, 0 means
    // no limit.
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    // Keeps curl from using signals for its timeouts, which would be wrong off the main thread.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // Or giving up would wait for a name server that does not answer.

    Set(CURLOPT_HTTPHEADER, _headers.get());
    // This also makes the request a POST. Curl keeps the pointer without copying the text, so
    // `_body` has to live as long as the handle.
    Set(CURLOPT_POSTFIELDS, _body.c_str());
    Set(CURLOPT_WRITEFUNCTION, &Exchange::Receive);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_ERRORBUFFER, _error.data());
  }
  Exchange(const Exchange&) = delete;
  Exchange& operator=(const Exchange&) = delete;
  // Curl wants a handle taken out of its multi handle before either is freed. The members then go
  // in reverse order, `_easy` first, while the headers and the body that it points to still exist.
  ~Exchange() { curl_multi_remove_handle(_multi.get(), _easy.get()); }

  // Uses the multi interface because its wait can be interrupted. A stop that comes between the
  // test and the poll is not lost: the wakeup makes the next poll return at once. A reply that is
  // already complete is returned even if a stop was requested.
  HttpResponse Run(const std::stop_token& stop) {
    constexpr int kLongestWaitMs = 1000;
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(_multi.get()); });
    Check(curl_multi_add_handle(_multi.get(), _easy.get()));
    while (Advance()) {
      if (stop.stop_requested()) throw std::runtime_error("The request was abandoned");
      Check(curl_multi_poll(_multi.get(), nullptr, 0, kLongestWaitMs, nullptr));
    }
    return TakeResponse();
  }

 private:
  // Taking fewer bytes than offered makes curl end with `CURLE_WRITE_ERROR`, which `Check` words
  // as a reply that is too long. With 131000 bytes held, 72 more still fit the limit of 131072,
  // and 73 do not.
  static size_t Receive(char* bytes, size_t /*itemSize*/, size_t count, void* exchange) {
    std::string& text = static_cast<Exchange*>(exchange)->_text;
    if (text.size() + count > CurlTransport::kMaxReplyBytes) return 0;
    text.append(bytes, count);
    return count;
  }

  static void Check(CURLMcode result) {
    if (result != CURLM_OK) throw std::runtime_error(curl_multi_strerror(result));
  }

  void Check(CURLcode result) const {
    if (result == CURLE_WRITE_ERROR) throw std::runtime_error("The reply is too long");
    if (result != CURLE_OK) throw std::runtime_error(_error[0] != '\0' ? _error.data() : curl_easy_strerror(result));
  }

  template <class Value>
  void Set(CURLoption option, Value value) {
    Check(curl_easy_setopt(_easy.get(), option, value));
  }

  /// Does what can be done without waiting, and tells whether there is more to come.
  bool Advance() {
    int running = 0;
    Check(curl_multi_perform(_multi.get(), &running));
    return running > 0;
  }

  // Only transport failures throw here. A status such as 404 is a normal response, left to the
  // caller to judge.
  HttpResponse TakeResponse() {
    int messagesLeft = 0;
    const CURLMsg* message = curl_multi_info_read(_multi.get(), &messagesLeft);
    Check(message != nullptr ? message->data.result : CURLE_GOT_NOTHING);
    long status = 0;
    Check(curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status));
    return {.status = static_cast<int>(status), .text = std::move(_text)};
  }

  std::string _body;
  std::string _text;
  std::array<char, CURL_ERROR_SIZE> _error{};
  /// The body goes out at once, without waiting for a "100 Continue".
  CurlPointer<curl_slist, curl_slist_free_all> _headers{curl_slist_append(nullptr, "Expect:")};
  CurlPointer<CURLM, curl_multi_cleanup> _multi{curl_multi_init()};
  CurlPointer<CURL, curl_easy_cleanup> _easy{curl_easy_init()};
};

HttpResponse Post(const std::stop_token& stop, const HttpRequest& request, const std::string& caFile) {
  try {
    return Exchange(request, caFile).Run(stop);
  } catch (const std::exception& error) {
    return {.error = error.what()};
  }
}

/// Requests are few and far between, so each gets a thread. Even loading the trusted certificates outlasts a frame.
class CurlTransfer final : public HttpTransfer {
 public:
  CurlTransfer(const HttpRequest& request, const std::string& caFile) {
    std::packaged_task post(Post);
    _response = post.get_future();
    // The thread gets its own copies of the request and the file name, so the caller may drop
    // them. `std::jthread` passes its stop token as the first argument.
    _thread = std::jthread(std::move(post), request, caFile);
  }

  std::optional<HttpResponse> Poll() override {
    if (_response.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
    // `get` empties the future, so `Poll` must not be called again once it has given the response.
    return _response.get();
  }

 private:
  std::future<HttpResponse> _response;
  // Declared last and so destroyed first: it requests the stop and joins while the future still
  // exists.
  std::jthread _thread;
};

}  // namespace

CurlTransport::CurlTransport(Settings settings) : _settings(std::move(settings)) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlTransport::~CurlTransport() { curl_global_cleanup(); }

std::unique_ptr<HttpTransfer> CurlTransport::Start(const HttpRequest& request) {
  return std::make_unique<CurlTransfer>(request, _settings.caFile);
}

NetworkReachability CurlTransport::Reachability() const {
  // The prefix makes a full URL of "host:port", as the parser needs a scheme.
  if (IsOnThisMachine("https://" + _settings.serviceHost)) return NetworkReachability::LocalAreaNetwork;
  return ReachabilityOfInterfaces();
}

}  // namespace host

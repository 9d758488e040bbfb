/*
 * Collects form fields and joins them into a percent-encoded body, in the order in which they were
 * added.
 */
#include "engine/network/http_form.h"

#include <fmt/format.h>

#include "engine/core/ascii.h"

namespace engine {

HttpForm& HttpForm::Add(std::string name, std::string value) {
  _fields.emplace_back(std::move(name), std::move(value));
  return *this;
}

HttpForm& HttpForm::Add(std::string name, int64_t value) { return Add(std::move(name), fmt::to_string(value)); }

std::string HttpForm::Encoded() const {
  std::string body;
  for (const auto& [name, value] : _fields) {
    // Each field adds at least "=", so the body is empty only before the first.
    body += fmt::format("{}{}={}", body.empty() ? "" : "&", PercentEncode(name), PercentEncode(value));
  }
  return body;
}

std::string PercentEncode(std::string_view text) {
  constexpr std::string_view kUnreserved = "abcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string encoded;
  for (const char byte : text) {
    // Lowercasing is for the lookup alone; capitals are kept as they are.
    if (kUnreserved.find(ToLower(byte)) != std::string_view::npos) {
      encoded += byte;
    } else {
      // Unsigned, so that bytes above 127 give two digits: 0xC3 becomes "%C3".
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return encoded;
}

}  // namespace engine

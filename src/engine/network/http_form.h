#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// The fields of a form post, in the order in which they are sent.
class HttpForm {
 public:
  /// A name and its value.
  using Field = std::pair<std::string, std::string>;

  HttpForm& Add(std::string name, std::string value);
  HttpForm& Add(std::string name, int64_t value);
  /// A fraction would be cut off unnoticed: pass its text.
  HttpForm& Add(std::string name, std::floating_point auto value) = delete;

  const std::vector<Field>& Fields() const { return _fields; }

  /// The body of the post: "name=value&name=value", percent-encoded.
  std::string Encoded() const;

 private:
  std::vector<Field> _fields;
};

/// Makes text safe as one piece of a URL or a form: all but letters, digits and "-._~" becomes "%XX".
std::string PercentEncode(std::string_view text);

}  // namespace engine

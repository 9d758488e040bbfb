// The reading and writing of `Json`: the one file that includes the JSON library.

#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace engine {
namespace {

/// Builds a `Json` from the parser's events.
class Builder final : public nlohmann::json::json_sax_t {
 public:
  bool null() override { return Add(Json()); }
  bool boolean(bool flag) override { return Add(flag); }
  bool number_integer(int64_t number) override { return Add(number); }
  // The parser sends whole numbers without a minus sign here. One above the `int64_t` range
  // becomes a double, which keeps its size but not every digit.
  bool number_unsigned(uint64_t number) override {
    return std::in_range<int64_t>(number) ? Add(static_cast<int64_t>(number)) : Add(static_cast<double>(number));
  }
  bool number_float(double number, const std::string& /*text*/) override { return Add(number); }
  bool string(std::string& text) override { return Add(std::move(text)); }
  bool binary(binary_t& /*bytes*/) override { return false; }

  bool start_array(size_t /*size*/) override { return Open(); }
  // `Close` runs before the body of `Add`, so the finished array goes into the container around
  // it, or becomes the result if there is none.
  bool end_array() override { return Add(Close().items); }
  bool start_object(size_t /*size*/) override { return Open(); }
  bool end_object() override { return Add(Close().members); }
  bool key(std::string& name) override {
    // The value stays null until the next `Add` at this level fills it.
    _open.back().members.push_back({.name = std::move(name)});
    return true;
  }

  bool parse_error(size_t /*position*/, const std::string& /*token*/, const nlohmann::json::exception& error) override {
    const std::string_view message = error.what();
    problem = message.substr(message.find("] ") + 2);  // After the library's "[json.exception.kind.number] ".
    return false;
  }

  Json result;
  std::string problem;

 private:
  /// An array or an object that is still being read.
  struct Container {
    // No flag tells the two kinds apart: an array never gets members, and an object gets its first
    // one before any value.
    Json::Array items;
    Json::Object members;
  };

  bool Open() {
    // Copying, writing and destroying a value all recurse.
    constexpr size_t kMaxDepth = 64;
    // The 64th level still opens and the 65th does not. The parser stops on `false` without
    // calling `parse_error`, so the reason is set here.
    if (_open.size() == kMaxDepth) {
      problem = "it is nested too deeply";
      return false;
    }
    _open.emplace_back();
    return true;
  }

  Container Close() {
    Container closed = std::move(_open.back());
    _open.pop_back();
    return closed;
  }

  // Puts a finished value where it belongs: the result, the innermost array, or the member whose
  // key came last. In {"a":[1]}, the key adds member "a", 1 goes into the items of the inner
  // container, and closing that hands [1] to "a".
  bool Add(Json value) {
    if (_open.empty()) {
      result = std::move(value);
    } else if (_open.back().members.empty()) {
      _open.back().items.push_back(std::move(value));
    } else {
      _open.back().members.back().value = std::move(value);
    }
    return true;
  }

  std::vector<Container> _open;
};

std::string TextOf(std::monostate /*null*/) { return "null"; }

// Flags come here too, and are written as true or false.
std::string TextOf(std::integral auto value) { return fmt::to_string(value); }

std::string TextOf(std::floating_point auto number) {
  if (!std::isfinite(number)) return "null";
  const std::string text = fmt::to_string(number);
  // 2.0 formats as "2" and would read back as an integer, so it becomes "2.0"; "1e+20" already
  // reads back as a float.
  return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

std::string TextOf(const std::string& text) {
  // By default the library throws on bytes that are not UTF-8; `replace` keeps writing free of
  // that.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string TextOf(const Json& item) { return item.Text(); }

std::string TextOf(const Json::Member& member) { return TextOf(member.name) + ':' + member.value.Text(); }

std::string Joined(const auto& parts) {
  std::string text;
  // An empty `text` marks the first part reliably, since no part is written as nothing: even an
  // empty string gives two quotes.
  for (const auto& part : parts) text += (text.empty() ? "" : ",") + TextOf(part);
  return text;
}

std::string TextOf(const Json::Array& items) { return '[' + Joined(items) + ']'; }

std::string TextOf(const Json::Object& members) { return '{' + Joined(members) + '}'; }

}  // namespace

std::optional<Json> Json::Parse(std::string_view text, std::string* problem) {
  Builder builder;
  // The parser would take a zero byte for the end of the text.
  if (text.find('\0') != std::string_view::npos) {
    builder.problem = "it holds a zero byte";
  } else if (nlohmann::json::sax_parse(text, &builder)) {
    return std::move(builder.result);
  }
  // Written on failure only; whatever was built until then goes with the builder.
  if (problem != nullptr) *problem = std::move(builder.problem);
  return std::nullopt;
}

std::string Json::Text() const {
  // The held type picks the overload; arrays and objects come back here for each value inside
  // them.
  return std::visit([](const auto& value) { return TextOf(value); }, _value);
}

}  // namespace engine

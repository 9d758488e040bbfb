/*
 * Splits marked-up UTF-8 text into characters that each carry their colour, boldness and link.
 * `Parse` offers the front of the text to `OpenTags` first; what is not a known tag is decoded as
 * one character and marked with the tags open at that point. Both paths consume at least one byte,
 * so the loop ends on malformed input too.
 */
#include "engine/render/rich_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>

namespace engine {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

constexpr auto kNamedColors = std::to_array<std::pair<std::string_view, uint32_t>>({
    {"black", 0x000000},
    {"blue", 0x0000FF},
    {"green", 0x00FF00},
    {"orange", 0xFF8000},
    {"purple", 0xA020F0},
    {"red", 0xFF0000},
    {"white", 0xFFFFFF},
    {"yellow", 0xFFEB04},
});

/// Takes the first character off a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  // The count of leading one bits is the sequence's length in bytes. One alone marks a
  // continuation byte without its lead, and more than four is not valid.
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacementCharacter;

  char32_t code = lead & (0x7FU >> length);
  for (int index = 1; index < length; ++index) {
    // The byte that breaks the sequence is left in the text, as it may begin the next character.
    if (text.empty() || std::countl_one(static_cast<uint8_t>(text.front())) != 1) return kReplacementCharacter;
    // Each further byte adds six bits: 0xC3 0xA9 gives 3, then 3 * 64 + 0x29 = 0xE9.
    code = code << 6U | (static_cast<uint8_t>(text.front()) & 0x3FU);
    text.remove_prefix(1);
  }
  constexpr std::array<char32_t, 3> kFirstOfLength{0x80, 0x800, 0x10000};
  // Refuses a code written in more bytes than it needs, such as 0xC0 0x80 for 0.
  return code >= kFirstOfLength[length - 2] ? code : kReplacementCharacter;
}

std::string_view Unquoted(std::string_view value) {
  // The size check keeps a lone quote from counting as both ends.
  const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
  return isQuoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<Color> ParseColor(std::string_view value) {
  if (value.starts_with('#')) return ParseHexColor(value);
  const auto* named = std::ranges::find(kNamedColors, value, &std::pair<std::string_view, uint32_t>::first);
  return named != kNamedColors.end() ? std::optional(Color::Hex(named->second)) : std::nullopt;
}

/// The tags that are open at one place in a text.
class OpenTags {
 public:
  explicit OpenTags(std::vector<std::string>& links) : _links(links) {}

  /// Takes a tag off the front of the text, if one stands there.
  bool Take(std::string_view& text) {
    if (!text.starts_with('<')) return false;
    const size_t end = text.find('>');
    // A refused tag leaves the text untouched, so its `<` is shown as a plain character and a real
    // tag further on is still found.
    if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
    text.remove_prefix(end + 1);
    return true;
  }

  RichCharacter Mark(char32_t code) const {
    // Beyond eight nested colours, the eighth stays in force.
    const size_t depth = std::min(_colorDepth, _colors.size());
    return {code, depth > 0 ? std::optional(_colors[depth - 1]) : std::nullopt, _boldDepth > 0, _link};
  }

 private:
  bool Apply(std::string_view tag) {
    if (tag.starts_with('/')) return Close(tag.substr(1));
    const size_t equals = tag.find('=');
    if (equals == std::string_view::npos) return Open(tag, {});
    return Open(tag.substr(0, equals), Unquoted(tag.substr(equals + 1)));
  }

  bool Open(std::string_view name, std::string_view value) {
    if (name == "b") {
      ++_boldDepth;
    } else if (name == "link") {
      // The index of the entry added next. A link opened inside another replaces it, and closing
      // leaves none.
      _link = _links.size();
      _links.emplace_back(value);
    } else if (const auto color = name == "color" ? ParseColor(value) : std::nullopt) {
      if (_colorDepth < _colors.size()) _colors[_colorDepth] = *color;
      // Counted even when there is no room to store the colour, so that the matching closing tag
      // does not end an outer one.
      ++_colorDepth;
    } else {
      return false;
    }
    return true;
  }

  bool Close(std::string_view name) {
    if (name == "b") {
      // A closing tag too many is swallowed without effect.
      if (_boldDepth > 0) --_boldDepth;
    } else if (name == "link") {
      _link.reset();
    } else if (name == "color") {
      if (_colorDepth > 0) --_colorDepth;
    } else {
      return false;
    }
    return true;
  }

  std::vector<std::string>& _links;
  /// Colours nested deeper than this holds are ignored.
  std::array<Color, 8> _colors;
  size_t _colorDepth = 0;
  size_t _boldDepth = 0;
  std::optional<size_t> _link;
};

}  // namespace

void RichText::Parse(std::string_view text) {
  characters.clear();
  links.clear();
  OpenTags tags(links);
  while (!text.empty()) {
    if (!tags.Take(text)) characters.push_back(tags.Mark(TakeCharacter(text)));
  }
}

}  // namespace engine

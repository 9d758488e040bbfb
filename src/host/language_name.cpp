/*
 * Cuts a locale down to its language code and looks that up in a fixed table of English names.
 */
#include "host/language_name.h"

#include <algorithm>
#include <array>

namespace host {
namespace {

struct Language {
  std::string_view code;
  std::string_view name;
};

// Searched from front to back for an exact match, so the order is free but codes must be in lower
// case.
constexpr auto kLanguages = std::to_array<Language>({
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"}, {"ca", "Catalan"},
    {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},     {"en", "English"},
    {"es", "Spanish"},    {"et", "Estonian"},   {"eu", "Basque"},     {"fa", "Persian"},   {"fi", "Finnish"},
    {"fr", "French"},     {"he", "Hebrew"},     {"hi", "Hindi"},      {"hr", "Croatian"},  {"hu", "Hungarian"},
    {"id", "Indonesian"}, {"is", "Icelandic"},  {"it", "Italian"},    {"ja", "Japanese"},  {"ko", "Korean"},
    {"lt", "Lithuanian"}, {"lv", "Latvian"},    {"nb", "Norwegian"},  {"nl", "Dutch"},     {"nn", "Norwegian"},
    {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},   {"sk", "Slovak"},
    {"sl", "Slovenian"},  {"sr", "Serbian"},    {"sv", "Swedish"},    {"th", "Thai"},      {"tr", "Turkish"},
    {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"zh", "Chinese"},
});

}  // namespace

std::string_view LanguageName(std::string_view locale) {
  // "de_AT.UTF-8" is cut at the underscore to "de". With no separator, the whole text is the code.
  const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
  const auto* const found = std::ranges::find(kLanguages, code, &Language::code);
  // An empty locale and "C" both end as "Unknown". The result points at text built into the
  // program, so it outlives the locale passed in.
  return found != kLanguages.end() ? found->name : "Unknown";
}

}  // namespace host

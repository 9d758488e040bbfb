#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/json_record.h"
#include "engine/storage/preferences.h"
#include "foundation/stats/base_stat.h"

namespace foundation {

/// How a stat reads the text that it is given: as it stands.
struct TextAsItStands {
  static std::string Stored(std::string_view text) { return std::string(text); }
};

/// A stat that holds a list, a dictionary or a record, and is saved as its JSON text. `Get` gives the live object,
/// which stays the same one for all of the stat's life; a change to it makes the stat dirty.
///
/// `Set` takes a text. Unreadable text throws `std::invalid_argument`, there and in the constructor, and changes
/// nothing. `Reading` turns any text that it is given into the stored form first, in the constructor, `Set` and
/// `Load` alike.
template <ObservableModel Structure, class Reading = TextAsItStands>
class StructuredStat : public BaseStat, public Writable<std::string> {
 public:
  /// An empty text gives an empty structure.
  explicit StructuredStat(std::string_view text = {}) : _structure(text.empty() ? Structure() : Parse(text)) {
    _structure.PropertyChanged().Add(this, [this] { SetDirty(true); });
  }

  std::string Current() const { return ToJsonText(_structure); }
  const std::type_info& GetStatType() const final { return typeid(Structure); }

  /// Takes the content of a saved text, without `Changed`. False, and nothing changes, if it is unreadable.
  bool Reconstruct(std::string_view text) {
    const std::optional<Structure> parsed = TryParse(text);
    if (parsed) _structure = *parsed;
    return parsed.has_value();
  }

  void Save(std::string_view key) const final { Preferences::Set(key, Current()); }
  bool Load(std::string_view key) final { return Reconstruct(Preferences::Get<std::string>(key)); }

  bool Write(const std::string& text) final { return Replace(Parse(text)); }

 protected:
  /// Takes the replacement's content, and tells whether that changed anything.
  bool Replace(const Structure& replacement) {
    if (ToJsonText(replacement) == Current()) return false;
    _structure = replacement;
    _structure.RaisePropertyChanged();
    return true;
  }

 private:
  static std::optional<Structure> TryParse(std::string_view text) {
    return FromJsonText<Structure>(Reading::Stored(text), OnMismatch::Refuse);
  }

  static Structure Parse(std::string_view text) {
    if (const std::optional<Structure> parsed = TryParse(text)) return *parsed;
    throw std::invalid_argument("The text is not the JSON of this stat's structure.");
  }

  void* Storage() final { return &_structure; }

  Structure _structure;
};

}  // namespace foundation

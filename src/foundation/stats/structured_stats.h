#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/json_record.h"
#include "engine/storage/preferences.h"
#include "foundation/stats/base_stat.h"
#include "foundation/stats/observable_dict.h"
#include "foundation/stats/observable_list.h"

namespace foundation {

/// A stat that holds a list, a dictionary or a record, and is saved as its JSON text. `Get` gives the live object,
/// which stays the same one for all of the stat's life; a change to it makes the stat dirty.
///
/// `Set` takes a text, or for a record also a record. Unreadable text throws `std::invalid_argument`, there and in
/// the constructor, and changes nothing.
template <ObservableModel Structure>
class StructuredStat : public BaseStat {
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

 private:
  static std::optional<Structure> TryParse(std::string_view text) {
    return FromJsonText<Structure>(text, OnMismatch::Refuse);
  }

  static Structure Parse(std::string_view text) {
    if (const std::optional<Structure> parsed = TryParse(text)) return *parsed;
    throw std::invalid_argument("The text is not the JSON of this stat's structure.");
  }

  void* Storage() final { return &_structure; }

  bool Write(const std::any& value) final {
    if (const auto* text = std::any_cast<std::string>(&value)) return Replace(Parse(*text));
    const auto* record = std::any_cast<Structure>(&value);
    if (record == nullptr || !JsonRecord<Structure>) throw InvalidCastError(value.type(), typeid(Structure));
    return Replace(*record);
  }

  bool Replace(const Structure& replacement) {
    if (ToJsonText(replacement) == Current()) return false;
    _structure = replacement;
    _structure.RaisePropertyChanged();
    return true;
  }

  Structure _structure;
};

template <class T>
class ListStat final : public StructuredStat<ObservableList<T>> {
 public:
  /// The text may also be a bare array.
  explicit ListStat(std::string_view text = {}) : StructuredStat<ObservableList<T>>(Wrapped(std::string(text))) {}

 private:
  static std::string Wrapped(const std::string& text) {
    return text.empty() || text.find("_list") != std::string::npos ? text : "{\"_list\" : " + text + "}";
  }
};

template <class Key, class Value>
using DictStat = StructuredStat<ObservableDict<Key, Value>>;

/// `T` is a record with `kJsonFields` that derives from `IObservableModel`.
template <class T>
using ObjectStat = StructuredStat<T>;

}  // namespace foundation

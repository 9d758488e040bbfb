#pragma once

#include <string>
#include <string_view>

#include "foundation/stats/observable_dict.h"
#include "foundation/stats/observable_list.h"
#include "foundation/stats/structured_stat.h"

namespace foundation {

/// A list is stored as an object that holds it, but it may also be given as the bare array.
struct BareArrayWrapped {
  static std::string Stored(std::string_view text);
};

template <class T>
using ListStat = StructuredStat<ObservableList<T>, BareArrayWrapped>;

template <class Key, class Value>
using DictStat = StructuredStat<ObservableDict<Key, Value>>;

}  // namespace foundation

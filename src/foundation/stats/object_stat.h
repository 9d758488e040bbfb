#pragma once

#include "engine/core/json_record.h"
#include "foundation/stats/structured_stat.h"

namespace foundation {

/// A stat that holds a record, which derives from `IObservableModel` and has `kJsonFields`. `Set` takes a record as
/// well as a text.
template <class Record>
  requires JsonRecord<Record>
class ObjectStat final : public StructuredStat<Record>, public Writable<Record> {
 public:
  using StructuredStat<Record>::StructuredStat;
  using StructuredStat<Record>::Write;

  bool Write(const Record& record) override { return this->Replace(record); }
};

}  // namespace foundation

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/json.h"
#include "gm_client/layer.h"

namespace gm_client {

/// Names with their numbers, flags or texts, in order.
using EventParameters = std::optional<Json::Object>;

/// An analytics service that takes events with parameters.
class CustomEventService {
 public:
  virtual ~CustomEventService() = default;

  virtual bool IsEnabled() const = 0;
  virtual void SendCustomEvent(const std::string& name, const EventParameters& parameters) = 0;
};

/// An analytics service that knows its user, and takes events as a name of parts joined by colons.
class DesignEventSdk {
 public:
  virtual ~DesignEventSdk() = default;

  virtual void SetCustomUserId(const std::string& id) = 0;
  virtual void Initialize() = 0;
  virtual void SendDesignEvent(const std::string& name) = 0;
};

// These log each call and send nothing anywhere.
std::shared_ptr<CustomEventService> MakeLocalCustomEventService();
std::shared_ptr<DesignEventSdk> MakeLocalDesignEventSdk();

}  // namespace gm_client

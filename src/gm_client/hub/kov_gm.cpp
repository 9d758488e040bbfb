#include "gm_client/hub/kov_gm.h"

#include "engine/core/class_state.h"
#include "gm_client/remote/kov_gm_remote_settings.h"

namespace gm_client {
namespace {

struct State {
  Event<const Json&, const KovGmGameSettings&> initialized;
  Event<KovGm::InitializationStatus> statusChanged;
};

}  // namespace

KovGmRemoteSettings& KovGm::RemoteSettings() { return ClassState<KovGmRemoteSettings>(); }

Event<const Json&, const KovGmGameSettings&>& KovGm::Initialized() { return ClassState<State>().initialized; }

Event<KovGm::InitializationStatus>& KovGm::StatusChanged() { return ClassState<State>().statusChanged; }

}  // namespace gm_client

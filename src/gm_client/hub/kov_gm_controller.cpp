#include "gm_client/hub/kov_gm_controller.h"

#include <memory>

#include <fmt/format.h>

#include "engine/application.h"
#include "engine/core/math.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "foundation/core/ready_gate.h"
#include "foundation/device/internet_connection_controller.h"
#include "foundation/routines/coroutine_controller.h"
#include "gm_client/consent/kov_gm_idfa_controller.h"
#include "gm_client/live_tune/kov_gm_live_tune.h"
#include "gm_client/remote/kov_gm_remote_settings.h"

namespace gm_client {
namespace {

constexpr foundation::KovLog kLog("KovGmController", foundation::DebugLevels::Debug);

constexpr StoredValue<bool> kIsCustomBuildNumberUsageForced("IsCustomBuildNumberUsageForced");
constexpr StoredValue<float> kCustomBuildNumber("CustomBuildNumber");

struct State {
  foundation::ReadyGate ready;
  Event<> initialized;
  Event<bool> pauseStateChanged;
  Event<bool> focusStateChanged;
  Event<> applicationQuit;
  Event<> updateRequired;
  Event<int, int> resolutionChanged;
};

/// The share of the screen's width and height that is drawn: a half at level 1, all of it at level 10.
float ResolutionScale(int qualitySetting) { return static_cast<float>(qualitySetting + 8) / 18; }

}  // namespace

void KovGmControllerBase::OnAwake() {
  Object().SetPersistent();
  foundation::CoroutineController::DoAfterFixedUpdate({this, &KovGmControllerBase::OnFirstFrameFinished});
  foundation::InternetConnectionController::Initialize();
  KovGm::Create(_fields.hosts, LocalGameSettings());
  KovGm::LiveTune().QualitySettingsApplied().Add(this, &KovGmControllerBase::OnQualitySettingsApplied);
}

KovGmGameSettings KovGmControllerBase::LocalGameSettings() const {
  const GameSettings& authored = _fields.gameSettings;
  KovGmGameSettings settings{
      .subscriptionEnabled = authored.subscriptionEnabled,
      .legacyMarketingEnabled = authored.legacyMarketingEnabled,
      .persistentProgressEnabled = authored.persistentProgressEnabled,
  };
  if (KovGmConfig::Family() == DeviceFamily::Android) settings.appStoreId = Application::Identifier();
  if (KovGmConfig::Family() == DeviceFamily::Ios) settings.appStoreId = authored.appStoreId;
  return settings;
}

void KovGmControllerBase::OnFirstFrameFinished() {
  _firstFrame = false;
  kLog.Debug("First frame finished!");
}

void KovGmControllerBase::Start() {
  kLog.Debug("Initializing");
  KovGm::RemoteSettings().DoAfterInitialized({this, &KovGmControllerBase::OnRemoteSettingsSettled});
  KovGm::Initialize(std::make_unique<KovGmConfig>(_fields.gameId, _fields.secretKey));
  DoAfterInitialized({this, &KovGmControllerBase::AfterInitialized});
}

void KovGmControllerBase::OnRemoteSettingsSettled() {
  ClassState<State>().ready.Open();
  Initialized().Invoke();
}

void KovGmControllerBase::AfterInitialized() {
  if (_idfaAuthenticationOnInitialize) KovGmIDFAController::TryToInitiateAuthorization(true, true);
  if (!IsUpdateRequired().value_or(false)) return;
  kLog.Error("Min Client Version requirement does NOT satisfied!");
  UpdateRequired().Invoke();
}

std::optional<bool> KovGmControllerBase::IsUpdateRequired() {
  if (!KovGm::IsInitialized()) {
    kLog.Warning("Kovrin GM is not initialized yet!");
    return std::nullopt;
  }
  const float version = KovGmConfig::ClientVersion();
  const float minVersion = KovGm::GameSettings().minClientVersion;
  kLog.Debug("ClientVersion: " + GeneralText(version));
  kLog.Debug("MinClientVersion: " + GeneralText(minVersion));
  return minVersion > version;
}

void KovGmControllerBase::OnApplicationPause(bool paused) {
  kLog.Debug(fmt::format("OnApplicationPause: {}", BoolText(paused)));
  if (_firstFrame) return kLog.Debug("On first frame. Will not fire Pause event.");
  if (paused) KovGmConfig::SetLastActiveAt(Time::UtcNow());
  PauseStateChanged().Invoke(paused);
}

void KovGmControllerBase::OnApplicationFocus(bool focused) {
  kLog.Debug(fmt::format("OnApplicationFocus: {}", BoolText(focused)));
  if (_firstFrame) return kLog.Debug("On first frame. Will not fire Focus event.");
  FocusStateChanged().Invoke(focused);
}

void KovGmControllerBase::OnApplicationQuit() {
  if (KovGm::HasConfig()) KovGmConfig::SetLastActiveAt(Time::UtcNow());
  ApplicationQuit().Invoke();
}

void KovGmControllerBase::OnQualitySettingsApplied(int qualitySetting) {
  const float multiplier = ResolutionScale(qualitySetting);
  kLog.Debug(fmt::format("QualitySetting: {}Multiplier: {}", qualitySetting, GeneralText(multiplier)),
             "ApplyQualitySettings");

  const PixelSize initial{KovGm::LiveTune().InitialWidth(), KovGm::LiveTune().InitialHeight()};
  const PixelSize scaled{RoundToInt(multiplier * static_cast<float>(initial.width)),
                         RoundToInt(multiplier * static_cast<float>(initial.height))};
  Screen::SetRenderResolution(scaled);
  kLog.Debug(fmt::format("Resolution is set. W: {}, H: {}", scaled.width, scaled.height));
  if (scaled == initial) return;
  kLog.Debug("Resolution is changed!");
  ResolutionChanged().Invoke(scaled.width, scaled.height);
}

bool KovGmControllerBase::IsInitialized() { return ClassState<State>().ready.IsOpen(); }

void KovGmControllerBase::DoAfterInitialized(Action action) { ClassState<State>().ready.Do(std::move(action)); }

Event<>& KovGmControllerBase::Initialized() { return ClassState<State>().initialized; }

Event<bool>& KovGmControllerBase::PauseStateChanged() { return ClassState<State>().pauseStateChanged; }

Event<bool>& KovGmControllerBase::FocusStateChanged() { return ClassState<State>().focusStateChanged; }

Event<>& KovGmControllerBase::ApplicationQuit() { return ClassState<State>().applicationQuit; }

Event<>& KovGmControllerBase::UpdateRequired() { return ClassState<State>().updateRequired; }

Event<int, int>& KovGmControllerBase::ResolutionChanged() { return ClassState<State>().resolutionChanged; }

bool KovGmControllerBase::IsCustomBuildNumberUsageForced() { return kIsCustomBuildNumberUsageForced.Get(); }

void KovGmControllerBase::SetCustomBuildNumberUsageForced(bool forced) { kIsCustomBuildNumberUsageForced.Set(forced); }

float KovGmControllerBase::CustomBuildNumber() { return kCustomBuildNumber.Get(); }

void KovGmControllerBase::SetCustomBuildNumber(float number) { kCustomBuildNumber.Set(number); }

}  // namespace gm_client

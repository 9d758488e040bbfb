/*
 * Registers the game with the service and holds what the reply brings for the rest of the client.
 * Create sets up the hosts, settings and parts; Initialize then takes the configuration and calls
 * BeginAttempt, which waits for a connection and runs InitializeRoutine. An accepted reply goes
 * through Accept, which fills the shared State, opens the gate for waiting actions and sets the
 * status. A failed attempt comes back to BeginAttempt after the retry interval.
 */
#include "gm_client/hub/kov_gm.h"

#include <chrono>
#include <optional>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/application.h"
#include "engine/core/class_state.h"
#include "engine/time/time.h"
#include "foundation/core/ready_gate.h"
#include "foundation/device/internet_connection_controller.h"
#include "gm_client/hub/form_post.h"
#include "gm_client/hub/handshake.h"
#include "gm_client/hub/kov_gm_helper.h"
#include "gm_client/live_tune/kov_gm_live_tune.h"
#include "gm_client/progress/kov_gm_player_progress.h"
#include "gm_client/remote/kov_gm_remote_settings.h"
#include "gm_client/reporting/kov_gm_reporting.h"

namespace gm_client {
namespace {

using foundation::InternetConnectionController;
using enum KovGm::InitializationStatus;

/// The game's start waits for the first attempt, so it is shorter than the retries.
constexpr std::chrono::seconds kFirstTimeout{5};
constexpr float kAdvertisingIdWait = 5;

struct State {
  Event<const Json&, const KovGmGameSettings&> initialized;
  Event<KovGm::InitializationStatus> statusChanged;
  foundation::ReadyGate handshake;

  ServiceHosts hosts;
  KovGmGameSettings gameSettings;
  std::unique_ptr<KovGmConfig> config;
  KovGm::InitializationStatus status = NotStarted;
  // Stays true after the first failure, so each later attempt counts as a retry.
  bool failedOnce = false;
  int simulatePlatform = 0;

  int64_t playerId = 0;
  Json parameters;
  UtcTime serverTime = kEarliestDate;
  /// The device's clock minus the service's.
  Ticks serverClientTimeDiff{};

  std::optional<KovGmReporting> reporting;
  std::optional<KovGmLiveTune> liveTune;
  std::optional<KovGmPlayerProgress> playerProgress;
};

void SetStatus(KovGm::InitializationStatus status) {
  // The new value is stored before the event, so listeners that ask Status() see it. Setting the
  // same value again raises no event.
  if (std::exchange(ClassState<State>().status, status) != status) KovGm::StatusChanged().Invoke(status);
}

void SetServerTime(UtcTime time) {
  State& state = ClassState<State>();
  state.serverTime = time;
  // With the device at 12:00:10 and the service at 12:00:00 the difference is 10 seconds.
  // ServerTimeNow subtracts it, so at 12:01:10 on the device it gives 12:01:00.
  state.serverClientTimeDiff = Time::UtcNow() - time;
  kHubLog.Info(fmt::format("Server Time is set to {} Time Difference is {}", GeneralDateText(KovGm::ServerTimeNow()),
                           GeneralText(std::chrono::duration<double>(state.serverClientTimeDiff).count())));
}

bool IsWholeReply(const HttpResponse& response) {
  kHubLog.Debug("Received initialization response.");
  // A reply with a good return code but a missing part is refused too, so it is logged and retried
  // like a failed request.
  return HasOkReturnCode(response) && HandshakeReply::Read(response.text);
}

void Accept(HandshakeReply reply) {
  State& state = ClassState<State>();
  state.parameters = std::move(reply.parameters);
  state.playerId = reply.playerId;
  if (reply.abTest) {
    state.config->SetAbTestId(reply.abTest->id);
    state.config->SetAbTestGroup(reply.abTest->group);
  }
  state.gameSettings.CopyFrom(reply.gameSettings);
  if (reply.serverTime) SetServerTime(*reply.serverTime);

  // The reply's values must be in place by now, because listeners and waiting actions read them
  // through KovGm. Listeners of Initialized are told before the gate opens, and the status changes
  // last.
  state.initialized.Invoke(state.parameters, state.gameSettings);
  state.handshake.Open();
  SetStatus(Initialized);
  kHubLog.Debug(fmt::format("Initialization to GM server completed! PlayerId: {}", state.playerId),
                "InitializeRoutine");
}

void OnInitializationFailed() {
  ClassState<State>().failedOnce = true;
  SetStatus(Failed);
}

void LogIdentity(const KovGmConfig& config, std::string_view advertisingId) {
  kHubLog.Debug(fmt::format(
      "Initialize: \nGameId: {}\nPlatform: {}\nDeviceId: {}\nAdvertisingId: {}\nUserAge: {}\nLang: {}\nDeviceModel: "
      "{}\nDeviceOs: {}",
      config.GameId(), KovGmConfig::PlatformId(), Masked(config.DeviceId()), Masked(advertisingId),
      KovGmConfig::UserAge(), KovGmConfig::Language(), KovGmConfig::DeviceModel(), KovGmConfig::DeviceOs()));
}

Wait AdvertisingIdOrTimeout() {
  // The deadline is worked out once, when the condition is made: called at 20 seconds, the wait
  // ends at 25 even if no id has come.
  return Until([deadline = Time::Now() + kAdvertisingIdWait] {
    return KovGm::Config().IsAdvertisingIdReceived() || Time::Now() >= deadline;
  });
}

void BeginAttempt();

Routine InitializeRoutine() {
  if (KovGm::IsInitialized()) co_return kHubLog.Warning("Already initialized!", "InitializeRoutine");
  if (KovGmConfig::Family() == DeviceFamily::Ios) co_await AdvertisingIdOrTimeout();

  // Read after the wait, to catch an id that has just come, and only once, so the log, the form
  // and onAccepted agree.
  const std::string advertisingId = KovGmConfig::kAdvertisingId.Get();
  LogIdentity(KovGm::Config(), advertisingId);
  kHubLog.Debug("Sending INITIALIZATION request to server: " + KovGm::KovGmTrackerUrl());
  const bool isRetry = ClassState<State>().failedOnce;
  if (isRetry) SetStatus(RetryingToSolveConnectionProblems);

  // Remembers whether this request carried an id. One that arrives while the request is under way
  // was not sent with it, so it must not be marked as updated.
  const auto onAccepted = [hasAdvertisingId = !advertisingId.empty()](const HttpResponse& response) {
    if (hasAdvertisingId) KovGmConfig::kIsAdvertisingIdUpdated.Set(true);
    // The value is present, since IsWholeReply has already read the same text successfully.
    Accept(HandshakeReply::Read(response.text).value());
  };
  // The first attempt gets 5 seconds and a retry 10. After a failure the status is Failed until
  // BeginAttempt runs again; it then passes through Initializing to
  // RetryingToSolveConnectionProblems.
  FormPost post{
      .path = "/initialize",
      .form = HandshakeForm(KovGm::Config(), advertisingId),
      .timeout = isRetry ? FormPost::kShortTimeout : kFirstTimeout,
      .isAccepted = IsWholeReply,
      .onAccepted = {EngineLifetime(), onAccepted},
      .failure = "Initialization FAILED!\nresponseCode: {0}\nerror: {1}\ntext: {2}",
      .onFailed = {EngineLifetime(), OnInitializationFailed},
      .retry = {EngineLifetime(), BeginAttempt},
  };
  co_await Post(kHubLog, std::move(post));
}

void OnConnectionAvailable() {
  kHubLog.Debug("Initialization is started");
  SetStatus(Initializing);
  foundation::CoroutineController::StartCoroutine(EngineLifetime(), InitializeRoutine());
}

void BeginAttempt() {
  if (!InternetConnectionController::HasConnection()) SetStatus(WaitingToConnectInternet);
  InternetConnectionController::DoAfterConnectionAvailable({EngineLifetime(), OnConnectionAvailable});
}

}  // namespace

void KovGm::Create(ServiceHosts hosts, KovGmGameSettings gameSettings) {
  State& state = ClassState<State>();
  state.hosts = std::move(hosts);
  state.gameSettings = std::move(gameSettings);
  RemoteSettings();  // From now on it follows the handshake.
  state.reporting.emplace();
  state.liveTune.emplace();
  // Reads the stored settings, since the parameter has been moved from.
  state.playerProgress.emplace(state.gameSettings.persistentProgressEnabled);
}

void KovGm::Initialize(std::unique_ptr<KovGmConfig> config) {
  // Tested before the configuration is replaced, so the one used for the handshake stays.
  if (IsInitialized()) return kHubLog.Warning("Already initialized!", "Initialize");
  State& state = ClassState<State>();
  state.config = std::move(config);

  if (state.hosts.service.empty()) {
    kHubLog.Info("No service is set. Playing offline.");
  } else if (Config().GameId() == 0) {
    kHubLog.Error("Please change default gameId to a valid value!");
  } else {
    return BeginAttempt();
  }
  // Reached without a host or with game id 0. Accept does not run on this path, so the gate stays
  // closed and actions given to DoAfterInitialized keep waiting.
  RemoteSettings().InitializeInOfflineMode();
}

void KovGm::DoAfterInitialized(Action action) { ClassState<State>().handshake.Do(std::move(action)); }

void KovGm::DoAfterInitializedWithReply(Callback<const Json&, const KovGmGameSettings&> action) {
  // Taken first, because the action is then moved into the lambda. The reply is read when the
  // lambda runs, not now.
  const Lifetime owner = action.OwnerLifetime();
  DoAfterInitialized({owner, [action = std::move(action)] { action(Parameters(), GameSettings()); }});
}

KovGm::InitializationStatus KovGm::Status() { return ClassState<State>().status; }

Event<const Json&, const KovGmGameSettings&>& KovGm::Initialized() { return ClassState<State>().initialized; }

Event<KovGm::InitializationStatus>& KovGm::StatusChanged() { return ClassState<State>().statusChanged; }

int64_t KovGm::PlayerId() { return ClassState<State>().playerId; }

const Json& KovGm::Parameters() { return ClassState<State>().parameters; }

const KovGmGameSettings& KovGm::GameSettings() { return ClassState<State>().gameSettings; }

UtcTime KovGm::ServerTime() { return ClassState<State>().serverTime; }

// Until a server time is known the difference is 0 and this is the device's own time.
UtcTime KovGm::ServerTimeNow() { return Time::UtcNow() - ClassState<State>().serverClientTimeDiff; }

int KovGm::SimulatePlatform() { return ClassState<State>().simulatePlatform; }

void KovGm::SetSimulatePlatform(int platformId) { ClassState<State>().simulatePlatform = platformId; }

bool KovGm::HasConfig() { return ClassState<State>().config != nullptr; }

KovGmConfig& KovGm::Config() {
  if (!HasConfig()) throw std::logic_error("The client's configuration was used before its controller started.");
  return *ClassState<State>().config;
}

// Throws until Create has made the part, as do the two getters below.
KovGmReporting& KovGm::Reporting() { return ClassState<State>().reporting.value(); }

KovGmLiveTune& KovGm::LiveTune() { return ClassState<State>().liveTune.value(); }

KovGmPlayerProgress& KovGm::PlayerProgress() { return ClassState<State>().playerProgress.value(); }

KovGmRemoteSettings& KovGm::RemoteSettings() { return ClassState<KovGmRemoteSettings>(); }

std::string KovGm::KovGmTrackerUrl() {
  const std::string& host = ClassState<State>().hosts.service;
  return host.empty() ? "" : fmt::format("https://{}/tracker", host);
}

HttpForm KovGm::CreateRequest() {
  return HttpForm()
      .Add("clientApiVersion", "1.2")
      .Add("secretKey", Config().SecretKey())
      .Add("gameId", Config().GameId());
}

// The player id is 0 until a reply is accepted, so HandshakeForm starts from CreateRequest
// instead.
HttpForm KovGm::CreatePlayerRequest() { return CreateRequest().Add("playerId", PlayerId()); }

void KovGm::OpenStorePage() {
  const std::string& host = ClassState<State>().hosts.store;
  if (host.empty()) return kHubLog.Warning("No store is set, so there is no page to open.");
  const std::string_view path = KovGmConfig::Family() == DeviceFamily::Android ? "/store/apps/details?id=" : "/app/id";
  Application::OpenUrl(fmt::format("https://{}{}{}", host, path, PercentEncode(GameSettings().appStoreId)));
}

// Logs the error under the caller's own log and prefix and returns the state, so a caller can test
// and leave in one step.
bool RequireHandshake(const foundation::KovLog& log, std::string_view prefix) {
  if (!KovGm::IsInitialized()) log.Error("Kovrin GM is NOT initialized yet!", prefix);
  return KovGm::IsInitialized();
}

}  // namespace gm_client

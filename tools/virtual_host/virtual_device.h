#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/device/device.h"
#include "engine/device/haptics.h"

namespace virtual_host {

/// A speaker that notes what it is asked to play, and passes all on to the next one if it has one.
struct VirtualSpeaker final : engine::Speaker {
  struct Played {
    bool operator==(const Played&) const = default;

    std::string name;
    float volume = 1;
    float pitch = 1;
  };

  void Play(engine::Sound sound, float volume, float pitch) override {
    played.push_back({sound->Name(), volume, pitch});
    if (next != nullptr) next->Play(std::move(sound), volume, pitch);
  }
  void PlayMusic(engine::Sound music, float volume, float fadeSeconds) override {
    musicPlayed.push_back({music ? music->Name() : std::string(), volume});
    if (next != nullptr) next->PlayMusic(std::move(music), volume, fadeSeconds);
  }
  void StopAll() override {
    ++stops;
    if (next != nullptr) next->StopAll();
  }
  void SetPaused(bool paused) override {
    if (next != nullptr) next->SetPaused(paused);
  }

  std::vector<Played> played;
  /// With an empty name for none, and the pitch at 1.
  std::vector<Played> musicPlayed;
  int stops = 0;
  /// A mixer, say, that outlives the engine.
  engine::Speaker* next = nullptr;
};

/// A motor that notes its impacts. One runs until it is stopped.
struct VirtualHaptics final : engine::Haptics {
  void Play(engine::HapticKind kind) override {
    played.push_back(kind);
    ++running;
  }
  void StopAll() override { running = 0; }

  std::vector<engine::HapticKind> played;
  int running = 0;
};

/// A device whose facts a test can set, and which answers only when it is told to.
struct VirtualDevice final : engine::Device {
  const engine::DeviceFacts& Facts() const override { return facts; }

  void RequestAdvertisingId(engine::Callback<const engine::AdvertisingIdAnswer&> onAnswer) override {
    advertisingIdRequests.push_back(std::move(onAnswer));
  }

  void AnswerAdvertisingId(const engine::AdvertisingIdAnswer& answer) {
    for (const auto& onAnswer : std::exchange(advertisingIdRequests, {})) onAnswer(answer);
  }

  engine::DeviceFacts facts{.uniqueId = "0123456789abcdef",
                            .model = "Virtual device",
                            .operatingSystem = "Virtual 1.0",
                            .language = "English"};
  std::vector<engine::Callback<const engine::AdvertisingIdAnswer&>> advertisingIdRequests;
  std::vector<std::string> openedUrls;

 private:
  void OpenInBrowser(const std::string& url) override { openedUrls.push_back(url); }
};

}  // namespace virtual_host

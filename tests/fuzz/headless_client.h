#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

inline std::string TextOf(const uint8_t* bytes, size_t count) { return {bytes, bytes + count}; }

/// Ends the program unless the promise holds, so that the fuzzer keeps the input.
void Require(bool holds, std::string_view promise);

/// Parses it. A start is slow, and all texts that are no JSON take the same way through it.
bool IsWorthAStart(std::string_view text);

/// Starts the client and the game's data, without a scene to play in, before a service that answers the handshake so.
/// Then works out all that a battle and the shops would take from the settings.
void StartWithReply(std::string reply);

}  // namespace fuzz

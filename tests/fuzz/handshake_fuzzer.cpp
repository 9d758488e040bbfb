#include "fuzz/headless_client.h"

/// The input is the handshake's whole reply.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t count) {
  const std::string reply = fuzz::TextOf(bytes, count);
  if (fuzz::IsWorthAStart(reply)) fuzz::StartWithReply(reply);
  return 0;
}

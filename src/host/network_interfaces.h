#pragma once

#include <string>

#include "engine/network/http_transport.h"
#include "host/layer.h"

namespace host {

/// The best network that this machine is connected to. Sends nothing.
NetworkReachability ReachabilityOfInterfaces();

/// Whether a URL's host name, "localhost", "127.0.0.1" or "[::1]" for example, is this machine.
bool IsLoopback(const std::string& hostName);

}  // namespace host

/*
 * Gives out the run's host and carries the receiver along when the host is changed.
 */
#include "platform/host/host_bridge.h"

#include <memory>

#include "platform/host/desktop_host.h"

namespace {
HostBridge* gInstalled = nullptr;
std::unique_ptr<DesktopHost> gDesktop;

HostBridge& desktop() {
  if (!gDesktop) gDesktop = std::make_unique<DesktopHost>();
  return *gDesktop;
}
}  // namespace

HostBridge& HostBridge::current() { return gInstalled != nullptr ? *gInstalled : desktop(); }

void HostBridge::install(HostBridge* host) {
  // Read before the switch, because current() answers with the new host afterwards.
  HostReceiver* receiver = current().receiver();
  gInstalled = host;
  current().setReceiver(receiver);
}

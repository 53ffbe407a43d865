/*
 * Holds the one process-wide settings object, created with its defaults on first use; Apply
 * overwrites it in place, so references obtained from Current show the new values.
 */
#include "core/net/NetworkSettings.h"

#include <utility>

namespace orvessa {
namespace {

NetworkSettings& Stored() {
  static NetworkSettings settings;
  return settings;
}

}  // namespace

const NetworkSettings& NetworkSettings::Current() {
  return Stored();
}

void NetworkSettings::Apply(NetworkSettings settings) {
  Stored() = std::move(settings);
}

}  // namespace orvessa

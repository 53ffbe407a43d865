/*
 * Measures real time between ticks: waking stores a first reading, and a tick subtracts the stored
 * reading from the current one.
 */
#include "overlays/CIndependentUpdate.h"

#include <memory>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

const engine::TypeInfo& CIndependentUpdate::StaticType() {
  static const engine::TypeInfo type("CIndependentUpdate", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<CIndependentUpdate>(); });
  return type;
}

void CIndependentUpdate::OnWake() {
  // Without this reading the first tick would count from 0 and report the whole time since
  // startup.
  previousTimeSinceStartup = engine::Time::RealtimeSinceStartup();
}

void CIndependentUpdate::OnTick() {
  const float now = engine::Time::RealtimeSinceStartup();
  deltaTime_ = now - previousTimeSinceStartup;
  // Stored even when the clock went back, so only one frame is lost: readings 10, 9, 11 give 0,
  // then 2.
  previousTimeSinceStartup = now;
  if (deltaTime_ < 0.0f) {
    engine::Debug::LogWarning(
        Format("Delta time less than zero, discarding (delta time was {0})", deltaTime_));
    deltaTime_ = 0.0f;
  }
}

}  // namespace orvessa

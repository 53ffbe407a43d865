/*
 * Hides a renderer and brings it back by comparing a stored moment with game time on each tick.
 * `startTime` is both the deadline and the sign that a reveal is pending.
 */
#include "ui/components/SelfDelayDisplay.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

const engine::TypeInfo& SelfDelayDisplay::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("SelfDelayDisplay", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<SelfDelayDisplay>(); });
    info.AddField(engine::MakeField("rendererComp", &SelfDelayDisplay::rendererComp));
    info.AddField(engine::MakeField("startTime", &SelfDelayDisplay::startTime));
    return info;
  }();
  return type;
}

void SelfDelayDisplay::StartDelay(engine::Renderer* render, float dur) {
  // Started at 12 s with `dur` 0.5, this stores 12.5, and the first tick at or after 12.5 s shows
  // the renderer.
  startTime = engine::Time::TimeSeconds() + dur;
  rendererComp = render;
  if (rendererComp) rendererComp->SetEnabled(false);
}

void SelfDelayDisplay::OnTick() {
  if (startTime == 0.0f || startTime > engine::Time::TimeSeconds()) return;
  if (rendererComp) rendererComp->SetEnabled(true);
  startTime = 0.0f;
}

void SelfDelayDisplay::OnDisable() {
  startTime = 0.0f;
}

}  // namespace orvessa

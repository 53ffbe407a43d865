/*
 * Makes a canvas group fully transparent at one of two lifecycle moments. OnWake and OnStart test
 * the same flag in opposite senses, so with an unchanged flag just one of them calls Hide.
 */
#include "ui/components/SelfFadeInInit.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& SelfFadeInInit::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("SelfFadeInInit", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<SelfFadeInInit>(); });
    info.AddField(engine::MakeField("canvasGroup", &SelfFadeInInit::canvasGroup));
    info.AddField(engine::MakeField("handleInStart", &SelfFadeInInit::handleInStart));
    return info;
  }();
  return type;
}

void SelfFadeInInit::OnWake() {
  // The flag needs its final value before wake, since each method reads it anew.
  if (!handleInStart) Hide();
}

void SelfFadeInInit::OnStart() {
  if (handleInStart) Hide();
}

void SelfFadeInInit::Hide() {
  if (canvasGroup) canvasGroup->SetAlpha(0.0f);
}

}  // namespace orvessa

/*
 * Passes a tap on to whoever listens to `onEventTap`, which is also registered as a field under
 * that name. The gesture is never read, so null works as well as a real one.
 */
#include "ui/components/SripteInteractHelper.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& SripteInteractHelper::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("SripteInteractHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<SripteInteractHelper>(); });
    info.AddField(engine::MakeField("onEventTap", &SripteInteractHelper::onEventTap));
    return info;
  }();
  return type;
}

void SripteInteractHelper::OnTap(const engine::gestures::TapGesture* /*gesture*/) {
  onEventTap.Invoke();
}

}  // namespace orvessa

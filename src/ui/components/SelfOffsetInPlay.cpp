/*
 * Shifts its object by a fixed offset from its starting local position each time it is enabled.
 */
#include "ui/components/SelfOffsetInPlay.h"

#include <memory>

#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& SelfOffsetInPlay::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("SelfOffsetInPlay", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<SelfOffsetInPlay>(); });
    info.AddField(engine::MakeField("posInited", &SelfOffsetInPlay::posInited));
    info.AddField(engine::MakeField("startPos", &SelfOffsetInPlay::startPos));
    info.AddField(engine::MakeField("posOffset", &SelfOffsetInPlay::posOffset));
    return info;
  }();
  return type;
}

void SelfOffsetInPlay::OnEnable() {
  engine::Transform* transform = GetTransform();
  if (!transform) return;
  // The start is recorded once so that offsets do not pile up: from x 10 with offset 5, each
  // enable gives 15, where a fresh reading would give 20 the second time.
  if (!posInited) {
    startPos = transform->LocalPosition();
    posInited = true;
  }
  transform->SetLocalPosition(startPos + posOffset);
}

}  // namespace orvessa

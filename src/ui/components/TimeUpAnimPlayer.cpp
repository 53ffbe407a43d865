#include "ui/components/TimeUpAnimPlayer.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& TimeUpAnimPlayer::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("TimeUpAnimPlayer", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<TimeUpAnimPlayer>(); });
    info.AddField(engine::MakeField("inervalTime", &TimeUpAnimPlayer::inervalTime));
    return info;
  }();
  return type;
}

}  // namespace orvessa

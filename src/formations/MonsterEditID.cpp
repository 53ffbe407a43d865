/*
 * Describes the component to the engine's type system: a type record built on first use holds its
 * name, base, factory and the two fields scenes may set.
 */
#include "formations/MonsterEditID.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& MonsterEditID::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("MonsterEditID", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<MonsterEditID>(); });
    info.AddField(engine::MakeField("sr", &MonsterEditID::sr))
        .AddField(engine::MakeField("id", &MonsterEditID::id));
    return info;
  }();
  return type;
}

}  // namespace orvessa

/*
 * Builds the engine's type record for an authored unit: name, base type, factory and one entry for
 * each stored member. The record is a function-local static, so the field list is assembled once
 * and later calls return the same object.
 */
#include "formations/MonsterEditUnitPosition.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& MonsterEditUnitPosition::StaticType() {
  static const engine::TypeInfo type = [] {
    using Unit = MonsterEditUnitPosition;
    engine::TypeInfo info("MonsterEditUnitPosition", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<Unit>(); });
    // The strings are the scene's keys for these members, so changing one stops existing scenes
    // from filling that member.
    info.AddField(engine::MakeField("id", &Unit::id))
        .AddField(engine::MakeField("lod1Active", &Unit::lod1Active))
        .AddField(engine::MakeField("lod0_row", &Unit::lod0_row))
        .AddField(engine::MakeField("lod0_column", &Unit::lod0_column))
        .AddField(engine::MakeField("lod0_localPosition", &Unit::lod0_localPosition))
        .AddField(engine::MakeField("lod1_row", &Unit::lod1_row))
        .AddField(engine::MakeField("lod1_column", &Unit::lod1_column))
        .AddField(engine::MakeField("lod1_localPosition", &Unit::lod1_localPosition))
        .AddField(engine::MakeField("stype", &Unit::stype));
    return info;
  }();
  return type;
}

}  // namespace orvessa

/*
 * Describes the component to the engine so that templates can fill its fields by name. Each entry
 * pairs a field name with the member it writes, and the names must match those used in the
 * template data. A new member that templates should set needs its own entry here.
 */
#include "battle/DungeonEditData.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& DungeonEditData::StaticType() {
  // The description is built on the first call and shared by all later ones, so the returned
  // reference stays valid.
  static const engine::TypeInfo type = [] {
    using D = DungeonEditData;
    // Gives the type's name, its base type and the factory that makes a new instance.
    engine::TypeInfo info("DungeonEditData", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<D>(); });
    // "id" is 64 bits wide, which template fields do not hold: the scripts give it (InitData).
    info.AddField(engine::MakeField("chapterID", &D::chapterID))
        .AddField(engine::MakeField("isDynamic", &D::isDynamic))
        .AddField(engine::MakeField("isDynamicSoldier", &D::isDynamicSoldier))
        .AddField(engine::MakeField("uid", &D::uid))
        .AddField(engine::MakeField("pursuitUid", &D::pursuitUid))
        .AddField(engine::MakeField("idIndex", &D::idIndex))
        .AddField(engine::MakeField("sp", &D::sp))
        .AddField(engine::MakeField("ep", &D::ep))
        .AddField(engine::MakeField("speed", &D::speed))
        .AddField(engine::MakeField("battleTime", &D::battleTime))
        .AddField(engine::MakeField("loopInterval", &D::loopInterval))
        .AddField(engine::MakeField("warningRrange", &D::warningRrange))
        .AddField(engine::MakeField("isPatrol", &D::isPatrol))
        .AddField(engine::MakeField("skillId", &D::skillId))
        .AddField(engine::MakeField("skillIdIndex", &D::skillIdIndex))
        .AddField(engine::MakeField("scale", &D::scale))
        .AddField(engine::MakeField("leftOrRight", &D::leftOrRight))
        .AddField(engine::MakeField("layer", &D::layer))
        .AddField(engine::MakeField("color", &D::color))
        .AddField(engine::MakeField("inclination", &D::inclination));
    return info;
  }();
  return type;
}

}  // namespace orvessa

// The type descriptions of the city layout editor's components.

#include <memory>

#include "platform/engine/serial/FieldBinding.h"
#include "world/BuildData.h"
#include "world/BuildEditHelper.h"
#include "world/CityEditHelper.h"

namespace orvessa {

// The description is built by the lambda on the first call and kept in a function static, so later
// calls return the same object and references to it stay good until the program ends.
const engine::TypeInfo& BuildData::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("BuildData", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<BuildData>(); });
    // Each field pairs a name with a member pointer; the name is a string of its own, so renaming
    // the member does not change it.
    info.AddField(engine::MakeField("index", &BuildData::index))
        .AddField(engine::MakeField("typeId", &BuildData::typeId))
        .AddField(engine::MakeField("prefabName", &BuildData::prefabName));
    return info;
  }();
  return type;
}

const engine::TypeInfo& BuildEditHelper::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("BuildEditHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<BuildEditHelper>(); });
    // AddField calls are chained on the local `info`, which is complete before it initialises the
    // static.
    info.AddField(engine::MakeField("defaultPos", &BuildEditHelper::defaultPos))
        .AddField(engine::MakeField("upgradeMark", &BuildEditHelper::upgradeMark))
        .AddField(engine::MakeField("buildPrefabs", &BuildEditHelper::buildPrefabs))
        .AddField(engine::MakeField("layoutSize", &BuildEditHelper::layoutSize))
        .AddField(engine::MakeField("layoutCell", &BuildEditHelper::layoutCell));
    return info;
  }();
  return type;
}

const engine::TypeInfo& CityEditHelper::StaticType() {
  // The layout records are kept by the editing tools, not in templates.
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("CityEditHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<CityEditHelper>(); });
    // Only the root is described here. configBuildingMap and cityLayout are reachable through the
    // Lua properties but have no field entry.
    info.AddField(engine::MakeField("cityRoot", &CityEditHelper::cityRoot));
    return info;
  }();
  return type;
}

}  // namespace orvessa

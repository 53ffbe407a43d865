#include "marches/MapBiologyNodeHelper.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& MapBiologyNodeHelper::StaticType() {
  // The references are set on the root template, under the fields' own names.
  static const engine::TypeInfo type = [] {
    using H = MapBiologyNodeHelper;
    engine::TypeInfo info("MapBiologyNodeHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<H>(); });
    info.AddField(engine::MakeField("nodeChild", &H::nodeChild))
        .AddField(engine::MakeField("nodeText", &H::nodeText))
        .AddField(engine::MakeField("nodeEffect", &H::nodeEffect))
        .AddField(engine::MakeField("nodeMoveEffect", &H::nodeMoveEffect))
        .AddField(engine::MakeField("nodeBattleEffect1", &H::nodeBattleEffect1))
        .AddField(engine::MakeField("nodeBattleEffect2", &H::nodeBattleEffect2))
        .AddField(engine::MakeField("noedKingdomBuffEffect", &H::noedKingdomBuffEffect));
    return info;
  }();
  return type;
}

const engine::TypeInfo& MapModelBiologyNodeHelper::StaticType() {
  using H = MapModelBiologyNodeHelper;
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("MapModelBiologyNodeHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<H>(); });
    info.AddField(engine::MakeField("nodeChild", &H::nodeChild))
        .AddField(engine::MakeField("nodeModelRoot", &H::nodeModelRoot))
        .AddField(engine::MakeField("nodeModelHud", &H::nodeModelHud))
        .AddField(engine::MakeField("nodeQualityDefine", &H::nodeQualityDefine))
        .AddField(engine::MakeField("nodeRune", &H::nodeRune));
    return info;
  }();
  return type;
}

}  // namespace orvessa

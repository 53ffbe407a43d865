#include "formations/TexSheetUnitDefine.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& TexSheetUnitDefine::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("TexSheetUnitDefine", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<TexSheetUnitDefine>(); });
    info.AddField(engine::MakeField("normal", &TexSheetUnitDefine::normal))
        .AddField(engine::MakeField("shadow", &TexSheetUnitDefine::shadow))
        .AddField(engine::MakeField("animTypes", &TexSheetUnitDefine::animTypes));
    return info;
  }();
  return type;
}

}  // namespace orvessa

#include "platform/engine/render/MeshFilter.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace engine {

const TypeInfo& MeshFilter::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("MeshFilter", &Component::StaticType(),
                  [] { return std::make_unique<MeshFilter>(); });
    info.AddField(MakeField("mesh", &MeshFilter::meshName_));
    return info;
  }();
  return type;
}

}  // namespace engine

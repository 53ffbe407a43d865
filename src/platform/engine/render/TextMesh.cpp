/*
 * Registers the text component directly under Component, not Renderer, so it has no material,
 * sorting or bounds fields; loading goes through SetText.
 */
#include "platform/engine/render/TextMesh.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace engine {

const TypeInfo& TextMesh::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("TextMesh", &Component::StaticType(),
                  [] { return std::make_unique<TextMesh>(); });
    info.AddField(MakeProperty("text", &TextMesh::GetText, &TextMesh::SetText));
    return info;
  }();
  return type;
}

}  // namespace engine

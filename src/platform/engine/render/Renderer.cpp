#include "platform/engine/render/Renderer.h"

#include <string>

#include "platform/engine/serial/FieldBinding.h"

namespace engine {

const TypeInfo& Renderer::StaticType() {
  // Abstract: only the drawing kinds (sprite and mesh renderers) are made.
  static const TypeInfo type = [] {
    TypeInfo info("Renderer", &Component::StaticType(), nullptr);
    info.AddField(
        MakeProperty("material", &Renderer::GetSharedMaterial, &Renderer::SetSharedMaterial));
    info.AddField(
        MakeProperty("sortingOrder", &Renderer::GetSortingOrder, &Renderer::SetSortingOrder));
    return info;
  }();
  return type;
}

Material* Renderer::GetMaterial() {
  Material* shared = sharedMaterial_.Get();
  if (!shared) return nullptr;
  if (instance_.Get() == shared) return shared;
  Material* copy = Material::CreateCopy(*shared);
  if (!copy) return nullptr;
  copy->SetName(shared->GetName() + kInstanceSuffix);
  instance_ = copy;
  sharedMaterial_ = copy;
  return copy;
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& dest) const {
  if (block_) {
    dest = *block_;
  } else {
    dest.Clear();
  }
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock* block) {
  if (block && !block->IsEmpty()) {
    block_ = std::make_unique<MaterialPropertyBlock>(*block);
  } else {
    block_.reset();
  }
}

}  // namespace engine

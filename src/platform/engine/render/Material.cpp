/*
 * Stores property values by id in one map per kind and falls back to the shader for what the
 * material does not set itself. Plain getters look only in their own map, while the render queue
 * and HasProperty also ask the shader. Texture scale and offset are found by name, which is first
 * turned into an id.
 */
#include "platform/engine/render/Material.h"

#include "platform/engine/core/ObjectStore.h"

namespace engine {

namespace {

// Uses find rather than operator[], so reading a missing id adds no entry that HasProperty would
// then report. A missing float reads 0.
template <class Map>
auto Lookup(const Map& map, int id) -> typename Map::mapped_type {
  auto found = map.find(id);
  return found == map.end() ? typename Map::mapped_type() : found->second;
}

}  // namespace

Material::Material(Shader* shader) : shader_(shader) {}

Material* Material::Create(Shader* shader) {
  ObjectStore* store = ObjectStore::Current();
  return store ? store->Create<Material>(shader) : nullptr;
}

Material* Material::CreateCopy(const Material& source) {
  Material* copy = Create(source.GetShader());
  if (!copy) return nullptr;
  copy->SetName(source.GetName());
  // Copies the raw field, not GetRenderQueue's result, so a copy without its own queue keeps
  // following its shader.
  copy->renderQueue_ = source.renderQueue_;
  copy->floats_ = source.floats_;
  copy->colors_ = source.colors_;
  copy->vectors_ = source.vectors_;
  copy->textures_ = source.textures_;
  return copy;
}

int Material::GetRenderQueue() const {
  if (renderQueue_ != kQueueFromShader) return renderQueue_;
  const Shader* shader = GetShader();
  return shader ? shader->GetRenderQueue() : Shader::kGeometryQueue;
}

bool Material::HasProperty(int id) const {
  // Id 0 never counts as a property, even if a map holds it.
  if (id == 0) return false;
  if (floats_.count(id) || colors_.count(id) || vectors_.count(id) || textures_.count(id)) {
    return true;
  }
  const Shader* shader = GetShader();
  return shader && shader->DeclaresProperty(id);
}

float Material::GetFloat(int id) const {
  return Lookup(floats_, id);
}
Color Material::GetColor(int id) const {
  return Lookup(colors_, id);
}
Vector4 Material::GetVector(int id) const {
  return Lookup(vectors_, id);
}

Texture* Material::GetTexture(int id) const {
  auto found = textures_.find(id);
  return found == textures_.end() ? nullptr : found->second.texture.Get();
}

const Material::TextureSlot* Material::FindSlot(std::string_view name) const {
  auto found = textures_.find(Shader::PropertyToID(name));
  return found == textures_.end() ? nullptr : &found->second;
}

Vector2 Material::GetTextureScale(std::string_view name) const {
  const TextureSlot* slot = FindSlot(name);
  // Without a slot the scale is one and the offset zero, which leaves texture coordinates
  // unchanged.
  return slot ? slot->scale : Vector2::One();
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
  const TextureSlot* slot = FindSlot(name);
  return slot ? slot->offset : Vector2::Zero();
}

}  // namespace engine

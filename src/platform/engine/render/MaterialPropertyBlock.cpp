/*
 * Keeps shader property overrides in four maps, one a value type, keyed by property id. Setters go
 * through Store, which ignores id 0, and the float, colour and vector getters through ValueOf,
 * which gives a default value for an id that was not set.
 */
#include "platform/engine/render/MaterialPropertyBlock.h"

namespace engine {

namespace {

template <class Map>
auto ValueOf(const Map& map, int id) -> typename Map::mapped_type {
  auto found = map.find(id);
  return found == map.end() ? typename Map::mapped_type() : found->second;
}

template <class Map, class Value>
void Store(Map& map, int id, const Value& value) {
  // A value equal to the default is stored too, so for a non-zero id HasFloat answers true after
  // SetFloat(id, 0) and the block is no longer empty.
  if (id != 0) map[id] = value;
}

}  // namespace

bool MaterialPropertyBlock::IsEmpty() const {
  return floats_.empty() && colors_.empty() && vectors_.empty() && textures_.empty();
}

void MaterialPropertyBlock::Clear() {
  floats_.clear();
  colors_.clear();
  vectors_.clear();
  textures_.clear();
}

void MaterialPropertyBlock::SetFloat(int id, float value) {
  Store(floats_, id, value);
}
float MaterialPropertyBlock::GetFloat(int id) const {
  return ValueOf(floats_, id);
}

void MaterialPropertyBlock::SetColor(int id, const Color& value) {
  Store(colors_, id, value);
}
Color MaterialPropertyBlock::GetColor(int id) const {
  return ValueOf(colors_, id);
}

void MaterialPropertyBlock::SetVector(int id, const Vector4& value) {
  Store(vectors_, id, value);
}
Vector4 MaterialPropertyBlock::GetVector(int id) const {
  return ValueOf(vectors_, id);
}

void MaterialPropertyBlock::SetTexture(int id, Texture* texture) {
  Store(textures_, id, Ref<Texture>(texture));
}
Texture* MaterialPropertyBlock::GetTexture(int id) const {
  auto found = textures_.find(id);
  return found == textures_.end() ? nullptr : found->second.Get();
}

}  // namespace engine

#pragma once

#include <string_view>
#include <unordered_map>

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector4.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/render/Texture.h"

namespace engine {

// Per-renderer overrides of shader properties (floats, colours, vectors, textures by name or
// id) that leave the renderer's material untouched, so renderers that share a material keep
// sharing it. A plain value: a renderer keeps its own copy of the block it is given
// (Renderer::SetPropertyBlock) and copies its values out on request (GetPropertyBlock), so one
// block can serve many renderers. Unset values read 0 / clear / zero / none.
class MaterialPropertyBlock {
 public:
  bool IsEmpty() const;
  void Clear();

  bool HasFloat(std::string_view name) const { return HasFloat(Shader::PropertyToID(name)); }
  bool HasFloat(int id) const { return floats_.count(id) != 0; }
  void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
  void SetFloat(int id, float value);
  float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
  float GetFloat(int id) const;

  bool HasColor(std::string_view name) const { return HasColor(Shader::PropertyToID(name)); }
  bool HasColor(int id) const { return colors_.count(id) != 0; }
  void SetColor(std::string_view name, const Color& value) {
    SetColor(Shader::PropertyToID(name), value);
  }
  void SetColor(int id, const Color& value);
  Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
  Color GetColor(int id) const;

  bool HasVector(std::string_view name) const { return HasVector(Shader::PropertyToID(name)); }
  bool HasVector(int id) const { return vectors_.count(id) != 0; }
  void SetVector(std::string_view name, const Vector4& value) {
    SetVector(Shader::PropertyToID(name), value);
  }
  void SetVector(int id, const Vector4& value);
  Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
  Vector4 GetVector(int id) const;

  bool HasTexture(std::string_view name) const { return HasTexture(Shader::PropertyToID(name)); }
  bool HasTexture(int id) const { return textures_.count(id) != 0; }
  void SetTexture(std::string_view name, Texture* texture) {
    SetTexture(Shader::PropertyToID(name), texture);
  }
  void SetTexture(int id, Texture* texture);
  // None when unset or the texture was destroyed.
  Texture* GetTexture(std::string_view name) const {
    return GetTexture(Shader::PropertyToID(name));
  }
  Texture* GetTexture(int id) const;

 private:
  // Property id 0 is the empty name: never stored.
  std::unordered_map<int, float> floats_;
  std::unordered_map<int, Color> colors_;
  std::unordered_map<int, Vector4> vectors_;
  std::unordered_map<int, Ref<Texture>> textures_;
};

}  // namespace engine

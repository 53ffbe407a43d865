#pragma once

#include <string_view>
#include <unordered_map>

#include "platform/engine/render/Shader.h"

namespace engine {

// Per-renderer property values drawn over the renderer's material without changing it, so
// renderers that share a material keep sharing it. A renderer copies a block in and out
// (GetPropertyBlock / SetPropertyBlock), as the engine does. Headless it holds float values.
class MaterialPropertyBlock {
 public:
  void SetFloat(std::string_view name, float value) { floats_[Shader::PropertyToID(name)] = value; }
  // 0 when the block holds no value of that name.
  float GetFloat(std::string_view name) const {
    const auto found = floats_.find(Shader::PropertyToID(name));
    return found == floats_.end() ? 0.0f : found->second;
  }
  bool HasFloat(std::string_view name) const {
    return floats_.contains(Shader::PropertyToID(name));
  }
  bool IsEmpty() const { return floats_.empty(); }
  void Clear() { floats_.clear(); }

 private:
  std::unordered_map<int, float> floats_;
};

}  // namespace engine

#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/core/HideFlags.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector4.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/render/Texture.h"

namespace engine {

// A shader plus property values by name. Headless, a material is only its data: what was set
// reads back, and HasProperty answers for set properties and for those the shader declares.
// Integers are kept as floats, as the engine does (SetInt then GetFloat reads the value).
class Material : public Object {
 public:
  // A render queue of -1 means "the shader's queue".
  static constexpr int kQueueFromShader = -1;

  explicit Material(Shader* shader);

  // A material on the shader, in the current store. nullptr without a store.
  static Material* Create(Shader* shader);
  // A copy of every setting, the name included, in the current store.
  static Material* CreateCopy(const Material& source);

  // None when the material has no shader or its shader was destroyed.
  Shader* GetShader() const { return shader_.Get(); }
  void SetShader(Shader* shader) { shader_ = shader; }

  // A material made at run time may be kept out of tool views and saving; a copy starts
  // without flags.
  HideFlags GetHideFlags() const { return hideFlags_; }
  void SetHideFlags(HideFlags flags) { hideFlags_ = flags; }

  // The queue set on the material, else the shader's, else the geometry queue.
  int GetRenderQueue() const;
  void SetRenderQueue(int queue) { renderQueue_ = queue; }
  // The queue as set, -1 when taken from the shader.
  int GetRawRenderQueue() const { return renderQueue_; }

  bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
  bool HasProperty(int id) const;

  void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
  void SetFloat(int id, float value) { floats_[id] = value; }
  float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
  float GetFloat(int id) const;
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetInt(int id, int value) { SetFloat(id, static_cast<float>(value)); }
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  int GetInt(int id) const { return static_cast<int>(GetFloat(id)); }

  void SetColor(std::string_view name, const Color& value) {
    SetColor(Shader::PropertyToID(name), value);
  }
  void SetColor(int id, const Color& value) { colors_[id] = value; }
  Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
  Color GetColor(int id) const;
  // The main colour, "_Color".
  void SetColor(const Color& value) { SetColor("_Color", value); }
  Color GetColor() const { return GetColor("_Color"); }

  void SetVector(std::string_view name, const Vector4& value) {
    SetVector(Shader::PropertyToID(name), value);
  }
  void SetVector(int id, const Vector4& value) { vectors_[id] = value; }
  Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
  Vector4 GetVector(int id) const;

  void SetTexture(std::string_view name, Texture* texture) {
    SetTexture(Shader::PropertyToID(name), texture);
  }
  void SetTexture(int id, Texture* texture) { Slot(id).texture = texture; }
  Texture* GetTexture(std::string_view name) const {
    return GetTexture(Shader::PropertyToID(name));
  }
  Texture* GetTexture(int id) const;
  // The main texture, "_MainTex".
  void SetMainTexture(Texture* texture) { SetTexture("_MainTex", texture); }
  Texture* GetMainTexture() const { return GetTexture("_MainTex"); }
  // Scale (1, 1) and offset (0, 0) unless set.
  void SetTextureScale(std::string_view name, const Vector2& scale) { Slot(name).scale = scale; }
  Vector2 GetTextureScale(std::string_view name) const;
  void SetTextureOffset(std::string_view name, const Vector2& offset) {
    Slot(name).offset = offset;
  }
  Vector2 GetTextureOffset(std::string_view name) const;

  const char* TypeName() const override { return "Material"; }

 private:
  struct TextureSlot {
    Ref<Texture> texture;
    Vector2 scale = Vector2::One();
    Vector2 offset = Vector2::Zero();
  };
  TextureSlot& Slot(std::string_view name) { return Slot(Shader::PropertyToID(name)); }
  TextureSlot& Slot(int id) { return textures_[id]; }
  const TextureSlot* FindSlot(std::string_view name) const;

  Ref<Shader> shader_;
  int renderQueue_ = kQueueFromShader;
  HideFlags hideFlags_ = HideFlags::None;
  std::unordered_map<int, float> floats_;
  std::unordered_map<int, Color> colors_;
  std::unordered_map<int, Vector4> vectors_;
  std::unordered_map<int, TextureSlot> textures_;
};

}  // namespace engine

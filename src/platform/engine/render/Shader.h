#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Object.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector4.h"

namespace engine {

// A shader by name, with its default render queue and the properties it declares. Headless,
// a shader draws nothing; it is what materials are made from and what Find looks up.
class Shader : public Object {
 public:
  // Render queues of the usual passes.
  static constexpr int kGeometryQueue = 2000;
  static constexpr int kTransparentQueue = 3000;

  Shader(std::string name, int renderQueue, std::vector<std::string> propertyNames = {});

  // The shader of that name: the newest live shader asset loaded under it, else a built-in
  // one ("Diffuse", "Standard", "Sprites/Default", "UI/Default", "Hidden/Internal-Colored",
  // "Unlit/Transparent", "Particles/Additive", "Skeletal/Skeleton"), made in the current store
  // on first use.
  // nullptr for an unknown name.
  static Shader* Find(const std::string& name);
  // Makes a loaded shader asset findable by its name while it lives.
  static void Register(Shader* shader);

  int GetRenderQueue() const { return renderQueue_; }
  const std::vector<std::string>& GetPropertyNames() const { return propertyNames_; }
  bool DeclaresProperty(int id) const;

  // Stable ids for property names for the life of the process; "" is 0.
  static int PropertyToID(std::string_view name);

  // Values every material sees unless it sets its own; unset values read 0 / clear / zero.
  static void SetGlobalFloat(std::string_view name, float value);
  static void SetGlobalFloat(int id, float value);
  static float GetGlobalFloat(std::string_view name);
  static float GetGlobalFloat(int id);
  static void SetGlobalColor(std::string_view name, const Color& value);
  static void SetGlobalColor(int id, const Color& value);
  static Color GetGlobalColor(std::string_view name);
  static Color GetGlobalColor(int id);
  static void SetGlobalVector(std::string_view name, const Vector4& value);
  static void SetGlobalVector(int id, const Vector4& value);
  static Vector4 GetGlobalVector(std::string_view name);
  static Vector4 GetGlobalVector(int id);

  const char* TypeName() const override { return "Shader"; }

 private:
  int renderQueue_;
  std::vector<std::string> propertyNames_;
  std::vector<int> propertyIds_;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/Object.h"

namespace orvessa {

// The kind of one serialized material property.
enum class ShaderType : int32_t {
  Texture = 0,
  Color = 1,
  Range = 2,
  Vector = 3,
  RenderTexture = 4
};

// One property of a serialized material: its kind, the shader property's name and the value
// as text (the forms are those the material loader reads). Scripts get it as the table
// {Type, PropName, PropValue}.
struct ORVESSA_SCRIPT_TABLE KSerializeMaterialProperty {
  ShaderType Type = ShaderType::Texture;
  std::string PropName;
  std::string PropValue;
};

// A material described as data, from which the material loader builds a material at run
// time: the material's name, the shader's name and the bundle holding the shader, and the
// properties in order.
//
// As an asset it is a file ending in ".smat.json" (asset kind "serializematerial"):
//   {"MaterialName": "Glow", "ShaderName": "Custom/Glow", "ShaderPath": "shaders/glow.k",
//    "Props": [{"Type": 0, "PropName": "_MainTex", "PropValue": "tex/glow.png|2|2|0.5|0"}]}
// Every member may be left out (empty texts, no properties); a member of the wrong kind
// refuses the asset with one log line.
class KSerializeMaterial : public engine::Object {
 public:
  KSerializeMaterial() = default;
  explicit KSerializeMaterial(std::string name) : engine::Object(std::move(name)) {}

  std::string MaterialName;
  std::string ShaderName;
  std::string ShaderPath;
  std::vector<KSerializeMaterialProperty> Props;

  const char* TypeName() const override { return "KSerializeMaterial"; }
};

// Makes bundles and the resources folder load ".smat.json" files as KSerializeMaterial
// assets. Registering again is harmless.
void RegisterSerializeMaterialAssetKind();

}  // namespace orvessa

#pragma once

#include <string>

#include "resources/loaders/AssetLoaderBundles.h"

namespace loader_test {

// The bundles the typed-loader and dependency suites read, packed by the real packer into the
// application's streaming copy, each asset in a bundle of its own named after its path:
//   ui/star.texture.json        a 16 x 8 texture
//   tex/glow.texture.json       a 64 x 32 texture
//   audio/click.wav             a 0.5 s clip
//   fonts/main.font.json        the font "Main"
//   shaders/glow.shader.json    the shader "Custom/Glow" with _Color, _MainTex, _Offset, _Bright
//   materials/glow.smat.json    a description over that shader (GlowProps() are its properties)
//   materials/standard.smat.json  shader "Standard", whose bundle does not exist
//   materials/nowhere.smat.json   shader "Custom/Nowhere", found neither as bundle nor by name
//   materials/plain.txt         a text, not a material description
class TypedLoaderFixture : public AssetLoaderFixture {
 protected:
  TypedLoaderFixture();
  ~TypedLoaderFixture() override;

  // Packs the bundles above; false (and a test failure) when the packer fails.
  bool PackTypedBundles();
  // Writes the description materials/<name>.smat.json before packing (name, shader name,
  // shader bundle path without the extension, the JSON array of properties).
  void AddMaterialDescription(const std::string& name, const std::string& shaderName,
                              const std::string& shaderBundle, const std::string& propsJson);

  // Writes a file of its own bundle (named after its path) before packing.
  void AddBundleFile(const std::string& path, const std::string& content);

  // The shader bundle's url as descriptions name it: path plus the bundle extension.
  static std::string ShaderBundleUrl(const std::string& path) { return path + BundleExt(); }

 private:
  std::string extraBundles_;
};

}  // namespace loader_test

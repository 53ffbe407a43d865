/*
 * Writes small source assets and a pack.json that gives each one its own bundle, then hands the
 * folder to the packer. Descriptions and other files added earlier gather as text in a member that
 * is pasted into the bundle list, so they have to be added before packing. Construction and
 * destruction both clear the static caches that would otherwise link one test to the next.
 */
#include "resources/loaders/typed/TypedLoaderBundles.h"

#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/entry/EngineConfigs.h"
#include "core/settings/KTool.h"
#include "platform/engine/app/Application.h"
#include "resources/loaders/typed/KSerializeMaterial.h"
#include "resources/update/KAssetDep.h"

namespace loader_test {

namespace {

// A PCM WAVE file of `seconds` of silence: 8 kHz, mono, 16 bits.
std::string WaveFile(double seconds) {
  const uint32_t rate = 8000;
  // The cast drops a partial sample before the doubling, so the size is a whole number of 2-byte
  // samples. For 0.5 s this is 4000 samples and 8000 bytes.
  const uint32_t dataBytes = static_cast<uint32_t>(seconds * rate) * 2;
  std::string out;
  // Writes the low byte first, as RIFF requires, whatever the byte order of the host.
  auto u32 = [&out](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  auto u16 = [&out](uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
  };
  out += "RIFF";
  // Counts the bytes after this field: 4 for "WAVE", 24 for the format chunk with its header and 8
  // for the data header, then the samples. A 0.5 s clip gives 8036.
  u32(36 + dataBytes);
  out += "WAVEfmt ";
  // The size of the six format fields below: 2 + 2 + 4 + 4 + 2 + 2.
  u32(16);
  u16(1);         // PCM
  u16(1);         // channels
  u32(rate);      // sample rate
  u32(rate * 2);  // byte rate
  u16(2);         // block align
  u16(16);        // bits per sample
  out += "data";
  u32(dataBytes);
  out.append(dataBytes, '\0');
  return out;
}

}  // namespace

TypedLoaderFixture::TypedLoaderFixture() {
  orvessa::RegisterSerializeMaterialAssetKind();
  orvessa::KAssetDep::ResetStatics();
  orvessa::KTool::CacheShaders.clear();
}

TypedLoaderFixture::~TypedLoaderFixture() {
  orvessa::KAssetDep::ResetStatics();
  orvessa::KTool::CacheShaders.clear();
}

// The arguments are pasted into the JSON without escaping, so they must not hold quotes or
// backslashes that need it, and propsJson must be a complete array.
void TypedLoaderFixture::AddMaterialDescription(const std::string& name,
                                                const std::string& shaderName,
                                                const std::string& shaderBundle,
                                                const std::string& propsJson) {
  AddBundleFile("materials/" + name + ".smat.json",
                R"({"MaterialName": ")" + name + R"(", "ShaderName": ")" + shaderName +
                    R"(", "ShaderPath": ")" + ShaderBundleUrl(shaderBundle) + R"(", "Props": )" +
                    propsJson + "}");
}

void TypedLoaderFixture::AddBundleFile(const std::string& path, const std::string& content) {
  WriteFile(Folder() / "typed-source" / path, content);
  // Starts with a comma because the text is appended after the fixed entries of the bundle list.
  extraBundles_ += R"(, {"name": ")" + path + R"(", "files": [")" + path + R"("]})";
}

// Call it once per fixture: each call adds the two descriptions below again, and their bundles
// would then be listed twice.
bool TypedLoaderFixture::PackTypedBundles() {
  const std::filesystem::path source = Folder() / "typed-source";
  AddMaterialDescription("standard", "Standard", "shaders/missing.shader.json", "[]");
  AddMaterialDescription("nowhere", "Custom/Nowhere", "shaders/missing.shader.json", "[]");
  // The gathered entries are read at this point, so a file added later would be written but not
  // listed.
  WriteFile(source / "pack.json", R"({"bundles": [
    {"name": "ui/star.texture.json", "files": ["ui/star.texture.json"]},
    {"name": "tex/glow.texture.json", "files": ["tex/glow.texture.json"]},
    {"name": "audio/click.wav", "files": ["audio/click.wav"]},
    {"name": "fonts/main.font.json", "files": ["fonts/main.font.json"]},
    {"name": "shaders/glow.shader.json", "files": ["shaders/glow.shader.json"]},
    {"name": "materials/plain.txt", "files": ["materials/plain.txt"]})" +
                                      extraBundles_ + "]}");
  WriteFile(source / "ui/star.texture.json", R"({"width": 16, "height": 8})");
  WriteFile(source / "tex/glow.texture.json",
            R"({"width": 64, "height": 32, "format": "ETC2_RGBA8"})");
  WriteFile(source / "audio/click.wav", WaveFile(0.5));
  WriteFile(source / "fonts/main.font.json", R"({"name": "Main", "size": 24})");
  WriteFile(
      source / "shaders/glow.shader.json",
      R"({"name": "Custom/Glow", "properties": ["_Color", "_MainTex", "_Offset", "_Bright"]})");
  WriteFile(source / "materials/plain.txt", "not a material");
  return PackBundles(source, BundleRoot::Streaming);
}

}  // namespace loader_test

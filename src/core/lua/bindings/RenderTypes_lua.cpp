// Script bindings of the engine's rendering data: shaders, textures, materials, property
// blocks and the renderers. A Get/Set pair is a property named without the prefix
// (GetShader/SetShader -> Shader); property values by name keep their Get/Set names, as the
// engine's do.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/CoreSubsystem.h"
#include "core/lua/bindings/MathTables.h"
#include "core/lua/bindings/RenderTypes.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/RenderSettings.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/render/SkinnedMeshRenderer.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/TextMesh.h"
#include "platform/engine/render/Texture.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/lua/Lua.h"

namespace orvessa {

using engine::Color;
using engine::Material;
using engine::MaterialPropertyBlock;
using engine::Renderer;
using engine::Shader;
using engine::Texture;
using engine::Vector2;
using engine::Vector4;

// Find and PropertyToID are called on the class itself with a string; RenderQueue belongs to a
// shader object and can only be read here.
void RegisterShader(lua::LuaState& state) {
  lua::ClassBinder<Shader>(state, "Shader")
      .Static("Find", [](const std::string& name) { return Shader::Find(name); })
      .Static("PropertyToID", [](const std::string& name) { return Shader::PropertyToID(name); })
      .Property("RenderQueue", &Shader::GetRenderQueue);
}

// Texture is bound before Texture2D, which then names it as its base, so Width and Height are
// declared once and serve both.
void RegisterTexture(lua::LuaState& state) {
  lua::ClassBinder<Texture>(state, "Texture")
      .Property("Width", &Texture::GetWidth)
      .Property("Height", &Texture::GetHeight);
  // Loaded and made textures are Texture2D objects.
  lua::ClassBinder<engine::Texture2D>(state, "Texture2D").Base("Texture");
}

// New has two forms told apart by the argument: a material is copied, a shader or nil makes a new
// material. The properties Color and MainTexture call the engine's forms without a name, while
// GetColor, GetTexture and the like take the shader property's name as a string. A script can ask
// HasProperty first when it does not know whether the shader has that property.
void RegisterMaterial(lua::LuaState& state) {
  lua::ClassBinder<Material>(state, "Material")
      // A copy of another material (every setting, the name included), or a material on a
      // shader (nil: none).
      .Static(
          "New", [](Material& source) { return Material::CreateCopy(source); },
          [](Shader* shader) { return Material::Create(shader); })
      .Property(
          "Shader", [](const Material& m) { return m.GetShader(); },
          [](Material& m, Shader* shader) { m.SetShader(shader); })
      .Property(
          "RenderQueue", [](const Material& m) { return m.GetRenderQueue(); },
          [](Material& m, int queue) { m.SetRenderQueue(queue); })
      .Property(
          "MainTexture", [](const Material& m) { return m.GetMainTexture(); },
          [](Material& m, Texture* texture) { m.SetMainTexture(texture); })
      .Property(
          "Color", [](const Material& m) { return m.GetColor(); },
          [](Material& m, const Color& color) { m.SetColor(color); })
      .Method("HasProperty",
              [](const Material& m, const std::string& name) { return m.HasProperty(name); })
      .Method("GetFloat",
              [](const Material& m, const std::string& name) { return m.GetFloat(name); })
      .Method("SetFloat",
              [](Material& m, const std::string& name, float value) { m.SetFloat(name, value); })
      .Method("GetInt", [](const Material& m, const std::string& name) { return m.GetInt(name); })
      .Method("SetInt",
              [](Material& m, const std::string& name, int value) { m.SetInt(name, value); })
      .Method("GetColor",
              [](const Material& m, const std::string& name) { return m.GetColor(name); })
      .Method("SetColor", [](Material& m, const std::string& name,
                             const Color& value) { m.SetColor(name, value); })
      .Method("GetVector",
              [](const Material& m, const std::string& name) { return m.GetVector(name); })
      .Method("SetVector", [](Material& m, const std::string& name,
                              const Vector4& value) { m.SetVector(name, value); })
      .Method("GetTexture",
              [](const Material& m, const std::string& name) { return m.GetTexture(name); })
      .Method("SetTexture", [](Material& m, const std::string& name,
                               Texture* texture) { m.SetTexture(name, texture); })
      .Method("GetTextureScale",
              [](const Material& m, const std::string& name) { return m.GetTextureScale(name); })
      .Method("SetTextureScale", [](Material& m, const std::string& name,
                                    const Vector2& scale) { m.SetTextureScale(name, scale); })
      .Method("GetTextureOffset",
              [](const Material& m, const std::string& name) { return m.GetTextureOffset(name); })
      .Method("SetTextureOffset", [](Material& m, const std::string& name, const Vector2& offset) {
        m.SetTextureOffset(name, offset);
      });
}

// Blocks are held by shared_ptr, so one made with New lives as long as the script or any C++
// holder keeps a share. This rests on the SharedClass specialisation in RenderTypes.h, which must
// be visible wherever a block crosses. The Has methods let a script tell a value that was set from
// whatever the matching Get returns for one that was not.
void RegisterMaterialPropertyBlock(lua::LuaState& state) {
  using Block = MaterialPropertyBlock;
  lua::SharedClassBinder<Block>(state, "MaterialPropertyBlock")
      .Static("New", [] { return std::make_shared<Block>(); })
      .Property("IsEmpty", [](const Block& b) { return b.IsEmpty(); })
      .Method("Clear", [](Block& b) { b.Clear(); })
      .Method("HasFloat", [](const Block& b, const std::string& name) { return b.HasFloat(name); })
      .Method("GetFloat", [](const Block& b, const std::string& name) { return b.GetFloat(name); })
      .Method("SetFloat",
              [](Block& b, const std::string& name, float value) { b.SetFloat(name, value); })
      .Method("HasColor", [](const Block& b, const std::string& name) { return b.HasColor(name); })
      .Method("GetColor", [](const Block& b, const std::string& name) { return b.GetColor(name); })
      .Method("SetColor", [](Block& b, const std::string& name,
                             const Color& value) { b.SetColor(name, value); })
      .Method("HasVector",
              [](const Block& b, const std::string& name) { return b.HasVector(name); })
      .Method("GetVector",
              [](const Block& b, const std::string& name) { return b.GetVector(name); })
      .Method("SetVector", [](Block& b, const std::string& name,
                              const Vector4& value) { b.SetVector(name, value); })
      .Method("HasTexture",
              [](const Block& b, const std::string& name) { return b.HasTexture(name); })
      .Method("GetTexture",
              [](const Block& b, const std::string& name) { return b.GetTexture(name); })
      .Method("SetTexture", [](Block& b, const std::string& name, Texture* texture) {
        b.SetTexture(name, texture);
      });
}

// SharedMaterial works on the material as it was assigned, whereas reading Material can create a
// copy, which is why its getter takes a non-const renderer. The list of slots goes through
// LuaTable by hand and not through a typed list, because an empty slot must be able to cross as
// nil.
void RegisterRenderer(lua::LuaState& state) {
  lua::ClassBinder<Renderer>(state, "Renderer")
      .Property(
          "SharedMaterial", [](const Renderer& r) { return r.GetSharedMaterial(); },
          [](Renderer& r, Material* material) { r.SetSharedMaterial(material); })
      // Reading gives the renderer's own copy, made on the first read after a material was set.
      .Property(
          "Material", [](Renderer& r) { return r.GetMaterial(); },
          [](Renderer& r, Material* material) { r.SetMaterial(material); })
      // Every material slot as an array, the shared material first (an empty slot is a nil
      // hole); assigning an array replaces every slot.
      .Property(
          "SharedMaterials",
          [&state](const Renderer& r) {
            // The getter runs long after this function has returned and uses the captured
            // reference then, so the LuaState must outlive the binding.
            lua::LuaTable table = lua::LuaTable::New(state);
            int64_t index = 0;
            for (const engine::Ref<Material>& m : r.GetSharedMaterials()) {
              // The index moves on for an empty slot too, so positions are kept: slots A, none, C
              // give entries 1 and 3 and a hole at 2.
              table.Set(++index, lua::Value(m));
            }
            return table;
          },
          [](Renderer& r, const lua::LuaTable& list) {
            // Slots are gathered in a local vector first, so a bad entry throws before the
            // renderer is touched and its old materials stay.
            std::vector<engine::Ref<Material>> slots;
            // An empty table gives length 0; the loop is skipped and the renderer receives a list
            // with no slots.
            const int64_t length = list.IsEmpty() ? 0 : list.Length();
            for (int64_t i = 1; i <= length; ++i) {
              const lua::Value entry = list.Get(i);
              // The cast gives null both for no object and for an object of another class; the
              // next test separates the two.
              auto* material = dynamic_cast<Material*>(entry.AsObject().Get());
              // Nil is allowed and means an empty slot. Something else that is not a Material,
              // such as a Texture, is refused.
              if (!entry.IsNil() && !material) {
                // The position in the message counts from 1, matching the index the script used.
                throw std::invalid_argument("Renderer.SharedMaterials: entry " + std::to_string(i) +
                                            " is not a Material");
              }
              // A nil entry still adds a slot, holding null, so the materials after it keep their
              // places: entry 3 becomes slot 2.
              slots.emplace_back(material);
            }
            // Reached only when every entry has passed; the vector is moved, since it is not
            // needed again.
            r.SetSharedMaterials(std::move(slots));
          })
      .Method("HasPropertyBlock", &Renderer::HasPropertyBlock)
      .Method("GetPropertyBlock",
              [](const Renderer& r, MaterialPropertyBlock& dest) { r.GetPropertyBlock(dest); })
      .Method("SetPropertyBlock",
              [](Renderer& r, const std::shared_ptr<MaterialPropertyBlock>& block) {
                // Passes a plain pointer, which is null when the shared_ptr is empty. The script's
                // share keeps the block alive during the call. GetPropertyBlock differs in taking
                // a reference, as it needs a block to write into.
                r.SetPropertyBlock(block.get());
              })
      .Property("SortingOrder", &Renderer::GetSortingOrder, &Renderer::SetSortingOrder)
      .Property("Enabled", &Renderer::IsEnabled, &Renderer::SetEnabled);
}

// Color here is the renderer's own value and does not go through the material, unlike the Color
// property of Material.
void RegisterSpriteRenderer(lua::LuaState& state) {
  using engine::SpriteRenderer;
  lua::ClassBinder<SpriteRenderer>(state, "SpriteRenderer")
      .Property(
          "Sprite", [](const SpriteRenderer& r) { return r.GetSprite(); },
          [](SpriteRenderer& r, engine::Sprite* sprite) { r.SetSprite(sprite); })
      .Property(
          "Color", [](const SpriteRenderer& r) { return r.GetColor(); },
          [](SpriteRenderer& r, const Color& color) { r.SetColor(color); });
}

// Text is the one member bound here; the string is handed over whole at each assignment.
void RegisterTextMesh(lua::LuaState& state) {
  using engine::TextMesh;
  lua::ClassBinder<TextMesh>(state, "TextMesh")
      .Property(
          "Text", [](const TextMesh& t) { return t.GetText(); },
          [](TextMesh& t, const std::string& text) { t.SetText(text); });
}

// Making the binder is the whole registration: it gives the class its script name without adding a
// member.
void RegisterMeshRenderer(lua::LuaState& state) {
  // Its members are the Renderer's.
  lua::ClassBinder<engine::MeshRenderer>(state, "MeshRenderer");
}

void RegisterSkinnedMeshRenderer(lua::LuaState& state) {
  // Its members are the Renderer's; Material gives this renderer's own instance.
  lua::ClassBinder<engine::SkinnedMeshRenderer>(state, "SkinnedMeshRenderer");
}

// Color goes through the Color conversion of the math tables, while Intensity is a plain value
// bound straight to the engine's pair.
void RegisterLight(lua::LuaState& state) {
  using engine::Light;
  lua::ClassBinder<Light>(state, "Light")
      .Property(
          "Color", [](const Light& light) { return light.GetColor(); },
          [](Light& light, const Color& color) { light.SetColor(color); })
      .Property("Intensity", &Light::GetIntensity, &Light::SetIntensity);
}

// Settings are global, so nothing here takes an object. AmbientLight has a setter as well as a
// getter, which lets a script assign it like a field, RenderSettings.AmbientLight = color; each
// access calls the engine and no value is kept here.
void RegisterRenderSettings(lua::LuaState& state) {
  using engine::RenderSettings;
  lua::ClassBinder<>(state, "RenderSettings")
      .StaticField(
          "AmbientLight", [] { return RenderSettings::AmbientLight(); },
          [](const Color& color) { RenderSettings::SetAmbientLight(color); })
      .Static("Reset", [] { RenderSettings::Reset(); });
}

}  // namespace orvessa

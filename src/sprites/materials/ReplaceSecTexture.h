#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/Texture.h"
#include "platform/ui/Image.h"

namespace orvessa {

namespace sprites_detail {

// The cache entry under `key` as the suite reads it: its count, and its material (none when
// the key is not cached).
struct ORVESSA_INTERNAL CachedVariant {
  bool cached = false;
  int32_t refCount = 0;
  engine::Material* material = nullptr;
};
CachedVariant FindCachedVariant(const std::string& key);
// The number of cache entries.
size_t CachedVariantCount();

}  // namespace sprites_detail

// Which values a variant material carries besides the mask texture.
enum class MaterialType : int32_t {
  // The grey switch "_EnableGrey".
  UI_Gray = 0,
  // The group colour "_GroupColor".
  World_Color1 = 1,
  // The group colour and the roof colour "_RoofColor".
  World_Color2 = 2,
  // The mask texture alone.
  World_Mask = 3,
};

// Gives the sprite renderer (else the interface image) on its object a variant of its
// material: a copy of the template material with this object's mask texture "_MaskTex" and
// tint values. Variants are shared by every object of the process through one cache, keyed by
// the template's base name, "__t", the mask texture's name and the values, so that objects that
// look alike draw with one material; each cache entry counts the acquisitions not yet released.
//
// The wake applies a variant when a mask texture is set (unless manual update is on); every
// application (a wake, a grey switch, a template swap) acquires one more, and all of an
// object's acquisitions are released together when it is destroyed (not while the application
// quits). An entry whose count falls to 0 leaves the cache; its material is not destroyed, as a
// renderer may still draw with it. Colours get numbers for the keys in the order they are first
// seen, from 100 on, for the life of the process. Main thread only.
//
// Scene fields: "_matType" (a MaterialType number, World_Color1 when left out), "_maskTexture"
// (an asset reference), "_color1" and "_color2" (white when left out).
class ReplaceSecTexture : public engine::Behaviour {
  ENGINE_COMPONENT(ReplaceSecTexture)

 public:
  // The shader property names a variant sets.
  static constexpr const char* Color1Name = "_GroupColor";
  static constexpr const char* Color2Name = "_RoofColor";
  static constexpr const char* MaskName = "_MaskTex";
  static constexpr const char* GrayName = "_EnableGrey";

  // Authored values (see the scene fields above). A type outside 0 to 3 makes no variant: the
  // template is used unchanged, with a log line.
  MaterialType _matType = MaterialType::World_Color1;
  engine::Ref<engine::Texture> _maskTexture;
  engine::Color _color1 = engine::Color::White();
  engine::Color _color2 = engine::Color::White();

  // Applies the variant of the object's own template with the current values: to the sprite
  // renderer (which must have a material), else to the image when it has one. Nothing before
  // the wake, nor without a target, a template or a mask texture (a log line for each).
  void UpdateRenderTex();
  // Switches the grey state; a change applies at once after the wake, manual update or not.
  void SetGray(bool isGray);
  // On: the wake applies nothing; SetGray, UpdateRenderTex and ChangeMaterialFormCache still do.
  void SetEnableManualUpdate(bool manualUpdate) { _manualUpdate = manualUpdate; }
  // Reads the tint colours from the held template (colour types only; white when it lacks them).
  void InitFieldValue();
  // Puts the variant of `templateMat` (with this object's values) on the sprite renderer's shared
  // material, else on the image's material; the object's own template stays its template.
  void ChangeMaterialFormCache(engine::Material* templateMat);
  // Sets one colour through the sprite renderer's property block; no material is made.
  void SetColor(const std::string& propName, const engine::Color& color);
  // Releases every acquisition of this object (once: the list is emptied).
  void RemoveMaterialRef();
  // One engine warning listing every cache entry: key, count, material and shader.
  void PrintMaterailInfo() const;

  // The material's colour of that name; a warning and `defaultColor` when it has none.
  static engine::Color TryGetColor(const engine::Material* material, const std::string& name,
                                   const engine::Color& defaultColor);
  // The part of a material name before its first "__t"; else the part before "(Instance)",
  // trimmed; else the whole name.
  static std::string GetMaterialBaseName(const std::string& name);
  // The colour's number: 100 for the first colour seen in the process, 101 for the second, ...
  // Colours are told apart by exact channel values (-0 is 0; every NaN is one value).
  static int GetColorHash(const engine::Color& color);
  // Forgets the cache and the colour numbers (tests share one process).
  static void ResetStatics();

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  // One cached variant.
  struct MaterialItem {
    engine::Ref<engine::Material> material;
    int32_t refCount = 0;
    // The cache key, also the variant's name.
    std::string key;
  };
  using ItemPtr = std::shared_ptr<MaterialItem>;
  using ChannelBits = std::array<uint32_t, 4>;

  engine::SpriteRenderer* CurrentRenderer();
  engine::ui::Image* CurrentImage();
  engine::Material* TemplateMat();
  // The variant of `templateMat` for `_matType` and the current values; the template itself
  // for a type outside 0 to 3; none without a template or a mask texture.
  engine::Material* GetMaterialFormCache(engine::Material* templateMat);
  engine::Material* GetMaterialFormCache(engine::Material* templateMat, bool isGray);
  engine::Material* GetMaterialFormCache(engine::Material* templateMat,
                                         const engine::Color& color1);
  engine::Material* GetMaterialFormCache(engine::Material* templateMat, const engine::Color& color1,
                                         const engine::Color& color2);
  engine::Material* GetMaterialFormCache1(engine::Material* templateMat);
  // Starts `_sb` with the template's base name, "__t" and the mask's name.
  void BeginKey(const engine::Material& templateMat);
  // Takes the entry under `_sb` (one more count) or makes it with `setup` run on a copy of the
  // template, and records the acquisition.
  template <class Setup>
  engine::Material* Acquire(const engine::Material& templateMat, bool warnMissingShader,
                            Setup&& setup);
  void WarnNoTarget() const;
  std::string HierarchyPath() const;

  engine::Ref<engine::SpriteRenderer> _renderer;
  engine::Ref<engine::ui::Image> _image;
  bool _inited = false;
  bool _started = false;
  engine::Ref<engine::Material> _templateMat;
  bool _manualUpdate = false;
  bool _grayState = false;
  std::string _sb;
  std::vector<ItemPtr> usinged;

  // Sorted, so the listing comes out in the same order every time.
  static inline std::map<std::string, ItemPtr> _matCache;
  static inline std::map<ChannelBits, int> colorHash;

  friend sprites_detail::CachedVariant sprites_detail::FindCachedVariant(const std::string& key);
  friend size_t sprites_detail::CachedVariantCount();
};

}  // namespace orvessa

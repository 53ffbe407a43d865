/*
 * Puts shared, masked and tinted copies of a template material on a renderer or image. An
 * application first binds the target and remembers its template, then picks a variant builder by
 * material type. The builder writes the cache key into _sb, and Acquire finds or creates the
 * variant under that key and records the acquisition in usinged. RemoveMaterialRef later walks
 * that list to give the counts back. The cache and the colour numbers are static and belong
 * together, since the keys contain those numbers.
 */
#include "sprites/materials/ReplaceSecTexture.h"

#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <string_view>
#include <utility>

#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/AsciiText.h"
#include "platform/engine/render/MaterialPropertyBlock.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"
#include "resources/loaders/KResourceModule.h"

namespace orvessa {

namespace {

// GetMaterialBaseName cuts at this mark, so a variant used as a template leads back to the same
// base name instead of growing a longer key each time.
constexpr const char* kKeySeparator = "__t";

// A channel as the colour numbers compare it: -0 is 0 and every NaN is one value, so that the
// table's order stays sound whatever a script passes.
uint32_t ChannelBitsOf(float channel) {
  if (std::isnan(channel)) return std::bit_cast<uint32_t>(std::numeric_limits<float>::quiet_NaN());
  // 0.0f and -0.0f compare equal but differ in the sign bit; without this line they would get two
  // colour numbers and two variants.
  if (channel == 0.0f) return 0;
  return std::bit_cast<uint32_t>(channel);
}

// The enum can hold any int32_t read from a scene or script. The test relies on UI_Gray being the
// lowest and World_Mask the highest value, so a type added after World_Mask needs this bound moved
// and a case in GetMaterialFormCache.
bool IsKnownType(MaterialType type) {
  const auto number = static_cast<int32_t>(type);
  return number >= static_cast<int32_t>(MaterialType::UI_Gray) &&
         number <= static_cast<int32_t>(MaterialType::World_Mask);
}

}  // namespace

const engine::TypeInfo& ReplaceSecTexture::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("ReplaceSecTexture", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<ReplaceSecTexture>(); });
    // These strings are the scene field names, so they must stay in step with the authored data.
    info.AddField(engine::MakeField("_matType", &ReplaceSecTexture::_matType))
        .AddField(engine::MakeField("_maskTexture", &ReplaceSecTexture::_maskTexture))
        .AddField(engine::MakeField("_color1", &ReplaceSecTexture::_color1))
        .AddField(engine::MakeField("_color2", &ReplaceSecTexture::_color2));
    return info;
  }();
  return type;
}

void ReplaceSecTexture::OnWake() {
  // Must be set before the call below, because UpdateRenderTex returns at once while it is false.
  _started = true;
  if (_maskTexture && !_manualUpdate) UpdateRenderTex();
}

void ReplaceSecTexture::OnDestroy() {
  if (!KResourceModule::ApplicationIsQuitting) RemoveMaterialRef();
}

// Binds the renderer on first use. _inited is shared with CurrentImage, so whichever target is
// found first is kept for good: if that reference later becomes empty, neither method searches
// again.
engine::SpriteRenderer* ReplaceSecTexture::CurrentRenderer() {
  if (!_renderer && !_inited) {
    if (auto* renderer = GetComponent<engine::SpriteRenderer>()) {
      _renderer = renderer;
      _inited = true;
      // Taken before any variant is applied; afterwards the renderer holds a variant and no longer
      // shows the original template.
      _templateMat = renderer->GetMaterial();
    }
  }
  return _renderer.Get();
}

engine::ui::Image* ReplaceSecTexture::CurrentImage() {
  if (!_image && !_inited) {
    if (auto* image = GetComponent<engine::ui::Image>()) {
      _image = image;
      _inited = true;
      _templateMat = image->GetMaterial();
    }
  }
  return _image.Get();
}

engine::Material* ReplaceSecTexture::TemplateMat() {
  if (!_inited) {
    engine::Debug::LogError("Not inited, can't use material for template! " + GetName() + "\n");
    return nullptr;
  }
  // The template is empty when the target had no material at binding time or the material has
  // since gone. The target's present material is then taken, which may itself be a variant; the
  // name check below reports that case but still returns the material.
  if (!_templateMat) {
    if (engine::ui::Image* image = _image.Get()) _templateMat = image->GetMaterial();
    if (engine::SpriteRenderer* renderer = _renderer.Get()) _templateMat = renderer->GetMaterial();
  }
  engine::Material* templateMat = _templateMat.Get();
  if (templateMat && templateMat->GetName().find("__") != std::string::npos) {
    engine::Debug::LogError("Found auto make material, by template using! " +
                            templateMat->GetName() + "\n");
  }
  if (!templateMat) {
    engine::Debug::LogError("Found material for template using! " + GetName() + "\n");
  }
  return templateMat;
}

void ReplaceSecTexture::UpdateRenderTex() {
  if (!_started) return;
  if (engine::SpriteRenderer* renderer = CurrentRenderer()) {
    if (!renderer->GetSharedMaterial()) {
      engine::Debug::LogWarning(Format("Not found materail in Renderer {0}", HierarchyPath()));
      return;
    }
    // With no variant the renderer keeps the material it has. Each success adds an acquisition,
    // even when the variant is the one already applied.
    if (engine::Material* variant = GetMaterialFormCache(TemplateMat())) {
      renderer->SetMaterial(variant);
    }
    return;
  }
  engine::ui::Image* image = CurrentImage();
  if (!image) {
    WarnNoTarget();
    return;
  }
  if (!image->GetMaterial()) return;
  if (engine::Material* variant = GetMaterialFormCache(TemplateMat())) image->SetMaterial(variant);
}

void ReplaceSecTexture::SetGray(bool isGray) {
  // Returning early on an unchanged state also avoids acquiring the same variant again. A state
  // set before the wake is only stored, and the wake's own update then uses it.
  if (isGray == _grayState) return;
  _grayState = isGray;
  if (_started) UpdateRenderTex();
}

void ReplaceSecTexture::InitFieldValue() {
  // Reads the held reference rather than calling TemplateMat, so before a target is bound this
  // does nothing and logs nothing. Otherwise the authored colours are overwritten.
  const engine::Material* templateMat = _templateMat.Get();
  if (!templateMat) return;
  if (_matType != MaterialType::World_Color1 && _matType != MaterialType::World_Color2) return;
  _color1 = TryGetColor(templateMat, Color1Name, engine::Color::White());
  if (_matType == MaterialType::World_Color2) {
    _color2 = TryGetColor(templateMat, Color2Name, engine::Color::White());
  }
}

engine::Color ReplaceSecTexture::TryGetColor(const engine::Material* material,
                                             const std::string& name,
                                             const engine::Color& defaultColor) {
  if (material && material->HasProperty(name)) return material->GetColor(name);
  engine::Debug::LogWarning(Format("[{0}]Not found Property '{1}' in materail {2}",
                                   engine::Time::FrameCount(), name,
                                   material ? material->GetName() : std::string("null")));
  return defaultColor;
}

void ReplaceSecTexture::ChangeMaterialFormCache(engine::Material* templateMat) {
  if (!templateMat) {
    engine::Debug::LogWarning(
        Format("ReplaceSecTexture.ChangeMaterialFormCache on {0}: no template; nothing applied",
               HierarchyPath()));
    return;
  }
  if (engine::SpriteRenderer* renderer = CurrentRenderer()) {
    // Called for its side effect: an empty _templateMat is filled from the renderer before its
    // material is replaced. Otherwise a later UpdateRenderTex would pick up the variant applied
    // here as the template.
    TemplateMat();
    if (engine::Material* variant = GetMaterialFormCache(templateMat)) {
      renderer->SetSharedMaterial(variant);
    }
  } else if (engine::ui::Image* image = CurrentImage()) {
    TemplateMat();
    if (engine::Material* variant = GetMaterialFormCache(templateMat)) image->SetMaterial(variant);
  } else {
    WarnNoTarget();
  }
}

void ReplaceSecTexture::SetColor(const std::string& propName, const engine::Color& color) {
  engine::SpriteRenderer* renderer = CurrentRenderer();
  if (!renderer) {
    engine::Debug::LogWarning(
        Format("ReplaceSecTexture.SetColor: no sprite renderer on {0}; '{1}' not set", GetName(),
               propName));
    return;
  }
  engine::MaterialPropertyBlock block;
  // The current block is read first so that values set earlier under other names survive when the
  // block is written back.
  renderer->GetPropertyBlock(block);
  block.SetColor(propName, color);
  renderer->SetPropertyBlock(&block);
}

void ReplaceSecTexture::RemoveMaterialRef() {
  // Each acquisition is released once; an entry leaves the cache only while it is still the one
  // this object acquired (a key dropped and made again belongs to its new holders).
  std::vector<ItemPtr> acquired = std::move(usinged);
  usinged.clear();
  for (const ItemPtr& item : acquired) {
    // An item appears once per acquisition, so a count of 3 with two of them held here drops to 1
    // and the entry stays cached.
    --item->refCount;
    if (item->refCount > 0) continue;
    auto found = _matCache.find(item->key);
    if (found != _matCache.end() && found->second == item) _matCache.erase(found);
  }
}

void ReplaceSecTexture::PrintMaterailInfo() const {
  std::string text;
  for (const auto& [key, item] : _matCache) {
    const engine::Material* material = item->material.Get();
    const engine::Shader* shader = material ? material->GetShader() : nullptr;
    text += Format("{0} : {1}, mat:{2}  shader:{3}  ", key, item->refCount,
                   material ? material->GetName() : std::string("null"),
                   shader ? shader->GetName() : std::string("missing"));
    text += "\n";
  }
  engine::Debug::LogWarning(text);
}

// "__t" is tested first, so "Wall__tBrick_c1100 (Instance)" gives "Wall", as does "Wall
// (Instance)". A name that starts with "__t" gives an empty string.
std::string ReplaceSecTexture::GetMaterialBaseName(const std::string& name) {
  if (const size_t variant = name.find(kKeySeparator); variant != std::string::npos) {
    return name.substr(0, variant);
  }
  if (const size_t instance = name.find("(Instance)"); instance != std::string::npos) {
    return std::string(engine::ascii::Trim(std::string_view(name).substr(0, instance)));
  }
  return name;
}

int ReplaceSecTexture::GetColorHash(const engine::Color& color) {
  const ChannelBits bits{ChannelBitsOf(color.r), ChannelBitsOf(color.g), ChannelBitsOf(color.b),
                         ChannelBitsOf(color.a)};
  // The size is read before the insertion, so the first colour gets 0 + 100; a known colour keeps
  // its number. Numbers follow the order of first use, so they can differ between runs and have no
  // meaning outside the process.
  auto [found, added] = colorHash.try_emplace(bits, static_cast<int>(colorHash.size()) + 100);
  return found->second;
}

void ReplaceSecTexture::ResetStatics() {
  // Both tables go together: if only the numbers restarted at 100, an old key could match a
  // different colour. Objects still holding items can release them later, as the release checks
  // the cache before erasing.
  _matCache.clear();
  colorHash.clear();
}

engine::Material* ReplaceSecTexture::GetMaterialFormCache(engine::Material* templateMat) {
  if (!IsKnownType(_matType)) {
    engine::Debug::LogWarning(
        Format("ReplaceSecTexture on {0}: material type {1} is not one of 0 to 3; the template "
               "is used unchanged",
               HierarchyPath(), static_cast<int32_t>(_matType)));
    return templateMat;
  }
  // No log line here, because TemplateMat and the public ChangeMaterialFormCache have already
  // reported a missing template.
  if (!templateMat) return nullptr;
  if (!_maskTexture) {
    engine::Debug::LogWarning(
        Format("ReplaceSecTexture on {0}: no mask texture; no variant applied", HierarchyPath()));
    return nullptr;
  }
  switch (_matType) {
    case MaterialType::UI_Gray:
      return GetMaterialFormCache(templateMat, _grayState);
    case MaterialType::World_Color1:
      return GetMaterialFormCache(templateMat, _color1);
    case MaterialType::World_Color2:
      return GetMaterialFormCache(templateMat, _color1, _color2);
    case MaterialType::World_Mask:
      return GetMaterialFormCache1(templateMat);
  }
  return templateMat;
}

// Clears _sb, so it must run before a builder adds its suffix. Templates are told apart by base
// name alone and masks by name alone.
void ReplaceSecTexture::BeginKey(const engine::Material& templateMat) {
  _sb.clear();
  _sb += engine::ascii::Trim(GetMaterialBaseName(templateMat.GetName()));
  _sb += kKeySeparator;
  const engine::Texture* mask = _maskTexture.Get();
  _sb += mask ? mask->GetName() : std::string();
}

template <class Setup>
engine::Material* ReplaceSecTexture::Acquire(const engine::Material& templateMat,
                                             bool warnMissingShader, Setup&& setup) {
  ItemPtr item;
  // Expects the finished key in _sb. A hit needs a live material; an entry whose material is gone
  // takes the creation path instead.
  if (auto found = _matCache.find(_sb); found != _matCache.end() && found->second->material) {
    item = found->second;
    ++item->refCount;
    if (warnMissingShader && !item->material->GetShader()) {
      engine::Debug::LogWarning("Cache materal missing shader!\n");
    }
  } else {
    // A cached material that was destroyed meanwhile is made again under its key.
    engine::Material* variant = engine::Material::CreateCopy(templateMat);
    // Nothing has been cached or recorded yet, so a failed copy leaves all counts as they were.
    if (!variant) return nullptr;
    setup(*variant);
    variant->SetName(_sb);
    item = std::make_shared<MaterialItem>();
    item->material = variant;
    item->refCount = 1;
    item->key = _sb;
    // Assignment overwrites a dead entry, where an emplace would keep it. Earlier holders still
    // own the old item, and their releases do not touch this new count.
    _matCache[_sb] = item;
  }
  // One list entry per count. For UI_Gray, a wake, SetGray(true) and SetGray(false) leave three
  // entries here: two for the "_gFalse" variant and one for "_gTrue".
  usinged.push_back(item);
  return item->material.Get();
}

engine::Material* ReplaceSecTexture::GetMaterialFormCache(engine::Material* templateMat,
                                                          bool isGray) {
  BeginKey(*templateMat);
  // Template "Wall" with mask "Brick" and grey on gives "Wall__tBrick_gTrue".
  _sb += "_g";
  _sb += isGray ? "True" : "False";
  return Acquire(*templateMat, false, [&](engine::Material& variant) {
    variant.SetTexture(MaskName, _maskTexture.Get());
    variant.SetFloat(GrayName, isGray ? 1.0f : 0.0f);
  });
}

engine::Material* ReplaceSecTexture::GetMaterialFormCache(engine::Material* templateMat,
                                                          const engine::Color& color1) {
  BeginKey(*templateMat);
  // The suffix is "_c1" followed by the colour number, so colour 100 reads "_c1100".
  _sb += "_c1";
  _sb += std::to_string(GetColorHash(color1));
  return Acquire(*templateMat, false, [&](engine::Material& variant) {
    variant.SetTexture(MaskName, _maskTexture.Get());
    variant.SetColor(Color1Name, color1);
  });
}

engine::Material* ReplaceSecTexture::GetMaterialFormCache(engine::Material* templateMat,
                                                          const engine::Color& color1,
                                                          const engine::Color& color2) {
  BeginKey(*templateMat);
  // Each colour has its own mark, so swapping the two makes another variant: colours 100 and 101
  // end in "_c1100_c2101", the reverse in "_c1101_c2100".
  _sb += "_c1";
  _sb += std::to_string(GetColorHash(color1));
  _sb += "_c2";
  _sb += std::to_string(GetColorHash(color2));
  return Acquire(*templateMat, true, [&](engine::Material& variant) {
    variant.SetColor(Color1Name, color1);
    variant.SetColor(Color2Name, color2);
    variant.SetTexture(MaskName, _maskTexture.Get());
  });
}

// Has its own name because the dispatching overload already takes a single Material pointer. The
// key gets no suffix, as in "Wall__tBrick".
engine::Material* ReplaceSecTexture::GetMaterialFormCache1(engine::Material* templateMat) {
  BeginKey(*templateMat);
  return Acquire(*templateMat, true, [&](engine::Material& variant) {
    variant.SetTexture(MaskName, _maskTexture.Get());
  });
}

void ReplaceSecTexture::WarnNoTarget() const {
  engine::Debug::LogWarning(Format(
      "ReplaceSecTexture on {0}: no sprite renderer or image; nothing applied", HierarchyPath()));
}

std::string ReplaceSecTexture::HierarchyPath() const {
  return KEGUITools::GetHierarchy(GetSceneObject());
}

namespace sprites_detail {

// Needs the complete key. An entry whose material has gone still reports cached as true, with a
// null material.
CachedVariant FindCachedVariant(const std::string& key) {
  auto found = ReplaceSecTexture::_matCache.find(key);
  if (found == ReplaceSecTexture::_matCache.end()) return {};
  return {true, found->second->refCount, found->second->material.Get()};
}

// Counts entries, not live materials or acquisitions.
size_t CachedVariantCount() {
  return ReplaceSecTexture::_matCache.size();
}

}  // namespace sprites_detail

}  // namespace orvessa

/*
 * Shows downloaded pictures on an interface image or sprite renderer and shares them between
 * objects through a static cache keyed by URL. SetSprite gives up the object's old cache count,
 * then either shows a cached sprite at once or starts Download, which decodes, caches and shows
 * the result if the object still wants it. Each object holds at most one count, tracked by
 * holdsRef_, and entries whose count is zero are freed after an idle time. A second group of
 * methods swaps the target's material between normal, grey and web variants, and OnTick undoes the
 * web one when a different sprite appears.
 */
#include "sprites/web/WebSpriteRecoder.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/helper/Helper.h"
#include "core/helper/TextFormat.h"
#include "core/lua/CWaitCo.h"
#include "core/lua/PersistentHost.h"
#include "core/net/NetworkHttp.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/routine/Yield.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"
#include "platform/http/Request.h"
#include "sprites/materials/PreloadMaterialDict.h"
#include "sprites/web/WebSpriteSettings.h"
#include "sprites/web/WebTextureDecoder.h"
#include "ui/components/PrefabUIContainer.h"

namespace orvessa {

namespace {

using materials_detail::MaterialText;

float Now() {
  return engine::Time::RealtimeSinceStartup();
}

// The target's sprite when it shows one, else none.
template <class Target>
engine::Sprite* ShownSprite(const engine::Ref<Target>& target) {
  // An unset target and a target without a sprite both give null, so one test covers both before a
  // caller touches the target.
  return target ? target->GetSprite().Get() : nullptr;
}

// The material the target draws with. A renderer's is read as its shared material: reading
// must not give the renderer an instance copy of its own.
engine::Material* MaterialOf(const engine::Ref<engine::ui::Image>& image) {
  // The target is dereferenced unchecked: callers first test the target itself or its ShownSprite.
  return image->GetMaterial().Get();
}
engine::Material* MaterialOf(const engine::Ref<engine::SpriteRenderer>& renderer) {
  return renderer->GetSharedMaterial().Get();
}

// The name is the whole test. Download gives it to the sprites it creates, so renaming such a
// sprite makes OnTick treat it as a foreign picture.
bool IsWebSprite(const engine::Sprite* sprite) {
  return sprite && sprite->GetName() == WebSpriteRecoder::WebSpriteName;
}

}  // namespace

const engine::TypeInfo& WebSpriteRecoder::StaticType() {
  // The fields travel with copies, so a copy of an object showing a downloaded picture knows
  // its URL and takes its own reference when it starts.
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("WebSpriteRecoder", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<WebSpriteRecoder>(); });
    // holdsRef_ and latestRequest_ are not listed: the count belongs to the object that took it,
    // and a copy that believed it held one would give back a count it never added.
    info.AddField(engine::MakeField("image", &WebSpriteRecoder::image))
        .AddField(engine::MakeField("sprender", &WebSpriteRecoder::sprender))
        .AddField(engine::MakeField("url", &WebSpriteRecoder::url))
        .AddField(engine::MakeField("activedMaterial", &WebSpriteRecoder::activedMaterial))
        .AddField(engine::MakeField("revertMaterial", &WebSpriteRecoder::revertMaterial))
        .AddField(engine::MakeField("isWebActived", &WebSpriteRecoder::isWebActived));
    return info;
  }();
  return type;
}

// --- cache entries ---

WebSpriteRecoder::TextureItem::TextureItem(engine::Texture2D* texture, engine::Sprite* sprite)
    : lastLoadTime(Now()), texture(texture), sprite(sprite) {}

void WebSpriteRecoder::TextureItem::Ref() {
  ++refCount;
  lastLoadTime = Now();
}

// Giving up a count also restamps the time, so the idle period runs from the last change in either
// direction and not from the download.
void WebSpriteRecoder::TextureItem::UnRef() {
  --refCount;
  lastLoadTime = Now();
}

void WebSpriteRecoder::TextureItem::Release() {
  texture = nullptr;
  sprite = nullptr;
}

// --- the cache ---

void WebSpriteRecoder::Ref(const std::string& key) {
  // An empty or unknown key is ignored, so callers need not check that the entry still exists.
  if (key.empty()) return;
  const auto found = webTextures.find(key);
  if (found == webTextures.end()) return;
  found->second.Ref();
  ScheduleFreeUnused();
}

void WebSpriteRecoder::UnRef(const std::string& key) {
  if (key.empty()) return;
  const auto found = webTextures.find(key);
  if (found == webTextures.end()) return;
  found->second.UnRef();
  ScheduleFreeUnused();
}

// An existing entry stays as it is, with its count. When two objects download the same URL at
// once, the second to finish must not replace an entry the first already counts on.
void WebSpriteRecoder::Push(const std::string& key, engine::Texture2D* texture,
                            engine::Sprite* sprite) {
  webTextures.try_emplace(key, texture, sprite);
}

// Frees entries that have a zero count and have been idle for unloadDictTime. With 30 seconds, an
// entry let go at 100 is kept by a pass at 129 (29 < 30) and freed by one at 130. Passes are
// scheduled by Ref and UnRef, so an expired entry stays until the next pass runs.
void WebSpriteRecoder::FreeUnused() {
  const float now = Now();
  // Keys are collected first because erasing an entry while the loop stands on it would invalidate
  // the iterator.
  std::vector<std::string> removed;
  for (const auto& [key, item] : webTextures) {
    if (item.refCount != 0) continue;
    if (now - item.lastLoadTime < unloadDictTime) continue;
    removed.push_back(key);
    // Caps the work of one pass; what is left over waits for a later one.
    if (removed.size() >= MaxFreedPerPass) break;
  }
  for (const std::string& key : removed) {
    const auto found = webTextures.find(key);
    found->second.Release();
    webTextures.erase(found);
  }
}

void WebSpriteRecoder::ScheduleFreeUnused() {
  CWaitCo::NextFrameCallback(&WebSpriteRecoder::FreeUnused, 2);
}

void WebSpriteRecoder::ResetStatics() {
  // Objects that still hold a count are not told. Their later UnRef finds no entry and does
  // nothing.
  webTextures.clear();
  unloadDictTime = 30.0f;
}

// --- one object ---

void WebSpriteRecoder::SetSprite(const std::string& newurl, int w, int h, EndCall endCall) {
  // The URL keys the cache and the size cuts the sprite: a request without them shows
  // nothing and changes nothing here.
  if (newurl.empty() || w <= 0 || h <= 0) {
    engine::Debug::LogWarning(
        Format("WebSpriteRecoder.SetSprite: refused ({0}); the object keeps what it shows",
               newurl.empty() ? std::string("no URL")
                              : Format("a size of {0} x {1} pixels for {2}", w, h,
                                       NetworkHttp::AddressForLog(newurl))));
    if (endCall) endCall(nullptr);
    return;
  }
  // Numbers the request so that a slow download cannot overwrite a newer one. If A starts as 1 and
  // B follows as 2, A finishes, sees 1 != 2, and neither shows its sprite nor calls its endCall.
  // Refused requests return above this line and so leave a running download valid.
  const uint64_t request = ++latestRequest_;
  // Giving up the old count before the lookup does not lose the entry: UnRef restamps it and
  // leaves the freeing to a later pass, so asking again for the URL already shown still finds it.
  LetGo();

  auto cached = webTextures.find(newurl);
  // An entry whose sprite was destroyed by someone else has nothing left to show: it is
  // fetched again.
  if (cached != webTextures.end() && !cached->second.sprite) {
    webTextures.erase(cached);
    cached = webTextures.end();
  }
  // On this path endCall runs before SetSprite returns, so callers must be ready for it. The
  // stored sprite keeps the size of its first cut, as the size is not part of the key.
  if (cached != webTextures.end()) {
    engine::Sprite* sprite = cached->second.sprite.Get();
    Show(newurl, sprite);
    if (endCall) endCall(sprite);
    return;
  }

  CWaitCo* host = CWaitCo::Instance();
  if (!host) {
    engine::Debug::LogError("WebSpriteRecoder.SetSprite: no player runs the download of " +
                            NetworkHttp::AddressForLog(newurl));
    if (endCall) endCall(nullptr);
    return;
  }
  // The routine belongs to the CWaitCo host, so it can finish and fill the cache even after this
  // object is destroyed.
  host->StartRoutine(
      Download(engine::Ref<WebSpriteRecoder>(this), newurl, w, h, std::move(endCall), request));
}

void WebSpriteRecoder::ChangeSprite(engine::Sprite* sprite) {
  if (auto* container = GetSceneObject()->GetComponent<PrefabUIContainer>()) {
    container->ClearChildren();
  }
  if (image) image->SetSprite(sprite);
  if (sprender) sprender->SetSprite(sprite);
}

// The parameters are taken by value because the coroutine lives on after the caller's strings are
// gone; references would dangle after the first suspension.
engine::Routine WebSpriteRecoder::Download(engine::Ref<WebSpriteRecoder> owner, std::string url,
                                           int w, int h, EndCall endCall, uint64_t request) {
  const std::shared_ptr<engine::http::Request> download =
      engine::http::Request::Get(url, 0.0, WebSpriteSettings::Current().maxPictureBytes);
  engine::Yield untilDone = engine::Yield::Until(download);
  co_yield std::move(untilDone);

  engine::Sprite* sprite = nullptr;
  if (!download->Succeeded()) {
    engine::Debug::LogWarning("WebSpriteRecoder: the download of " +
                              NetworkHttp::AddressForLog(url) + " failed: " + download->Error());
  } else {
    std::string problem;
    engine::Texture2D* texture = DecodeWebTexture(download->Bytes(), problem);
    if (!texture) {
      engine::Debug::LogWarning("WebSpriteRecoder: the answer of " +
                                NetworkHttp::AddressForLog(url) + " cannot be shown: " + problem);
    } else {
      // The sprite never reaches outside its texture.
      const float width = static_cast<float>(std::clamp(w, 0, texture->GetWidth()));
      const float height = static_cast<float>(std::clamp(h, 0, texture->GetHeight()));
      // A request for 256 x 256 on a 100 x 300 texture is cut to 100 x 256, measured from (0, 0).
      sprite = engine::Sprite::Create(texture, engine::Rect(0.0f, 0.0f, width, height),
                                      engine::Vector2(0.5f, 0.5f), PixelsPerUnit);
      if (sprite) {
        sprite->SetName(WebSpriteName);
        // Caching comes before the check on the owner, so a picture nobody waits for any more
        // still serves the next request for its URL.
        Push(url, texture, sprite);
      }
    }
  }

  // Gone, or asked for another picture since: nobody is waiting for this one.
  if (!IsUsableHost(owner.Get()) || owner->latestRequest_ != request) co_return;
  // After a failure the target keeps its earlier picture and endCall receives null. On success the
  // sprite is already in place when endCall runs.
  if (sprite) owner->Show(url, sprite);
  if (endCall) endCall(sprite);
}

// Expects the entry for shownUrl to be in the cache and any earlier count to be given up by LetGo;
// otherwise the old entry's count would never return to zero.
void WebSpriteRecoder::Show(const std::string& shownUrl, engine::Sprite* sprite) {
  url = shownUrl;
  holdsRef_ = true;
  Ref(url);
  ChangeSprite(sprite);
}

void WebSpriteRecoder::LetGo() {
  // UnRef needs the URL, so it must run before the clear below. The target's sprite is not touched
  // here and stays until ChangeSprite replaces it.
  if (holdsRef_) UnRef(url);
  holdsRef_ = false;
  url.clear();
}

void WebSpriteRecoder::OnStart() {
  // A SetSprite that ran before the start has already counted through Show; holdsRef_ keeps that
  // count from being taken twice.
  if (url.empty() || holdsRef_) return;
  // If the entry has been freed meanwhile, the flag stays false and Ref does nothing, so no count
  // is given back later that was never taken.
  holdsRef_ = webTextures.contains(url);
  Ref(url);
}

void WebSpriteRecoder::OnDestroy() {
  if (holdsRef_) UnRef(url);
  holdsRef_ = false;
}

// --- materials ---

std::string WebSpriteRecoder::GetMaterialName() const {
  if (ShownSprite(image) && MaterialOf(image)) return MaterialOf(image)->GetName();
  if (ShownSprite(sprender) && MaterialOf(sprender)) return MaterialOf(sprender)->GetName();
  return "";
}

// Puts newMat, or matg when grey is wanted and matg is given, on a target that shows a sprite.
// With current A, newMat B and matg G, a grey call stores A in revertMaterial and sets G.
// Repeating it finds G among the two names and changes nothing, so revertMaterial stays A and is
// not overwritten with G.
void WebSpriteRecoder::SetMaterial(engine::Material* newMat, bool usgrey, engine::Material* matg) {
  const std::string newName = newMat ? newMat->GetName() : std::string();
  const std::string gname = matg ? matg->GetName() : std::string();
  engine::Material* chosen = usgrey && matg ? matg : newMat;
  // Both targets follow one rule; the comparison reads the name GetMaterialName gives, which
  // prefers the image.
  auto apply = [&](auto& target) {
    if (!ShownSprite(target) || !MaterialOf(target)) return;
    const std::string current = GetMaterialName();
    if (current != newName && current != gname) {
      if (PreloadMaterialDict::enableDebug) {
        engine::Debug::LogWarning(Format("{0}--- mat1 usgrey:{1} [{2}] -> [{3}]/[{4}] \n",
                                         Helper::Tick(), usgrey, current, MaterialText(newMat),
                                         MaterialText(matg)));
      }
      // Must precede SetMaterial, after which the target would report the new material.
      revertMaterial = engine::Ref<engine::Material>(MaterialOf(target));
      target->SetMaterial(engine::Ref<engine::Material>(chosen));
    } else if (PreloadMaterialDict::enableDebug) {
      engine::Debug::LogWarning(
          Format("{0}--- mat1-1 usgrey:{1} [{2}]. \n", Helper::Tick(), usgrey, current));
    }
    // Updated even when the material stays, since ChangeMaterialFromAmin and OnTick decide by this
    // flag.
    isWebActived = activedMaterial == newName || activedMaterial == gname;
  };
  apply(image);
  apply(sprender);
}

void WebSpriteRecoder::ChangeMaterialFromAmin(engine::Material* newMat, bool toGrey) {
  if (toGrey) {
    auto grey = [&](auto& target) {
      engine::Sprite* sprite = ShownSprite(target);
      if (!sprite) return;
      // A downloaded sprite takes the grey counterpart of activedMaterial, while other sprites
      // take the caller's newMat. The choice is made per target, so image and renderer can differ.
      engine::Material* material =
          IsWebSprite(sprite) ? PreloadMaterialDict::GetGreyMaterial(activedMaterial) : newMat;
      if (PreloadMaterialDict::enableDebug) {
        engine::Debug::LogWarning(Format("{0}--- mat1-2 [{1}]-> [{2}]. \n", Helper::Tick(),
                                         MaterialText(MaterialOf(target)), MaterialText(material)));
      }
      target->SetMaterial(engine::Ref<engine::Material>(material));
    };
    grey(image);
    grey(sprender);
    return;
  }
  // The web material wins over newMat while it is active; with neither, the material saved by
  // SetMaterial returns.
  engine::Material* material = isWebActived ? PreloadMaterialDict::GetByName(activedMaterial)
                               : newMat     ? newMat
                                            : revertMaterial.Get();
  auto normal = [&](auto& target) {
    if (PreloadMaterialDict::enableDebug) {
      engine::Debug::LogWarning(Format("{0}--- mat1-3 [{1}]-> [{2}]. \n", Helper::Tick(),
                                       MaterialText(MaterialOf(target)), MaterialText(material)));
    }
    target->SetMaterial(engine::Ref<engine::Material>(material));
  };
  // Unlike the grey case, one target is changed, the image first, and it need not show a sprite.
  if (image) {
    normal(image);
  } else if (sprender) {
    normal(sprender);
  }
}

void WebSpriteRecoder::OnTick() {
  if (!isWebActived) return;
  auto revert = [&](auto& target) {
    engine::Sprite* sprite = ShownSprite(target);
    // A target without a sprite is left alone, so the flag stays set until a sprite that is not a
    // downloaded one appears.
    if (!sprite || IsWebSprite(sprite)) return;
    if (PreloadMaterialDict::enableDebug) {
      engine::Debug::LogWarning(Format("{0}--- matupdate [{1}] -> [{2}] \n", Helper::Tick(),
                                       MaterialText(MaterialOf(target)),
                                       MaterialText(revertMaterial.Get())));
    }
    PreloadMaterialDict::ChangeMaterial(target.Get(), revertMaterial.Get());
    // Ends the watch: the next OnTick returns at once. The second target is still examined in this
    // call, because the flag is tested before both.
    isWebActived = false;
  };
  revert(image);
  revert(sprender);
}

}  // namespace orvessa

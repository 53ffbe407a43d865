#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/routine/Routine.h"
#include "platform/ui/Image.h"

namespace orvessa {

// Shows a picture downloaded from a URL on the interface image (`image`) or the sprite
// renderer (`sprender`) of its own scene object; the caller sets the target it wants before
// SetSprite. Downloaded textures and their sprites are kept in one process-wide cache keyed
// by URL, with a count of the objects that show each entry. An entry whose count is 0 is
// dropped by the first pass of FreeUnused that runs unloadDictTime real seconds or more after
// its last change; a pass runs two frames after every change of a count.
//
// Downloads are routines of the shared routine host (CWaitCo), so they finish even when the
// object goes meanwhile: the picture is then cached but shown nowhere, and nobody is told.
// Each object holds at most one reference, on the URL it shows.
//
// A downloaded sprite may be marked by a special preloaded material (activedMaterial,
// "AvatarCircleHead" unless set), which material changes through the material registry put
// on the target (SetMaterial); the target's earlier material is kept and put back once the
// target shows an ordinary sprite again. Grey switching of a downloaded sprite uses the grey
// twin of the special material. Main thread only.
class WebSpriteRecoder : public engine::Behaviour {
  ENGINE_COMPONENT(WebSpriteRecoder)

 public:
  // Receives the sprite shown, or null when the download failed.
  using EndCall = std::function<void(engine::Sprite* sprite)>;

  // One cache entry: a downloaded texture and the sprite made over it.
  struct TextureItem {
    TextureItem(engine::Texture2D* texture, engine::Sprite* sprite);

    // The count plus or minus 1; both stamp the time.
    void Ref();
    void UnRef();
    // Forgets the texture and the sprite.
    void Release();

    // Real seconds since start-up of the last push or count change.
    float lastLoadTime = 0.0f;
    int32_t refCount = 0;
    engine::Ref<engine::Texture2D> texture;
    engine::Ref<engine::Sprite> sprite;
  };

  // The name of every downloaded sprite.
  static constexpr const char* WebSpriteName = "__webdown";
  // Pixels per unit of a downloaded sprite.
  static constexpr float PixelsPerUnit = 79.0f;
  // Real seconds an entry nobody shows stays cached.
  static inline float unloadDictTime = 30.0f;
  // The cache, by URL.
  static inline std::map<std::string, TextureItem> webTextures;
  // At most this many entries are dropped by one pass of FreeUnused.
  static constexpr size_t MaxFreedPerPass = 10;

  // The targets; either or both may be set.
  engine::Ref<engine::ui::Image> image;
  engine::Ref<engine::SpriteRenderer> sprender;
  // The URL whose picture this object shows; empty when none.
  std::string url;
  // The name of the preloaded material that marks a downloaded sprite.
  std::string activedMaterial = "AvatarCircleHead";
  // The target's material before the last change through SetMaterial.
  engine::Ref<engine::Material> revertMaterial;
  // The special material is in force, to be reverted once the target shows an ordinary
  // sprite.
  bool isWebActived = false;

  // Lets go of the URL shown so far. A cached URL is shown at once and endCall (when given)
  // receives its sprite before this returns. Otherwise the picture is downloaded: a texture
  // made from the answer, and a sprite of w × h pixels over it (cut to the texture's size)
  // with its pivot in the middle, are cached under the URL, shown, and handed to endCall.
  // A failed download (HTTP or network error, or an answer that is no picture) shows
  // nothing new and hands endCall null. Only the latest request of an object shows its
  // picture: an earlier download that ends later is cached, and its endCall is not called,
  // as when the object has gone meanwhile.
  void SetSprite(const std::string& newurl, int w, int h, EndCall endCall);
  // Empties the object's template container when it has one, then shows the sprite on the
  // image and on the sprite renderer, whichever are set.
  void ChangeSprite(engine::Sprite* sprite);

  // The material name of the image when it shows a sprite with a material, else that of the
  // sprite renderer on the same terms, else "".
  std::string GetMaterialName() const;
  // Puts usgrey ? (matg, or newMat without matg) : newMat on each target showing a sprite with
  // a material, unless the target's material already is newMat or matg (by name); the
  // replaced material is kept in revertMaterial. isWebActived then says whether newMat or
  // matg is the special material.
  void SetMaterial(engine::Material* newMat, bool usgrey, engine::Material* matg);
  // Grey and normal switching. toGrey: each target showing a sprite gets the twin of the
  // special material when its sprite is a downloaded one, else newMat. Otherwise the image
  // (else the sprite renderer) gets the special material while isWebActived, else newMat,
  // else revertMaterial.
  void ChangeMaterialFromAmin(engine::Material* newMat, bool toGrey);

  // The entry's count plus or minus 1, its time stamped and a pass of FreeUnused scheduled
  // after two frame ends; nothing for an empty or uncached key.
  static void Ref(const std::string& key);
  static void UnRef(const std::string& key);
  // Caches the texture and sprite under the URL with a count of 0; nothing when the URL is
  // cached already.
  static void Push(const std::string& url, engine::Texture2D* texture, engine::Sprite* sprite);
  // Drops up to MaxFreedPerPass entries whose count is 0 and whose last change lies
  // unloadDictTime real seconds or more in the past, in the cache's order.
  static void FreeUnused();

  // An empty cache and the default unloadDictTime. For tests, which share one process.
  static void ResetStatics();

 protected:
  // An object that already names a URL when it starts (a copy of one showing a downloaded
  // picture) takes its own reference.
  void OnStart() override;
  void OnDestroy() override;
  // While the special material is in force: a target now showing an ordinary sprite gets
  // revertMaterial back (through the material registry, so a greyed object gets its twin).
  void OnTick() override;

 private:
  static engine::Routine Download(engine::Ref<WebSpriteRecoder> owner, std::string url, int w,
                                  int h, EndCall endCall, uint64_t request);
  static void ScheduleFreeUnused();
  // Shows the URL's picture and takes this object's reference on it.
  void Show(const std::string& shownUrl, engine::Sprite* sprite);
  void LetGo();

  // Whether this object holds a reference on `url` (a copy names its original's URL without
  // holding one until it starts).
  bool holdsRef_ = false;
  // Counts SetSprite calls; a download shows its picture only while it is the latest.
  uint64_t latestRequest_ = 0;
};

}  // namespace orvessa

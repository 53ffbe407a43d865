/*
 * Keeps a UI image's sprite in step with its atlas. While the atlas is missing, the image is faded
 * almost out and a callback is registered for the tag; FindTag or WakeTag completes the binding
 * when it fires. Sleep and Wake drop and restore the sprite, and for a sleeper with a container
 * they also give back and take the atlas reference. A sprite asked for before the start or during
 * a wait is parked and served later, the newest request winning. References taken are tallied per
 * tag, so that destruction can return what is left.
 */
#include "sprites/SpriteSleeperImage.h"

#include <memory>
#include <utility>
#include <vector>

#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "sprites/SpriteAtlasContainer.h"
#include "sprites/SpriteResourceMgr.h"

namespace orvessa {

namespace {

// Fades run on the real clock, whatever the game's time scale.
constexpr float kFadeSeconds = 0.03f;
// A waiting image keeps a trace of alpha rather than none.
constexpr float kWaitingAlpha = 0.01f;

// Strips the clone suffix, so the name can be used for lookups in the manager; a null sprite gives
// an empty name.
std::string NameOf(const engine::Sprite* sprite) {
  return sprite ? sprites_detail::StripClone(sprite->GetName()) : std::string();
}

}  // namespace

const engine::TypeInfo& SpriteSleeperImage::StaticType() {
  // Built once, on the first call. Only the sprite name and the atlas tag are registered as
  // fields; flags, handles and tallies are run-time state.
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("SpriteSleeperImage", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<SpriteSleeperImage>(); });
    info.AddField(engine::MakeField("SpriteName", &SpriteSleeperImage::SpriteName))
        .AddField(engine::MakeField("AtlasTag", &SpriteSleeperImage::AtlasTag));
    return info;
  }();
  return type;
}

void SpriteSleeperImage::SetContainer(SpriteAtlasContainer* container) {
  _container = engine::Ref<SpriteAtlasContainer>(container);
  _conID = container ? container->GetInstanceID() : 0;
}

// Refreshes the cached id on each call, so a container that has gone reads as 0.
int SpriteSleeperImage::ConID() {
  _conID = _container ? _container->GetInstanceID() : 0;
  return _conID;
}

SpriteResourceMgr* SpriteSleeperImage::Manager() {
  // Looked up again whenever the handle is empty. The result can still be null, so callers test
  // it.
  if (!_manager) _manager = engine::Ref<SpriteResourceMgr>(SpriteResourceMgr::Instance());
  return _manager.Get();
}

std::string SpriteSleeperImage::Hierarchy() const {
  return KEGUITools::GetHierarchy(GetSceneObject());
}

engine::ui::Image* SpriteSleeperImage::FindImage() {
  if (!_image && GetSceneObject()) {
    _image = engine::Ref<engine::ui::Image>(GetSceneObject()->GetComponent<engine::ui::Image>());
  }
  return _image.Get();
}

void SpriteSleeperImage::OnWake() {
  FindImage();
  if (AppDefine::AtlasLog > 2 && !_container) {
    Log::Info("== SpImage Awake {0} _inited:{1}", Hierarchy(), _inited);
  }
}

void SpriteSleeperImage::SetImageWatting(engine::Sprite* sprite) {
  if (!_inited) FindImage();
  engine::ui::Image* image = _image.Get();
  if (!image) return;
  if (sprite) {
    image->SetSprite(engine::Ref<engine::Sprite>(sprite));
    image->CrossFadeAlpha(1.0f, kFadeSeconds, true);
  } else {
    // The old sprite stays on the image and is only faded; clearing it is left to Sleep and
    // OnDestroy.
    image->CrossFadeAlpha(kWaitingAlpha, kFadeSeconds, true);
  }
}

// Takes or gives back one reference on the tag. Only the sign of the value chooses the manager
// call, and that call is made once, so the value must be 1 or -1 or the tally below would drift
// from the manager's count.
void SpriteSleeperImage::ChangeRef(const std::string& tag, int value) {
  SpriteResourceMgr* manager = Manager();
  if (tag.empty() || !manager) return;
  if (value > 0) {
    manager->RefTag(tag, GetSceneObject());
  } else {
    manager->UnrefTag(tag, GetSceneObject());
  }
  // The net number held for the tag: 1, 1 and -1 leave 1 for OnDestroy to return. It is reached
  // only if the manager was called.
  _heldRefs[tag] += value;
}

void SpriteSleeperImage::ListenFor(const std::string& tag, bool wakeTag) {
  SpriteResourceMgr* manager = Manager();
  if (!manager) return;
  // Both callbacks are made once and kept, because a removal has to pass the same callback that
  // was added.
  if (!_findTagCall) {
    // The callbacks hold the sleeper by handle: one that outlives it finds nothing to do.
    const engine::Ref<SpriteSleeperImage> self(this);
    _findTagCall = OnAtlasTagDelegate::Callback([self] {
      if (self) self->FindTag();
    });
    _wakeTagCall = OnAtlasTagDelegate::Callback([self] {
      if (self) self->WakeTag();
    });
  }
  // One callback of each kind per tag: a second one would outlive the removal and act on an
  // image that has moved on.
  const unsigned kind = wakeTag ? kListensWake : kListensFind;
  unsigned& listening = _listening[tag];
  if (listening & kind) return;
  // Marked before the callback is handed over, so a callback run from inside that call would
  // already find the mark. The reference into the map is not used afterwards.
  listening |= kind;
  manager->AddOnAtlasLoaded(tag, wakeTag ? _wakeTagCall : _findTagCall);
}

void SpriteSleeperImage::StopListening(const std::string& tag) {
  if (tag.empty()) return;
  const auto found = _listening.find(tag);
  if (found == _listening.end()) return;
  // The kinds are copied out and the record erased before the manager is called. The record goes
  // even when there is no manager left to tell.
  const unsigned listening = found->second;
  _listening.erase(found);
  SpriteResourceMgr* manager = Manager();
  if (!manager) return;
  if (listening & kListensFind) manager->RemoveOnAtlasLoaded(tag, _findTagCall);
  if (listening & kListensWake) manager->RemoveOnAtlasLoaded(tag, _wakeTagCall);
}

void SpriteSleeperImage::OnStart() {
  engine::ui::Image* image = FindImage();
  // Returns without setting _inited, so later SetSprite calls keep parking their requests.
  if (!image) return;
  SpriteResourceMgr* manager = Manager();
  if (!AtlasTag.empty() && !SpriteName.empty()) {
    // The fields already name the sprite, so waking takes the reference and leaves the picture on
    // the image alone.
    Wake(true);
  } else if (!_wattingLoad && manager) {
    if (_requestDirty) {
      const std::string name = _requestSpirte;
      _requestDirty = false;
      SpriteName = name;
      const std::string tag = manager->GetAtlasTag(name);
      const bool loaded = manager->IsAtlasLoaded(name);
      if (AppDefine::AtlasLog > 3) {
        Log::Info(loaded ? "== SpImage request loaded. image:{0}, spriteName:{1}, tag:{2} "
                           "con:{3}\n\n{4}"
                         : "== SpImage request, not loaded, image:{0}, spriteName:{1}, tag:{2} "
                           "con:{3}\n\n{4}",
                  GetName(), name, tag, ConID(), Hierarchy());
      }
      if (loaded) {
        AtlasTag = tag;
        SetImageWatting(manager->GetSprite(tag, name, true));
        if (_container) ChangeRef(tag, 1);
      } else {
        // The tag stays empty during this wait because FindTag acts only while it is empty. A tag
        // set here would make the callback return at once.
        AtlasTag.clear();
        ListenFor(tag, false);
        SetImageWatting(nullptr);
        _wattingLoad = true;
      }
      // The end call runs in both cases, so it means that the request was taken up, not that the
      // sprite is visible.
      RunRequestEnd();
    } else if (engine::Sprite* sprite = image->GetSprite().Get()) {
      const std::string name = NameOf(sprite);
      // A sprite the manager does not know is left as it is, with no tag and no reference.
      if (manager->IsInfoExisted(name)) {
        SpriteName = name;
        const std::string tag = manager->GetAtlasTag(name);
        if (!sprite->GetTexture()) {
          // The sprite's atlas is not bound yet.
          ListenFor(tag, false);
          SetImageWatting(nullptr);
          _wattingLoad = true;
        } else if (manager->FindAtlasByTex(sprite->GetTexture())) {
          AtlasTag = tag;
          // Marked asleep so that Wake does not return at its first test. The image already shows
          // the right sprite, so only the reference is wanted.
          _sleeping = true;
          Wake(true);
        } else if (AppDefine::AtlasLog > 2) {
          Log::Info("== Texture Not in Atlas {0} {1}\n", name, Hierarchy());
        }
      }
    }
  }
  _inited = true;
}

void SpriteSleeperImage::Sleep() {
  // A second Sleep in a row does nothing, so the reference is given back only once.
  if (_sleeping) return;
  _sleeping = true;
  if (AtlasTag.empty() || !Manager()) return;
  if (_container) ChangeRef(AtlasTag, -1);
  if (engine::ui::Image* image = FindImage()) image->SetSprite({});
}

void SpriteSleeperImage::Wake(bool ignoreSprite) {
  // The counterpart of the test in Sleep: a sleeper that is already awake takes no second
  // reference.
  if (!_sleeping) return;
  _sleeping = false;
  engine::ui::Image* image = FindImage();
  SpriteResourceMgr* manager = Manager();
  if (!image || AtlasTag.empty() || !manager) return;
  if (_container) ChangeRef(AtlasTag, 1);
  if (ignoreSprite) return;
  if (manager->IsAtlasExisted(AtlasTag)) {
    engine::Sprite* sprite = manager->GetSprite(AtlasTag, SpriteName, true);
    if (AppDefine::AtlasLog > 2) {
      Log::Info("== SpImage 4# Wake {0}, {1} sprite:{2}", AtlasTag, SpriteName,
                sprite ? sprite->GetInstanceID() : 0);
    }
    SetImageWatting(sprite);
    return;
  }
  // Listens for waking, not finding, because the tag is already set and FindTag would ignore it.
  // The reference was taken above, before the wait.
  ListenFor(AtlasTag, true);
  _wattingLoad = true;
  SetImageWatting(nullptr);
}

// Only redraws: neither the sleeping flag nor any reference changes. An empty name fades the image
// out.
void SpriteSleeperImage::ForceWake() {
  SpriteResourceMgr* manager = Manager();
  if (SpriteName.empty() || !manager) {
    SetImageWatting(nullptr);
    return;
  }
  SetImageWatting(manager->GetSprite(AtlasTag, SpriteName, true));
}

void SpriteSleeperImage::SetSprite(const std::string& spriteName) {
  // From here on, OnParentChanged reacts to this sleeper.
  _isStatic = false;
  SpriteResourceMgr* manager = Manager();
  const std::string tag = manager ? manager->GetAtlasTag(spriteName) : std::string();
  if (AppDefine::AtlasLog > 2) {
    Log::Info("== SpImage SetSprite {0} \n con={1},{2,120}", spriteName, !_container, Hierarchy());
  }
  // Only the newest name is kept: "a" and then "b" before the start leaves "b". OnStart or
  // HandleRequest serves it.
  if (!_inited || _wattingLoad) {
    _requestSpirte = spriteName;
    _requestDirty = true;
    engine::Sprite* known = manager ? manager->GetSprite(spriteName, true) : nullptr;
    // Fades out only when there is nothing proper to show yet; otherwise the present picture stays
    // until the request is served.
    if (tag.empty() || !known || spriteName == SpriteResourceMgr::DefaultResName) {
      SetImageWatting(nullptr);
    }
    if (AppDefine::AtlasLog > 2) {
      engine::Debug::Log(Format("tag='{0}' spriteName='{1}' GetSprite='{2}'\n", tag, spriteName,
                                SpriteAtlasContainer::GetSpriteInfo(known)));
      engine::Debug::Log(Format("_inited='{0}' _wattingLoad='{1}'\n", _inited, _wattingLoad));
    }
    if (AppDefine::AtlasLog >= 3) {
      Log::Info(
          "== SpImage  SetSprite 1.Info: _inited={0} _wattingLoad={1} AtlasTag={2} "
          "SpriteName={3}, cid={4}",
          _inited, _wattingLoad, AtlasTag, SpriteName, ConID());
    }
    return;
  }
  // The flag is set to asleep so that the Wake below goes through; Wake takes a reference only
  // when there is a container.
  if (!_container) {
    // A free sleeper binds without counting.
    _sleeping = true;
    SpriteName = spriteName;
    AtlasTag = tag;
    Wake(false);
    if (AppDefine::AtlasLog >= 3) {
      Log::Info("== SpImage SetSprite {0} \n{1}", spriteName, Hierarchy());
      Log::Info(
          "== SpImage  SetSprite 1.Info: _inited={0} _wattingLoad={1} AtlasTag={2} "
          "SpriteName={3}, cid={4}",
          _inited, _wattingLoad, AtlasTag, SpriteName, ConID());
    }
    return;
  }
  // Remembered now, because the Sleep and Wake calls below change the flag.
  const bool wasSleeping = _sleeping;
  if (spriteName.empty()) {
    // Must run before the tag is cleared, as Sleep gives the reference back by that tag.
    if (!_sleeping) Sleep();
    SpriteName.clear();
    AtlasTag.clear();
    ForceWake();
  } else if (tag.empty()) {
    // An unknown name leaves the sprite, the tag and the reference as they were.
    engine::Debug::LogWarning(
        Format("== SpImage Not found tag by spriteName:{0}|{1}", spriteName, Hierarchy()));
    return;
  } else if (tag == AtlasTag) {
    // Same atlas, so the reference carries over and only the picture changes.
    SpriteName = spriteName;
    ForceWake();
  } else {
    SpriteName = spriteName;
    // The old tag is released before it is overwritten. Going from "a" to "b" while awake gives
    // back one on "a" and takes one on "b"; while asleep nothing is held on "a", and the one taken
    // on "b" is given back at once.
    if (!_sleeping) Sleep();
    AtlasTag = tag;
    Wake(false);
    // A sleeping image stays asleep, bound to the new tag.
    if (wasSleeping) Sleep();
  }
  if (AppDefine::AtlasLog >= 2) Log::Info("== SpImage SetSprite {0}|{1}", spriteName, Hierarchy());
}

// Serves the parked request and returns whether there was one. refbind says that the caller holds
// a reference on the current tag, which must be given back if the tag changes.
bool SpriteSleeperImage::HandleRequest(bool refbind) {
  if (!_requestDirty) return false;
  SpriteResourceMgr* manager = Manager();
  engine::Sprite* sprite = nullptr;
  if (_requestSpirte.empty()) {
    if (_container && refbind) ChangeRef(AtlasTag, -1);
    AtlasTag.clear();
  } else {
    const std::string tag = manager ? manager->GetAtlasTag(_requestSpirte) : std::string();
    sprite = manager ? manager->GetSprite(tag, _requestSpirte, true) : nullptr;
    // With the same tag the caller's reference simply stays. When FindTag took one on "a" and the
    // request needs "b", "a" loses one and "b" gains one.
    if (tag != AtlasTag) {
      if (_container) {
        if (refbind) ChangeRef(AtlasTag, -1);
        ChangeRef(tag, 1);
      }
      AtlasTag = tag;
    }
  }
  SetImageWatting(sprite);
  SpriteName = _requestSpirte;
  // The request is cleared before the end call runs, so one made from inside that call is not
  // wiped.
  _requestSpirte.clear();
  _requestDirty = false;
  if (AppDefine::AtlasLog > 2) {
    Log::Info("== SpImage 3# Request {0}, {1} sprite:{2}", AtlasTag, SpriteName,
              SpriteAtlasContainer::GetSpriteInfo(sprite));
  }
  RunRequestEnd();
  return true;
}

void SpriteSleeperImage::RunRequestEnd() {
  if (!_requsetEndUserCall) return;
  // Dropped before the call: the call may store a new one.
  const std::function<void()> call = std::move(_requsetEndUserCall);
  // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
  _requsetEndUserCall = nullptr;
  call();
}

void SpriteSleeperImage::SetOnRequestEndCall(const std::function<void()>& endCall) {
  // While a request is parked the call is stored, replacing any earlier one. With nothing parked
  // it runs at once, and an older stored call is dropped without running.
  if (_requestDirty) {
    _requsetEndUserCall = endCall;
    return;
  }
  _requsetEndUserCall = nullptr;
  if (endCall) endCall();
}

void SpriteSleeperImage::FindTag() {
  engine::ui::Image* image = FindImage();
  SpriteResourceMgr* manager = Manager();
  // A set tag means the image is bound already or is waiting for WakeTag instead.
  if (!AtlasTag.empty() || !image || !manager) return;
  engine::Sprite* current = image->GetSprite().Get();
  if (current && !current->IsPacked() && !current->GetTexture()) {
    engine::Debug::LogError(
        Format("== SpImage Not bind {0}, sprite:{1}", Hierarchy(), current->GetName()));
    return;
  }
  if (_wattingLoad) {
    // Looked up through SpriteName, as the tag is still empty here.
    SetImageWatting(manager->GetSprite(manager->GetAtlasTag(SpriteName), SpriteName, true));
    _wattingLoad = false;
  }
  // Read again, since the line above may have put a new sprite on the image.
  current = image->GetSprite().Get();
  if (current) {
    // The manager may have answered with a default sprite, so the tag is looked up by the name
    // that was wanted, not by the one now shown.
    const std::string previous = SpriteName;
    SpriteName = NameOf(current);
    if (current->GetTexture()) {
      AtlasTag = manager->GetAtlasTag(previous);
      if (_container) ChangeRef(AtlasTag, 1);
      // Passes true because the reference has just been taken; the other two branches took none.
      HandleRequest(true);
    } else {
      HandleRequest(false);
    }
  } else {
    HandleRequest(false);
  }
  StopListening(AtlasTag);
}

// Takes no reference: Wake did that before it began to wait.
void SpriteSleeperImage::WakeTag() {
  _wattingLoad = false;
  _sleeping = false;
  SpriteResourceMgr* manager = Manager();
  engine::Sprite* sprite = manager ? manager->GetSprite(AtlasTag, SpriteName, true) : nullptr;
  if (AppDefine::AtlasLog > 2) {
    const engine::ui::Image* image = FindImage();
    const engine::Sprite* shown = image ? image->GetSprite().Get() : nullptr;
    Log::Info("== SpImage 2# Do bind {0}, {1} sprite:{2} t:{3} packed={4}", AtlasTag, SpriteName,
              SpriteAtlasContainer::GetSpriteInfo(shown),
              shown && shown->GetTexture() ? shown->GetTexture()->GetInstanceID() : 0,
              shown && shown->IsPacked());
  }
  StopListening(AtlasTag);
  SetImageWatting(sprite);
}

void SpriteSleeperImage::SetNativeSize() {
  // A parked request wins, so the size fits the sprite that is about to arrive.
  const std::string name = _requestDirty ? _requestSpirte : SpriteName;
  engine::ui::Image* image = FindImage();
  if (!image) return;
  SpriteResourceMgr* manager = Manager();
  if (name.empty()) {
    image->SetNativeSize();
    return;
  }
  if (!manager || !manager->IsInfoExisted(name)) {
    engine::Debug::LogWarning(
        Format("== SpImage SetNativeSize,Not found tag by spriteName:{0}|{1}", name, Hierarchy()));
    image->SetNativeSize();
    return;
  }
  // The size comes from the manager by name, not from the image, which may not show that sprite
  // yet.
  const engine::Vector2 size = manager->GetSpriteSize(name);
  if (engine::ui::RectTransform* rect = image->GetRectTransform()) {
    rect->SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Horizontal, size.x);
    rect->SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Vertical, size.y);
  }
  image->SetAllDirty();
}

void SpriteSleeperImage::RemoveContainer() {
  // Comes first, while the tag and the container are still set, so the reference can go back.
  // Nothing may touch the object after the calls below, which can destroy it.
  Sleep();
  if (SpriteAtlasContainer* container = _container.Get()) {
    container->RemoveSleeper(this);
  } else {
    engine::DestroyImmediate(this);
  }
}

std::string SpriteSleeperImage::GetSpriteName() {
  const engine::ui::Image* image = FindImage();
  const engine::Sprite* sprite = image ? image->GetSprite().Get() : nullptr;
  // Without a sprite this returns the text "Null", not an empty string.
  return sprite ? NameOf(sprite) : std::string("Null");
}

bool SpriteSleeperImage::IsLoadingAtlas() {
  // A sleeper that has not started counts as loading.
  if (!_inited) return true;
  const engine::ui::Image* image = FindImage();
  const engine::Sprite* sprite = image ? image->GetSprite().Get() : nullptr;
  SpriteResourceMgr* manager = Manager();
  const std::string name = sprite ? NameOf(sprite) : std::string("null");
  // The tag and the lookup serve only the log line; the answer is the waiting flag alone.
  const std::string tag =
      sprite && manager ? manager->GetAtlasTag(name) : std::string(sprite ? "" : "null");
  const bool found = sprite && manager && manager->GetSprite(name, false) != nullptr;
  Log::Info("== IsLoadingAtlas, image:{0}, spriteName:{1}, tag:{2} found:{3} _wattingLoad:{4}\n\n",
            GetName(), name, tag, found, _wattingLoad);
  return _wattingLoad;
}

void SpriteSleeperImage::OnParentChanged() {
  if (_isStatic || !FindImage() || _container) return;
  SpriteAtlasContainer* found = SpriteAtlasContainer::GetContainer(GetTransform());
  if (AppDefine::AtlasLog >= 3) {
    Log::Info("== SpImage ParentChg cid:{0}\n{1}", found ? found->GetInstanceID() : 0, Hierarchy());
    Log::Info("== SpImage ParentChg: _inited={0} _wattingLoad={1} AtlasTag={2} SpriteName={3}",
              _inited, _wattingLoad, AtlasTag, SpriteName);
  }
  // Outside a container the image is faded and marked asleep. The flag lets a later move under a
  // container pass Wake's first test and show the sprite again.
  if (!found) {
    SetImageWatting(nullptr);
    _sleeping = true;
    return;
  }
  // The container found is not adopted: no reference is taken.
  Wake(false);
}

void SpriteSleeperImage::OnDestroy() {
  if (engine::ui::Image* image = _image.Get()) image->SetSprite({});
  StopListening(AtlasTag);
  // A sleeper that goes while waiting on another tag stops listening there too.
  std::vector<std::string> listened;
  // The tags are copied first, because StopListening erases from the map that would otherwise be
  // walked.
  for (const auto& [tag, kinds] : _listening) listened.push_back(tag);
  for (const std::string& tag : listened) StopListening(tag);
  _requsetEndUserCall = nullptr;
  // What this sleeper still holds goes back, or its atlas would never leave.
  const auto held = std::move(_heldRefs);
  // A moved-from map has unspecified contents, so it is cleared explicitly.
  _heldRefs.clear();
  // Reads the stored handle and does not go through Manager(), so giving references back never
  // makes a new manager.
  SpriteResourceMgr* manager = _manager.Get();
  if (!manager) return;
  for (const auto& [tag, count] : held) {
    // The manager takes one call per reference: a tally of 2 gives two calls, and 0 or less gives
    // none.
    for (int i = 0; i < count; ++i) manager->UnrefTag(tag, GetSceneObject());
  }
}

}  // namespace orvessa

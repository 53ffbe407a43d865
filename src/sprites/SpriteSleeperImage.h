#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Sprite.h"
#include "sprites/OnAtlasTagDelegate.h"

namespace engine::ui {
class Image;
}

namespace orvessa {

class SpriteAtlasContainer;
class SpriteResourceMgr;

// The companion of an interface image whose sprite lives in a lazily loaded atlas. It shows
// the sprite while the atlas is recorded, fades the image out (0.03 s on the real clock) and
// waits for the sprite manager's atlas-loaded callback of that tag while it is not, and,
// with a container, references its atlas while awake and releases it while asleep (the
// container puts it to sleep when the window's canvas is hidden). Sprite changes made before
// its first tick or while it waits for an atlas are kept and applied then; the request-end
// call runs once when such a change has been handled. Destroyed or removed while holding a
// reference, it releases that reference. Template fields "SpriteName" and "AtlasTag" preset
// the sprite. Main thread only.
class SpriteSleeperImage : public engine::Behaviour {
  ENGINE_COMPONENT(SpriteSleeperImage)

 public:
  // The sprite the image is meant to show.
  std::string SpriteName;
  // The tag the sleeper is bound to ("" for none).
  std::string AtlasTag;

  bool IsSleeping() const { return _sleeping; }
  bool IsInited() const { return _inited; }
  SpriteAtlasContainer* Container() const { return _container.Get(); }
  void SetContainer(SpriteAtlasContainer* container);
  // The container's instance id (0 for none), refreshed.
  int ConID();
  // The sprite manager, fetched on first use; none once it is gone.
  SpriteResourceMgr* Manager();

  // Shows another sprite, re-binding the image to that sprite's atlas; deferred before the
  // first tick and while an atlas is awaited.
  void SetSprite(const std::string& spriteName);
  // Sizes the image to the indexed size of its (pending) sprite name, else to its sprite.
  void SetNativeSize();
  // With a pending change: runs `endCall` once it has been handled (replacing an earlier
  // one); otherwise runs it at once and keeps nothing.
  void SetOnRequestEndCall(const std::function<void()>& endCall);
  // Releases the atlas (with a container) and clears the image; nothing when asleep.
  void Sleep();
  // References the atlas (with a container) and shows the sprite, or waits for the atlas;
  // with `ignoreSprite` only the reference is taken. Nothing when awake.
  void Wake(bool ignoreSprite);
  // Shows SpriteName from the bound atlas's table (the default sprite when missing); fades
  // the image out for an empty name.
  void ForceWake();
  // Sleeps, then leaves its container (or, without one, destroys itself at once).
  void RemoveContainer();
  // The image's sprite name without "(Clone)"; "Null" without image or sprite.
  std::string GetSpriteName();
  // True before the first tick; afterwards whether an atlas is awaited (with a log line).
  bool IsLoadingAtlas();

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnParentChanged() override;

 private:
  engine::ui::Image* FindImage();
  // Shows the sprite (alpha to 1) or fades out keeping the sprite (alpha to 0.01).
  void SetImageWatting(engine::Sprite* sprite);
  // Applies a pending change; false without one.
  bool HandleRequest(bool refbind);
  void RunRequestEnd();
  void FindTag();
  void WakeTag();
  // Listens for the tag's atlas-loaded callback (FindTag, or WakeTag with `wakeTag`).
  void ListenFor(const std::string& tag, bool wakeTag);
  void StopListening(const std::string& tag);
  // One reference more or less on the tag in this sleeper's name, remembered so that the
  // sleeper can give back what it holds when it goes.
  void ChangeRef(const std::string& tag, int value);
  std::string Hierarchy() const;

  engine::Ref<engine::ui::Image> _image;
  engine::Ref<SpriteResourceMgr> _manager;
  bool _wattingLoad = false;
  bool _sleeping = false;
  bool _inited = false;
  engine::Ref<SpriteAtlasContainer> _container;
  std::string _requestSpirte;
  bool _requestDirty = false;
  bool _isStatic = true;
  int _conID = 0;
  std::function<void()> _requsetEndUserCall;
  OnAtlasTagDelegate::Callback _findTagCall;
  OnAtlasTagDelegate::Callback _wakeTagCall;
  // The callbacks this sleeper has registered, by tag (kListensFind, kListensWake bits).
  static constexpr unsigned kListensFind = 1;
  static constexpr unsigned kListensWake = 2;
  std::unordered_map<std::string, unsigned> _listening;
  // References this sleeper holds, by tag (what it took minus what it gave back).
  std::unordered_map<std::string, int> _heldRefs;
};

}  // namespace orvessa

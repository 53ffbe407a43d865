#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Sprite.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace engine::ui {
class Canvas;
class Image;
}  // namespace engine::ui

namespace orvessa {

class SpriteResourceMgr;
class SpriteSleeperImage;

// The atlas holder of a window in lazy-binding mode (AppDefine.AtlasMode 1), on the window's
// root canvas. At its wake it gives every image of the window whose sprite lives in an atlas
// that is neither preloaded nor ignored (template field "_ignoreAtlas", a list of tags) a
// SpriteSleeperImage, and references each of those atlas tags once, which loads them. It
// follows its canvas: when the canvas is switched off (or its object deactivated) every
// sleeper goes to sleep, when it is switched on again they wake. With IsRefOnDestroy (the
// default) the container's own references stay until it is destroyed; without, they are
// released while the canvas is hidden and taken again when it is shown. Images of templates
// loaded into the window later join through SetupImageSleeper. Main thread only.
class SpriteAtlasContainer : public engine::Behaviour {
  ENGINE_COMPONENT(SpriteAtlasContainer)

 public:
  // True: the container's references are released when it is destroyed; false: whenever
  // its canvas is hidden, and taken again when it is shown.
  bool IsRefOnDestroy() const { return _isRefOnDestroy; }
  void SetIsRefOnDestroy(bool value) { _isRefOnDestroy = value; }

  // Finds the canvas and makes the sleepers (see the class comment); runs once, and the wake
  // runs it when nobody did before. A missing or nested canvas leaves the container inert.
  void OnInit();
  // The image's sleeper (added when missing), now one of this container's; none for no image
  // or a container without a usable canvas.
  SpriteSleeperImage* AddSleeper(engine::ui::Image* image);
  // Forgets the sleeper and destroys it at once (it releases what it still holds).
  void RemoveSleeper(SpriteSleeperImage* simg);
  // Gives the images under an object loaded into the window later their sleepers, listed by
  // a SpriteImageMonitor on the object; tags not yet referenced are referenced once woken.
  void SetupImageSleeper(engine::SceneObject* gameObj);
  // Removes every sleeper under the object, inactive ones included.
  void UnSetupImageSleeper(engine::SceneObject* gameObj);

  // The nearest container on the object of the image (or transform) or above it.
  static SpriteAtlasContainer* GetContainer(const engine::ui::Image* image);
  static SpriteAtlasContainer* GetContainer(const engine::Transform* trans);
  // "[name|id t:textureId]", "Null" for no sprite.
  static std::string GetSpriteInfo(const engine::Sprite* sp);

 protected:
  void OnWake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  enum class SleepState { Sleeping = 0, Awake = 1 };

  // The canvas's active-and-enabled state may have changed: sleepers and references follow.
  void OnCanvasHierarchyChanged();
  // The sleeper is made for the image's sprite; its tag when so, else "".
  std::string SleeperTagFor(const engine::ui::Image& image, bool skipSheets) const;
  void RegisterAtlasFromOutlet();
  std::vector<SpriteSleeperImage*> LiveSleepers() const;
  bool IsNoted(const std::string& tag) const;
  // Takes (or gives back) the container's one reference to each of its atlas tags, once.
  void HoldRefs(bool hold);

  std::vector<std::string> _ignoreAtlas;
  std::unordered_set<std::string> _ignoreAtlasHash;
  std::vector<std::string> _atlasTagList;
  engine::Ref<engine::ui::Canvas> _canvas;
  bool _hasCanvas = false;
  // In the order they were added; none until the initialisation found a root canvas.
  std::optional<std::vector<engine::Ref<SpriteSleeperImage>>> _spriteSleepers;
  engine::Ref<SpriteResourceMgr> _manager;
  SleepState _currentSleepState = SleepState::Awake;
  bool _inited = false;
  bool _awaked = false;
  std::optional<std::unordered_map<std::string, std::string>> _atlasRef;
  bool _isRefOnDestroy = true;
  // The container's references to _atlasTagList are taken.
  bool _holdsRefs = false;
};

}  // namespace orvessa

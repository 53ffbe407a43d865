/*
 * Ties the atlas references of a window to the visibility of its root canvas. OnInit collects the
 * images that need a sleeper and the tags of their atlases, OnWake references those tags, and
 * OnCanvasHierarchyChanged then puts sleepers to sleep or wakes them as the canvas goes and comes.
 * SetupImageSleeper adds images loaded later to the same lists. All taking and giving back of the
 * whole tag list goes through HoldRefs, whose flag keeps the two balanced until OnDestroy.
 */
#include "sprites/SpriteAtlasContainer.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <typeinfo>

#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/SpriteAtlas.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "sprites/SpriteImageMonitor.h"
#include "sprites/SpriteResourceMgr.h"
#include "sprites/SpriteSleeperImage.h"
#include "ui/window/UILuaOutlet.h"

namespace orvessa {

namespace {

// The canvas notice is also checked this long after the wake, in case it came before.
constexpr float kCanvasCheckDelay = 0.0001f;
// Used both to register the handler and to schedule the delayed check, so the two names cannot
// drift apart.
constexpr const char* kCanvasMessage = "OnCanvasHierarchyChanged";

}  // namespace

const engine::TypeInfo& SpriteAtlasContainer::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("SpriteAtlasContainer", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<SpriteAtlasContainer>(); });
    info.AddField(engine::MakeField("_ignoreAtlas", &SpriteAtlasContainer::_ignoreAtlas))
        .AddMessage(kCanvasMessage, &SpriteAtlasContainer::OnCanvasHierarchyChanged);
    return info;
  }();
  return type;
}

// An empty result means the image needs no sleeper. With skipSheets, a sprite that has a
// single-sprite tag is left out too; OnInit asks for that, SetupImageSleeper does not.
std::string SpriteAtlasContainer::SleeperTagFor(const engine::ui::Image& image,
                                                bool skipSheets) const {
  const engine::Sprite* sprite = image.GetSprite().Get();
  const SpriteResourceMgr* manager = _manager.Get();
  if (!sprite || !manager) return {};
  const std::string name = sprites_detail::StripClone(sprite->GetName());
  if (skipSheets && !manager->GetSingleSpriteTag(name).empty()) return {};
  std::string tag = manager->GetAtlasTag(name);
  if (tag.empty() || manager->IsAtlasPreloaded(tag) || _ignoreAtlasHash.count(tag)) return {};
  return tag;
}

bool SpriteAtlasContainer::IsNoted(const std::string& tag) const {
  return std::find(_atlasTagList.begin(), _atlasTagList.end(), tag) != _atlasTagList.end();
}

void SpriteAtlasContainer::OnInit() {
  if (_inited) return;
  // Set before the canvas search, so a failed search is not repeated by a later call or by the
  // wake.
  _inited = true;
  for (const std::string& tag : _ignoreAtlas) {
    if (!tag.empty()) _ignoreAtlasHash.insert(tag);
  }
  // SleeperTagFor needs both the manager and the ignore set, so they are ready before the images
  // are scanned.
  _manager = engine::Ref<SpriteResourceMgr>(SpriteResourceMgr::Instance());
  engine::SceneObject* object = GetSceneObject();
  auto* canvas = object ? object->GetComponent<engine::ui::Canvas>() : nullptr;
  if (!canvas) {
    engine::Debug::LogError(
        "SpriteAtlasContainer is unable to find a Canvas component on the current object. "
        "Ensure that this component is added to the SceneObject containing the Canvas.");
    return;
  }
  _canvas = engine::Ref<engine::ui::Canvas>(canvas);
  // On this return _hasCanvas stays false and _spriteSleepers stays unset, which is what keeps
  // AddSleeper, SetupImageSleeper and the canvas handler inactive.
  if (!canvas->IsRootCanvas()) {
    engine::Debug::LogError("SpriteAtlasContainer should only be used on root canvases.");
    return;
  }
  _hasCanvas = true;
  // Creates the empty list; AddSleeper refuses to work until it exists.
  _spriteSleepers.emplace();
  for (engine::ui::Image* image : object->GetComponentsInChildren<engine::ui::Image>(true)) {
    const std::string tag = SleeperTagFor(*image, true);
    if (tag.empty()) continue;
    AddSleeper(image);
    // Every such image gets a sleeper, but a tag is listed once: images with tags ui, ui and icons
    // give three sleepers and the list {ui, icons}.
    if (!IsNoted(tag)) _atlasTagList.push_back(tag);
  }
  RegisterAtlasFromOutlet();
}

// Records which outlet entries name an atlas known to the manager, as entry name to tag, so that
// OnDestroy can clear those entries. It takes no references and adds nothing to _atlasTagList. An
// exception is logged and ends the scan, but entries recorded before it stay.
void SpriteAtlasContainer::RegisterAtlasFromOutlet() {
  const SpriteResourceMgr* manager = _manager.Get();
  if (!manager) return;
  try {
    const std::vector<UILuaOutlet*> outlets =
        GetSceneObject()->GetComponentsInChildren<UILuaOutlet>(true);
    if (AppDefine::AtlasLog > 1) {
      Log::Info("== SpCon RegisterAtlasFromOutlet count:{0}", outlets.size());
    }
    for (const UILuaOutlet* outlet : outlets) {
      for (size_t i = 0; i < outlet->OutletInfos.size(); ++i) {
        const OutletInfo& entry = outlet->OutletInfos[i];
        const engine::Object* object = entry.Object.Get();
        // Exactly an atlas, not a kind derived from one.
        if (!object || typeid(*object) != typeid(engine::SpriteAtlas)) continue;
        const auto* atlas = static_cast<const engine::SpriteAtlas*>(object);
        const std::string& tag = atlas->GetTag();
        if (!manager->IsInfoExistedByTag(tag)) continue;
        if (AppDefine::AtlasLog > 1) {
          Log::Info("== SpCon UILuaOutlet {0}.{1}|{2} {3} | {4}", i, tag, atlas->GetInstanceID(),
                    entry.Name, KEGUITools::GetHierarchy(outlet->GetSceneObject()));
        }
        if (!_atlasRef) _atlasRef.emplace();
        // The first entry with a name wins: if "a" maps to ui and a second "a" holds icons, ui
        // stays and the warning shows both tags. OnDestroy looks only at names, so both entries
        // are still cleared.
        auto [mapped, added] = _atlasRef->emplace(entry.Name, tag);
        if (!added) {
          engine::Debug::LogWarning(Format("== SpCon UILuaOutlet {0}.{1}|{2} {3}, atlas={4}|{5}", i,
                                           tag, atlas->GetInstanceID(), entry.Name, mapped->second,
                                           KEGUITools::GetHierarchy(outlet->GetSceneObject())));
        }
      }
    }
    if (AppDefine::AtlasLog > 1) {
      Log::Info("== SpCon RegisterAtlasFromOutlet count:{0} END", outlets.size());
    }
  } catch (const std::exception& failure) {
    engine::Debug::LogWarning(Format("[ERROR]{0}", failure.what()));
  }
}

// Calling this again for the same image is harmless: the existing sleeper is reused, its container
// is set again, and it is not listed twice.
SpriteSleeperImage* SpriteAtlasContainer::AddSleeper(engine::ui::Image* image) {
  if (!image || !_spriteSleepers) return nullptr;
  auto* sleeper = image->GetSceneObject()->GetOrAddComponent<SpriteSleeperImage>();
  if (!sleeper) return nullptr;
  sleeper->SetContainer(this);
  const engine::Ref<SpriteSleeperImage> ref(sleeper);
  if (std::find(_spriteSleepers->begin(), _spriteSleepers->end(), ref) == _spriteSleepers->end()) {
    _spriteSleepers->push_back(ref);
  }
  if (AppDefine::AtlasLog > 2) {
    const std::string hierarchy = KEGUITools::GetHierarchy(image->GetSceneObject());
    Log::Info("== SpCon AddSleeper {0}|{1}", sleeper->AtlasTag, hierarchy);
    Log::Info("== SpCon AddSleeper, image:{0} \n\n{1}", image->GetName(), hierarchy);
  }
  return sleeper;
}

void SpriteAtlasContainer::RemoveSleeper(SpriteSleeperImage* simg) {
  if (!simg) return;
  if (_spriteSleepers) {
    // The entry goes before the component is destroyed, so the list does not keep a reference to
    // it. References already dead are swept out in the same pass.
    std::erase_if(*_spriteSleepers, [simg](const engine::Ref<SpriteSleeperImage>& each) {
      return !each || each.Get() == simg;
    });
  }
  engine::DestroyImmediate(simg);
}

void SpriteAtlasContainer::SetupImageSleeper(engine::SceneObject* gameObj) {
  // Before OnInit there is neither a manager nor a sleeper list to work with.
  if (!gameObj || !(_awaked || _inited)) return;
  // Without a usable canvas the container makes no sleepers and references nothing.
  if (!_hasCanvas) return;
  auto* monitor = gameObj->GetOrAddComponent<SpriteImageMonitor>();
  if (monitor) monitor->Init(this);
  std::vector<std::string> added;
  for (engine::ui::Image* image : gameObj->GetComponentsInChildren<engine::ui::Image>(true)) {
    const std::string tag = SleeperTagFor(*image, false);
    if (tag.empty()) continue;
    SpriteSleeperImage* sleeper = AddSleeper(image);
    if (monitor) monitor->Add(sleeper);
    // Skips tags already listed as well as repeats within this object: with ui listed, images
    // tagged ui, icons and icons add just icons.
    if (!IsNoted(tag) && std::find(added.begin(), added.end(), tag) == added.end()) {
      added.push_back(tag);
    }
  }
  if (_awaked && !added.empty()) {
    // While the references are given back (a hidden canvas without IsRefOnDestroy), the new
    // tags are taken with the others when the canvas shows again.
    if (SpriteResourceMgr* manager = _manager.Get(); manager && _holdsRefs) {
      manager->RefContainer(added, this);
    }
    // HoldRefs works on the whole list, so tags referenced above must join it to be given back
    // with the others.
    _atlasTagList.insert(_atlasTagList.end(), added.begin(), added.end());
  }
}

// Only the sleepers go. The tags noted for their images stay listed, and any references held for
// them last until HoldRefs gives the list back.
void SpriteAtlasContainer::UnSetupImageSleeper(engine::SceneObject* gameObj) {
  if (!gameObj) return;
  for (SpriteSleeperImage* sleeper : gameObj->GetComponentsInChildren<SpriteSleeperImage>(true)) {
    RemoveSleeper(sleeper);
  }
}

SpriteAtlasContainer* SpriteAtlasContainer::GetContainer(const engine::ui::Image* image) {
  return image ? GetContainer(image->GetTransform()) : nullptr;
}

SpriteAtlasContainer* SpriteAtlasContainer::GetContainer(const engine::Transform* trans) {
  if (!trans) return nullptr;
  return trans->GetSceneObject()->GetComponentInParent<SpriteAtlasContainer>(true);
}

std::string SpriteAtlasContainer::GetSpriteInfo(const engine::Sprite* sp) {
  if (!sp) return "Null";
  const engine::Texture2D* texture = sp->GetTexture();
  // A sprite "icon" with id 12 on texture 7 gives "[icon|12 t:7]"; without a texture the last
  // number is 0.
  return Format("[{0}|{1} t:{2}]", sp->GetName(), sp->GetInstanceID(),
                texture ? texture->GetInstanceID() : 0);
}

// Returns a separate list, so a Wake or Sleep that changes _spriteSleepers does not upset the
// caller's loop. Sleepers destroyed elsewhere are left out.
std::vector<SpriteSleeperImage*> SpriteAtlasContainer::LiveSleepers() const {
  std::vector<SpriteSleeperImage*> live;
  if (!_spriteSleepers) return live;
  for (const engine::Ref<SpriteSleeperImage>& sleeper : *_spriteSleepers) {
    if (sleeper) live.push_back(sleeper.Get());
  }
  return live;
}

void SpriteAtlasContainer::OnWake() {
  if (AppDefine::AtlasLog > 3) {
    Log::Info("== SpCon Awake {0}", KEGUITools::GetHierarchy(GetSceneObject()));
  }
  if (!_inited) OnInit();
  // Comes after OnInit, which fills the tag list that is referenced here.
  HoldRefs(true);
  Invoke(kCanvasMessage, kCanvasCheckDelay);
  // From here on OnDisable checks the canvas, and SetupImageSleeper references new tags itself.
  _awaked = true;
}

// The canvas notice does not reach an object that is being deactivated, so the container's
// own switching off checks the canvas too. Switching on needs no such check: the canvas's
// notice reaches the active object, and at the wake the delayed check serves.
void SpriteAtlasContainer::OnDisable() {
  if (_awaked) OnCanvasHierarchyChanged();
}

void SpriteAtlasContainer::OnCanvasHierarchyChanged() {
  if (!_hasCanvas) return;
  const engine::ui::Canvas* canvas = _canvas.Get();
  // A canvas that no longer exists counts as hidden.
  const SleepState state =
      canvas && canvas->IsActiveAndEnabled() ? SleepState::Awake : SleepState::Sleeping;
  // Several notices can report one change, for example the canvas's own and the one from
  // OnDisable; only the first acts. The state starts as Awake, so the delayed check after the wake
  // does nothing while the canvas is visible.
  if (state == _currentSleepState) return;
  _currentSleepState = state;
  if (state == SleepState::Awake) {
    for (SpriteSleeperImage* sleeper : LiveSleepers()) sleeper->Wake(false);
    if (!_isRefOnDestroy) HoldRefs(true);
  } else {
    // The sleepers go to sleep while the container still holds its references; these are given
    // back only afterwards.
    for (SpriteSleeperImage* sleeper : LiveSleepers()) sleeper->Sleep();
    if (!_isRefOnDestroy) HoldRefs(false);
  }
}

// Repeated calls with the same value do nothing. If hiding has already given the references back,
// the call from OnDestroy finds the flag false and does not release them twice.
void SpriteAtlasContainer::HoldRefs(bool hold) {
  if (hold == _holdsRefs) return;
  SpriteResourceMgr* manager = _manager.Get();
  // The flag stays unchanged without a manager, since nothing was taken or given back.
  if (!manager) return;
  if (hold) {
    manager->RefContainer(_atlasTagList, this);
  } else {
    manager->UnrefContainer(_atlasTagList, this);
  }
  _holdsRefs = hold;
}

void SpriteAtlasContainer::OnDestroy() {
  if (AppDefine::AtlasLog > 1) {
    Log::Info("== SpCon OnDestroy {0}", KEGUITools::GetHierarchy(GetSceneObject()));
  }
  // Whatever the mode, what the container still holds goes back with it: a container without
  // IsRefOnDestroy destroyed while shown holds its references too.
  HoldRefs(false);
  // Unset when no outlet named a known atlas, so there is nothing to clear.
  if (!_atlasRef) return;
  // The window's outlets let go of the atlases they named.
  for (UILuaOutlet* outlet : GetSceneObject()->GetComponentsInChildren<UILuaOutlet>(true)) {
    for (OutletInfo& entry : outlet->OutletInfos) {
      if (_atlasRef->count(entry.Name)) entry.Object = {};
    }
  }
  _atlasRef.reset();
}

}  // namespace orvessa

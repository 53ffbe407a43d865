/*
 * Puts sprites, colours, materials and grey effects on images and sprite renderers on behalf of
 * scripts. SetSprite resolves its object to an image, lets a helper or agent on that image take
 * over, and otherwise chooses a loading road by AppDefine::AtlasMode; the subtree calls repeat
 * such work over the list from ActiveBelow. Sprite lookups go through SpriteResourceMgr, which can
 * be gone at shutdown, so its pointer is tested before use. The grey calls share the materials and
 * text colour held in toolkit_detail::State().grey, which are filled on first need.
 */
#include "ui/toolkit/KEGUIToolsSprites.h"

#include <exception>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/helper/ObjectText.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/KEGUIToolsState.h"
#include "core/settings/AppDefine.h"
#include "core/settings/CorvaneExtensions.h"
#include "overlays/ColorReplaceHelper.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteAtlas.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/lua/LuaFunction.h"
#include "platform/skeletal/SkeletonGraphic.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "sprites/PrefabAtlasRecoderMulti.h"
#include "sprites/PrefabAtlasWatcher.h"
#include "sprites/SelfSpriteStyleModifier.h"
#include "sprites/SpriteResourceMgr.h"
#include "sprites/SpriteSleeperImage.h"
#include "sprites/materials/PreloadMaterialDict.h"
#include "sprites/materials/ReplaceSecTexture.h"
#include "sprites/web/WebSpriteRecoder.h"
#include "ui/components/Anim_NGray.h"
#include "ui/components/Anim_NGrayWithText.h"
#include "ui/components/DynamicTextHelper.h"
#include "ui/components/MariaterlGray.h"
#include "ui/components/UIImageAgent.h"
#include "ui/components/UIImageHelper.h"
#include "ui/toolkit/KEGUIToolsObjects.h"

namespace orvessa {

namespace {

using engine::Object;
using engine::SceneObject;
using engine::ui::Image;

constexpr const char* kButtonGreyPath = "Materials/UI/ImageMatGrey";

// Whether the run-time kind of the value is exactly T (a derived kind does not count).
template <class T>
bool IsExactly(const Object* object) {
  // The null test comes first because typeid on a dereferenced null pointer throws
  // std::bad_typeid. For a polymorphic object typeid gives the run-time type, so a class derived
  // from Image fails IsExactly<Image>.
  return object && typeid(*object) == typeid(T);
}

// The image behind the value by its exact kind: an image itself; a scene object, transform or
// rectangle transform the image on that object; nothing for any other kind.
Image* ResolveImage(Object* object) {
  if (IsExactly<Image>(object)) return static_cast<Image*>(object);
  if (IsExactly<SceneObject>(object) || IsExactly<engine::Transform>(object) ||
      IsExactly<engine::ui::RectTransform>(object)) {
    SceneObject* owner = KEGUIToolsObjects::GetSceneObject(object);
    if (!owner && IsExactly<engine::ui::RectTransform>(object)) {
      owner = static_cast<engine::ui::RectTransform*>(object)->GetSceneObject();
    }
    return owner ? owner->GetComponent<Image>() : nullptr;
  }
  return nullptr;
}

// The postfix must end the name, or the name comes back unchanged; once it does, earlier
// occurrences go too. With the postfix "(Clone)", "icon(Clone)(Clone)" becomes "icon", while
// "icon(Clone)_2" stays whole. After an erase the search resumes at the same position, where the
// following text has moved up.
std::string RemoveClone(std::string name) {
  const std::string clone = SpriteResourceMgr::ClonePostfix;
  if (name.size() < clone.size() || name.compare(name.size() - clone.size(), clone.size(), clone)) {
    return name;
  }
  for (size_t at = name.find(clone); at != std::string::npos; at = name.find(clone, at)) {
    name.erase(at, clone.size());
  }
  return name;
}

// The sprite manager; none once it is gone (the process is quitting), with a log line.
SpriteResourceMgr* Sprites() {
  SpriteResourceMgr* manager = SpriteResourceMgr::Instance();
  if (!manager) engine::Debug::LogWarning("KEGUITools: the sprite manager is gone.");
  return manager;
}

void SetSpriteFailed(const std::string& warning) {
  KEGUITools::LuaWarning(warning);
  engine::Debug::Log("[ERROR]SetSprite failed\n");
}

// Steps 7 to 12 of SetSprite on a resolved image with no helper or agent.
void SetImageSprite(Image& image, const std::string& spriteName) {
  SpriteResourceMgr* sprites = Sprites();
  if (!sprites) return;
  SpriteResourceMgr& manager = *sprites;
  if (AppDefine::AtlasMode == 0) {
    manager.BindSprite(&image, spriteName);
    return;
  }
  // Mode 2 does not return on success: the image, now with its loaded sprite or a watcher, still
  // goes through the sleeper and preload steps below. Only the three failures end the call here,
  // before the image is touched.
  if (AppDefine::AtlasMode == 2) {
    if (engine::Sprite* loaded = manager.GetSprite(spriteName, false)) {
      image.SetSprite(loaded);
    } else {
      const std::string tag = manager.GetAtlasTag(spriteName);
      if (tag.empty()) {
        SetSpriteFailed("[ERROR]SetSprite failed, not found atlas by spriteName:" + spriteName);
        return;
      }
      auto* recorder = image.GetSceneObject()->GetComponentInParent<PrefabAtlasRecoderMulti>(true);
      if (!recorder) {
        SetSpriteFailed(
            "[ERROR]SetSprite failed, not found PrefabAtlasRecoderMulti in target parent.");
        return;
      }
      if (!recorder->FindRef(tag)) {
        SetSpriteFailed("[ERROR]SetSprite failed, not found atlas (" + tag +
                        ") ref in PrefabAtlasRecoderMulti.");
        return;
      }
      // Reached only when the recorder found above holds a reference to the tag. GetOrAddComponent
      // reuses a watcher already on the object, so a later sprite name retargets it instead of
      // adding a second one.
      image.GetSceneObject()->GetOrAddComponent<PrefabAtlasWatcher>()->SetTargetAtlas(&image, tag,
                                                                                      spriteName);
    }
  }
  // AtlasLog is a threshold: above 0 warns of an unknown sprite on a sleeper, above 1 logs each
  // call that gets this far, above 2 adds the [INFO] lines further down. At 2 the first two are
  // written and the [INFO] lines are not.
  if (AppDefine::AtlasLog > 1)
    KEGUITools::LuaLog(Format("-- SetSprite, spriteName is {0}.", spriteName));
  // A sleeper takes a name, not a sprite, and the return skips the direct assignment at the
  // bottom. A name the manager has no info for is swapped for DefaultResName first.
  if (auto* sleeper = image.GetSceneObject()->GetComponent<SpriteSleeperImage>()) {
    std::string name = spriteName;
    if (!manager.IsInfoExisted(name)) {
      name = SpriteResourceMgr::DefaultResName;
      if (AppDefine::AtlasLog > 0) {
        KEGUITools::LuaWarning("Not found sprite spriteName=" + spriteName +
                               " url=" + KEGUITools::GetHierarchy(image.GetSceneObject()));
      }
    }
    sleeper->SetSprite(name);
    return;
  }
  // When the atlas is not preloaded but the name has info, BindSprite takes over, and returning
  // keeps the assignment below from replacing its work. A name without info falls through and gets
  // what GetSprite gives, the default sprite when it is not loaded.
  if (!manager.IsAtlasPreloaded(manager.GetAtlasTag(spriteName))) {
    if (manager.IsInfoExisted(spriteName)) {
      if (AppDefine::AtlasLog > 2) {
        KEGUITools::LuaWarning(Format("[INFO]Set Sprite img dyn:{0} sprite:{1} {2}",
                                      image.GetName(), spriteName,
                                      KEGUITools::GetHierarchy(image.GetSceneObject())));
      }
      manager.BindSprite(&image, spriteName);
      return;
    }
    if (AppDefine::AtlasLog > 2) {
      KEGUITools::LuaLog(
          Format("[INFO]Set Sprite img:{0} sprite:{1}", image.GetName(), spriteName));
    }
  }
  image.SetSprite(manager.GetSprite(spriteName, true));
}

// Every active component T of the transform's object and its descendants, in hierarchy order.
template <class T>
std::vector<T*> ActiveBelow(engine::Transform* trans) {
  // The result is a collected list, so callers may add components while they loop. A null
  // transform gives an empty list, and the callers' loops then do nothing. IsActiveAndEnabled also
  // drops components that are disabled on an active object.
  std::vector<T*> found;
  if (!trans) return found;
  for (T* component : trans->GetSceneObject()->template GetComponentsInChildren<T>(false)) {
    if (component->IsActiveAndEnabled()) found.push_back(component);
  }
  return found;
}

// The shared grey of the grey effects, taken once from the first grey-with-text component
// (inactive ones included) under the holder; false when there is no holder.
bool TakeGreyFrom(SceneObject* holder) {
  // True reports the holder, not the material: if no Anim_NGrayWithText is under it, the shared
  // state keeps its old values.
  if (!holder) return false;
  toolkit_detail::GreyState& grey = toolkit_detail::State().grey;
  if (auto* source = holder->GetComponentInChildren<Anim_NGrayWithText>(true)) {
    grey.materialGray = source->GetGrayMtl();
    grey.textColorGray = source->ColorDefault();
  }
  return true;
}

// Grey on: a handler without a material receives the shared one, then greys; off: reverts.
void ApplyGrey(IGrayHandler& handler, bool isGray) {
  if (!isGray) {
    handler.RevertAnim();
    return;
  }
  // The shared material is only a fallback: a handler that already has one keeps it. Nothing is
  // loaded here, so the caller has to fill the shared state beforehand.
  if (!handler.GetGrayMtl()) handler.SetGrayMtl(toolkit_detail::State().grey.materialGray.Get());
  handler.DoAnim();
}

// The first component that is both active and enabled wins, in the order the engine lists them.
// Null tells SetGray that it has to add a component.
template <class T>
T* FirstActiveBelow(SceneObject& object) {
  for (T* component : object.GetComponentsInChildren<T>(false)) {
    if (component->IsActiveAndEnabled()) return component;
  }
  return nullptr;
}

// Loads the button material on first use and keeps it in the shared state; while the reference is
// empty, each call tries again. This field is separate from materialGray, so MakeButtonGray does
// not depend on the grey holder that SetGray looks for.
engine::Material* ButtonGrey() {
  toolkit_detail::GreyState& grey = toolkit_detail::State().grey;
  if (!grey.grayMtl) grey.grayMtl = engine::Resources::Load<engine::Material>(kButtonGreyPath);
  return grey.grayMtl.Get();
}

}  // namespace

// Each pass checks the arguments, resolves the image, and either finishes or moves on to the
// agent's image. That image replaces object, so it gets the same alive test and may have a helper
// or agent of its own. After 16 passes the warning at the end is written, so a ring of agents
// cannot hang the main thread.
void KEGUIToolsSprites::SetSprite(Object* object, const std::optional<std::string>& spriteName) {
  // An agent hands the call on to its image; a chain of agents ends after a bounded walk.
  for (int hops = 0; hops < 16; ++hops) {
    if (!toolkit_detail::IsAlive(object)) {
      KEGUITools::LuaWarning(
          Format("[ERROR]Set Sprite failed, param 1# is null, spriteName is {0}.",
                 spriteName.value_or("")));
      return;
    }
    if (!spriteName || spriteName->empty()) {
      KEGUITools::LuaWarning("[ERROR]Set Sprite failed, param 2# is null");
      return;
    }
    Image* image = ResolveImage(object);
    const std::string name = RemoveClone(*spriteName);
    if (!image) {
      // A renderer counts only when passed as itself; a scene object that carries one but no image
      // ends the call silently. With the manager gone GetSprite gives null, and the renderer loses
      // its sprite.
      if (IsExactly<engine::SpriteRenderer>(object)) {
        static_cast<engine::SpriteRenderer*>(object)->SetSprite(GetSprite(name));
      }
      return;
    }
    SceneObject* owner = image->GetSceneObject();
    // The helper comes before the agent: with both on one object, the helper takes the name and
    // the agent is not asked. An agent without an image is passed over, and this image gets the
    // sprite.
    if (auto* helper = owner->GetComponent<UIImageHelper>()) {
      helper->SetSprite(name);
      return;
    }
    if (auto* agent = owner->GetComponent<UIImageAgent>(); agent && agent->image) {
      object = agent->image.Get();
      continue;
    }
    SetImageSprite(*image, name);
    return;
  }
  KEGUITools::LuaWarning("[ERROR]Set Sprite failed, image agents lead round in a loop.");
}

void KEGUIToolsSprites::SetImagesSprite(engine::Transform* trans, const std::string& spriteName) {
  for (Image* image : ActiveBelow<Image>(trans)) SetSprite(image, spriteName);
}

void KEGUIToolsSprites::SetImagesSprite(engine::Transform* trans, Object* sprite) {
  // Converted once, then assigned straight to each image, past the helpers, agents and sleepers
  // that the overload by name respects.
  engine::Sprite* shown = ToSprite(sprite);
  for (Image* image : ActiveBelow<Image>(trans)) image->SetSprite(shown);
}

engine::Sprite* KEGUIToolsSprites::GetSprite(const std::string& name) {
  SpriteResourceMgr* sprites = Sprites();
  return sprites ? sprites->GetSprite(name, true) : nullptr;
}

engine::Sprite* KEGUIToolsSprites::GetSprite(Object* atlas, const std::string& key) {
  // A live atlas answers from itself alone, and any other live kind gets a warning and null. Only
  // a null or destroyed object goes on to the lookup by name.
  if (toolkit_detail::IsAlive(atlas)) {
    if (IsExactly<engine::SpriteAtlas>(atlas))
      return static_cast<engine::SpriteAtlas*>(atlas)->GetSprite(key);
    KEGUITools::LuaWarning(
        Format("[WARN]SetSprite failed, param1 obj not SpriteAtlas type={0}", atlas->TypeName()));
    return nullptr;
  }
  SpriteResourceMgr* sprites = Sprites();
  if (!sprites) return nullptr;
  SpriteResourceMgr& manager = *sprites;
  engine::Sprite* early = nullptr;
  if (!manager.IsInfoExisted(key)) {
    early = manager.GetSprite(key, true);
    if (early) return early;
  }
  const std::string tag = manager.GetAtlasTag(key);
  // Whenever this line is reached early is still null, so a name without a tag answers null.
  if (tag.empty()) return early;
  if (engine::Sprite* sprite = manager.GetSprite(tag, key, true)) return sprite;
  KEGUITools::LuaWarning(Format("[WARN]Sprite not loaded, sprite:{0} tag:{1}", key, tag));
  return manager.WattingSprite();
}

engine::Sprite* KEGUIToolsSprites::ToSprite(Object* object) {
  return toolkit_detail::IsAlive(object) && IsExactly<engine::Sprite>(object)
             ? static_cast<engine::Sprite*>(object)
             : nullptr;
}

int KEGUIToolsSprites::GetSpriteAtlasCount(Object* object) {
  if (toolkit_detail::IsAlive(object) && IsExactly<engine::SpriteAtlas>(object)) {
    return static_cast<engine::SpriteAtlas*>(object)->SpriteCount();
  }
  engine::Debug::LogError("obj is not a atlas");
  return 0;
}

void KEGUIToolsSprites::LoadSpriteAtlas(const lua::LuaTable& /*names*/,
                                        const lua::LuaFunction& /*callback*/) {}

void KEGUIToolsSprites::UnloadSpriteSheet(const lua::LuaTable& names) {
  // An empty table skips the manager lookup too, and with it the warning Sprites() may log. Lua
  // lists start at 1, so a length of 3 visits entries 1, 2 and 3; an entry that is not a string is
  // passed over and the rest are still unloaded.
  SpriteResourceMgr* sprites = names.IsEmpty() ? nullptr : Sprites();
  if (!sprites) return;
  const int64_t length = names.Length();
  for (int64_t i = 1; i <= length; ++i) {
    const lua::Value entry = names.Get(i);
    if (entry.GetKind() != lua::Value::Kind::String) continue;
    sprites->UnloadSprite({entry.AsString()});
  }
}

void KEGUIToolsSprites::SetAtlasRefOnDisable(
    const std::optional<std::vector<std::string>>& uilist) {
  if (SpriteResourceMgr* sprites = Sprites()) sprites->SetAtlasRefOnDisable(uilist);
}

void KEGUIToolsSprites::SetAtlasRefExclude(const std::optional<std::vector<std::string>>& uilist) {
  if (SpriteResourceMgr* sprites = Sprites()) sprites->SetAtlasRefExclude(uilist);
}

void KEGUIToolsSprites::SetNativeSize(Object* object) {
  if (!toolkit_detail::IsAlive(object)) return;
  Image* image = ResolveImage(object);
  if (!image) {
    KEGUITools::LuaLog(
        Format("[ERROR]Set Sprite failed, param 1# not Image, is {0}.", object->TypeName()));
    return;
  }
  // Only in mode 1 does a sleeper do the sizing; in the other modes the image is sized directly
  // even with a sleeper beside it.
  if (AppDefine::AtlasMode == 1) {
    if (auto* sleeper = image->GetSceneObject()->GetComponent<SpriteSleeperImage>()) {
      sleeper->SetNativeSize();
      return;
    }
  }
  image->SetNativeSize();
}

void KEGUIToolsSprites::RejustImageSize(Image* image, float maxX, float maxY) {
  if (!toolkit_detail::IsAlive(image)) return;
  image->SetNativeSize();
  engine::ui::RectTransform* rect = image->GetRectTransform();
  if (!rect) return;
  // Both native sizes are read before any change because both shrinks work from them. With 400 by
  // 200 and maxima 200 and 50, the first step gives 200 by 100; then 100 is above 50, so the
  // height becomes 50 and the width 50 / 200 * 400 = 100, which keeps the 2:1 shape.
  const float width = rect->GetRect().width;
  const float height = rect->GetRect().height;
  if (maxX != 0 && width > maxX) {
    CorvaneExtensions::SetWidth(rect, maxX);
    CorvaneExtensions::SetHeight(rect, maxX / width * height);
  }
  // Read again because the first shrink may have been enough. With 400 by 200 and both maxima 100,
  // the image is now 100 by 50 and stays so; testing the native 200 would resize it to 200 by 100,
  // past maxX again.
  const float nowHeight = rect->GetRect().height;
  if (maxY != 0 && nowHeight > maxY) {
    CorvaneExtensions::SetHeight(rect, maxY);
    CorvaneExtensions::SetWidth(rect, maxY / height * width);
  }
}

std::string KEGUIToolsSprites::GetImageSpriteName(engine::Transform* trans) {
  if (!toolkit_detail::IsAlive(trans)) return "";
  auto* image = trans->GetSceneObject()->GetComponent<Image>();
  if (!image || !image->GetSprite()) return "";
  return image->GetSprite()->GetName();
}

float KEGUIToolsSprites::UpdateImageFillAmount(engine::Transform* trans, float endValue,
                                               const lua::LuaFunction& callback, float duration,
                                               float step, bool setNativeSize) {
  Image* image =
      toolkit_detail::IsAlive(trans) ? trans->GetSceneObject()->GetComponent<Image>() : nullptr;
  if (!image) {
    engine::Debug::Log("!Input param1 get image is null.");
    return duration;
  }
  // Must come before the duration is worked out, which reads the width this sets. With duration 0,
  // step 150 and width 300 the result is 300 / 150 = 2. Asking for a positive step also rules out
  // a division by zero.
  if (setNativeSize) image->SetNativeSize();
  if (duration == 0 && step > 0) {
    const engine::ui::RectTransform* rect = image->GetRectTransform();
    duration = (rect ? rect->GetRect().width : 0.0f) / step;
  }
  // The tween goes on after this call returns, so the lambdas hold a Ref and test it: once the
  // image is gone the getter gives 0 and the setter does nothing. A raw pointer would dangle
  // there.
  const engine::Ref<Image> target(image);
  auto tween =
      engine::tween::Tweens::To([target] { return target ? target->GetFillAmount() : 0.0f; },
                                [target](float value) {
                                  if (target) target->SetFillAmount(value);
                                },
                                endValue, duration);
  tween->SetEase(engine::tween::Ease::Linear);
  if (!callback.IsEmpty()) {
    tween->OnComplete([callback] { callback.Call(); });
  }
  return duration;
}

void KEGUIToolsSprites::ChangeSprite(engine::Transform& trans, const std::string& path,
                                     const std::string& spriteName) {
  engine::Transform* child = trans.Find(path);
  if (!child) {
    engine::Debug::Log(
        Format("ChangeSprite failed. not found child, uri={0} in {1}\n", path, ObjectText(trans)));
    return;
  }
  SetSpriteRenderSprite(*child, spriteName);
}

void KEGUIToolsSprites::SetSpriteRenderSprite(engine::Transform& trans,
                                              const std::string& spriteName) {
  auto* renderer = trans.GetSceneObject()->GetComponent<engine::SpriteRenderer>();
  if (!renderer) {
    engine::Debug::Log(Format("ChangeSprite failed! not found render, uri:{0}\n", trans.GetName()));
    return;
  }
  // An empty name is the way to clear the renderer. A name that yields no sprite only logs, and
  // the old sprite stays in place.
  if (spriteName.empty()) {
    renderer->SetSprite(nullptr);
    return;
  }
  engine::Sprite* sprite = GetSprite(spriteName);
  if (!sprite) {
    engine::Debug::Log(Format("ChangeSprite failed! not found Sprite, sprite:{0}\n", spriteName));
    return;
  }
  renderer->SetSprite(sprite);
}

void KEGUIToolsSprites::SetSpriteRenderColor(Object* object, const engine::Color& color) {
  engine::Transform* trans = KEGUIToolsObjects::GetObjTransform(object);
  if (!trans) {
    KEGUITools::LuaLogError("SetSpriteRenderColor faild,param 1# is null.\n");
    return;
  }
  for (auto* renderer : ActiveBelow<engine::SpriteRenderer>(trans)) {
    if (!renderer->GetSceneObject()->GetComponent<ReplaceSecTexture>()) renderer->SetColor(color);
  }
}

void KEGUIToolsSprites::SetSpriteRenderOrder(Object* object, int order) {
  if (!toolkit_detail::IsAlive(object)) return;
  // Only these two exact kinds are accepted; a component or a rectangle transform ends the call
  // without a log line.
  if (!IsExactly<SceneObject>(object) && !IsExactly<engine::Transform>(object)) return;
  for (auto* renderer :
       ActiveBelow<engine::SpriteRenderer>(KEGUIToolsObjects::GetObjTransform(object))) {
    renderer->SetSortingOrder(order);
  }
}

void KEGUIToolsSprites::SetColor(Object* object, const engine::Color& color) {
  if (!toolkit_detail::IsAlive(object)) {
    KEGUITools::LuaLogError("SetColor faild,param 1# is null.\n");
    return;
  }
  // Image and Text share the Graphic base, so one cast serves both. Other kinds, including classes
  // derived from these two, go on to the lookup through their transform.
  if (IsExactly<Image>(object) || IsExactly<engine::ui::Text>(object)) {
    static_cast<engine::ui::Graphic*>(object)->SetColor(color);
    return;
  }
  if (IsExactly<DynamicTextHelper>(object)) {
    static_cast<DynamicTextHelper*>(object)->SetColor(color);
    return;
  }
  engine::Transform* trans = KEGUIToolsObjects::GetObjTransform(object);
  if (!trans) return;
  SceneObject* owner = trans->GetSceneObject();
  // A colour helper takes the colour alone, and the return keeps the components beside it from
  // being coloured as well. Without one, each of the four kinds found on the object is set, not
  // just the first.
  if (auto* helper = owner->GetComponent<ColorReplaceHelper>()) {
    helper->SetColor(color);
    return;
  }
  if (auto* text = owner->GetComponent<engine::ui::Text>()) text->SetColor(color);
  if (auto* image = owner->GetComponent<Image>()) image->SetColor(color);
  if (auto* renderer = owner->GetComponent<engine::SpriteRenderer>()) renderer->SetColor(color);
  if (auto* skeleton = owner->GetComponent<engine::skeletal::SkeletonGraphic>()) {
    skeleton->SetColor(color);
  }
}

void KEGUIToolsSprites::SetSpriteMaterail(Object* object, const std::string& materialName) {
  if (!toolkit_detail::IsAlive(object)) return;
  engine::Material* material =
      materialName.empty() ? nullptr : PreloadMaterialDict::GetByName(materialName);
  if (IsExactly<engine::SpriteRenderer>(object)) {
    auto* renderer = static_cast<engine::SpriteRenderer*>(object);
    // In all three branches a WebSpriteRecoder on the object receives the material in place of the
    // image or renderer beside it.
    if (auto* web = renderer->GetSceneObject()->GetComponent<WebSpriteRecoder>()) {
      PreloadMaterialDict::ChangeMaterial(web, material);
    } else {
      PreloadMaterialDict::ChangeMaterial(renderer, material);
    }
    return;
  }
  // dynamic_cast also lets in classes derived from Image, unlike ResolveImage, which asks for the
  // exact kind.
  if (auto* image = dynamic_cast<Image*>(object)) {
    if (auto* web = image->GetSceneObject()->GetComponent<WebSpriteRecoder>()) {
      PreloadMaterialDict::ChangeMaterial(web, material);
    } else {
      PreloadMaterialDict::ChangeMaterial(image, material);
    }
    return;
  }
  engine::Transform* trans = KEGUIToolsObjects::GetObjTransform(object);
  if (!trans) return;
  SceneObject* owner = trans->GetSceneObject();
  if (auto* web = owner->GetComponent<WebSpriteRecoder>()) {
    PreloadMaterialDict::ChangeMaterial(web, material);
    return;
  }
  if (auto* image = owner->GetComponent<Image>())
    PreloadMaterialDict::ChangeMaterial(image, material);
  if (auto* renderer = owner->GetComponent<engine::SpriteRenderer>()) {
    PreloadMaterialDict::ChangeMaterial(renderer, material);
  }
}

void KEGUIToolsSprites::ChangeUIMaterial(SceneObject* object, const std::string& shaderName) {
  MariaterlGray* holder = MariaterlGray::Instance();
  if (!holder) {
    engine::Debug::LogWarning("ChangeUIMaterial: no grey material holder.");
    return;
  }
  holder->SetMaterial(object, shaderName);
}

void KEGUIToolsSprites::ChangeStyle(Object* object, const std::string& styleName) {
  SceneObject* owner = KEGUIToolsObjects::GetSceneObject(object);
  if (!owner) {
    KEGUITools::LuaLog(Format("ChangeStyle failed. not found Transform, p={0}", styleName));
    return;
  }
  auto* modifier = owner->GetComponent<SelfSpriteStyleModifier>();
  if (!modifier) {
    KEGUITools::LuaWarning("Not found StyleModifier!");
    return;
  }
  // A standard exception from the modifier ends as an error line on the scripts' channel and does
  // not travel on to the caller.
  try {
    modifier->ChangeStyle(styleName);
  } catch (const std::exception& error) {
    KEGUITools::LuaLogError(error.what());
  }
}

void KEGUIToolsSprites::SetGray(SceneObject* object, bool isGray, bool ignoreText,
                                bool ignoreChild) {
  if (!toolkit_detail::IsAlive(object)) return;
  toolkit_detail::GreyState& grey = toolkit_detail::State().grey;
  // The search by tag runs only while the shared material is empty. Without a holder the error is
  // logged and the call carries on.
  if (!grey.materialGray && !TakeGreyFrom(SceneObject::FindWithTag("PreloadGray"))) {
    engine::Debug::LogError("Missing PreGray Object!Can't use SetGray.");
  }
  if (object->GetTransform()->ChildCount() > 0) {
    Anim_NGray* plain = FirstActiveBelow<Anim_NGray>(*object);
    Anim_NGrayWithText* withText = FirstActiveBelow<Anim_NGrayWithText>(*object);
    // ignoreText is a preference, not a filter: with both kinds present true picks Anim_NGray and
    // false Anim_NGrayWithText, and the other kind serves when the preferred one is missing. The
    // casts give both arms of the conditional one pointer type.
    IGrayHandler* handler = nullptr;
    if (ignoreText) {
      handler = plain ? static_cast<IGrayHandler*>(plain) : withText;
    } else {
      handler = withText ? static_cast<IGrayHandler*>(withText) : plain;
    }
    if (!handler) {
      if (AppDefine::UILog > 2) {
        KEGUITools::LuaLog(
            Format("Not found Anim_NGray|Anim_NGrayWithText Component in {0}'s children.\n",
                   KEGUITools::GetHierarchy(object)));
      }
      // The new component sits on the object itself, where later calls find it while it is active.
      // ignoreChild counts only for a newly added Anim_NGray; a handler that was found keeps its
      // own setting. One is added even when isGray is false.
      if (ignoreText) {
        auto* added = object->AddComponent<Anim_NGray>();
        added->SetTargetImg(object->GetTransform());
        if (ignoreChild) added->SetIncludeChild(false);
        handler = added;
      } else {
        auto* added = object->AddComponent<Anim_NGrayWithText>();
        added->SetTargetImg(object->GetTransform());
        added->SetColorDefault(grey.textColorGray);
        handler = added;
      }
    }
    ApplyGrey(*handler, isGray);
    return;
  }
  // Without children neither ignore flag is consulted. A text handler already on the object is
  // used, else a plain one limited to the object itself. Unlike ApplyGrey, this sets the shared
  // material on every call, before a revert too.
  IGrayHandler* handler = object->GetComponent<Anim_NGrayWithText>();
  if (!handler) {
    auto* plain = object->GetOrAddComponent<Anim_NGray>();
    plain->SetIncludeChild(false);
    handler = plain;
  }
  handler->SetGrayMtl(grey.materialGray.Get());
  if (isGray) {
    handler->DoAnim();
  } else {
    handler->RevertAnim();
  }
}

void KEGUIToolsSprites::SetGrayWithChild(SceneObject* object, bool isGray) {
  if (!toolkit_detail::IsAlive(object)) return;
  // The holder is looked up by the name PreGray here and by tag in SetGray, but both fill the same
  // shared state, so a material found by one serves the other. Unlike SetGray, this call adds no
  // components.
  if (!toolkit_detail::State().grey.materialGray) TakeGreyFrom(SceneObject::Find("PreGray"));
  for (auto* handler : ActiveBelow<Anim_NGrayWithText>(object->GetTransform())) {
    ApplyGrey(*handler, isGray);
  }
  for (auto* handler : ActiveBelow<Anim_NGray>(object->GetTransform())) ApplyGrey(*handler, isGray);
}

void KEGUIToolsSprites::MakeButtonGray(SceneObject* object) {
  if (!toolkit_detail::IsAlive(object)) return;
  engine::Material* material = ButtonGrey();
  auto* grey = object->GetOrAddComponent<Anim_NGrayWithText>();
  // A disabled button ends the call, so a second MakeButtonGray does not change the material
  // again. The effect component is fetched or added before this test, so even an object without a
  // button ends up with one.
  auto* button = object->GetComponent<engine::ui::Button>();
  if (!button || !button->IsEnabled()) return;
  button->SetEnabled(false);
  grey->SetGrayMtl(material);
  grey->SetTargetImg(object->GetTransform());
  grey->ChangeMaterial();
}

void KEGUIToolsSprites::RestoreGrayButton(SceneObject* object) {
  if (!toolkit_detail::IsAlive(object)) return;
  // Works without an earlier MakeButtonGray: a missing effect component is added and then
  // reverted. No note is kept of what disabled the button, so it is enabled in every case.
  object->GetOrAddComponent<Anim_NGrayWithText>()->RevertMaterial();
  if (auto* button = object->GetComponent<engine::ui::Button>()) button->SetEnabled(true);
}

}  // namespace orvessa

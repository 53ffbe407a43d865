/*
 * Feeds the sprite manager from lists set on a scene object and prepares that scene for showing
 * windows. Waking fills the manager and makes the asset cache and safe-area manager if they are
 * absent. Enabling and disabling add and drop the manager's answer to atlas requests, so the two
 * must stay paired. The start step then points the canvases of the scene's model windows at the
 * tagged camera.
 */
#include "sprites/SpriteResourceHelper.h"

#include <memory>

#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/CameraZoom.h"
#include "device/window/SelfSafeAreaMgr.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "resources/cache/ResourceMgr.h"
#include "sprites/SpriteResourceMgr.h"
#include "ui/window/UIWindowAsset.h"

namespace orvessa {

namespace {

constexpr int kTweenCapacity = 500;
constexpr int kSequenceCapacity = 20;

// The last camera in the engine's camera list whose object carries the tag; none without one.
engine::Camera* LastCameraTagged(const char* tag) {
  engine::Camera* found = nullptr;
  for (engine::Camera* camera : engine::Camera::AllCameras()) {
    // No break here: a later match replaces an earlier one.
    if (camera && camera->CompareTag(tag)) found = camera;
  }
  return found;
}

}  // namespace

const engine::TypeInfo& SpriteResourceHelper::StaticType() {
  // The lambda runs once, on the first call; the field names given here are the ones scene data is
  // matched by.
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("SpriteResourceHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<SpriteResourceHelper>(); });
    info.AddField(engine::MakeField("_textures", &SpriteResourceHelper::_textures))
        .AddField(engine::MakeField("_spritesList", &SpriteResourceHelper::_spritesList))
        .AddField(engine::MakeField("_spriteAtlasList", &SpriteResourceHelper::_spriteAtlasList));
    return info;
  }();
  return type;
}

void SpriteResourceHelper::RefreshData() {
  SpriteResourceMgr* manager = SpriteResourceMgr::Instance();
  if (!manager) return;
  // The manager keeps the first sprite added under a name, so without this an old sprite would win
  // over the one in the list.
  manager->ClearMap();
  for (const engine::Ref<engine::SpriteAtlas>& atlas : _spriteAtlasList) {
    if (atlas) manager->LoadAtals(atlas->GetName(), nullptr, false, false);
  }
  for (const engine::Ref<engine::Sprite>& sprite : _spritesList) {
    if (sprite) manager->AddSprite(sprite->GetName(), sprite.Get());
  }
}

void SpriteResourceHelper::ClearAll() {
  // The manager's own map is untouched until the next RefreshData.
  _spritesList.clear();
}

void SpriteResourceHelper::AddSprite(const std::string& /*name*/, engine::Sprite* value) {
  // A null sprite is listed too; RefreshData skips it.
  _spritesList.emplace_back(value);
}

void SpriteResourceHelper::OnWake() {
  engine::tween::Tweens::Init(true, true, engine::tween::LogBehaviour::Default, kTweenCapacity,
                              kSequenceCapacity);
  RefreshData();
  if (!ResourceMgr::Instance()) {
    if (auto* cache = GetSceneObject()->AddComponent<ResourceMgr>()) {
      cache->InitLauncher();
      cache->Init();
    }
  }
  engine::Debug::Log("-- " + GetName() + " Awake\n");
  if (!SelfSafeAreaMgr::Instance()) {
    engine::SceneObject::Create("SelfSafeAreaMgr")->AddComponent<SelfSafeAreaMgr>();
  }
}

void SpriteResourceHelper::OnEnable() {
  engine::Debug::Log("-- " + GetName() + " OnEnable\n");
  // The manager also reads the sprite index again on each enabling.
  if (SpriteResourceMgr* manager = SpriteResourceMgr::Instance()) {
    manager->EnableSpriteAtlasRequest(true);
  }
}

void SpriteResourceHelper::OnDisable() {
  if (SpriteResourceMgr* manager = SpriteResourceMgr::Instance()) {
    manager->EnableSpriteAtlasRequest(false);
  }
}

void SpriteResourceHelper::OnStart() {
  CameraManager* rig = CameraManager::Instance();
  // Without a camera rig the canvases below are left as they are too.
  if (!rig) return;
  if (CameraMoveXY* mover = rig->MoveController()) mover->SetEnabled(false);
  if (CameraZoom* zoom = rig->ZoomController()) zoom->SetEnabled(false);
  const engine::Scene scene = engine::SceneManager::GetActiveScene();
  if (!scene.IsValid()) return;
  // May be null when no camera carries the tag; the canvases are then given no camera.
  engine::Camera* camera = LastCameraTagged(UIBaseCameraTag);
  for (engine::SceneObject* root : scene.GetRootObjects()) {
    if (!root) continue;
    const auto* window = root->GetComponent<UIWindowAsset>();
    // Root objects that are not windows, or are windows without a model, keep their canvas
    // settings.
    if (!window || !window->HasModel()) continue;
    auto* canvas = root->GetComponent<engine::ui::Canvas>();
    if (!canvas) continue;
    canvas->SetRenderMode(engine::ui::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    engine::Debug::Log("-- Change canvas render Mode! " + canvas->GetName() + "\n");
  }
}

}  // namespace orvessa

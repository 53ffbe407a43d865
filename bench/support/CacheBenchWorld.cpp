/*
 * Builds and tears down the engine surroundings of one bench, with time moving only through Step.
 * Both ends call ResetCacheState, which clears process-wide statics. Worlds must therefore follow
 * one another, since a second would wipe the first one's cache state.
 */
#include "support/CacheBenchWorld.h"

#include "app/Subsystems.h"
#include "core/entry/EngineConfigs.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/core/SceneObject.h"
#include "resources/cache/AssetBundleDict.h"
#include "resources/cache/KBehaviour.h"
#include "resources/cache/PrefabPool.h"
#include "resources/cache/ResourceMgr.h"
#include "resources/loaders/AbstractResourceLoader.h"
#include "resources/loaders/KResourceModule.h"
#include "sprites/SpriteResourceMgr.h"
#include "support/BenchFolders.h"

namespace bench_support {

CacheBenchWorld::CacheBenchWorld(const std::string& bench)
    : clock(std::make_shared<engine::ManualClockSource>()) {
  root = FreshRunFolder(bench);
  ConfigureApplicationFolders(root);
  player = std::make_unique<engine::Player>(engine::PlayerOptions{clock, kFrameDelta});
  orvessa::app::RegisterSubsystems();
  orvessa::EngineConfigs::PreloadConfigs(true);
  ResetCacheState();
}

CacheBenchWorld::~CacheBenchWorld() {
  // Statics are reset while the player still exists; the folder goes last.
  ResetCacheState();
  player.reset();
  engine::Application::Reset();
  // With an error code, a failed delete doesn't throw out of the destructor, which would terminate
  // the process.
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
}

orvessa::ResourceMgr* CacheBenchWorld::AddCache() {
  return engine::SceneObject::Create("AssetCache")->AddComponent<orvessa::ResourceMgr>();
}

void CacheBenchWorld::Step() {
  // The clock moves before the frame runs; 50 steps make one second.
  clock->AdvanceMonotonic(kFrameDelta);
  player->Step();
}

void CacheBenchWorld::ResetCacheState() {
  orvessa::ResourceMgr::ResetStatics();
  orvessa::AssetBundleDict::Clear();
  orvessa::PrefabPool::ResetStatics();
  orvessa::KBehaviour::ResetStatics();
  orvessa::KResourceModule::ResetStatics();
  orvessa::SpriteResourceMgr::ResetStatics();
  // The condition does the work: passes repeat until one returns zero.
  while (orvessa::AbstractResourceLoader::DoGarbageCollect() > 0) {
  }
}

}  // namespace bench_support

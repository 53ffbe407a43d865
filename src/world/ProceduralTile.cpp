#include "world/ProceduralTile.h"

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Transform.h"
#include "world/World.h"

namespace orvessa {

ProceduralTile::ProceduralTile(int32_t x, int32_t z)
    : _x(x),
      _z(z),
      _tileCenter((static_cast<float>(x) + 0.5f) * World::TileSize(), 0.0f,
                  (static_cast<float>(z) + 0.5f) * World::TileSize()) {}

ProceduralTile::~ProceduralTile() {
  if (engine::SceneObject* root = _root.Get()) engine::Destroy(root);
}

void ProceduralTile::Create() {
  _isDestroyed = false;
  if (!_root) {
    engine::SceneObject* root = engine::SceneObject::Create(Format("Tile {0} {1}", _x, _z));
    root->GetTransform()->SetLocalPosition(_tileCenter);
    _root = engine::Ref<engine::SceneObject>(root);
  }
  _requestCount = 0;
  _loadedCount = 0;
}

void ProceduralTile::Destroy() {
  _isDestroyed = true;
  if (engine::SceneObject* root = _root.Get()) engine::Destroy(root);
  _root = nullptr;
  _mainObject = nullptr;
  _prefabName.clear();
}

void ProceduralTile::OnMainObjectLoaded(const std::string& name, engine::SceneObject* instance) {
  if (!instance) return;
  engine::SceneObject* root = _root.Get();
  if (!root) {
    // The tile went out of range while its terrain was on the way.
    engine::Debug::LogWarning(
        Format("Destroy object in InstantiateAsync callback. {0}", instance->GetName()));
    engine::Destroy(instance);
    return;
  }
  engine::SceneObject* previous = _mainObject.Get();
  if (previous && previous != instance) engine::Destroy(previous);
  instance->GetTransform()->SetParent(root->GetTransform(), false);
  instance->GetTransform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
  instance->SetActive(true);
  _mainObject = engine::Ref<engine::SceneObject>(instance);
  _prefabName = name;
}

void ProceduralTile::OnObjectLoaded() {
  ++_loadedCount;
}

void ProceduralTile::SetRequestCount(int32_t count) {
  if (count < 0) {
    engine::Debug::LogWarning(
        Format("ProceduralTile {0},{1}: request count {2} refused", _x, _z, count));
    return;
  }
  _requestCount = count;
}

bool ProceduralTile::IsLoaded() const {
  return _mainObject && _loadedCount >= _requestCount;
}

std::string ProceduralTile::MainObject() const {
  const engine::SceneObject* main = _mainObject.Get();
  return main ? main->GetName() : "Null";
}

std::string ProceduralTile::SubObjectsCount() const {
  return Format("{0}/{1}", _loadedCount, _requestCount);
}

std::string ProceduralTile::ToString() const {
  return Format("Tile_{0},{1} {2} obj:{3}/{4}", _x, _z, _prefabName, _loadedCount, _requestCount);
}

}  // namespace orvessa

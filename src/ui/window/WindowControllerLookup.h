#pragma once

namespace engine {
class SceneObject;
}

namespace orvessa {

class LuaUIController;

// The controller of the window an object belongs to: the LuaUIController on the object of the
// UIWindowAsset found on the object itself, else on the nearest parent carrying one. None
// without an asset (or when the asset's object has no Lua controller).
LuaUIController* FindWindowLuaController(const engine::SceneObject* object);

}  // namespace orvessa

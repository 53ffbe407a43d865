#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>

#include "core/lua/Delegate.h"
#include "core/lua/KEDelegate.h"
#include "core/lua/ObjectArray.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Material.h"

namespace orvessa {

class AssetFileLoader;

// A script-facing pool of materials loaded by name from "materials/<name>.mat" through the
// resource module, held for the process until forgotten. Borrowing does not count: a held
// material is simply handed out. Asynchronous borrows wait for the load; every borrow made
// while the material is not held starts a load of its own, and the first completion serves
// every borrow waiting so far. The pool keeps the loader of each held material, so the
// material's bundle stays open while it is held. Main thread only.
class KEMaterialPool {
 public:
  KEMaterialPool() = delete;

  // A completion: takes one array of values.
  using Callback = Delegate<void(const ObjectArray&)>;

  // "materials/<name>.mat".
  static std::string WrapPath(const std::string& name);
  // Whether a material is held under the name.
  static bool HavePrefab(const std::string& name);
  // The held material, else none.
  static engine::Material* BorrowMat(const std::string& name);
  // Nothing: borrows are not counted.
  static void ReturnMat(const std::string& name);
  // Forgets the held material of the name (it is not destroyed).
  static void RealseAsset(const std::string& name);
  // Forgets every held material.
  static void Clean();
  // Holds the material of the name: a held one is handed to finishCallback at once as the
  // array (material, args); else it is loaded (asynchronously when `async`), renamed to the
  // name and held, and finishCallback receives (material or nothing, args) on completion. A
  // synchronous load that gives no material also writes "Not found MaterialLoader:<name>". A
  // name that cannot name an asset is refused with a log line.
  static void SetPrefab(const std::string& name, const Callback& finishCallback, std::any args,
                        bool async);
  // Hands the material to onGetCallbak as the array (name, material, orgs): at once when it
  // is held, else once an asynchronous load of it completes.
  static void BorrowMatAsyn(const std::string& name, const Callback& onGetCallbak, std::any orgs);
  // The completion of the loads BorrowMatAsyn starts: `paras` is (material or nothing, name);
  // every borrow waiting on the name receives (name, held material or nothing, its orgs), in
  // the order they were made, and the waiting list of the name is emptied. Nothing for fewer
  // than two elements or a name with no waiting borrow.
  static void OnFinishSetPrefab(const ObjectArray& paras);

  // Forgets every held material and waiting borrow. For tests, which share one process.
  static void ResetStatics();

 private:
  struct Held {
    engine::Ref<engine::Material> material;
    std::shared_ptr<AssetFileLoader> loader;
  };

  static void Hold(const std::string& name, engine::Material* material,
                   std::shared_ptr<AssetFileLoader> loader);
  static void Forget(std::map<std::string, Held>::iterator entry);

  static inline std::map<std::string, Held> prefabMap_;
  static inline KEDelegate OnSetPrefabCallbacks_;
};

}  // namespace orvessa

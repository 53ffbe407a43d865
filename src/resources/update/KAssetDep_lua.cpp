#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/helper/Log.h"
#include "core/lua/bindings/ScriptRoutines.h"
#include "platform/lua/Delegates.h"
#include "platform/lua/FunctionHandle.h"
#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/loaders/AbstractResourceLoader_lua.h"
#include "resources/update/KAssetDep.h"
#include "resources/update/KAudioSourceDep.h"
#include "resources/update/KImageDep.h"
#include "resources/update/KMaterialDep.h"
#include "resources/update/KParticleSystemDep.h"
#include "resources/update/KSpriteRendererDep.h"
#include "resources/update/KTextDep.h"
#include "resources/update/KUGUIDep.h"

template <>
struct lua::SharedClass<orvessa::KAssetDep::AssetDepWaiter> : std::true_type {};

namespace orvessa {

namespace {

using Waiter = KAssetDep::AssetDepWaiter;

void RegisterAssetDepWaiter(lua::LuaState& state) {
  lua::SharedClassBinder<Waiter>(state, "KAssetDep.AssetDepWaiter")
      .Property("AssetDeps",
                [](const Waiter& waiter) {
                  std::vector<lua::Value> deps;
                  for (const engine::Ref<KAssetDep>& dep : waiter.AssetDeps) deps.emplace_back(dep);
                  return deps;
                })
      .Property(
          "count", [](const Waiter& waiter) { return waiter.count; },
          [](Waiter& waiter, int32_t count) { waiter.count = count; })
      .Property(
          "DepCallback", [](const Waiter& waiter) { return static_cast<bool>(waiter.DepCallback); },
          [](Waiter& waiter, std::function<void()> callback) {
            waiter.DepCallback = std::move(callback);
          })
      .Property(
          "WaitObject", [](const Waiter& waiter) { return waiter.WaitObject.Get(); },
          [](Waiter& waiter, engine::SceneObject* object) {
            waiter.WaitObject = engine::Ref<engine::SceneObject>(object);
          })
      .Property("IsFinished", [](const Waiter& waiter) { return waiter.IsFinished(); });
}

using DepCreate = KAssetDep* (*)(engine::Component*, const std::string&, const std::string&);

template <class T>
KAssetDep* CreateAs(engine::Component* component, const std::string& path,
                    const std::string& assetName) {
  return KAssetDep::Create<T>(component, path, assetName);
}

// The member classes scripts may create, by type name.
DepCreate FindCreate(const std::string& typeName) {
  static const std::map<std::string, DepCreate> kCreates{
      {"KImageDep", &CreateAs<KImageDep>},
      {"KSpriteRendererDep", &CreateAs<KSpriteRendererDep>},
      {"KAudioSourceDep", &CreateAs<KAudioSourceDep>},
      {"KTextDep", &CreateAs<KTextDep>},
      {"KUGUIDep", &CreateAs<KUGUIDep>},
      {"KParticleSystemDep", &CreateAs<KParticleSystemDep>},
      {"KMaterialDep", &CreateAs<KMaterialDep>},
  };
  const auto found = kCreates.find(typeName);
  return found == kCreates.end() ? nullptr : found->second;
}

// A subscription to one of the two events: a function subscribes and gives the listener's id,
// the id unsubscribes.
template <engine::Signal<KAssetDep*>& (*Event)()>
void BindEvent(lua::ClassBinder<KAssetDep>& binder, const std::string& name) {
  binder.Static(
      name,
      [](const std::function<void(engine::Object*)>& listener) {
        return Event().Add([listener](KAssetDep* dep) {
          if (listener) listener(dep);
        });
      },
      [](int32_t id) { Event().Remove(id); });
}

}  // namespace

void RegisterKAssetDep(lua::LuaState& state) {
  RegisterAssetDepWaiter(state);
  using Dep = KAssetDep;
  using Finish = std::function<void(engine::Object*, engine::Object*)>;
  lua::ClassBinder<Dep> binder(state, "KAssetDep");
  BindEvent<&Dep::BeforeEvent>(binder, "BeforeEvent");
  BindEvent<&Dep::FinishEvent>(binder, "FinishEvent");
  binder
      // A new array of the listed components at each read.
      .StaticField("AssetDepsContainer",
                   [] {
                     std::vector<lua::Value> deps;
                     for (const engine::Ref<Dep>& dep : Dep::AssetDepsContainer())
                       deps.emplace_back(dep);
                     return deps;
                   })
      .StaticField("DependenciesContainer", [] { return Dep::DependenciesContainer(); })
      .StaticField(
          "IsQuitApplication", [] { return Dep::IsQuitApplication; },
          [](bool quitting) { Dep::IsQuitApplication = quitting; })
      // The member class by its type name: KAssetDep.Create('KImageDep', image, path, name).
      .Static("Create",
              [](const std::string& typeName, engine::Component* component, const std::string& path,
                 const std::string& assetName) -> Dep* {
                const DepCreate create = FindCreate(typeName);
                if (!create) {
                  Log::Error("[KAssetDep.Create]Not a dependency component type: {0}", typeName);
                  return nullptr;
                }
                return create(component, path, assetName);
              })
      .Static(
          "WaitDep",
          [](engine::SceneObject* obj, const std::function<void()>& callback) {
            return Dep::WaitDep(obj, callback);
          },
          [](engine::SceneObject* obj) { return HandleId(Dep::WaitDep(obj)); })
      .Property(
          "DependencyComponent", [](const Dep& dep) { return dep.DependencyComponent.Get(); },
          [](Dep& dep, engine::Component* component) {
            dep.DependencyComponent = engine::Ref<engine::Component>(component);
          })
      .Property(
          "ResourcePath", [](const Dep& dep) { return dep.ResourcePath; },
          [](Dep& dep, const std::string& path) { dep.ResourcePath = path; })
      .Property(
          "AssetName", [](const Dep& dep) { return dep.AssetName; },
          [](Dep& dep, const std::string& name) { dep.AssetName = name; })
      // An array of texts; reading gives a copy, assigning an array of texts replaces it.
      .Property(
          "Args",
          [](const Dep& dep) {
            std::vector<lua::Value> args;
            for (const std::string& arg : dep.Args) args.emplace_back(arg);
            return args;
          },
          [](Dep& dep, const lua::LuaTable& args) {
            std::vector<std::string> list;
            for (int64_t i = 1, count = args.IsEmpty() ? 0 : args.Length(); i <= count; ++i) {
              const lua::Value arg = args.Get(i);
              if (arg.GetKind() != lua::Value::Kind::String) {
                throw std::invalid_argument("Args: entry " + std::to_string(i) + " is a " +
                                            arg.TypeName() + ", not a text");
              }
              list.push_back(arg.AsString());
            }
            dep.Args = std::move(list);
          })
      .Property(
          "IsFinishDependency", [](const Dep& dep) { return dep.IsFinishDependency; },
          [](Dep& dep, bool finished) { dep.IsFinishDependency = finished; })
      .Property(
          "DependencyObject", [](const Dep& dep) { return dep.DependencyObject.Get(); },
          [](Dep& dep, engine::Object* object) {
            dep.DependencyObject = engine::Ref<engine::Object>(object);
          })
      .Property(
          "IsDestroy", [](const Dep& dep) { return dep.IsDestroy; },
          [](Dep& dep, bool destroyed) { dep.IsDestroy = destroyed; })
      .Property(
          "TexturesWaitLoadCount", [](const Dep& dep) { return dep.TexturesWaitLoadCount; },
          [](Dep& dep, int32_t count) { dep.TexturesWaitLoadCount = count; })
      // The two callback lists read as arrays of functions, each calling its callback.
      .Property("TexturesLoadedCallback",
                [&state](Dep& dep) {
                  std::vector<lua::Value> callbacks;
                  for (const std::function<void()>& callback : dep.TexturesLoadedCallback()) {
                    callbacks.emplace_back(
                        lua::MakeLuaFunction(state, "TexturesLoadedCallback", [callback] {
                          if (callback) callback();
                        }));
                  }
                  return callbacks;
                })
      .Property("LoadedDependenciesCallback",
                [&state](const Dep& dep) {
                  std::vector<lua::Value> callbacks;
                  for (const Dep::FinishCallback& callback : dep.LoadedDependenciesCallback()) {
                    callbacks.emplace_back(
                        lua::MakeLuaFunction(state, "LoadedDependenciesCallback",
                                             [callback](Dep* finished, engine::Object* object) {
                                               if (callback) callback(finished, object);
                                             }));
                  }
                  return callbacks;
                })
      .Property("ResourceLoaders", [](const Dep& dep) { return dep.ResourceLoaders(); })
      // The watch routine's handle, nil when none runs.
      .Property("ExistCustomUpdate",
                [](const Dep& dep) -> lua::Value {
                  const auto handle = dep.ExistCustomUpdate();
                  return handle ? lua::Value(HandleId(*handle)) : lua::Value();
                })
      .Method("Init", &Dep::Init)
      .Method("AddFinishCallback",
              [](Dep& dep, const Finish& callback) {
                dep.AddFinishCallback([callback](KAssetDep* finished, engine::Object* object) {
                  if (callback) callback(finished, object);
                });
              })
      .Method("OnFinishLoadDependencies", &Dep::OnFinishLoadDependencies)
      .Method("LoadMaterial",
              [](Dep& dep, const std::string& path,
                 const std::function<void(engine::Object*)>& callback) {
                dep.LoadMaterial(path, [callback](engine::Material* material) {
                  if (callback) callback(material);
                });
              })
      .Method("ClearAndReset", &Dep::ClearAndReset)
      .Method("DisposeAllLoaders", &Dep::DisposeAllLoaders);
}

}  // namespace orvessa

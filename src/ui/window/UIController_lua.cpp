/*
 * Binds UIController to Lua, so that scripts can set its names, drive its life-cycle operations,
 * look up controls and open or close windows. The life-cycle calls are virtual, so an override in
 * a derived controller runs when a script calls them on such an object. Argument tables go through
 * WindowArgsOf; a missing list becomes an empty one, except in GetFromArgs, which accepts the
 * optional itself.
 */
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/UiSubsystem.h"
#include "ui/window/UIController.h"
#include "ui/window/WindowScriptArgs.h"

namespace orvessa {

void RegisterUIController(lua::LuaState& state) {
  using Args = UIController::Args;
  lua::ClassBinder<UIController>(state, "UIController")
      .Static("New", lua::ComponentConstructor<UIController>())
      .Property(
          "UITemplateName", [](const UIController& c) { return c.UITemplateName; },
          [](UIController& c, const std::string& name) { c.UITemplateName = name; })
      .Property(
          "UIName", [](const UIController& c) { return c.UIName; },
          [](UIController& c, const std::string& name) { c.UIName = name; })
      .Method("OnInit", &UIController::OnInit)
      // doOpen is a Lua function here; the base runs it at once.
      .Method("BeforeOpen",
              [](UIController& c, const lua::LuaTable& args, const lua::LuaFunction& doOpen) {
                // doOpen is captured by value, so an override that delays the open can still call
                // it after this binding has returned.
                c.BeforeOpen(WindowArgsOf(args).value_or(Args{}), [doOpen] {
                  // The wrapper passed to BeforeOpen is itself never empty, so the null test there
                  // passes even without a Lua function. This test catches that case.
                  if (!doOpen.IsEmpty()) doOpen.Call();
                });
              })
      .Method("OnOpen",
              [](UIController& c, const lua::LuaTable& args) {
                c.OnOpen(WindowArgsOf(args).value_or(Args{}));
              })
      .Method("OnClose", &UIController::OnClose)
      .Method("AfterDestroy", &UIController::AfterDestroy)
      .Method(
          "GetControl",
          [](const UIController& c, const std::string& kind, const std::string& path) {
            // The overloads stand in for the C++ default arguments: two arguments search below the
            // controller and log a miss, three also choose the root, and four choose whether to
            // log.
            return c.GetControl(kind, path);
          },
          [](const UIController& c, const std::string& kind, const std::string& path,
             engine::Transform* root) { return c.GetControl(kind, path, root); },
          [](const UIController& c, const std::string& kind, const std::string& path,
             engine::Transform* root, bool log) { return c.GetControl(kind, path, root, log); })
      // The kind is named as in GetComponent; an unknown name is an argument error.
      .Method(
          "FindControl",
          [](const UIController& c, const std::string& name, const std::string& kind) {
            // FindControl takes a type by reference and has no way to receive a missing one, so
            // the name must be resolved first. GetControl takes the name itself and logs an
            // unknown kind instead of throwing.
            const engine::TypeInfo* type = engine::TypeRegistry::Find(kind);
            if (type == nullptr) {
              throw std::invalid_argument("FindControl: no component kind named '" + kind + "'");
            }
            return c.FindControl(name, *type);
          })
      .Method("FindSceneObject", &UIController::FindSceneObject)
      .Static("DFSFindObject", &UIController::DFSFindObject)
      .Static("DestroySceneObjectChildren", &UIController::DestroySceneObjectChildren)
      // The array is a Lua array; the offset counts from 0 as in the array the window got.
      .Static(
          "GetFromArgs",
          [](const lua::LuaTable& args, int offset) {
            // For the Lua array {"a", "b"}, offset 1 gives "b", which Lua itself would index as 2.
            // This form leaves `log` at its default, so a miss is reported.
            return UIController::GetFromArgs(WindowArgsOf(args), offset);
          },
          [](const lua::LuaTable& args, int offset, bool log) {
            return UIController::GetFromArgs(WindowArgsOf(args), offset, log);
          })
      .Static("OpenWindow",
              [](const std::string& name, const lua::LuaTable& args) {
                UIController::OpenWindow(name, WindowArgsOf(args).value_or(Args{}));
              })
      .Method("CloseWindow", [](const UIController& c, const std::optional<std::string>& name) {
        // An empty optional makes CloseWindow use this controller's UIName.
        c.CloseWindow(name);
      });
}

}  // namespace orvessa

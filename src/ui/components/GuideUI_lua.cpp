/*
 * Gives Lua access to guide records and to the component that lists them. Records are held by
 * shared_ptr on the script side but by value in the component, so the guideList property converts
 * between the two on each read and write.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "platform/lua/LuaTable.h"
#include "ui/components/GuideUI.h"
#include "ui/components/UiComponentsSubsystem.h"

// Stands at global scope because a specialization must be declared in a namespace enclosing lua,
// and comes before the binder so that its uses of the trait see it.
template <>
struct lua::SharedClass<orvessa::GuideUI> : std::true_type {};

namespace orvessa {

void RegisterGuideUI(lua::LuaState& state) {
  using Pos = GuideUI::GuidePos;
  lua::SharedClassBinder<GuideUI>(state, "GuideUI")
      .Static("New",
              [](engine::SceneObject* go, const std::string& uiName,
                 const std::string& hierarchyPath, const std::string& guidText, Pos pos) {
                return std::make_shared<GuideUI>(go, uiName, hierarchyPath, guidText, pos);
              })
      .Property(
          "go", [](const GuideUI& g) { return g.go; },
          [](GuideUI& g, engine::SceneObject* go) { g.go = engine::Ref<engine::SceneObject>(go); })
      .Property(
          "uiName", [](const GuideUI& g) { return g.uiName; },
          [](GuideUI& g, const std::string& v) { g.uiName = v; })
      .Property(
          "hierarchyPath", [](const GuideUI& g) { return g.hierarchyPath; },
          [](GuideUI& g, const std::string& v) { g.hierarchyPath = v; })
      .Property(
          "guidText", [](const GuideUI& g) { return g.guidText; },
          [](GuideUI& g, const std::string& v) { g.guidText = v; })
      .Property(
          "pos", [](const GuideUI& g) { return g.pos; }, [](GuideUI& g, Pos v) { g.pos = v; });
  // Center and Default share the value 3, so a record set to Default reads back equal to Center.
  lua::BindEnum<Pos>(state, "GuideUI.GuidePos",
                     {{"Left", Pos::Left},
                      {"Right", Pos::Right},
                      {"Center", Pos::Center},
                      {"Default", Pos::Default}});

  lua::ClassBinder<MakeGuide>(state, "MakeGuide")
      .Static("New", lua::ComponentConstructor<MakeGuide>())
      // An array of GuideUI copies; assigning an array of GuideUI replaces the list.
      .Property(
          "guideList",
          [](const MakeGuide& m) {
            // Changing an entry of the returned array does not touch the component; the array has
            // to be assigned back.
            std::vector<std::shared_ptr<GuideUI>> list;
            list.reserve(m.guideList.size());
            for (const GuideUI& entry : m.guideList)
              list.push_back(std::make_shared<GuideUI>(entry));
            return list;
          },
          [](MakeGuide& m, const lua::LuaTable& table) {
            // Filled apart from the component, so an entry that throws leaves the old list whole.
            std::vector<GuideUI> list;
            // Lua arrays start at 1, and the error text uses the same index. An empty table gives
            // a count of 0 and clears the list.
            for (int64_t i = 1, count = table.IsEmpty() ? 0 : table.Length(); i <= count; ++i) {
              const std::shared_ptr<GuideUI> entry = lua::ToShared<GuideUI>(table.Get(i));
              if (!entry) {
                throw std::invalid_argument("MakeGuide.guideList: entry " + std::to_string(i) +
                                            " is not a GuideUI");
              }
              list.push_back(*entry);
            }
            m.guideList = std::move(list);
          });
}

}  // namespace orvessa

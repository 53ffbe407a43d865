/*
 * Collects the layouts below a root object and assigns one given layout to a chapter. Both happen
 * in RefreshList, and neither depends on the other: without a root the layout is still renumbered
 * and renamed, and without a layout the list is still rebuilt. Problems are logged as warnings
 * rather than reported to the caller.
 */
#include "battle/DungeonEditListHelper.h"

#include <memory>
#include <string>

#include "battle/DungeonEditHelper.h"
#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

namespace {

// The root's name when none is set, and the start of every layout's name.
constexpr const char* kDefaultRootName = "PrefabRoot";
constexpr const char* kLayoutNamePrefix = "DungeonBottomPrefab";

}  // namespace

const engine::TypeInfo& DungeonEditListHelper::StaticType() {
  static const engine::TypeInfo type = [] {
    using L = DungeonEditListHelper;
    engine::TypeInfo info("DungeonEditListHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<L>(); });
    info.AddField(engine::MakeField("chapterID", &L::chapterID))
        .AddField(engine::MakeField("root", &L::root));
    return info;
  }();
  return type;
}

void DungeonEditListHelper::RefreshList(int32_t chapterId, engine::SceneObject* layout) {
  // Cleared first, so the list ends up empty when no root is found.
  dehList.clear();
  // The object found by name is stored, so later calls use it without searching again.
  if (!root) root = engine::SceneObject::Find(kDefaultRootName);
  if (root) {
    const engine::Transform* rootTrans = root->GetTransform();
    for (int i = 0; i < rootTrans->ChildCount(); ++i) {
      auto* helper = rootTrans->GetChild(i)->GetSceneObject()->GetComponent<DungeonEditHelper>();
      // Children that are not layouts are passed over.
      if (helper) dehList.emplace_back(helper);
    }
  } else {
    engine::Debug::LogWarning(std::string("DungeonEditListHelper.RefreshList: no root and no "
                                          "object named \"") +
                              kDefaultRootName + "\"");
  }
  // Stored before the layout is checked, so it changes even when no layout is given.
  chapterID = chapterId;
  if (!layout) {
    engine::Debug::LogWarning("DungeonEditListHelper.RefreshList: no layout given");
    return;
  }
  if (auto* helper = layout->GetComponent<DungeonEditHelper>()) {
    helper->RefreshChapterID(chapterId);
  } else {
    // The layout is still renamed below in this case.
    engine::Debug::LogWarning("DungeonEditListHelper.RefreshList: the layout " + layout->GetName() +
                              " has no DungeonEditHelper");
  }
  // Chapter 12 gives "DungeonBottomPrefab_12".
  const std::string name = Format("{0}_{1}", kLayoutNamePrefix, chapterId);
  // A layout that already has the right name is left untouched.
  if (layout->GetName() != name) layout->SetName(name);
}

}  // namespace orvessa

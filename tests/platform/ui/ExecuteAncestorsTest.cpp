/*
 * Checks that an event sent from an object reaches the handlers on the objects above it, nearest
 * first, and that the returned number counts the handlers that ran. Recorders note each call in
 * one shared list, and a hook on a recorder can change the tree in the middle of the climb.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/ui/ExecuteAncestors.h"
#include "support/PlayerFixture.h"

namespace {

namespace ui = engine::ui;
using engine::SceneObject;
using ::testing::ElementsAre;

// Takes the events of its flags and notes each drag with the name of its object and its tag.
class AncestorDragRecorder : public engine::Behaviour, public ui::PointerHandler {
  ENGINE_COMPONENT(AncestorDragRecorder)

 public:
  std::vector<std::string>* seen = nullptr;
  unsigned flags = ui::kDrag;
  std::string tag;
  // Runs after the call has been noted, so a handler that destroys something still appears in the
  // list. It may stay empty, and calling an empty function would throw, hence the test in OnDrag.
  std::function<void()> onDrag;
  unsigned HandledPointerEvents() const override { return flags; }
  void OnDrag(ui::PointerEventData& /*data*/) override {
    seen->push_back(GetName() + tag);
    if (onDrag) onDrag();
  }
};

const engine::TypeInfo& AncestorDragRecorder::StaticType() {
  static const engine::TypeInfo type("AncestorDragRecorder", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<AncestorDragRecorder>(); });
  return type;
}

class ExecuteAncestorsTest : public testing_support::PlayerFixture {
 protected:
  // Without a parent the new object stays a root.
  SceneObject* Child(SceneObject* parent, const std::string& name) {
    SceneObject* child = SceneObject::Create(name);
    if (parent) child->GetTransform()->SetParent(parent->GetTransform(), false);
    return child;
  }
  AncestorDragRecorder* Recorder(SceneObject* on, const std::string& tag,
                                 unsigned flags = ui::kDrag) {
    auto* recorder = on->AddComponent<AncestorDragRecorder>();
    recorder->seen = &seen_;
    recorder->tag = tag;
    recorder->flags = flags;
    return recorder;
  }
  // Returns the number of handlers that were called, not the number of objects passed.
  int SendDrag(SceneObject* from) {
    ui::PointerEventData data;
    return ui::ExecuteAncestors(from, ui::kDrag,
                                [&data](ui::PointerHandler& h) { h.OnDrag(data); });
  }

  std::vector<std::string> seen_;
};

TEST_F(ExecuteAncestorsTest, EveryHandlerAboveTheObjectGetsItNearestFirst) {
  SceneObject* root = Child(nullptr, "Root");
  SceneObject* window = Child(root, "Window");
  SceneObject* panel = Child(window, "Panel");
  SceneObject* leaf = Child(panel, "Leaf");
  Recorder(root, "");
  Recorder(window, "1");
  Recorder(window, " (begin drag only)", ui::kBeginDrag);
  Recorder(window, "2");
  Recorder(panel, " (off)")->SetEnabled(false);
  Recorder(panel, "");
  // The object's own handlers are not its ancestors'.
  Recorder(leaf, "");
  // Four of the seven recorders run. The one that takes only the begin of a drag, the disabled one
  // and the leaf's own are passed over and not counted. The two on Window run in the order they
  // were added.
  EXPECT_EQ(SendDrag(leaf), 4);
  EXPECT_THAT(seen_, ElementsAre("Panel", "Window1", "Window2", "Root"));
  engine::DestroyImmediate(root);
}

TEST_F(ExecuteAncestorsTest, AHandlerDestroyedByAnEarlierOneIsSkipped) {
  SceneObject* root = Child(nullptr, "Root");
  SceneObject* panel = Child(root, "Panel");
  SceneObject* leaf = Child(panel, "Leaf");
  AncestorDragRecorder* far = Recorder(root, "");
  // The panel is nearer, so it runs first and destroys the root's recorder before its turn. The
  // climb must notice this and not call through the old pointer; the count stays at 1.
  Recorder(panel, "")->onDrag = [far] { engine::DestroyImmediate(far); };
  EXPECT_EQ(SendDrag(leaf), 1);
  EXPECT_THAT(seen_, ElementsAre("Panel"));
  // A root object has no ancestors.
  EXPECT_EQ(SendDrag(root), 0);
  engine::DestroyImmediate(root);
}

}  // namespace

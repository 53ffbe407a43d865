/*
 * Builds the prefabs and scripts of test windows from short descriptions, drives them through the
 * window manager and reads back their sorting orders, cameras and layers. The constructor makes
 * the camera rig and turns its switching on; a test then packs its windows before it opens any of
 * them. The camera and layer readers look the window up by name on each call and answer with an
 * empty string or -1 where a link is missing.
 */
#include "ui/window/WindowStackFixture.h"

#include "camera/CameraManager.h"
#include "camera/CameraRigScene.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/ui/Canvas.h"

namespace window_test {

namespace {

// The rig's interface-camera slots, in its order.
const char* const kRigSlots[] = {"Base", "ModA", "Over", "ModB", "Over2", "ModC", "Over3"};

// Name and argument are pasted into the JSON unescaped, so they must hold no quotes or
// backslashes. The Model and Mesh children are in every template; the model flag only decides
// whether modelArray refers to them.
std::string TemplateOf(const StackWindow& window) {
  std::string asset = R"("StringArgument": ")" + window.argument + R"(", "lockRendMode": )" +
                      (window.locked ? "true" : "false");
  if (window.model) asset += R"(, "modelArray": [{"ref": "Model"}])";
  return R"({"format": 1, "root": {"name": ")" + window.name + R"(", "components": [
      {"type": "Canvas", "fields": {"renderMode": 1, "sortingOrder": )" +
         std::to_string(window.order) + R"(}},
      {"type": "UIWindowAsset", "fields": {)" +
         asset + R"(}}],
    "children": [{"name": "Model", "children": [{"name": "Mesh"}]}]}})";
}

}  // namespace

WindowStackFixture::WindowStackFixture() {
  rig_ = camera_test::MakeFullRig();
  orvessa::CameraManager::SetDynmaicUICamera(true);
}

WindowStackFixture::~WindowStackFixture() = default;

void WindowStackFixture::Windows(const std::vector<StackWindow>& windows,
                                 const std::string& extraScript) {
  std::vector<Template> templates;
  for (const StackWindow& window : windows) {
    std::string lower = window.name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    templates.push_back({"ui/" + lower + ".prefab", TemplateOf(window)});
    std::string script = RecordingScript(window.name);
    // The extra script goes in front of the first "return {", so it runs before the table is
    // returned. RecordingScript must contain that text: without it find gives npos and insert
    // throws.
    script.insert(script.find("return {"), extraScript);
    WriteWindowScript(window.name, window.name, script);
  }
  PackWindows(templates);
}

void WindowStackFixture::Open(const std::string& name) {
  Windows().OpenWindow(name, orvessa::UIModule::Args{});
  // A failed assertion leaves only this helper; the calling test runs on.
  ASSERT_TRUE(StepUntilDone([&] { return Windows().IsOpen(name); })) << name;
}

void WindowStackFixture::Close(const std::string& name) {
  Windows().CloseWindow(name);
}

std::vector<int> WindowStackFixture::Orders(const std::vector<std::string>& names) {
  std::vector<int> orders;
  orders.reserve(names.size());
  for (const std::string& name : names) orders.push_back(Stack().GetUISortingOrder(name));
  return orders;
}

std::string WindowStackFixture::CameraOf(const std::string& name) {
  const engine::SceneObject* window = Stack().GetWinObject(name);
  const auto* canvas = window ? window->GetComponent<engine::ui::Canvas>() : nullptr;
  const engine::Camera* camera = canvas ? canvas->GetWorldCamera() : nullptr;
  return camera ? camera->GetSceneObject()->GetName() : "";
}

int WindowStackFixture::RootLayer(const std::string& name) {
  const engine::SceneObject* window = Stack().GetWinObject(name);
  return window ? window->GetLayer() : -1;
}

int WindowStackFixture::ModelLayer(const std::string& name) {
  const engine::SceneObject* window = Stack().GetWinObject(name);
  const engine::Transform* mesh = window ? window->GetTransform()->Find("Model/Mesh") : nullptr;
  return mesh ? mesh->GetSceneObject()->GetLayer() : -1;
}

// A higher active slot overrides a lower one: with Base (0) and Over (2) active the answer is 2,
// and with none active it is -1. ActiveSelf reads the object's own flag, so an inactive parent
// does not rule out a model camera here.
int WindowStackFixture::SwitchPosition() {
  const engine::SceneObject* rig = rig_.Get();
  int position = -1;
  for (int slot = 0; slot < 7; ++slot) {
    const engine::Transform* camera = rig->GetTransform()->Find(kRigSlots[slot]);
    // Base must be a direct child of the rig, as slot 0 has no slot before it to search under.
    if (!camera) {
      // The model cameras sit below the interface camera before them.
      const std::string below = std::string(kRigSlots[slot - 1]) + "/" + kRigSlots[slot];
      camera = rig->GetTransform()->Find(below);
    }
    if (camera && camera->GetSceneObject()->ActiveSelf()) position = slot;
  }
  return position;
}

// The hooks append to the global calls, which must exist in the Lua state by the time they run.
void WindowStackFixture::RecordHooks() {
  Lua(R"(
    local stack = KEGUITools.GetWindowInteractHelper()
    stack:SetBeforeOpenCallback(function(count, argument, name)
      calls[#calls + 1] = 'open ' .. name .. ' ' .. count .. ' ' .. argument
    end)
    stack:SetBeforeCloseCallback(function(count, argument, name)
      calls[#calls + 1] = 'close ' .. name .. ' ' .. count
    end))");
}

orvessa::WindowInteractHelper& WindowStackFixture::Stack() {
  return *engine::SceneObject::Find("Game")->GetComponent<orvessa::WindowInteractHelper>();
}

}  // namespace window_test

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/event/Event.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector4.h"

namespace testing_support {

enum class ProbeMode { Off = 0, Slow = 1, Fast = 2 };

// A behaviour with one serialized field of every kind the field bindings support. It writes
// its callbacks and the messages it receives into one journal as "<object>:<what>".
class FieldProbe : public engine::Behaviour {
  ENGINE_COMPONENT(FieldProbe)

 public:
  static std::vector<std::string>& Journal();
  // Run by every probe's wake when set.
  static std::function<void(FieldProbe&)>& WakeHook();

  bool flag = false;
  int count = 0;
  float speed = 0.0f;
  double precise = 0.0;
  std::string label;
  ProbeMode mode = ProbeMode::Off;
  engine::Vector2 v2;
  engine::Vector3 v3;
  engine::Vector4 v4;
  engine::Quaternion rotation = engine::Quaternion::Identity();
  engine::Color tint;
  engine::Rect area;
  engine::Ref<engine::SceneObject> other;
  engine::Ref<engine::Transform> anchor;
  engine::Ref<FieldProbe> peer;
  engine::Ref<engine::TextAsset> text;
  std::vector<int> numbers;
  std::vector<std::string> names;
  std::vector<engine::Ref<engine::SceneObject>> items;
  engine::Event<> clicked;
  engine::Event<int> changed;
  engine::Event<engine::Vector2> moved;

  // Fields behind a getter and a setter.
  float Volume() const { return volume_; }
  void SetVolume(float volume) {
    volume_ = volume;
    ++volumeSets;
  }
  engine::Ref<engine::SceneObject> Focus() const { return focus_; }
  void SetFocus(const engine::Ref<engine::SceneObject>& focus) {
    focus_ = focus;
    focusSetResolved = static_cast<bool>(focus);
  }
  int volumeSets = 0;
  bool focusSetResolved = false;

  // What the wake callback saw.
  bool peerSetAtWake = false;
  std::string peerLabelAtWake;

 protected:
  void OnWake() override;
  void OnEnable() override { Note("enable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnParentChanged() override { Note("parent"); }

 private:
  void Note(const std::string& what) { Journal().push_back(GetName() + ":" + what); }

  float volume_ = 0.0f;
  engine::Ref<engine::SceneObject> focus_;
};

// A plain component (not a behaviour) with one field.
class PlainMark : public engine::Component {
  ENGINE_COMPONENT(PlainMark)

 public:
  int weight = 0;
};

// "-", "true", "i:3", "f:1.5", "s:text", "r:<name>" or "r:none" for a message argument.
std::string DescribeArg(const engine::MessageArg& arg);

}  // namespace testing_support

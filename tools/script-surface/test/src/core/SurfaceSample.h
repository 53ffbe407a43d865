#pragma once

// Declarations that exercise each case of the script-surface naming rule; only the lister's
// test reads this header.

#include <memory>
#include <string>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"

namespace orvessa {

enum class SampleMode { Off = 0, On = 1 };

template <class T>
class SampleSingletonBase {
 public:
  static T* Instance() { return nullptr; }
};

// One object, reached through the Instance its base gives: the instance members are on that
// object, Instance reads as it, no New.
class SampleHost : public SampleSingletonBase<SampleHost> {
 public:
  SampleHost() = default;
  void Run(const std::string& name);
  void Run(int id);
  bool IsReady() const;
  void SetIsReady(bool ready);
  int GetCount() const;
  void SetCount(int count);
  static constexpr int Limit = 3;
  static inline bool Verbose = false;
  bool operator==(const SampleHost&) const = default;
};

// A test hook is no script member: scripts must not reach it.
class SampleCache {
 public:
  static void ResetStatics();
  static void Clear();
};

// A plain class: instances, a constructor, a nested enumeration.
class SampleRecord {
 public:
  enum class Kind { Small, Large };
  explicit SampleRecord(int size);
  SampleRecord(const SampleRecord&) = default;
  SampleRecord(SampleRecord&&) = default;
  SampleRecord(const char*) = delete;
  int size = 0;
  const int id = 0;

 private:
  int hidden_ = 0;
};

// A component: engine members stay the engine's.
class SampleComponent : public engine::Behaviour {
  ENGINE_COMPONENT(SampleComponent)

 public:
  void FadeOut();
  float Speed = 1.0f;

 protected:
  void OnWake() override;
};

class SampleDerived : public SampleComponent {
 public:
  void Extra();
};

// An interface lists nothing: its functions are listed on the classes implementing it.
class ISampleStep {
 public:
  virtual ~ISampleStep() = default;
  virtual void Step() = 0;
};

class SampleStepper : public ISampleStep {
 public:
  void Step() override;
};

// An abstract class with more than pure virtual functions is no interface.
class SampleWaitBase {
 public:
  virtual ~SampleWaitBase() = default;
  virtual void Wait() = 0;
  bool Done = false;
};

// Crosses as a table: its fields are the table's keys; its other members are listed.
struct ORVESSA_SCRIPT_TABLE SampleHead {
  int id = 0;
  static SampleHead Make(int id);
};

class ORVESSA_INTERNAL SampleSocket {
 public:
  void Send();
};

namespace sample_detail {
class Hidden {
 public:
  void Touch();
};
}  // namespace sample_detail

namespace app {
class Root {
 public:
  static void Start();
};
}  // namespace app

}  // namespace orvessa

namespace Corvane::Utils {
class SampleTool {
 public:
  static void Use();
};
}  // namespace Corvane::Utils

#include "ui/components/PrefabUIContainer.h"

#include <memory>
#include <vector>

#include "core/helper/TextFormat.h"
#include "core/lua/CWaitCo.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "resources/cache/PrefabPool.h"
#include "resources/cache/ResourceMgr.h"
#include "resources/helper/HelperPrefabPaths.h"
#include "ui/components/TemplateInstance.h"

namespace orvessa {

namespace {

const char* BoolText(bool value) {
  return value ? "True" : "False";
}

}  // namespace

const engine::TypeInfo& PrefabUIContainer::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("PrefabUIContainer", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<PrefabUIContainer>(); });
    info.AddField(engine::MakeField("loadOnStart", &PrefabUIContainer::loadOnStart))
        .AddField(engine::MakeField("prefab", &PrefabUIContainer::prefab))
        .AddField(engine::MakeField("resetTRS", &PrefabUIContainer::resetTRS))
        .AddField(engine::MakeField("resetColor", &PrefabUIContainer::resetColor))
        .AddField(engine::MakeField("holdPos", &PrefabUIContainer::holdPos))
        .AddField(engine::MakeField("useAsync", &PrefabUIContainer::useAsync))
        .AddField(engine::MakeField("showOnLoad", &PrefabUIContainer::showOnLoad_))
        .AddField(engine::MakeField("isCleanOnDisable", &PrefabUIContainer::isCleanOnDisable));
    return info;
  }();
  return type;
}

void PrefabUIContainer::FlowLog(const std::string& line) {
  if (AppDefine::UILog > 1) engine::Debug::Log(line);
}

void PrefabUIContainer::SetloadingPrefab(const std::string& path) {
  loadingPrefab_ = path;
  FlowLog("--Prefab changed loadingPrefab => " + path + " " + GetName() + ".\n");
}

bool PrefabUIContainer::IsNeedChange(const std::string& want) const {
  if (cloneObj_ && (want == prefab || want == loadingPrefab_)) return false;
  return want != loadingPrefab_;
}

engine::SceneObject* PrefabUIContainer::GetPrefabObject() const {
  return cloneObj_.Get();
}

void PrefabUIContainer::RefreshChildren() {
  LoadPrefab();
}

void PrefabUIContainer::LoadPrefab() {
  if (prefab.empty()) {
    ClearChildren();
    SetloadingPrefab("");
    return;
  }
  const std::string path = HelperPrefabPaths::GetFullPath(prefab);
  if (loadingPrefab_ == prefab) {
    FlowLog(Format("--Prefab igore load by same, {0} useAsync:{1}.\n", path, BoolText(useAsync)));
    return;
  }
  SetloadingPrefab(prefab);
  FlowLog(Format("--Prefab Loading {0} useAsync:{1}.\n", path, BoolText(useAsync)));
  const std::string requested = prefab;
  engine::Ref<engine::Transform> parent(GetTransform());
  ResourceMgr* cache = ResourceMgr::Instance();
  if (!cache) {
    Arrive(nullptr, path, requested, parent.Get());
    return;
  }
  if (!useAsync) {
    Arrive(cache->InstantiateObj(path), path, requested, parent.Get());
    return;
  }
  engine::Ref<PrefabUIContainer> self(this);
  cache->InstantiateAsync(path, [self, path, requested, parent](engine::Object* loaded) {
    auto* instance = dynamic_cast<engine::SceneObject*>(loaded);
    if (!self && !instance) {
      engine::Debug::LogError("PrefabUIContainer Load Failed " + path + " \n");
      return;
    }
    if (!self) {
      // The container went before its answer came.
      engine::Debug::Log("PrefabUIContainer, found Async Load in destroy. " + requested + "\n");
      DropInstance(instance);
      return;
    }
    self->Arrive(instance, path, requested, parent.Get());
  });
}

void PrefabUIContainer::Arrive(engine::SceneObject* instance, const std::string& path,
                               const std::string& requested, engine::Transform* parent) {
  if (!instance) {
    // loadingPrefab keeps the path, so that path is ignored until it is reset.
    engine::Debug::LogError("PrefabUIContainer Load Failed " + path + " \n");
    return;
  }
  if (destroyed_) {
    engine::Debug::Log("PrefabUIContainer, found Async Load in destroy. " + prefab + "\n");
    DropInstance(instance);
    return;
  }
  if (prefab != loadingPrefab_ || loadingPrefab_.empty() || loadingPrefab_ != requested) {
    engine::Debug::LogWarning("Prefab Ignore load, new_async:'" + prefab + "'==>'" +
                              loadingPrefab_ + "'.\n");
    DropInstance(instance);
    return;
  }
  Attach(*instance, path, parent);
}

void PrefabUIContainer::Attach(engine::SceneObject& instance, const std::string& path,
                               engine::Transform* parent) {
  ClearChildren();
  SetloadingPrefab("");
  engine::Transform* trans = instance.GetTransform();
  auto* rect = instance.GetComponent<engine::ui::RectTransform>();
  const engine::Vector3 noted = rect ? rect->GetAnchoredPosition3D() : trans->LocalPosition();
  PrefabPool::SetParent(trans, parent ? parent : GetTransform());
  if (resetTRS) {
    trans->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    trans->SetLocalRotation(engine::Quaternion::Identity());
    trans->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
  } else if (holdPos) {
    if (rect) {
      rect->SetAnchoredPosition3D(noted);
    } else {
      trans->SetLocalPosition(noted);
    }
  }
  if (showOnLoad_) instance.SetActive(true);
  cloneObj_ = &instance;
  FlowLog(Format("--Prefab Instantiate Async:{0} OK  {1}\n", BoolText(useAsync), path));
  OnPrefabInited(&instance);
  if (initFinishedCall_) {
    const InitFinished callback = initFinishedCall_;  // the callback may replace itself
    callback(&instance);
  }
}

void PrefabUIContainer::OnPrefabInited(engine::SceneObject* instance) {
  if (!instance) return;
  if (resetColor) {
    if (auto* image = instance->GetComponent<engine::ui::Image>()) {
      image->SetColor(engine::Color::White());
    }
  }
  // A rectangle here computes its layout whenever it is read, so it is up to date already.
}

void PrefabUIContainer::ClearChildren() {
  inCleaning_ = true;
  if (engine::SceneObject* instance = cloneObj_.Get()) {
    if (loadOnStart) {
      FlowLog("-- PrefabUIContainer " + GetName() + " ClearChildren " + prefab + "\n");
    }
    std::vector<engine::Ref<PrefabUIContainer>> nested;
    for (PrefabUIContainer* inner : instance->GetComponentsInChildren<PrefabUIContainer>(true)) {
      nested.emplace_back(inner);
    }
    for (const engine::Ref<PrefabUIContainer>& inner : nested) {
      if (inner && !inner->InCleaning()) inner->ClearChildren();
    }
    cloneObj_ = nullptr;
    DropInstance(instance);
  }
  inCleaning_ = false;
}

void PrefabUIContainer::LoadIfEmpty() {
  if (!cloneObj_ && loadingPrefab_.empty()) RefreshChildren();
}

void PrefabUIContainer::OnStart() {
  if (loadOnStart) {
    FlowLog("---- " + GetName() + " Start\n");
    enabledTick_ = engine::Time::RealtimeSinceStartup();
    ++enableCount_;
    LoadIfEmpty();
  }
  isInited_ = true;
}

void PrefabUIContainer::OnEnable() {
  if (!loadOnStart || !isInited_) return;
  FlowLog("---- " + GetName() + " OnEnable\n");
  enabledTick_ = engine::Time::RealtimeSinceStartup();
  ++enableCount_;
  LoadIfEmpty();
}

void PrefabUIContainer::OnDisable() {
  if (!isCleanOnDisable && !loadOnStart) return;
  if (loadOnStart) FlowLog("---- " + GetName() + " OnDisable\n");
  if (onCleanCall_) {
    const std::function<void()> callback = std::move(onCleanCall_);
    onCleanCall_ = nullptr;
    callback();
  }
  const float disableTick = engine::Time::RealtimeSinceStartup();
  const uint32_t enableCount = enableCount_;
  engine::Ref<PrefabUIContainer> self(this);
  CWaitCo::NextFrameCallback(
      [self, disableTick, enableCount] {
        if (self) self->CheckAfterDisable(disableTick, enableCount);
      },
      1);
}

void PrefabUIContainer::CheckAfterDisable(float disableTick, uint32_t enableCount) {
  if (destroyed_) return;
  FlowLog(
      Format("---- {0} disableTick:{1} loadingTick:{2}\n", GetName(), disableTick, enabledTick_));
  // Only a load-on-start container records its enables; one enabled again since this
  // disable keeps its instance.
  if (enabledTick_ > 0.0f && enabledTick_ <= disableTick && enableCount_ == enableCount) {
    ClearChildren();
    SetloadingPrefab("");
  }
}

void PrefabUIContainer::OnDestroy() {
  if (loadOnStart) FlowLog("---- " + GetName() + " OnDestroy\n");
  destroyed_ = true;
  enabledTick_ = 0.0f;
  ClearChildren();
  initFinishedCall_ = nullptr;
}

}  // namespace orvessa

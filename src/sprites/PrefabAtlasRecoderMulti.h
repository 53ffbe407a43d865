#pragma once

#include <string>

#include "platform/engine/core/Behaviour.h"
#include "sprites/AtlasPrefabRefDict.h"

namespace orvessa {

// Keeps the atlases a window uses referenced, and so loaded, from the first tick of the
// window's root object until that object is destroyed. The tags come from the window atlas
// table, by the name given to Init, else by the name of a window root (an object carrying
// UIWindowAsset) taken on wake, else by the file name of the object's pool name. Hiding the
// window changes no reference. Exactly the tags the first tick referenced are released on
// destroy, so an object destroyed before its first tick, or given other tags after it,
// leaves every count as it found it. Main thread only.
class PrefabAtlasRecoderMulti : public engine::Behaviour {
  ENGINE_COMPONENT(PrefabAtlasRecoderMulti)

 public:
  // The window's atlas tags; null until set (by Init or the first tick).
  AtlasPrefabRefDict::Tags atlasTags;
  // The window name taken on wake.
  std::string prefabName;

  // The tags the table lists for the name (null when it lists none), replacing earlier ones.
  // Callers give it the window's or template's name before the object's first tick.
  void Init(const std::string& winName);
  // Whether the tags hold `atag`.
  bool FindRef(const std::string& atag) const;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // "{0} {1}" of the object's name and local position, for the trace lines.
  void Trace(const char* step) const;

  AtlasPrefabRefDict::Tags referenced_;
};

}  // namespace orvessa

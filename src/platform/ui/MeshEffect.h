#pragma once

#include "platform/engine/core/Behaviour.h"

namespace engine::ui {

class Graphic;
class VertexHelper;

// A component that changes the mesh of the interface graphic on its object: each time the
// graphic rebuilds, after the graphic has built its own mesh, every mesh effect on the object,
// in component order, reads the mesh and may replace it. An effect that acts only while it is
// active and enabled (ActiveOnly) is skipped otherwise; one that acts always (Always) runs
// whatever its own state. Switching an effect on or off, or removing it, asks the graphic for
// a rebuild.
class MeshEffect : public Behaviour {
  ENGINE_COMPONENT(MeshEffect)

 public:
  enum class Mode { ActiveOnly, Always };

  // Whether the graphic's rebuild runs this effect now.
  bool RunsOnRebuild() const;
  // Called by the graphic's rebuild with its mesh.
  virtual void ModifyMesh(VertexHelper& mesh) { (void)mesh; }

 protected:
  explicit MeshEffect(Mode mode = Mode::ActiveOnly) : mode_(mode) {}
  // The graphic on this effect's object; none without one.
  Graphic* GetGraphic() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void AskForRebuild() const;

  Mode mode_;
};

}  // namespace engine::ui

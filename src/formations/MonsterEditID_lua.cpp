/*
 * Exposes the component to scripts through one binder, which gets a constructor, the sprite
 * renderer and the id.
 */
#include "formations/FormationsSubsystem.h"
#include "formations/MonsterEditID.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterMonsterEditID(lua::LuaState& state) {
  using Label = MonsterEditID;
  lua::ClassBinder<Label> binder(state, "MonsterEditID");
  // `sr` needs its own pair of functions: scripts exchange a plain renderer pointer, while the
  // component holds a Ref.
  binder.Static("New", lua::ComponentConstructor<Label>())
      .Property(
          "sr", [](const Label& label) { return label.sr.Get(); },
          [](Label& label, engine::SpriteRenderer* renderer) { label.sr = renderer; });
  BindField(binder, "id", &Label::id);
}

}  // namespace orvessa

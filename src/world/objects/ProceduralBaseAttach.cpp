// The attach tree of streamed objects: one level of owner and children, links only (the
// children are not owned, and they are held weakly, so a child that goes leaves no dangling
// link).

#include <algorithm>
#include <memory>
#include <string>

#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "platform/engine/app/Debug.h"
#include "platform/lua/ErrorReporter.h"
#include "platform/lua/LuaException.h"
#include "world/objects/ProceduralBase.h"

namespace orvessa {

namespace {

// The scripts' warning. A script side without a working "warning" must not undo the attach
// that follows, so its error is reported and the attach goes on.
void WarnScriptsOfTakeover(const std::string& message) {
  try {
    KEGUITools::LuaWarning(message);
  } catch (const lua::LuaException& error) {
    lua::ReportError(error.Message(), error.Traceback());
  }
}

// Whether two links name the same object; also for an object whose last holder is letting it
// go (its link has expired, but still names it).
bool SameStreamedObject(const std::weak_ptr<ProceduralBase>& a,
                        const std::weak_ptr<ProceduralBase>& b) {
  return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

bool ProceduralBase::IsOwner(const std::shared_ptr<ProceduralBase>& own) const {
  return _owner.lock() == own;
}

void ProceduralBase::Attach(const std::shared_ptr<ProceduralBase>& ent) {
  if (_owner.lock()) {
    engine::Debug::LogWarning("Can't attach other enity by have owner.\n");
    return;
  }
  if (!ent) {
    engine::Debug::LogWarning("Attch failed, Will be attched enity is null!\n");
    return;
  }
  const std::shared_ptr<ProceduralBase> entOwner = ent->_owner.lock();
  if (entOwner.get() == this) return;
  // Taken over from another owner, it stays in that owner's list as well.
  if (entOwner) WarnScriptsOfTakeover("Will be attched enity have owner already!\n");
  if (!_attachChildren)
    _attachChildren = std::make_unique<std::vector<std::weak_ptr<ProceduralBase>>>();
  _attachChildren->push_back(ent);
  ent->_owner = weak_from_this();
}

void ProceduralBase::UnAttach(const std::shared_ptr<ProceduralBase>& ent) {
  if (!_attachChildren) return;
  if (!ent || !RemoveChild(ent)) {
    engine::Debug::LogWarning("Unattch faild, not found entity.\n");
    return;
  }
  ent->_owner.reset();
}

bool ProceduralBase::RemoveChild(const std::weak_ptr<ProceduralBase>& child) {
  if (!_attachChildren) return false;
  const auto found = std::find_if(
      _attachChildren->begin(), _attachChildren->end(),
      [&child](const std::weak_ptr<ProceduralBase>& c) { return SameStreamedObject(c, child); });
  if (found == _attachChildren->end()) return false;
  _attachChildren->erase(found);
  return true;
}

void ProceduralBase::UnAttachAll() {
  if (const std::shared_ptr<ProceduralBase> owner = _owner.lock()) {
    // Also from a destructor (a subclass's Destroy), where this object cannot be shared any
    // more: its own link still names it.
    // As the owner's UnAttach of this object.
    if (!owner->_attachChildren) return;
    if (!owner->RemoveChild(weak_from_this())) {
      engine::Debug::LogWarning("Unattch faild, not found entity.\n");
      return;
    }
    _owner.reset();
    return;
  }
  _owner.reset();
  if (!_attachChildren) return;
  for (const std::weak_ptr<ProceduralBase>& child : *_attachChildren) {
    if (const std::shared_ptr<ProceduralBase> live = child.lock()) live->_owner.reset();
  }
  _attachChildren.reset();
}

void ProceduralBase::Check() const {
  const std::shared_ptr<ProceduralBase> owner = _owner.lock();
  if (!owner) return;
  engine::Debug::LogError(Format("Found owner after destroy owner:{0}/{1}  this:{2}/{3} \n",
                                 static_cast<int>(owner->ElementType), owner->_id,
                                 static_cast<int>(ElementType), _id));
}

}  // namespace orvessa

/*
 * Passes touch calls on to the script events through Raise, which tests first because calling an
 * empty std::function throws.
 */
#include "overlays/CLGround.h"

namespace orvessa {

namespace {

void Raise(const std::function<void()>& event) {
  if (event) event();
}

}  // namespace

void CLGround::init() {
  if (isFinishInit) return;
  // Set before the event, so an lfInit that calls init again does not raise it twice.
  isFinishInit = true;
  Raise(lfInit);
}

void CLGround::onClick(engine::SceneObject* /*touched*/) {
  Raise(lfOnClick);
}

void CLGround::onPresss(engine::SceneObject* /*touched*/) {
  Raise(lfOnPress);
}

void CLGround::onRelease(engine::SceneObject* /*touched*/) {
  Raise(lfOnPress);
}

void CLGround::onDrag(engine::SceneObject* /*touched*/) {
  Raise(lfOnDrag);
}

}  // namespace orvessa

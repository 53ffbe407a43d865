#include "core/lua/GameEventMgr.h"

#include <utility>

namespace orvessa {

GameEventMgr::SequenceEventArgs::SequenceEventArgs(ObjectArray values) {
  if (!values.empty()) args = std::move(values);
}

std::shared_ptr<GameEvent<GEventArgs>>& GameEventMgr::Bus() {
  static std::shared_ptr<GameEvent<GEventArgs>> bus = std::make_shared<GameEvent<GEventArgs>>();
  return bus;
}

bool GameEventMgr::Add(EnumGameEvent event, const EventCallback& callback) {
  return Bus()->Add(event, callback);
}

bool GameEventMgr::Remove(EnumGameEvent event, const EventCallback& callback) {
  return Bus()->Remove(event, callback);
}

void GameEventMgr::RemoveAll(EnumGameEvent event) {
  Bus()->RemoveAll(event);
}

void GameEventMgr::Clear() {
  Bus()->Clear();
  Bus() = std::make_shared<GameEvent<GEventArgs>>();
}

bool GameEventMgr::Call(EnumGameEvent event, ObjectArray args) {
  return Dispatch(event, SequenceEventArgs(std::move(args)));
}

GameEventMgr::SequenceEventArgs GameEventMgr::GetEventArgs(ObjectArray args) {
  return SequenceEventArgs(std::move(args));
}

bool GameEventMgr::Dispatch(EnumGameEvent event, const GEventArgs& args) {
  // Held for the whole dispatch: a callback that clears the bus replaces it, and the old bus
  // must outlive the dispatch that is walking it.
  const std::shared_ptr<GameEvent<GEventArgs>> bus = Bus();
  return bus->Call(event, args);
}

}  // namespace orvessa

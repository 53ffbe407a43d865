/*
 * Adds the two reconnect requests to the caller's Helper binder; neither returns a result to
 * scripts.
 */
#include "core/helper/Helper.h"
#include "core/helper/HelperFamilies_lua.h"

namespace orvessa {

void BindHelperReconnect(lua::ClassBinder<>& binder) {
  binder.Static("StartReconnect", &Helper::StartReconnect)
      .Static("StartReconnectGate", &Helper::StartReconnectGate);
}

}  // namespace orvessa

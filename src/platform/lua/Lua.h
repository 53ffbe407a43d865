#pragma once

// The binding layer in one include: states, handles, values, class binding, shared objects,
// delegates.
#include "platform/lua/ClassBinder.h"
#include "platform/lua/Delegates.h"
#include "platform/lua/ErrorReporter.h"
#include "platform/lua/LuaException.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/LuaTable.h"
#include "platform/lua/SharedObject.h"
#include "platform/lua/Value.h"

#pragma once

// The binding layer in one include: states, handles, values, class binding, delegates.
#include "lua/ClassBinder.h"
#include "lua/Delegates.h"
#include "lua/ErrorReporter.h"
#include "lua/LuaException.h"
#include "lua/LuaFunction.h"
#include "lua/LuaState.h"
#include "lua/LuaTable.h"
#include "lua/Value.h"

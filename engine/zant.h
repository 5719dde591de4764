// The exported interface of the engine library zant.
#pragma once

#include "core/kxbasetype.h"
#include "core/kxbasevisitor.h"
#include "core/kxcomponent.h"
#include "platform/widestring.h"

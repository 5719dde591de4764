// The exported interface of the engine library zant.
#pragma once

#include "core/kxbasetype.h"
#include "core/kxbasevisitor.h"
#include "core/kxcomponent.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/inifile.h"
#include "platform/streams.h"
#include "platform/widecase.h"
#include "platform/widestring.h"
#include "platform/widestringlist.h"

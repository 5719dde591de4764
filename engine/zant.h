// The exported interface of the engine library zant.
#pragma once

#include "core/kxbasetype.h"
#include "core/kxbasetype_options.h"
#include "core/kxbasetype_text.h"
#include "core/kxbasevisitor.h"
#include "core/kxcomponent.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/inifile.h"
#include "platform/streams.h"
#include "platform/widecase.h"
#include "platform/widestring.h"
#include "platform/widestringlist.h"
#include "statements/sqlstatement.h"

// The options the node base and the layout engine read. The layout operations themselves are
// members of TKx_Node (kxnode.h) and live in kxlayout.cpp.
// FIXME(#4): once gFmtOpt lands, layoutOptions() returns *gFmtOpt (the fields below carry the
// same names and defaults) and TKxLayoutOptions goes away.
#pragma once

#include <cstdint>

#include "core/kxbasetype.h"

namespace zant {

/// TKxLayoutOptions – the layout options, named as the options object names them, with its
/// defaults. One record per process, made on first use; tests set fields and restore them.
struct TKxLayoutOptions {
    int32_t LineWidth = 999;                            ///< line width of p3_maxline
    int32_t Insert_Columns_Per_line = 0;                ///< INSERT items per line; 0: off
    TAlignStyle DefaultAlignStype = asStacked;          ///< base list style (getalignoption)
    TLinefeedsCommaOption DefaultCommaOption = lfAfterComma;  ///< base comma placement
    bool commaInsideList = true;                        ///< leading commas stay inside the list
    bool WSPadding_ParenthesesOfTypename = false;       ///< VARCHAR( 10 ) instead of VARCHAR(10)
    TAlignStyle Createtable_Fieldlist_Style = asStacked;
    TLinefeedsCommaOption Createtable_Fieldlist_Comma_option = lfAfterComma;
};

/// The one layout options record.
TKxLayoutOptions& layoutOptions();

}  // namespace zant

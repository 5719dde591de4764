// Where a long script may be cut into stretches that are read apart: the lines a statement may
// begin at, judged from the lines alone. A run over a stretch confirms each place.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "core/kxbasetype.h"
#include "platform/widestring.h"
#include "platform/widestringlist.h"

namespace zant {
class TQuorinParser;
}

namespace zant::pieces {

/// The facade given the script's lines as the formatting call gives them (a table keyword read
/// as a name is let through).
void setUpFacade(TQuorinParser& parser, const TWideStringList& lines);

/// The facade given lines [from, to) of the script, its tokens read and kept for the split;
/// false when they cannot all be read. `mysqlDelimiter`: the MySQL delimiter in force at line
/// `from` (empty for ";"), which a DELIMITER line far above may have set.
bool readStretch(TQuorinParser& parser, const TWideStringList& script, int from, int to,
                 const WideString& mysqlDelimiter = WideString());

/// A line of blanks, of a "--" comment only, or a DELIMITER line of the MySQL client: what
/// stands right above a statement and may decide how it is read.
bool isContextLine(const WideString& line);

/// The MySQL delimiter each DELIMITER line of the script sets (empty for ";"), by line,
/// ascending: lines inside comments or literals are found too.
std::vector<std::pair<int, WideString>> delimiterLines(const TWideStringList& script);

/// The lines (ascending) that may begin a statement at column 0 right after a line a statement
/// may end with in the dialect (";" at its end, a GO line, a "/" line, a DB2 or MySQL routine
/// delimiter, a delimiter a DELIMITER line of the script sets; with `unterminated`, any line
/// of T-SQL, whose statements need no ";"), blank lines between passed over: statements are
/// most often set apart by one. Lines inside comments or literals are found too: the runs tell
/// them apart.
std::vector<int> candidateStarts(const TWideStringList& script, TDbVendor vendor,
                                 bool unterminated = false);

/// An entry of a run over lines from `lines` on, moved to the script's lines: its line and the
/// lines its notes name.
void moveEntry(TSyntaxError& entry, int lines);

/// The entries of the stretches' runs merged as one run over the whole script keeps them: those
/// of its split first, then those of its statements, and of each the first ones and the last.
class TEntryMerge {
public:
    void add(const TSyntaxError& entry);
    bool empty() const { return split_.empty() && statements_.empty(); }
    /// The merged entries: their count and their text (GetErrorMessages).
    int count() const;
    WideString messages() const;

private:
    std::vector<TSyntaxError> split_, statements_;
};

/// UTF-16 units (a line end counted as one) before each line, and the total at the end.
std::vector<std::size_t> unitsBeforeLines(const TWideStringList& script);

}  // namespace zant::pieces

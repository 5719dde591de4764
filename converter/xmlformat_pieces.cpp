// The XML of a long script's tree a stretch at a time: a statement's element depends on the
// statement alone, so the script is read in stretches, each with the statement before it as
// context, and cut where two runs agree that a statement begins: the same statement there and
// before it (first and last token, token count) and the same element for it. An error anywhere
// makes the whole text the error element, so the elements are held until every stretch has been
// read; past a small limit they are made a second time instead. The object report reads the
// statements of the same stretches in turn.
#include "converter/xmlformat_pieces.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "converter/pieces_lines.h"
#include "core/kxslab.h"
#include "facade/quorinparser.h"
#include "facade/xmlscript.h"

namespace zant {

namespace {

using TPlace = TCustomQuorinParser::TStatementPlace;

/// A statement as a run saw it, in the script's lines.
struct TSeen {
    int line = 0;  ///< 0-based line of its first token
    TPlace place;
    std::optional<WideString> element;  ///< made only while the elements are wanted
};

/// One run's stretch: its lines and the lines of its own statements.
struct TXmlStretch {
    int from = 0, to = 0;
    int coreStart = 0, coreEnd = 0;
    /// The MySQL delimiter in force at `from` (empty for ";").
    WideString delimiter;
};

/// The place at which a stretch ends, as the run before it saw it.
struct TCut {
    TSeen statement;
    TPlace previous;
    /// Where the next run begins to read (the statement before the cut and the context lines
    /// above it), and the MySQL delimiter in force there.
    int from = 0;
    WideString delimiter;
};

class TXmlPieceRunner {
public:
    TXmlPieceRunner(const TWideStringList& script, TDbVendor vendor, std::size_t pieceUnits)
        : script_(script), vendor_(vendor), pieceUnits_(pieceUnits) {}

    std::optional<TFormatResult> run(const std::function<void(std::string_view)>& sink);
    /// Each statement of the script parsed and handed to `visit` in turn; the entries as one
    /// run keeps them. Empty when the script is better read whole.
    std::optional<pieces::TEntryMerge> visit(const TStatementVisit& visit);

private:
    enum class TOutcome { ok, noEnd, failed };
    /// What a run does with the statements: split them only, parse them, or also make their
    /// elements.
    enum class TMode { split, parse, elements };
    /// Reads lines [from, to) and gives the statements from coreStart on, with the last
    /// statement start at or before `wantedEnd` (or the first after it) that another statement
    /// follows as the stretch's end; `fixedEnd` >= 0 takes that end as it is and hands each
    /// statement to `visit`, if given. With `cut`, the place the next stretch begins at.
    TOutcome read(TXmlStretch& stretch, int wantedEnd, int fixedEnd, TMode mode,
                  std::vector<TSeen>& seen, std::vector<TSyntaxError>& errors,
                  TCut* cut = nullptr, const TStatementVisit* visit = nullptr);
    /// Cuts the script into stretches, each run with the statement before it and cut where
    /// that run and the next agree. `mode` says what the next run does; `take` is given each
    /// run's own statements and entries. false when the script is better read whole.
    bool cutStretches(const std::function<TMode()>& mode,
                      const std::function<void(std::vector<TSeen>&,
                                               const std::vector<TSyntaxError>&)>& take,
                      std::vector<TXmlStretch>& stretches);
    /// Where a run that has `previous` as its context begins to read: its line and the
    /// comments and DELIMITER lines right above it; -1 when it does not begin its line.
    int contextFrom(const TPlace& previous, int pos) const {
        int from = previous.extent[0] - 1;
        if (!previous.startsLine || from < 0 || from >= pos) return -1;
        for (int k = 0; k < 64 && from > 0 && pieces::isContextLine(script_[from - 1]); ++k)
            --from;
        return from;
    }
    int nextBoundary(int line) const {
        const auto it = std::upper_bound(boundaries_.begin(), boundaries_.end(), line);
        return it == boundaries_.end() ? script_.Count() : *it;
    }
    int boundaryAfter(int pos) const {
        const std::size_t want = unitsBefore_[static_cast<std::size_t>(pos)] + pieceUnits_;
        for (auto it = std::upper_bound(boundaries_.begin(), boundaries_.end(), pos);
             it != boundaries_.end(); ++it)
            if (unitsBefore_[static_cast<std::size_t>(*it)] >= want) return *it;
        return script_.Count();
    }

    const TWideStringList& script_;
    TDbVendor vendor_;
    /// The dialect the facade names in the XML (the generic facade reads as SQL Server).
    TDbVendor xmlVendor_ = DbVMssql;
    std::size_t pieceUnits_;
    std::vector<int> boundaries_;
    std::vector<std::size_t> unitsBefore_;
};

/// Past this many units an element is not held: it takes the elements past the hold limit.
constexpr std::size_t kHoldUnits = std::size_t{1} << 20;

/// The statement's element, or none when it is longer than kHoldUnits: only its length is
/// then known, so the runs' agreement rests on the places alone, as it does past the limit.
std::optional<WideString> heldElement(TCustomSqlStatement& s) {
    WideString element;
    bool tooLong = false;
    s.WriteXmlText([&](std::u16string_view piece) {
        if (tooLong) return;
        element += piece;
        if (element.size() > kHoldUnits) {
            tooLong = true;
            element = WideString();
        }
    });
    if (tooLong) return std::nullopt;
    return element;
}

void shift(TPlace& place, int lines) {
    if (place.extent[4] == 0) return;
    place.extent[0] += lines;
    place.extent[2] += lines;
}

TXmlPieceRunner::TOutcome TXmlPieceRunner::read(TXmlStretch& stretch, int wantedEnd,
                                                int fixedEnd, TMode mode,
                                                std::vector<TSeen>& seen,
                                                std::vector<TSyntaxError>& errors, TCut* cut,
                                                const TStatementVisit* visit) {
    const int count = script_.Count();
    TQuorinParser parser(vendor_);
    // Lines that cannot be read at all most often end inside a token they cut off (a MySQL
    // versioned comment around a whole trigger, an unclosed quote): a longer run reads it
    // whole, as one that found no place to end does.
    if (!pieces::readStretch(parser, script_, stretch.from, stretch.to, stretch.delimiter))
        return fixedEnd < 0 && stretch.to < count ? TOutcome::noEnd : TOutcome::failed;
    // The statement before the stretch comes first: it is read, not kept.
    seen.clear();
    bool placed = true;
    const bool ran = parser.ForEachParsedStatement(
        [&](TCustomSqlStatement& s, const TPlace& place, bool) {
            if (place.extent[4] == 0) {
                placed = false;
                return;
            }
            TSeen statement{place.extent[0] - 1 + stretch.from, place, {}};
            shift(statement.place, stretch.from);
            if (statement.line < stretch.coreStart) return;
            if (fixedEnd >= 0 && statement.line >= fixedEnd) return;
            if (mode == TMode::elements) statement.element = heldElement(s);
            if (fixedEnd >= 0 && visit != nullptr) (*visit)(s);
            seen.push_back(std::move(statement));
        },
        mode != TMode::split);
    if (!ran || !placed) return TOutcome::failed;
    // A full table may have lost entries another stretch's run would keep.
    if (parser.GetErrorCount() >= kMaxSyntaxErrors) return TOutcome::failed;

    if (fixedEnd >= 0) {
        stretch.coreEnd = fixedEnd;
    } else if (stretch.to == count && wantedEnd == count) {
        stretch.coreEnd = count;
    } else {
        // A statement that another one follows was read whole.
        int chosen = -1;
        for (std::size_t k = 1; k + 1 < seen.size(); ++k) {
            const TSeen& s = seen[k];
            if (!s.place.startsLine || s.line <= stretch.coreStart ||
                !std::binary_search(boundaries_.begin(), boundaries_.end(), s.line))
                continue;
            if (chosen >= 0 && s.line > wantedEnd) break;
            chosen = static_cast<int>(k);
        }
        if (chosen < 0) {
            if (stretch.to < count) return TOutcome::noEnd;
            stretch.coreEnd = count;
        } else {
            stretch.coreEnd = seen[static_cast<std::size_t>(chosen)].line;
        }
    }

    errors.clear();
    for (int i = 0; i < parser.GetErrorCount(); ++i) {
        TSyntaxError e = parser.GetSyntaxError(i);
        if (e.errorxpos <= 0) return TOutcome::failed;
        const int line = e.errorxpos - 1 + stretch.from;
        if (line < stretch.coreStart || line >= stretch.coreEnd) continue;
        pieces::moveEntry(e, stretch.from);
        errors.push_back(std::move(e));
    }
    if (cut != nullptr && stretch.coreEnd < count) {
        // The statement the next stretch begins with, the last one of this, and the delimiter
        // in force where the next run begins to read: a DELIMITER line far above the stretch
        // still holds there.
        std::size_t k = 0;
        while (k < seen.size() && seen[k].line < stretch.coreEnd) ++k;
        if (k == 0 || k >= seen.size() || seen[k].line != stretch.coreEnd)
            return TOutcome::failed;
        cut->previous = seen[k - 1].place;
        cut->from = contextFrom(cut->previous, stretch.coreEnd);
        if (cut->from < stretch.from) return TOutcome::failed;
        cut->delimiter = vendor_ == DbVMysql
                             ? parser.MySQLDelimiterAtLine(cut->from - stretch.from + 1)
                             : WideString();
        cut->statement = std::move(seen[k]);
        seen.erase(seen.begin() + static_cast<std::ptrdiff_t>(k), seen.end());
    }
    return TOutcome::ok;
}

bool TXmlPieceRunner::cutStretches(
    const std::function<TMode()>& mode,
    const std::function<void(std::vector<TSeen>&, const std::vector<TSyntaxError>&)>& take,
    std::vector<TXmlStretch>& stretches) {
    const int count = script_.Count();
    unitsBefore_ = pieces::unitsBeforeLines(script_);
    // A statement's element depends on the statement alone: a T-SQL statement without a ";"
    // may be cut before as well.
    boundaries_ = pieces::candidateStarts(script_, vendor_, true);
    if (boundaries_.empty()) return false;

    std::vector<TSeen> seen;
    std::vector<TSyntaxError> errors;
    std::optional<TCut> agreed;
    const std::size_t limit = 2 * unitsBefore_.back() + 2 * pieceUnits_;
    std::size_t wasted = 0;
    int pos = 0;
    while (pos < count) {
        TXmlStretch stretch;
        stretch.coreStart = pos;
        if (agreed) {
            // The statement before, as the run before saw it, is the context: it must begin
            // its line; the comments and DELIMITER lines right above it come too, with the
            // delimiter in force above them.
            stretch.from = agreed->from;
            stretch.delimiter = agreed->delimiter;
        }
        const int wantedEnd = boundaryAfter(pos);
        stretch.to = wantedEnd;
        for (int k = 0; k < 2 && stretch.to < count; ++k) stretch.to = nextBoundary(stretch.to);
        TOutcome outcome;
        const TMode runMode = mode();
        TCut cut;
        while ((outcome = read(stretch, wantedEnd, -1, runMode, seen, errors, &cut)) ==
               TOutcome::noEnd) {
            wasted += unitsBefore_[static_cast<std::size_t>(stretch.to)] -
                      unitsBefore_[static_cast<std::size_t>(stretch.from)];
            if (wasted > limit) return false;
            stretch.to = nextBoundary(nextBoundary(stretch.to));
        }
        if (outcome == TOutcome::failed || seen.empty()) return false;
        // The run must begin where the run before ended, and see the same there.
        if (agreed && (seen.front().line != pos ||
                       seen.front().place.extent != agreed->statement.place.extent ||
                       (seen.front().element && agreed->statement.element &&
                        *seen.front().element != *agreed->statement.element)))
            return false;
        take(seen, errors);
        if (stretch.coreEnd < count) agreed = std::move(cut);
        stretches.push_back(stretch);
        pos = stretch.coreEnd;
    }
    return true;
}

std::optional<TFormatResult> TXmlPieceRunner::run(
    const std::function<void(std::string_view)>& sink) {
    pieces::TEntryMerge entries;
    // The elements are held while no error has been met. A script's XML is many times its
    // size: past a small limit they are made a second time instead.
    constexpr std::size_t holdLimit = kHoldUnits;
    xmlVendor_ = TQuorinParser(vendor_).GetDbVendor();
    TXmlLines held;
    AddXmlScriptStart(held, xmlVendor_);
    bool overLimit = false;
    std::vector<TXmlStretch> stretches;
    // The elements are made while they may still be written.
    const bool cut = cutStretches(
        [&] { return !overLimit && entries.empty() ? TMode::elements : TMode::parse; },
        [&](std::vector<TSeen>& seen, const std::vector<TSyntaxError>& errors) {
            for (const TSyntaxError& e : errors) entries.add(e);
            for (const TSeen& s : seen) {
                if (overLimit || !entries.empty()) continue;
                // An element too long to hold is past the limit itself.
                if (s.element) held.add(*s.element);
                if (!s.element || held.size() > holdLimit) {
                    overLimit = true;
                    held = TXmlLines();
                }
            }
        },
        stretches);
    if (!cut) return std::nullopt;

    TFormatResult result;
    if (!entries.empty()) {
        sink(XmlErrorText(xmlVendor_, entries.messages()));
        return result;
    }
    if (!overLimit) {
        held.add(u"</sqlscript>");
        sink(held.finish());
        return result;
    }
    // No error anywhere: each stretch read again at the same places gives the same statements,
    // and each element goes out as soon as it is made.
    TXmlLines lines;
    AddXmlScriptStart(lines, xmlVendor_);
    sink(lines.take());
    std::vector<TSeen> seen;
    std::vector<TSyntaxError> errors;
    const TStatementVisit write = [&](TCustomSqlStatement& s) {
        lines.begin();
        s.WriteXmlText([&](std::u16string_view piece) {
            lines.append(piece);
            sink(lines.take());
        });
    };
    for (TXmlStretch& stretch : stretches) {
        if (read(stretch, stretch.coreEnd, stretch.coreEnd, TMode::parse, seen, errors, nullptr,
                 &write) != TOutcome::ok)
            throw EKxError("A stretch of the script read differently the second time");
    }
    lines.add(u"</sqlscript>");
    sink(lines.finish());
    return result;
}

std::optional<pieces::TEntryMerge> TXmlPieceRunner::visit(const TStatementVisit& visit) {
    // The stretches are found from the split alone; each is then parsed once, at the places
    // agreed, its statements handed on in turn.
    std::vector<TXmlStretch> stretches;
    if (!cutStretches([] { return TMode::split; },
                      [](std::vector<TSeen>&, const std::vector<TSyntaxError>&) {}, stretches))
        return std::nullopt;
    pieces::TEntryMerge entries;
    std::vector<TSeen> seen;
    std::vector<TSyntaxError> errors;
    for (TXmlStretch& stretch : stretches) {
        if (read(stretch, stretch.coreEnd, stretch.coreEnd, TMode::parse, seen, errors, nullptr,
                 &visit) != TOutcome::ok)
            return std::nullopt;
        for (const TSyntaxError& e : errors) entries.add(e);
    }
    return entries;
}

}  // namespace

std::optional<pieces::TEntryMerge> VisitStatementsInPieces(const TWideStringList& script,
                                                           TDbVendor vendor,
                                                           std::size_t pieceUnits,
                                                           const TStatementVisit& visit) {
    const slab::TRun run;
    return TXmlPieceRunner(script, vendor, pieceUnits).visit(visit);
}

std::optional<TFormatResult> WriteXmlInPieces(const TWideStringList& script, TDbVendor vendor,
                                              std::size_t pieceUnits,
                                              const std::function<void(std::string_view)>& sink) {
    // The stretches' runs reuse the memory of the runs before them.
    const slab::TRun run;
    return TXmlPieceRunner(script, vendor, pieceUnits).run(sink);
}

}  // namespace zant

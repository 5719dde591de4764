// A long script formatted as SQL a stretch at a time: the memory a run takes grows with the
// stretch, not with the script. Each stretch is run with the statement before it and the one
// after it as context, and its output is cut where the facade says its statements' output
// joins that of the context; the cuts must agree from both sides, or the stretch grows.
#include <algorithm>
#include <optional>
#include <set>
#include <unordered_set>
#include <vector>

#include "converter/pieces_lines.h"
#include "converter/sqlformat.h"
#include "converter/sqlformat_pieces.h"
#include "core/kxfmtopt.h"
#include "core/kxslab.h"
#include "facade/quorinparser.h"

namespace zant {

namespace {

using TPieceMark = TCustomQuorinParser::TPieceMark;

/// What one run of a stretch gave.
struct TStretch {
    int coreStart = 0;  ///< first line of the stretch's own statements
    int coreEnd = 0;    ///< line after them
    std::optional<TPieceMark> before;  ///< the mark at coreStart, in the script's lines
    std::optional<TPieceMark> after;   ///< the mark at coreEnd, in the script's lines
    std::vector<WideString> lines;     ///< its own output lines; the last one may be partial
    bool endsOpen = false;             ///< the last line goes on in the next stretch's output
    std::vector<TSyntaxError> errors;  ///< its own entries, in the script's lines
    int from = 0, to = 0;              ///< the lines of its run
    TCustomQuorinParser::TNameRecord names;  ///< what its run found out about names
    /// The output of its run from its end to the start of the statement after the next one
    /// (that line in `tailEnd`), and of the same stretch in the run of the next stretch: the
    /// two runs must have written it alike.
    WideString tail;
    int tailEnd = -1;
    WideString head;
    int headEnd = -1;  ///< as given to its run
};

/// The formatted text from one place to another, its lines joined with LF.
WideString textBetween(const TWideStringList& out, int line1, std::size_t column1, int line2,
                       std::size_t column2) {
    WideString text;
    for (int i = line1; i <= line2 && i < out.Count(); ++i) {
        const WideString& l = out[i];
        const std::size_t begin = i == line1 ? std::min(column1, l.size()) : 0;
        const std::size_t end = i == line2 ? std::max(begin, std::min(column2, l.size())) : l.size();
        if (i > line1) text += u'\n';
        text.append(l, begin, end - begin);
    }
    return text;
}

using TNames = std::unordered_set<WideString>;

/// Takes out of `asked` the words of `own` and of `known`.
void dropKnown(TNames& asked, const TNames& own, const TNames& known) {
    std::erase_if(asked, [&](const WideString& w) { return own.contains(w) || known.contains(w); });
}

bool meetsAny(const TNames& words, const TNames& names) {
    return std::any_of(words.begin(), words.end(),
                       [&](const WideString& w) { return names.contains(w); });
}

enum class TRunOutcome { ok, badStart, noEnd, failed };

/// The mark's positions moved from the run's lines to the script's.
void shiftMark(TPieceMark& mark, int lines) {
    mark.line += lines;
    for (auto* extent : {&mark.statement, &mark.previous}) {
        (*extent)[0] += lines;
        (*extent)[2] += lines;
    }
}

class TPieceRunner {
public:
    TPieceRunner(const TWideStringList& script, TDbVendor vendor, std::size_t pieceUnits)
        : script_(script), vendor_(vendor), pieceUnits_(pieceUnits) {}

    std::optional<TFormatResult> run();

private:
    /// The first boundary at least `size` units after `pos`, or the script's end.
    int boundaryAfter(int pos, std::size_t size) const;
    /// The first boundary after `line`, or the script's end.
    int nextBoundary(int line) const;
    /// Formats lines [from, to), the stretch's own statements beginning at its coreStart, and
    /// ends the stretch at the last statement start of the run at or before `wantedEnd` (or the
    /// first after it) that another statement of the run follows.
    /// `names`, when given, are the script's own names and those SQL inside its literals
    /// learns of.
    TRunOutcome format(int from, int to, int wantedEnd, int headEnd, TStretch& stretch,
                       const TNames* names = nullptr, const TNames* enclosing = nullptr);
    std::size_t units(int from, int to) const {
        return unitsBefore_[static_cast<std::size_t>(to)] -
               unitsBefore_[static_cast<std::size_t>(from)];
    }

    const TWideStringList& script_;
    TDbVendor vendor_;
    std::size_t pieceUnits_;
    std::vector<int> boundaries_;  ///< lines a stretch may begin at, ascending
    std::set<int> refused_;        ///< boundaries where two runs did not agree
    std::vector<std::size_t> unitsBefore_;  ///< UTF-16 units of the lines before each line
};

int TPieceRunner::nextBoundary(int line) const {
    for (auto it = std::upper_bound(boundaries_.begin(), boundaries_.end(), line);
         it != boundaries_.end(); ++it)
        if (!refused_.contains(*it)) return *it;
    return script_.Count();
}

int TPieceRunner::boundaryAfter(int pos, std::size_t size) const {
    const std::size_t want = unitsBefore_[static_cast<std::size_t>(pos)] + size;
    for (auto it = std::upper_bound(boundaries_.begin(), boundaries_.end(), pos);
         it != boundaries_.end(); ++it)
        if (!refused_.contains(*it) && unitsBefore_[static_cast<std::size_t>(*it)] >= want)
            return *it;
    return script_.Count();
}

TRunOutcome TPieceRunner::format(int from, int to, int wantedEnd, int headEnd,
                                 TStretch& stretch, const TNames* names,
                                 const TNames* enclosing) {
    stretch.from = from;
    stretch.to = to;
    stretch.headEnd = headEnd;
    const int count = script_.Count();
    TQuorinParser parser(vendor_);
    if (!pieces::readStretch(parser, script_, from, to)) return TRunOutcome::failed;
    parser.ReleaseTokensBeforeCheck = true;
    parser.RecordNames = true;
    parser.ExtraDefinedNames = names;
    parser.ExtraEnclosingNames = enclosing;
    // A run whose table fills loses entries from its middle, none of which the script's table
    // keeps: that table holds the first entries of the whole split, then of the statements,
    // and the last one, so an entry stands no higher in the run's table than in the script's,
    // and one the run lost is past the first ones there too. The run's last entry is kept; one
    // past the stretch's end is the next stretch's own.
    // Every boundary of the run is marked (the run counts lines from 1): where statements begin
    // is known only once it has split them.
    if (stretch.coreStart > from) parser.PieceMarkLines.push_back(stretch.coreStart - from + 1);
    for (auto it = std::upper_bound(boundaries_.begin(), boundaries_.end(), stretch.coreStart);
         it != boundaries_.end() && *it < to; ++it)
        parser.PieceMarkLines.push_back(*it - from + 1);
    if (parser.ppv4(ofSql) < 0) return TRunOutcome::failed;
    stretch.names = std::move(parser.NameRecord);
    // Only the words that neither it nor the runs before it define are asked of later ones.
    if (names != nullptr) dropKnown(stretch.names.asked, stretch.names.defined, *names);
    if (enclosing != nullptr)
        dropKnown(stretch.names.nestedAsked, stretch.names.enclosing, *enclosing);

    std::vector<TPieceMark> ends;
    std::optional<TPieceMark> headMark;
    for (TPieceMark mark : parser.PieceMarks) {
        shiftMark(mark, from);
        if (mark.line - 1 == headEnd) headMark = mark;
        if (mark.line - 1 == stretch.coreStart)
            stretch.before = mark;
        else if (mark.line - 1 > stretch.coreStart && mark.clean && !refused_.contains(mark.line - 1))
            ends.push_back(mark);
    }
    const TWideStringList& out = parser.GetFormattedSqlText();
    if (stretch.coreStart > from &&
        (!stretch.before || !stretch.before->clean || stretch.before->outputLine >= out.Count()))
        return TRunOutcome::badStart;
    if (stretch.before) {
        if (!headMark) return TRunOutcome::badStart;
        stretch.head = textBetween(out, stretch.before->outputLine, stretch.before->outputColumn,
                                   headMark->outputLine, headMark->outputColumn);
    }
    // The stretch ends where a statement begins that another one of the run follows: that one
    // was read whole. A run that reaches the script's end may take it all.
    if (to == count && wantedEnd == count) {
        stretch.coreEnd = count;
    } else {
        const TPieceMark* chosen = nullptr;
        const TPieceMark* next = nullptr;
        for (std::size_t k = 0; k + 1 < ends.size(); ++k) {
            if (chosen != nullptr && ends[k].line - 1 > wantedEnd) break;
            if (ends[k].outputLine < out.Count()) {
                chosen = &ends[k];
                next = &ends[k + 1];
            }
        }
        if (chosen != nullptr) {
            stretch.tail = textBetween(out, chosen->outputLine, chosen->outputColumn,
                                       next->outputLine, next->outputColumn);
            stretch.tailEnd = next->line - 1;
        }
        if (chosen == nullptr) {
            if (to < count) return TRunOutcome::noEnd;
            stretch.coreEnd = count;
        } else {
            stretch.after = *chosen;
            stretch.coreEnd = chosen->line - 1;
        }
    }

    for (int i = 0; i < parser.GetErrorCount(); ++i) {
        TSyntaxError e = parser.GetSyntaxError(i);
        // An output check that failed speaks of the whole text; an entry without a line cannot
        // be placed in the script's.
        if (e.ErrorType == spPpError || e.ErrorType == spPpDifferenceText || e.errorxpos <= 0)
            return TRunOutcome::failed;
        const int line = e.errorxpos - 1 + from;
        if (line < stretch.coreStart || line >= stretch.coreEnd) continue;
        pieces::moveEntry(e, from);
        stretch.errors.push_back(std::move(e));
    }

    // Its own output: from the mark at its start to the mark at its end.
    const int firstLine = stretch.before ? stretch.before->outputLine : 0;
    const std::size_t firstColumn = stretch.before ? stretch.before->outputColumn : 0;
    const int lastLine = stretch.after ? stretch.after->outputLine : out.Count() - 1;
    for (int i = firstLine; i <= lastLine; ++i) {
        const WideString& text = out[i];
        const std::size_t begin = i == firstLine ? std::min(firstColumn, text.size()) : 0;
        std::size_t end = text.size();
        if (stretch.after && i == lastLine)
            end = std::max(begin, std::min<std::size_t>(stretch.after->outputColumn, text.size()));
        stretch.lines.push_back(text.substr(begin, end - begin));
    }
    stretch.endsOpen = stretch.after.has_value();
    return TRunOutcome::ok;
}

std::optional<TFormatResult> TPieceRunner::run() {
    const int count = script_.Count();
    // The stretches' runs reuse the memory of the runs before them instead of having the system
    // map and clear it afresh for each; it goes back before the result is put together.
    std::optional<slab::TRun> reuse(std::in_place);
    unitsBefore_ = pieces::unitsBeforeLines(script_);
    boundaries_ = pieces::candidateStarts(script_, vendor_);
    if (boundaries_.empty()) return std::nullopt;

    pieces::TEntryMerge entries;
    std::vector<TStretch> taken;
    // The names the stretches taken define: each run is given those of the runs before it.
    TNames defined, enclosing;
    const auto take = [&](TStretch& s) {
        for (const TSyntaxError& e : s.errors) entries.add(e);
        defined.insert(s.names.defined.begin(), s.names.defined.end());
        enclosing.insert(s.names.enclosing.begin(), s.names.enclosing.end());
        taken.push_back(std::move(s));
    };

    // Runs whose stretch is not taken as it is are made again; past twice the script's size of
    // such work, the script is better formatted whole.
    const std::size_t limit = 2 * units(0, count) + 2 * pieceUnits_;
    std::size_t wasted = 0;
    const auto runUnits = [&](const TStretch& s) { return s.to > s.from ? units(s.from, s.to) : 0; };
    // The stretches taken end at a place both runs agreed on, where `agreed` stands; the pending
    // one agreed with them, but not yet with the next.
    std::optional<TPieceMark> agreed;
    WideString agreedTail;
    int agreedTailEnd = -1;
    std::optional<TStretch> pending;
    int refusalsInARow = 0;
    int pos = 0;
    while (pos < count) {
        TStretch stretch;
        stretch.coreStart = pos;
        const int wantedEnd = boundaryAfter(pos, pieceUnits_);
        // The mark the stretch must agree with at its start.
        const TPieceMark* reference = pending ? &*pending->after : agreed ? &*agreed : nullptr;
        const WideString* referenceTail = pending ? &pending->tail : &agreedTail;
        const int headEnd = pending ? pending->tailEnd : agreedTailEnd;
        int from = 0;
        TRunOutcome outcome = TRunOutcome::badStart;
        // The statement before, as the run before saw it, is the context: it must begin its
        // line.
        bool context = pos == 0;
        if (pos > 0) {
            from = reference->previous[0] - 1;
            context = reference->previousStartsLine && from >= 0 && from < pos;
            // The comments and DELIMITER lines right above it come too: they may set how the
            // script is read (the DB2 statement terminator, the MySQL delimiter).
            for (int k = 0; context && k < 64 && from > 0 && pieces::isContextLine(script_[from - 1]); ++k)
                --from;
        }
        if (context) {
            // Two statements past the wanted end: the one the stretch ends before is read whole.
            int to = wantedEnd;
            for (int k = 0; k < 2 && to < count; ++k) to = nextBoundary(to);
            while (true) {
                outcome = format(from, to, wantedEnd, pos > 0 ? headEnd : -1, stretch, &defined,
                                 &enclosing);
                if (outcome != TRunOutcome::noEnd) break;
                // No statement of the run begins where a stretch may end: a longer run.
                wasted += units(from, to);
                if (wasted > limit) return std::nullopt;
                stretch = TStretch{};
                stretch.coreStart = pos;
                to = nextBoundary(nextBoundary(to));
            }
        }
        if (outcome == TRunOutcome::failed) return std::nullopt;
        if (outcome != TRunOutcome::ok) wasted += runUnits(stretch);
        if (wasted > limit) return std::nullopt;
        if (outcome == TRunOutcome::ok &&
            (pos == 0 || (stretch.before->statement == reference->statement &&
                          stretch.before->previous == reference->previous &&
                          stretch.head == *referenceTail))) {
            if (pending) {
                agreed = pending->after;
                agreedTail = std::move(pending->tail);
                agreedTailEnd = pending->tailEnd;
                take(*pending);
                refusalsInARow = 0;
            }
            pos = stretch.coreEnd;
            pending = std::move(stretch);
            continue;
        }
        // The runs do not agree where the stretch begins: the stretch before ends elsewhere.
        // The first stretch begins with the script, where nothing can disagree; when they do not
        // agree there either, something before them decides how the script reads, and the
        // script is formatted whole.
        if (!pending || ++refusalsInARow > 1) return std::nullopt;
        wasted += runUnits(*pending) + (outcome == TRunOutcome::ok ? runUnits(stretch) : 0);
        refused_.insert(pos);
        pos = pending->coreStart;
        pending.reset();
    }
    if (pending) take(*pending);

    // A name one stretch defines is cased as a name in the others: a stretch that has a word
    // that a later one defines is run again knowing the names of the whole script.
    for (TStretch& s : taken) {
        if (!meetsAny(s.names.asked, defined) && !meetsAny(s.names.nestedAsked, enclosing))
            continue;
        TStretch again;
        again.coreStart = s.coreStart;
        wasted += runUnits(s);
        if (wasted > limit ||
            format(s.from, s.to, s.coreEnd, s.headEnd, again, &defined, &enclosing) !=
                TRunOutcome::ok ||
            again.coreEnd != s.coreEnd || again.errors.size() != s.errors.size())
            return std::nullopt;
        again.names = {};
        s = std::move(again);
    }

    // The lines go straight into the result, which is sized once: the script's output is the
    // largest thing held at the end.
    reuse.reset();
    TFormatResult result;
    std::size_t lineCount = 0;
    for (const TStretch& s : taken) lineCount += s.lines.size();
    result.Lines.Reserve(static_cast<int>(lineCount));
    bool lastLineOpen = false;
    for (TStretch& s : taken) {
        for (std::size_t i = 0; i < s.lines.size(); ++i) {
            const int last = result.Lines.Count() - 1;
            if (i == 0 && lastLineOpen && last >= 0)
                result.Lines.SetStrings(last, result.Lines[last] + s.lines[0]);
            else
                result.Lines.Add(std::move(s.lines[i]));
        }
        lastLineOpen = s.endsOpen;
        std::vector<WideString>().swap(s.lines);
    }

    result.Lines.SetLineBreak(script_.LineBreak());
    result.Lines.SetEndsWithLineBreak(script_.EndsWithLineBreak());
    result.ErrorCount = entries.count();
    result.ErrorMessages = entries.messages();
    return result;
}

}  // namespace

std::optional<TFormatResult> FormatSqlTextInPieces(const TWideStringList& script, TDbVendor vendor,
                                                   std::size_t pieceUnits) {
    // Compact mode runs statements on in one line and numbered lines count from the text's
    // start: both need the whole text.
    if (gFmtOpt->CompactMode == cpmugly || gFmtOpt->linenumber_enabled) return std::nullopt;
    return TPieceRunner(script, vendor, pieceUnits).run();
}

}  // namespace zant

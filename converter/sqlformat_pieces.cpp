// A long script formatted as SQL a stretch at a time: the memory a run takes grows with the
// stretch, not with the script. Each stretch is run with the statement before it and the one
// after it as context, and its output is cut where the facade says its statements' output
// joins that of the context; the cuts must agree from both sides, or the stretch grows.
// Stretches are cut near fixed places, so that the runs of the next ones can be made ahead, on
// other threads, over a little more context than they will need; such a run is used only where
// it covers what the run made in turn would have read and was given the names it needed.
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_set>
#include <vector>

#include <sched.h>

#include "converter/pieces_lines.h"
#include "converter/sqlformat.h"
#include "converter/sqlformat_pieces.h"
#include "core/kxfmtopt.h"
#include "core/kxslab.h"
#include "core/sourcetoken.h"
#include "facade/quorinparser.h"
#include "statements/sqlstatement.h"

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
    /// Or, when the output goes to a sink, the same lines in UTF-8 joined with the script's line
    /// end (`lineCount` of them): far less memory than a string for every line.
    std::string text;
    std::size_t lineCount = 0;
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
    /// Once it is taken, its joins are agreed: the texts compared there go, as on a script of
    /// long statements they would be about as large as the output held.
    void dropJoinTexts() {
        WideString().swap(head);
        WideString().swap(tail);
    }
    /// The MySQL delimiter in force where its run began to read, and where the next stretch's
    /// run begins to read (empty for ";").
    WideString delimiter, afterDelimiter;
};

/// What one run over lines [from, to) of the script gave, every boundary in them marked.
struct TRunResult {
    int from = 0, to = 0;
    bool read = false;              ///< its tokens could all be read and it was laid out
    bool checkFailed = false;       ///< an entry speaks of the whole text or cannot be placed
    std::vector<TPieceMark> marks;  ///< in the script's lines
    TWideStringList out;
    std::vector<TSyntaxError> errors;  ///< as the run gave them
    /// What it found out about names; the words asked exclude those it was given.
    TCustomQuorinParser::TNameRecord names;
    /// MySQL: by the line of each mark, the delimiter in force where a run that has the
    /// statement before the mark as its context begins to read.
    std::map<int, WideString> contextDelimiters;
    /// MySQL: the delimiter in force where it began to read and at each line where that
    /// changes, as it read them (empty for ";").
    std::vector<std::pair<int, WideString>> delimiters;
};

/// The delimiter in force at the start of `line` among `changes` (ascending by line, as a run
/// or the script's DELIMITER lines give them), or ";" (empty) before the first one.
WideString delimiterAt(const std::vector<std::pair<int, WideString>>& changes, int line) {
    const auto after = std::upper_bound(
        changes.begin(), changes.end(), line,
        [](int l, const std::pair<int, WideString>& change) { return l < change.first; });
    return after == changes.begin() ? WideString() : std::prev(after)->second;
}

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

/// While the script's names are no more than this many, the runs made ahead are given a fresh
/// copy of them whenever they grow.
constexpr std::size_t kFewNames = 1024;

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

/// A run made ahead: the lines it covers, the names it was given, and once made, what it gave.
struct TAheadRun {
    std::size_t place = 0;  ///< its cut place
    int from = 0, to = 0;
    WideString delimiter;  ///< MySQL: the one the script's DELIMITER lines leave in force at `from`
    std::shared_ptr<const TNames> defined, enclosing;
    std::optional<TRunResult> result;  ///< set by the worker, under the runner's lock
    bool again = false;  ///< begun, and to be made again with what was set since
};

class TPieceRunner {
public:
    TPieceRunner(const TWideStringList& script, TDbVendor vendor, std::size_t pieceUnits,
                 unsigned workers, const TTextSink* sink, TOutputFmt format, bool fitWorkers)
        : script_(script),
          vendor_(vendor),
          pieceUnits_(pieceUnits),
          workerCount_(workers),
          fitWorkers_(fitWorkers),
          sink_(sink),
          format_(format),
          lineBreak_(ToUtf8(script.LineBreak())) {}
    ~TPieceRunner() { stopWorkers(); }

    std::optional<TFormatResult> run();

private:
    /// The first boundary at least `size` units after `pos`, or the script's end.
    int boundaryAfter(int pos, std::size_t size) const;
    /// Where the split of the lines from `from` on begins the first statement after `line` (the
    /// line of its first token), read over spans that grow until one holds it; the script's end
    /// when none does, -1 when the lines cannot be split.
    int splitStartAfter(int from, int line, const WideString& delimiter) const;
    /// Where a run that has the statement at `previous` (a mark's) as its context begins to
    /// read: its line and the comments and DELIMITER lines right above it; -1 when that
    /// statement does not begin its line or does not stand before `pos`.
    int contextFrom(const TCustomQuorinParser::TPieceMark& mark, int pos) const {
        int from = mark.previous[0] - 1;
        if (!mark.previousStartsLine || from < 0 || from >= pos) return -1;
        // The comments and DELIMITER lines right above it come too: they may set how the
        // script is read (the DB2 statement terminator, the MySQL delimiter).
        for (int k = 0; k < 64 && from > 0 && pieces::isContextLine(script_[from - 1]); ++k)
            --from;
        return from;
    }
    /// The first boundary after `line`, or the script's end.
    int nextBoundary(int line) const;
    /// The place a stretch from `pos` is to end near: the first cut place half a stretch or more
    /// after it, or the script's end.
    int wantedEndAfter(int pos) const;
    /// One run over lines [from, to), given the names the stretches before it define. Reads
    /// nothing that the stretch loop changes: the workers call it too.
    TRunResult runLines(int from, int to, const TNames* names, const TNames* enclosing,
                        const WideString& delimiter = WideString()) const;
    /// The stretch of a run from its coreStart on: ends it at the last statement start of the
    /// run at or before `wantedEnd` (or the first after it) that another statement of the run
    /// follows.
    TRunOutcome cut(TRunResult& run, int wantedEnd, int headEnd, TStretch& stretch) const;
    /// Formats lines [from, to) for the stretch that begins at its coreStart: with the run made
    /// ahead for it when that one will do, else with a run made now.
    /// `agrees` says whether a stretch agrees with the one before it where they meet.
    TRunOutcome format(int from, int to, int wantedEnd, int headEnd, TStretch& stretch,
                       const TNames& names, const TNames& enclosing,
                       const std::function<bool(const TStretch&)>& agrees,
                       const WideString& delimiter);
    std::size_t units(int from, int to) const {
        return unitsBefore_[static_cast<std::size_t>(to)] -
               unitsBefore_[static_cast<std::size_t>(from)];
    }

    // Runs made ahead, one per cut place: the one for cut place j covers the stretch that ends
    // near cut place j + 1.
    /// Has the runs for cut places [j, j + workers) made, given the names known now.
    void runAhead(std::size_t j, const TNames& names, const TNames& enclosing);
    /// The run made ahead that covers lines [from, to) for a stretch from `pos` and was given
    /// every name of `names` and `enclosing` that it asked for; waits for it to be made.
    /// Under a MySQL delimiter other than ";", that run must have had `delimiter` in force
    /// where the stretch's run begins to read.
    std::optional<TRunResult> takeAhead(int pos, int from, int to, int wantedEnd,
                                        const TNames& names, const TNames& enclosing,
                                        const WideString& delimiter);
    /// Whether the run asked for a name that the copies given to runs made ahead now hold and
    /// `a`'s copies did not: made again with those, it could stand. Under the lock.
    bool staleNames(const TRunResult& run, const TAheadRun& a) const;
    /// Where the run of the stretch near cut place j had to begin: the runs made ahead from now
    /// on begin at least as many boundaries before their cut places. Under the lock.
    void noteStart(std::size_t j, int from);
    /// Puts `a` in the queue in the order of the cut places. Under the lock.
    void enqueue(std::shared_ptr<TAheadRun> a);
    /// Once the run made ahead for a cut place is made: where the stretch it is for most likely
    /// ends, from its marks; the run made ahead for the next place is made to begin reading
    /// above the statement before that, if it did not. Under the lock.
    void foreseeNext(const TAheadRun& a);
    void work();
    void stopWorkers();

    const TWideStringList& script_;
    TDbVendor vendor_;
    std::size_t pieceUnits_;
    unsigned workerCount_;
    bool fitWorkers_;         ///< fewer workers on long statements (PieceWorkersForStatements)
    const TTextSink* sink_;   ///< where the text goes, or null for lines in the result
    TOutputFmt format_;       ///< SQL, HTML or RTF
    std::string lineBreak_;   ///< the script's line end, in UTF-8
    std::vector<int> boundaries_;  ///< lines a stretch may begin at, ascending
    std::vector<int> cuts_;        ///< places stretches are cut near: 0, …, the script's end
    /// MySQL: the delimiter each DELIMITER line of the script sets, by line (the runs made
    /// ahead begin to read with the one in force there).
    std::vector<std::pair<int, WideString>> delimiterLines_;
    std::set<int> refused_;        ///< boundaries where two runs did not agree
    /// How far before its cut place a run made ahead begins at least: in UTF-16 units until the
    /// first stretches have shown where their runs had to begin, then none.
    std::size_t aheadMargin_ = 0;
    /// And in boundaries: 4 at first, then as many as the stretches taken so far needed between
    /// their cut place and where their run had to begin (the statement before the stretch),
    /// whatever its length, but for the few that needed far more: a run made ahead too late is
    /// made again, which costs less than every later run reading that far back.
    std::size_t aheadBoundaries_ = 4;
    /// How many stretches taken so far needed each count of boundaries (see noteStart).
    std::map<std::size_t, std::size_t> boundariesNeeded_;
    std::size_t stretchesNoted_ = 0;
    std::vector<std::size_t> unitsBefore_;  ///< UTF-16 units of the lines before each line
    std::size_t runInTurn_ = 0;  ///< units of the runs made in turn, not ahead
    /// The empty slab chunks a worker keeps for its next run: mapped afresh for every run, they
    /// cost a page fault for every page, and unmapping them stops the other threads to flush
    /// their address translations. At most about what the run of a stretch takes, so that a
    /// worker does not keep the most a run of a long statement needed (4 to 32 MiB); fewer on a
    /// shorter script, so that the memory kept grows with it.
    std::size_t spareChunks_ = slab::chunksOf(std::size_t{4} << 20);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::size_t, std::shared_ptr<TAheadRun>> ahead_;  ///< by cut place
    std::deque<std::shared_ptr<TAheadRun>> queue_;             ///< not yet begun
    std::shared_ptr<const TNames> definedGiven_, enclosingGiven_;  ///< given to runs made ahead
    std::vector<std::thread> workers_;
    bool stopping_ = false;
};

int TPieceRunner::nextBoundary(int line) const {
    for (auto it = std::upper_bound(boundaries_.begin(), boundaries_.end(), line);
         it != boundaries_.end(); ++it)
        if (!refused_.contains(*it)) return *it;
    return script_.Count();
}

int TPieceRunner::splitStartAfter(int from, int line, const WideString& delimiter) const {
    const int count = script_.Count();
    std::size_t span = 2 * units(from, std::min(count, line + 1));
    while (true) {
        const int to = boundaryAfter(from, span);
        TQuorinParser parser(vendor_);
        if (!pieces::readStretch(parser, script_, from, to, delimiter) ||
            parser.GetRawSqlStatements() < 0)
            return -1;
        const TKxStatementList& statements = parser.GetSqlStatements();
        // Only a statement that another one follows was read whole.
        for (int i = 0; i + 1 < statements.Count(); ++i) {
            const TCustomSqlStatement* s = statements.GetStatement(i);
            const TSourceToken* first = s != nullptr ? s->GetFirstToken() : nullptr;
            if (first != nullptr && first->LineNo - 1 + from > line) return first->LineNo - 1 + from;
        }
        if (to >= count) return count;
        span *= 2;
    }
}

int TPieceRunner::boundaryAfter(int pos, std::size_t size) const {
    const std::size_t want = unitsBefore_[static_cast<std::size_t>(pos)] + size;
    for (auto it = std::upper_bound(boundaries_.begin(), boundaries_.end(), pos);
         it != boundaries_.end(); ++it)
        if (!refused_.contains(*it) && unitsBefore_[static_cast<std::size_t>(*it)] >= want)
            return *it;
    return script_.Count();
}

int TPieceRunner::wantedEndAfter(int pos) const {
    for (auto it = std::upper_bound(cuts_.begin(), cuts_.end(), pos); it != cuts_.end(); ++it)
        if (!refused_.contains(*it) && units(pos, *it) >= pieceUnits_ / 2) return *it;
    return script_.Count();
}

TRunResult TPieceRunner::runLines(int from, int to, const TNames* names,
                                  const TNames* enclosing, const WideString& delimiter) const {
    TRunResult r;
    r.from = from;
    r.to = to;
    TQuorinParser parser(vendor_);
    if (!pieces::readStretch(parser, script_, from, to, delimiter)) return r;
    // MySQL: where the delimiter in force changes, from the tokens just read (the run lets
    // them go before it ends).
    std::vector<std::pair<int, WideString>> delimiters;
    if (vendor_ == DbVMysql) {
        delimiters.emplace_back(from, delimiter);
        for (int line = from + 1; line < to; ++line) {
            WideString d = parser.MySQLDelimiterAtLine(line - from + 1);
            if (d != delimiters.back().second) delimiters.emplace_back(line, std::move(d));
        }
    }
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
    for (auto it = std::upper_bound(boundaries_.begin(), boundaries_.end(), from);
         it != boundaries_.end() && *it < to; ++it)
        parser.PieceMarkLines.push_back(*it - from + 1);
    if (parser.ppv4(format_) < 0) return r;
    r.read = true;
    r.names = std::move(parser.NameRecord);
    // Only the words that neither it nor the runs before it define are asked of later ones.
    if (names != nullptr) dropKnown(r.names.asked, r.names.defined, *names);
    if (enclosing != nullptr) dropKnown(r.names.nestedAsked, r.names.enclosing, *enclosing);
    r.marks = std::move(parser.PieceMarks);
    // HTML puts its outer element's head on a line of its own above the text; RTF writes its
    // head into the first statement's output and its tail into the last one's, which the
    // stretches other than the first and last do not take.
    const bool html = OutputHtmlSet.contains(format_) || OutputHtml2Set.contains(format_);
    for (TPieceMark& mark : r.marks) {
        shiftMark(mark, from);
        if (html) ++mark.outputLine;
        // A DELIMITER line far above still holds where the next run begins to read.
        if (vendor_ != DbVMysql) continue;
        const int context = contextFrom(mark, mark.line - 1);
        if (context < from) continue;
        r.contextDelimiters[mark.line] = delimiterAt(delimiters, context);
    }
    r.delimiters = std::move(delimiters);
    r.out.SwapLines(parser.GetFormattedSqlText());
    for (int i = 0; i < parser.GetErrorCount(); ++i) {
        TSyntaxError e = parser.GetSyntaxError(i);
        // An output check that failed speaks of the whole text; an entry without a line cannot
        // be placed in the script's.
        if (e.ErrorType == spPpError || e.ErrorType == spPpDifferenceText || e.errorxpos <= 0)
            r.checkFailed = true;
        r.errors.push_back(std::move(e));
    }
    return r;
}

TRunOutcome TPieceRunner::cut(TRunResult& run, int wantedEnd, int headEnd,
                              TStretch& stretch) const {
    // A run that could not be read at all most often ends inside a token that its lines cut
    // off (a MySQL versioned comment around a whole trigger, an unclosed quote): a longer run
    // reads it whole, as one that found no place to end does.
    if (!run.read) return run.to < script_.Count() ? TRunOutcome::noEnd : TRunOutcome::failed;
    const int from = run.from;
    const int to = run.to;
    stretch.headEnd = headEnd;
    const int count = script_.Count();
    stretch.names = std::move(run.names);
    std::vector<TPieceMark> ends;
    std::optional<TPieceMark> headMark;
    for (const TPieceMark& mark : run.marks) {
        if (mark.line - 1 == headEnd) headMark = mark;
        // A stretch ends only where the next one can begin: with the statement before as its
        // context, which must begin its line. Ended elsewhere, the next stretch would refuse it
        // and both would be run again.
        if (mark.line - 1 == stretch.coreStart)
            stretch.before = mark;
        else if (mark.line - 1 > stretch.coreStart && mark.clean &&
                 !refused_.contains(mark.line - 1) && contextFrom(mark, mark.line - 1) >= 0)
            ends.push_back(mark);
    }
    TWideStringList& out = run.out;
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
            if (const auto d = run.contextDelimiters.find(chosen->line);
                d != run.contextDelimiters.end())
                stretch.afterDelimiter = d->second;
            stretch.coreEnd = chosen->line - 1;
        }
    }

    if (run.checkFailed) return TRunOutcome::failed;
    for (TSyntaxError& e : run.errors) {
        const int line = e.errorxpos - 1 + from;
        if (line < stretch.coreStart || line >= stretch.coreEnd) continue;
        pieces::moveEntry(e, from);
        stretch.errors.push_back(std::move(e));
    }

    // Its own output: from the mark at its start to the mark at its end. The run is done with:
    // whole lines are moved out of it, not copied.
    const int firstLine = stretch.before ? stretch.before->outputLine : 0;
    const std::size_t firstColumn = stretch.before ? stretch.before->outputColumn : 0;
    const int lastLine = stretch.after ? stretch.after->outputLine : out.Count() - 1;
    if (sink_ == nullptr)
        stretch.lines.reserve(static_cast<std::size_t>(std::max(lastLine - firstLine + 1, 0)));
    for (int i = firstLine; i <= lastLine; ++i) {
        const WideString& text = out[i];
        const std::size_t begin = i == firstLine ? std::min(firstColumn, text.size()) : 0;
        std::size_t end = text.size();
        if (stretch.after && i == lastLine)
            end = std::max(begin, std::min<std::size_t>(stretch.after->outputColumn, text.size()));
        if (sink_ != nullptr) {
            if (i > firstLine) stretch.text += lineBreak_;
            AppendUtf8(stretch.text, std::u16string_view(text).substr(begin, end - begin));
            ++stretch.lineCount;
        } else if (begin == 0 && end == text.size()) {
            stretch.lines.push_back(out.TakeString(i));
        } else {
            stretch.lines.push_back(text.substr(begin, end - begin));
        }
    }
    // Held until the whole script is read (a later stretch may define a name that has this one
    // run again): without the room its growth left.
    stretch.text.shrink_to_fit();
    stretch.endsOpen = stretch.after.has_value();
    return TRunOutcome::ok;
}

TRunOutcome TPieceRunner::format(int from, int to, int wantedEnd, int headEnd, TStretch& stretch,
                                 const TNames& names, const TNames& enclosing,
                                 const std::function<bool(const TStretch&)>& agrees,
                                 const WideString& delimiter) {
    // A run made ahead stands only where its stretch is taken as it is; otherwise the run made
    // now decides, as it would without the workers.
    std::optional<TRunResult> ahead =
        takeAhead(stretch.coreStart, from, to, wantedEnd, names, enclosing, delimiter);
    if (ahead) {
        // The stretch keeps the lines a run made now would have read: what it costs to make
        // again, and what it is made again over, do not depend on the workers.
        TStretch trial;
        trial.coreStart = stretch.coreStart;
        trial.from = from;
        trial.to = to;
        trial.delimiter = delimiter;
        if (cut(*ahead, wantedEnd, headEnd, trial) == TRunOutcome::ok && agrees(trial)) {
            stretch = std::move(trial);
            return TRunOutcome::ok;
        }
    }
    runInTurn_ += units(from, to);
    TRunResult run = runLines(from, to, &names, &enclosing, delimiter);
    stretch.from = from;
    stretch.to = to;
    stretch.delimiter = delimiter;
    return cut(run, wantedEnd, headEnd, stretch);
}

void TPieceRunner::runAhead(std::size_t j, const TNames& names, const TNames& enclosing) {
    if (workerCount_ == 0) return;
    const std::size_t last = std::min(j + workerCount_ - 1, cuts_.size() - 2);
    std::lock_guard<std::mutex> lock(mutex_);
    // Those for places passed are no longer wanted: those not begun are dropped.
    for (auto it = ahead_.begin(); it != ahead_.end() && it->first < j;) {
        std::erase(queue_, it->second);
        it = ahead_.erase(it);
    }
    // The runs made ahead share a copy of the names known, made again once they have grown by
    // half, or have grown at all while they are few: a copy for every run would cost each as
    // much as the script has names. A run that asked for a name the copy lacks is made again
    // in turn.
    const auto share = [](std::shared_ptr<const TNames>& copy, const TNames& known) {
        if (!copy || known.size() > copy->size() + copy->size() / 2 ||
            (known.size() > copy->size() && known.size() <= kFewNames))
            copy = std::make_shared<const TNames>(known);
    };
    share(definedGiven_, names);
    share(enclosingGiven_, enclosing);
    // The runs not yet begun are given the names known now; those made with fewer that asked
    // for one of them are made again now, by the workers, rather than later in turn (most of
    // the runs of the first stretches, made before the names those define were known).
    for (const auto& [k, a] : ahead_) {
        if (!a->result) {
            if (std::find(queue_.begin(), queue_.end(), a) != queue_.end()) {
                a->defined = definedGiven_;
                a->enclosing = enclosingGiven_;
            }
        } else if (staleNames(*a->result, *a)) {
            a->result.reset();
            a->defined = definedGiven_;
            a->enclosing = enclosingGiven_;
            enqueue(a);
        }
    }
    for (std::size_t k = j; k <= last && cuts_.size() >= 2; ++k) {
        if (ahead_.contains(k)) continue;
        auto a = std::make_shared<TAheadRun>();
        // It begins a few boundaries (and, for the first runs, a margin) before its cut place,
        // with the context lines above, where the statement before the stretch most likely
        // begins.
        int from = 0;
        if (k > 0) {
            auto it = std::lower_bound(boundaries_.begin(), boundaries_.end(), cuts_[k]);
            for (int n = 1; it != boundaries_.begin(); ++n) {
                --it;
                if (static_cast<std::size_t>(n) >= aheadBoundaries_ &&
                    units(*it, cuts_[k]) >= aheadMargin_) {
                    from = *it;
                    break;
                }
            }
            for (int n = 0; n < 64 && from > 0 && pieces::isContextLine(script_[from - 1]); ++n)
                --from;
        }
        int to = cuts_[k + 1];
        for (int n = 0; n < 2 && to < script_.Count(); ++n) to = nextBoundary(to);
        a->from = from;
        a->to = to;
        a->place = k;
        if (vendor_ == DbVMysql) a->delimiter = delimiterAt(delimiterLines_, from);
        a->defined = definedGiven_;
        a->enclosing = enclosingGiven_;
        ahead_[k] = a;
        enqueue(std::move(a));
        if (k > 0)
            if (const auto before = ahead_.find(k - 1); before != ahead_.end())
                foreseeNext(*before->second);
    }
    // Each worker's runs record their rewrites on their own (the options object keeps those of
    // the runs of this thread).
    try {
        while (workers_.size() < workerCount_)
            workers_.emplace_back([this] {
                const TKxRunRewrites rewrites;
                work();
            });
    } catch (const std::system_error&) {
        // No more threads to be had: those there are make the runs ahead; with none, every
        // stretch is run in turn.
        workerCount_ = static_cast<unsigned>(workers_.size());
        if (workers_.empty()) {
            ahead_.clear();
            queue_.clear();
        }
    }
    changed_.notify_all();
}

std::optional<TRunResult> TPieceRunner::takeAhead(int pos, int from, int to, int wantedEnd,
                                                  const TNames& names, const TNames& enclosing,
                                                  const WideString& delimiter) {
    if (workerCount_ == 0) return std::nullopt;
    const auto place = std::lower_bound(cuts_.begin(), cuts_.end(), wantedEnd);
    if (place == cuts_.begin() || place == cuts_.end() || *place != wantedEnd) return std::nullopt;
    const auto j = static_cast<std::size_t>(place - cuts_.begin()) - 1;
    {
        // The statement before the stretch tells where the runs made from now on begin. A
        // stretch that itself begins before its run made ahead was taken again after a
        // refusal, a whole stretch back: no start would cover that, and one that tried would
        // make every later run longer.
        std::lock_guard<std::mutex> lock(mutex_);
        const auto it = ahead_.find(j);
        if (it != ahead_.end() && (it->second->from <= from || it->second->from <= pos))
            noteStart(j, from);
    }
    runAhead(j, names, enclosing);
    std::shared_ptr<TAheadRun> a;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        const auto it = ahead_.find(j);
        if (it == ahead_.end()) return std::nullopt;
        a = it->second;
        // It must have read what a run made now would read, and begun before the stretch.
        if (a->from > from || a->to < to || (pos > 0 && a->from >= pos)) return std::nullopt;
        changed_.wait(lock, [&] { return a->result.has_value(); });
        ahead_.erase(it);
    }
    TRunResult& run = *a->result;
    // A word it asked for that a stretch taken since defines would have been cased as a name.
    if (!run.read || run.checkFailed || meetsAny(run.names.asked, names) ||
        meetsAny(run.names.nestedAsked, enclosing))
        return std::nullopt;
    // It read from further up: where the stretch's run begins, it must have been under the
    // delimiter that run begins with (a DELIMITER line inside a comment sets none).
    if (vendor_ == DbVMysql && delimiterAt(run.delimiters, from) != delimiter) return std::nullopt;
    return std::move(run);
}

bool TPieceRunner::staleNames(const TRunResult& run, const TAheadRun& a) const {
    return run.read && ((definedGiven_ != a.defined && definedGiven_ &&
                         meetsAny(run.names.asked, *definedGiven_)) ||
                        (enclosingGiven_ != a.enclosing && enclosingGiven_ &&
                         meetsAny(run.names.nestedAsked, *enclosingGiven_)));
}

void TPieceRunner::noteStart(std::size_t j, int from) {
    constexpr std::size_t kStretchesToLearn = 16;
    if (j == 0 || from >= cuts_[j]) return;
    const auto first = std::lower_bound(boundaries_.begin(), boundaries_.end(), from);
    const auto cut = std::lower_bound(boundaries_.begin(), boundaries_.end(), cuts_[j]);
    // One more where the line the run had to begin on is not a boundary, nor one of the
    // context lines above one that a run made ahead takes with it.
    std::size_t needed = static_cast<std::size_t>(cut - first);
    bool covered = first != boundaries_.end() && *first - from <= 64;
    for (int line = from; covered && line < *first; ++line)
        covered = pieces::isContextLine(script_[line]);
    if (!covered) ++needed;
    ++boundariesNeeded_[needed];
    ++stretchesNoted_;
    aheadMargin_ = 0;
    // Until a few stretches are seen, as many as the one that needed most, and never fewer than
    // the first runs begin with.
    if (stretchesNoted_ < kStretchesToLearn) {
        aheadBoundaries_ = std::max(aheadBoundaries_, boundariesNeeded_.rbegin()->first);
        return;
    }
    // Then the count that costs the runs ahead least text on what was seen: each run reads that
    // many boundaries (of the script's mean length) before its cut place, and the part of the
    // runs that begin too late is read again, twice a stretch each, as it also holds up the
    // stretches taken in turn.
    const double perBoundary = static_cast<double>(unitsBefore_.back()) /
                               static_cast<double>(std::max<std::size_t>(boundaries_.size(), 1));
    std::size_t later = stretchesNoted_;  // stretches that needed more than the count tried
    double best = -1;
    for (const auto& [n, times] : boundariesNeeded_) {
        later -= times;
        if (n == 0) continue;
        const double cost = static_cast<double>(n) * perBoundary +
                            static_cast<double>(later) / static_cast<double>(stretchesNoted_) *
                                static_cast<double>(2 * pieceUnits_);
        if (best < 0 || cost < best) {
            best = cost;
            aheadBoundaries_ = n;
        }
    }
}

void TPieceRunner::enqueue(std::shared_ptr<TAheadRun> a) {
    const auto at = std::find_if(queue_.begin(), queue_.end(), [&](const auto& queued) {
        return queued->place > a->place;
    });
    queue_.insert(at, std::move(a));
}

void TPieceRunner::foreseeNext(const TAheadRun& a) {
    const auto next = ahead_.find(a.place + 1);
    if (next == ahead_.end() || !a.result || !a.result->read) return;
    TAheadRun& b = *next->second;
    // As a stretch's run is cut: at the last clean mark up to the cut place that another one
    // follows, else at the first one past it.
    const int wantedEnd = cuts_[a.place + 1];
    const TPieceMark* chosen = nullptr;
    const TPieceMark* last = nullptr;
    for (const TPieceMark& mark : a.result->marks) {
        if (!mark.clean || mark.outputLine >= a.result->out.Count() ||
            contextFrom(mark, mark.line - 1) < 0)
            continue;
        if (last != nullptr && (chosen == nullptr || last->line - 1 <= wantedEnd)) chosen = last;
        if (mark.line - 1 > wantedEnd && chosen != nullptr) break;
        last = &mark;
    }
    if (chosen == nullptr) return;
    const int from = contextFrom(*chosen, chosen->line - 1);
    if (from < 0 || from >= b.from) return;
    b.from = from;
    if (vendor_ == DbVMysql) b.delimiter = delimiterAt(delimiterLines_, from);
    if (b.result) {
        b.result.reset();
        enqueue(next->second);
    } else if (std::find(queue_.begin(), queue_.end(), next->second) == queue_.end()) {
        b.again = true;
    }
}

void TPieceRunner::work() {
    while (true) {
        std::shared_ptr<TAheadRun> a;
        // What it is made with, read under the lock: the stretch loop may change it.
        int from = 0, to = 0;
        WideString delimiter;
        std::shared_ptr<const TNames> defined, enclosing;
        const auto given = [&] {
            from = a->from;
            to = a->to;
            delimiter = a->delimiter;
            defined = a->defined;
            enclosing = a->enclosing;
            a->again = false;
        };
        {
            std::unique_lock<std::mutex> lock(mutex_);
            changed_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            a = std::move(queue_.front());
            queue_.pop_front();
            given();
        }
        int longer = 0;  // times it read on
        while (true) {
            TRunResult r;
            try {
                r = runLines(from, to, defined.get(), enclosing.get(), delimiter);
            } catch (...) {
                // The stretch is run again in turn, where what went wrong is reported.
                r = TRunResult{};
            }
            std::lock_guard<std::mutex> lock(mutex_);
            // Names learnt while it ran that it asked for, or lines above to read: made again
            // at once, as long as its stretch is still to come.
            const auto wanted = ahead_.find(a->place);
            const bool stillWanted = !stopping_ && wanted != ahead_.end() && wanted->second == a;
            if (stillWanted && staleNames(r, *a)) {
                a->defined = definedGiven_;
                a->enclosing = enclosingGiven_;
                a->again = true;
            }
            // Lines it could not read most often end inside a token they cut off (a trigger
            // inside MySQL versioned comments): it reads on, twice as far each time, as the
            // stretch's run would have to.
            if (stillWanted && !r.read && !a->again && a->to < script_.Count() && longer < 3) {
                ++longer;
                const std::size_t want = unitsBefore_[static_cast<std::size_t>(a->to)] +
                                         units(a->from, a->to);
                const auto b = std::find_if(
                    std::upper_bound(boundaries_.begin(), boundaries_.end(), a->to),
                    boundaries_.end(),
                    [&](int line) { return unitsBefore_[static_cast<std::size_t>(line)] >= want; });
                a->to = b != boundaries_.end() ? *b : script_.Count();
                a->again = true;
            }
            if (stillWanted && a->again) {
                given();
                continue;
            }
            a->result = std::move(r);
            if (stillWanted) foreseeNext(*a);
            break;
        }
        changed_.notify_all();
        // What the run freed is kept for the next run (see spareChunks_).
        slab::trimThisThread(spareChunks_);
    }
}

void TPieceRunner::stopWorkers() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    changed_.notify_all();
    for (std::thread& t : workers_) t.join();
    workers_.clear();
}

std::optional<TFormatResult> TPieceRunner::run() {
    const int count = script_.Count();
    // The stretches' runs reuse the memory of the runs before them instead of having the system
    // map and clear it afresh for each; it goes back before the result is put together.
    std::optional<slab::TRun> reuse(std::in_place);
    unitsBefore_ = pieces::unitsBeforeLines(script_);
    // HTML and RTF, which are not read back, cut a T-SQL script before a statement without a
    // ";" too.
    boundaries_ = pieces::candidateStarts(script_, vendor_, format_ != ofSql);
    if (vendor_ == DbVMysql && workerCount_ > 0) {
        // Each holds from the line after its DELIMITER line on.
        delimiterLines_ = pieces::delimiterLines(script_);
        for (auto& change : delimiterLines_) ++change.first;
    }
    if (boundaries_.empty()) return std::nullopt;
    if (fitWorkers_ && workerCount_ > 0) {
        // The first statement begins with the script, not at a boundary found.
        const unsigned fit =
            PieceWorkersForStatements(unitsBefore_.back(), boundaries_.size() + 1, workerCount_);
        if (fit < workerCount_) {
            pieceUnits_ = pieceUnits_ * workerCount_ / fit;
            workerCount_ = fit;
        }
    }
    for (int c = 0; c < count; c = boundaryAfter(c, pieceUnits_)) {
        // No stretch begins right after a statement longer than a stretch and than the stretch
        // itself: it would read that statement again as its context, so the statement is read
        // once, with what follows it.
        if (c > 0) {
            const auto before = std::lower_bound(boundaries_.begin(), boundaries_.end(), c);
            const int start = before == boundaries_.begin() ? 0 : *std::prev(before);
            const std::size_t context = units(start, c);
            if (context > pieceUnits_ && context > units(c, boundaryAfter(c, pieceUnits_)))
                continue;
        }
        cuts_.push_back(c);
    }
    // One stretch is the whole script: it is formatted whole, in one run.
    if (cuts_.size() < 2) return std::nullopt;
    aheadMargin_ = pieceUnits_ / 16;
    if (workerCount_ > 0)
        spareChunks_ = slab::chunksOf(
            std::clamp<std::size_t>(units(0, count) / (workerCount_ * pieceUnits_), 2, 16) *
            (std::size_t{2} << 20));
    cuts_.push_back(count);

    pieces::TEntryMerge entries;
    std::vector<TStretch> taken;
    // The names the stretches taken define: each run is given those of the runs before it.
    TNames defined, enclosing;
    const auto take = [&](TStretch& s) {
        for (const TSyntaxError& e : s.errors) entries.add(e);
        defined.insert(s.names.defined.begin(), s.names.defined.end());
        enclosing.insert(s.names.enclosing.begin(), s.names.enclosing.end());
        s.dropJoinTexts();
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
    WideString agreedTail, agreedDelimiter;
    int agreedTailEnd = -1;
    std::optional<TStretch> pending;
    int refusalsInARow = 0;
    std::map<int, int> longRuns;  ///< where a stretch's run had to end, by its start
    int pos = 0;
    while (pos < count) {
        // Runs made ahead pay only while they are taken. Where most stretches are run again in
        // turn (broken statements that run on past many cut places), the workers stop and the
        // rest is taken in the longer stretches of one thread, which meet such places less.
        if (workerCount_ > 0 && runInTurn_ > units(0, pos) / 4 + 4 * pieceUnits_) {
            stopWorkers();
            pieceUnits_ *= 2 * workerCount_;  // the caller gave each of them half a share
            workerCount_ = 0;
        }
        TStretch stretch;
        stretch.coreStart = pos;
        const int wantedEnd = wantedEndAfter(pos);
        // The mark the stretch must agree with at its start.
        const TPieceMark* reference = pending ? &*pending->after : agreed ? &*agreed : nullptr;
        const WideString* referenceTail = pending ? &pending->tail : &agreedTail;
        const int headEnd = pending ? pending->tailEnd : agreedTailEnd;
        // The MySQL delimiter in force where the run begins to read.
        const WideString& delimiter = pending ? pending->afterDelimiter : agreedDelimiter;
        const auto agrees = [&](const TStretch& s) {
            return pos == 0 ||
                   (s.before->statement == reference->statement &&
                    s.before->previous == reference->previous && s.head == *referenceTail);
        };
        int from = 0;
        TRunOutcome outcome = TRunOutcome::badStart;
        // The statement before, as the run before saw it, is the context: it must begin its
        // line.
        bool context = pos == 0;
        if (pos > 0) {
            from = contextFrom(*reference, pos);
            context = from >= 0;
        }
        if (context) {
            // Two statements past the wanted end: the one the stretch ends before is read whole.
            int to = wantedEnd;
            for (int k = 0; k < 2 && to < count; ++k) to = nextBoundary(to);
            // A stretch taken again after a refusal reads at once as far as it had to before.
            if (const auto known = longRuns.find(pos); known != longRuns.end())
                to = std::max(to, known->second);
            int grow = 2;
            while (true) {
                outcome = format(from, to, wantedEnd, pos > 0 ? headEnd : -1, stretch, defined,
                                 enclosing, agrees, delimiter);
                if (outcome != TRunOutcome::noEnd) break;
                // No statement of the run begins where a stretch may end: a longer run.
                wasted += units(from, to);
                if (wasted > limit) return std::nullopt;
                stretch = TStretch{};
                stretch.coreStart = pos;
                // Twice as many statements each time: a statement that runs on far (a BEGIN
                // never closed) costs a few runs, not one for every two statements it holds.
                for (int k = 0; k < grow && to < count; ++k) to = nextBoundary(to);
                // A statement longer than the run: the split, which costs a small part of a
                // run, says where it ends, and the next run reads it whole at once instead of a
                // run for every few lines more.
                if (grow == 2) {
                    const int end = splitStartAfter(from, to, delimiter);
                    if (end > to) {
                        to = end;
                        for (int k = 0; k < 2 && to < count; ++k) to = nextBoundary(to);
                    }
                }
                grow *= 2;
                longRuns[pos] = to;
            }
        }
        if (outcome == TRunOutcome::failed) return std::nullopt;
        if (outcome != TRunOutcome::ok) wasted += runUnits(stretch);
        if (wasted > limit) return std::nullopt;
        if (outcome == TRunOutcome::ok && agrees(stretch)) {
            if (pending) {
                agreed = pending->after;
                agreedTail = std::move(pending->tail);
                agreedTailEnd = pending->tailEnd;
                agreedDelimiter = pending->afterDelimiter;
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
    stopWorkers();

    // A name one stretch defines is cased as a name in the others: a stretch that has a word
    // that a later one defines is run again knowing the names of the whole script.
    for (TStretch& s : taken) {
        if (!meetsAny(s.names.asked, defined) && !meetsAny(s.names.nestedAsked, enclosing))
            continue;
        TStretch again;
        again.coreStart = s.coreStart;
        again.from = s.from;
        again.to = s.to;
        wasted += runUnits(s);
        if (wasted > limit) return std::nullopt;
        TRunResult run = runLines(s.from, s.to, &defined, &enclosing, s.delimiter);
        if (cut(run, s.coreEnd, s.headEnd, again) != TRunOutcome::ok ||
            again.coreEnd != s.coreEnd || again.errors.size() != s.errors.size())
            return std::nullopt;
        again.names = {};
        again.dropJoinTexts();
        s = std::move(again);
    }

    reuse.reset();
    TFormatResult result;
    if (sink_ != nullptr) {
        // A line a stretch leaves open goes on with the next stretch's first line; any other
        // line ends where the next one begins, and the last one as the script's last line did.
        bool haveLine = false;
        bool lastLineOpen = false;
        for (TStretch& s : taken) {
            if (s.lineCount > 0) {
                if (haveLine && !lastLineOpen) (*sink_)(lineBreak_);
                (*sink_)(s.text);
                haveLine = true;
                std::string().swap(s.text);
            }
            lastLineOpen = s.endsOpen;
        }
        if (haveLine && script_.EndsWithLineBreak()) (*sink_)(lineBreak_);
    }
    // The lines go straight into the result, which is sized once: the script's output is the
    // largest thing held at the end.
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

unsigned PieceWorkers() {
    // One worker for each processor this program may run on (the thread that takes the
    // stretches in turn mostly waits for them). The stretches shrink as the workers grow in
    // number, so the memory of the stretches run at once stays the same.
    cpu_set_t set;
    CPU_ZERO(&set);
    const int cpus = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
    return cpus > 1 ? static_cast<unsigned>(cpus) : 0;
}

unsigned PieceWorkersForStatements(std::size_t units, std::size_t statements, unsigned workers) {
    if (workers <= 1) return workers;
    const std::size_t context = 3 * units / std::max<std::size_t>(statements, 1);
    const std::size_t fit = kPieceUnits / 4 / std::max<std::size_t>(context, 1);
    return static_cast<unsigned>(std::clamp<std::size_t>(fit, 1, workers));
}

std::optional<TFormatResult> FormatSqlTextInPieces(const TWideStringList& script, TDbVendor vendor,
                                                   std::size_t pieceUnits, unsigned workers,
                                                   const TTextSink* sink, TOutputFmt format,
                                                   bool fitWorkers) {
    // Compact mode runs statements on in one line and numbered lines count from the text's
    // start: both need the whole text.
    if (gFmtOpt->CompactMode == cpmugly || gFmtOpt->linenumber_enabled) return std::nullopt;
    if (format != ofSql && format != ofhtml && format != ofhtml2 && format != ofrtf)
        return std::nullopt;
    return TPieceRunner(script, vendor, pieceUnits, workers, sink, format, fitWorkers).run();
}

}  // namespace zant

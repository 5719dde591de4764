// The formatting run: split and parse the script, let each statement lay out its tokens and keep
// one record per statement, run the script-level passes over the tokens' layout attributes, fire
// the event before writing, write the output (quorinparser_writer.cpp) and save it. No pass
// changes the order or number of tokens.
#include <algorithm>
#include <climits>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/kxcaserule.h"
#include "core/kxslab.h"
#include "core/kxfmtopt.h"
#include "core/kxrunoptions.h"
#include "core/kxnodewriter.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/quorinparser.h"
#include "facade/semicolonbefore.h"
#include "platform/files.h"
#include "platform/widecase.h"

namespace zant {

namespace {

/// The nearest token before `index` that is neither a blank nor a line break (comments count).
TSourceToken* tokenBefore(const TSourceTokenList* list, int index) {
    for (int i = index - 1; i >= 0; --i) {
        TSourceToken* t = list->GetItem(i);
        if (!isBlankOrReturn(t)) return t;
    }
    return nullptr;
}

TSourceToken* tokenAfter(const TSourceTokenList* list, int index) {
    for (int i = index + 1; i < list->Count(); ++i) {
        TSourceToken* t = list->GetItem(i);
        if (!isBlankOrReturn(t)) return t;
    }
    return nullptr;
}

/// Where one statement starts and ends, whether it lives as a record or as a statement object:
/// the record passes and their statement forms run over these.
struct StatementBounds {
    TSqlStatementType type = sstUnknown;
    TSourceToken* start = nullptr;
    TSourceToken* end = nullptr;
    TSourceToken* endWithComments = nullptr;
};

/// SET after SET (DECLARE after DECLARE) ends with exactly one line break.
void joinSetAndDeclareRuns(const std::vector<StatementBounds>& statements) {
    const StatementBounds* previous = nullptr;
    for (const StatementBounds& b : statements) {
        if (b.type != sstMssqlSet && b.type != sstMssqlDeclare) {
            previous = nullptr;
            continue;
        }
        if (previous != nullptr && previous->type == b.type && previous->end != nullptr)
            previous->end->setpp_linebreakafter(1);
        previous = &b;
    }
}

/// Every statement starts a line; the last one (each one for host-language formats) ends
/// without a line break.
void startStatementsOnNewLines(const std::vector<StatementBounds>& statements, TOutputFmt fmt) {
    for (std::size_t i = 0; i < statements.size(); ++i) {
        const StatementBounds& b = statements[i];
        if (b.start != nullptr) {
            b.start->setpp_linebreakbefore(0);
            const TSourceTokenList* list = b.start->Container;
            if (i > 0 && list != nullptr) {
                const TSourceToken* before = tokenBefore(list, b.start->PosInList);
                // ;WITH  the ";" against the statement, which no statement holds, goes with it.
                if (isSemicolonBefore(before, b.start)) {
                    auto* semicolon = const_cast<TSourceToken*>(before);
                    semicolon->setpp_linebreakbefore(1);
                    semicolon->setpp_spaceafter(0);
                    b.start->setpp_spacebefore(0);
                    // A break asked for after the statement before, which a ";" on its line
                    // took, stays with that statement.
                    if (semicolon->pp_linebreakafter() > 0) {
                        TSourceToken* end = tokenBefore(list, semicolon->PosInList);
                        if (end != nullptr && end->pp_linebreakafter() == 0)
                            end->storepp_linebreakafter(semicolon->pp_linebreakafter());
                        semicolon->storepp_linebreakafter(0);
                    }
                } else if (before != nullptr && before->pp_linebreakafter() == 0)
                    b.start->setpp_linebreakbefore(1);
            }
        }
        if (b.end == nullptr || (!OutputLangSet.contains(fmt) && i + 1 < statements.size()))
            continue;
        b.end->storepp_linebreakafter(0);
        // Nor does it end with blanks.
        if (b.endWithComments != nullptr) b.endWithComments->setpp_spaceafter(0);
    }
}

std::vector<StatementBounds> boundsOf(const std::vector<std::unique_ptr<TSimpleStmt>>& records) {
    std::vector<StatementBounds> bounds;
    bounds.reserve(records.size());
    for (const auto& rec : records)
        bounds.push_back({rec->StatementType, rec->getStartToken(), rec->getEndToken(),
                          rec->getEndTokenIncludingComment()});
    return bounds;
}

std::vector<StatementBounds> boundsOf(const TKxStatementList& statements) {
    std::vector<StatementBounds> bounds;
    for (int i = 0; i < statements.Count(); ++i) {
        TCustomSqlStatement* s = statements.GetStatement(i);
        if (s == nullptr) continue;
        StatementBounds b;
        // A statement is a SET or a DECLARE by its class, whatever type the splitter gave it.
        const std::string_view className = s->ClassName();
        if (className == "TMssqlSet")
            b.type = sstMssqlSet;
        else if (className == "TMssqlDeclare")
            b.type = sstMssqlDeclare;
        const TSourceTokenList* own = s->SourceTokenList.get();
        b.start = own != nullptr && own->Count() > 0 ? own->GetItem(0) : s->GetStartToken();
        b.end = b.endWithComments = s->GetEndToken();
        bounds.push_back(b);
    }
    return bounds;
}

bool isRoutineToken(const TSourceToken* t) {
    return t->DBObjType == ttObjFunction || t->DBObjType == ttObjProcedure;
}

const TSourceToken* previousSolid(const TSourceTokenList* list, int k) {
    for (--k; k >= 0; --k)
        if (list->GetItem(k)->IsSolidToken()) return list->GetItem(k);
    return nullptr;
}

/// The text upper-cased; text of ASCII characters has only its small letters changed, without
/// the look-ups of the case mapping.
WideString upperCased(std::u16string_view text) {
    for (char16_t c : text)
        if (c >= 0x80) return WideUpperCase(text);
    WideString upper(text);
    for (char16_t& c : upper)
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - (u'a' - u'A'));
    return upper;
}

/// Whether the text upper-cased is `upper`: text of ASCII characters is compared as it stands
/// (upper-casing changes only its small letters), other text is upper-cased first.
bool upperIs(std::u16string_view text, std::u16string_view upper) {
    for (char16_t c : text)
        if (c >= 0x80) return WideUpperCase(text) == upper;
    if (text.size() != upper.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - (u'a' - u'A'));
        if (c != upper[i]) return false;
    }
    return true;
}

/// The routines and types a script defines, in upper case: the name after PROCEDURE, FUNCTION
/// or PROC (past its qualifiers), after END where the name is a routine's, and after a TYPE
/// that starts a declaration. With `mark`, each such name token is flagged kRoutineNameFlag.
/// Before the statements are parsed only the names the lexer read as names are found.
void collectDefinedNames(TSourceTokenList* list, std::unordered_set<WideString>& defined,
                         bool mark) {
    for (int i = 0; i < list->Count(); ++i) {
        TSourceToken* t = list->GetItem(i);
        // Marked by its statement: a variable or parameter the script declares.
        if ((t->TokenFlags & kRoutineNameFlag) != 0) defined.insert(upperCased(t->AsText));
        const bool name = t->TokenType == ttIdentifier;
        if (!isRoutineToken(t) && !name) continue;
        // Past the qualifiers: PROCEDURE dbo.load_day
        const TSourceToken* before = previousSolid(list, i);
        while (before != nullptr && before->AsText == u"." && before->PosInList > 0) {
            const TSourceToken* qualifier = previousSolid(list, before->PosInList);
            before = qualifier != nullptr ? previousSolid(list, qualifier->PosInList) : nullptr;
        }
        if (before == nullptr) continue;
        // Only TYPE, BODY, PROC, END, FUNCTION and PROCEDURE are asked for below, and case
        // mapping keeps lengths: other words need not be mapped.
        const std::size_t length = before->AsText.size();
        if (length != 3 && length != 4 && length != 8 && length != 9) continue;
        const WideString& word = before->AsText;
        // TYPE t_ids IS TABLE OF NUMBER; CREATE TYPE money_t AS OBJECT – a TYPE that starts a
        // declaration or follows CREATE [OR REPLACE] (not emp.id%TYPE, not SET DATA TYPE).
        bool type = false;
        if (name && length == 4 && before->TokenType == ttKeyWord && upperIs(word, u"TYPE")) {
            const TSourceToken* start = previousSolid(list, before->PosInList);
            type = start == nullptr || upperIs(start->AsText, u";") ||
                   upperIs(start->AsText, u"CREATE") || upperIs(start->AsText, u"REPLACE") ||
                   upperIs(start->AsText, u"IS") || upperIs(start->AsText, u"AS") ||
                   upperIs(start->AsText, u"DECLARE");
        }
        // CREATE TYPE BODY money_t: the body is the type's, whether or not its heading is in
        // the script.
        if (name && length == 4 && upperIs(word, u"BODY")) {
            const TSourceToken* start = previousSolid(list, before->PosInList);
            type = start != nullptr && start->TokenType == ttKeyWord &&
                   upperIs(start->AsText, u"TYPE");
        }
        // The name after PROCEDURE is the routine's in a DROP and in a statement that could
        // not be read as well; after END only when the heading's name is repeated.
        // Each word is compared with the keyword of its length only.
        const bool routineWord = length == 9   ? upperIs(word, u"PROCEDURE")
                                 : length == 8 ? upperIs(word, u"FUNCTION")
                                               : length == 4 && upperIs(word, u"PROC");
        const bool routine = ((isRoutineToken(t) || name) && routineWord) ||
                             (isRoutineToken(t) && length == 3 && upperIs(word, u"END"));
        if (!type && !routine) continue;
        if (mark) t->TokenFlags |= kRoutineNameFlag;
        defined.insert(upperCased(t->AsText));
    }
}

/// The routines and types of the script whose string literals are being laid out: the SQL
/// inside a literal (EXEC('exec dbo.load_day')) spells them as the script around it does.
std::unordered_set<WideString>& enclosingScriptNames() {
    thread_local std::unordered_set<WideString> names;
    return names;
}

/// Whether a name of each length is among them (index: length).
std::vector<bool>& enclosingNameLengths() {
    thread_local std::vector<bool> lengths;
    return lengths;
}

void addLengths(const std::unordered_set<WideString>& names, std::vector<bool>& lengths) {
    for (const WideString& name : names) {
        if (name.size() >= lengths.size()) lengths.resize(name.size() + 1);
        lengths[name.size()] = true;
    }
}

/// The names a caller gave the outermost run for the SQL inside its literals (those the rest of
/// a script formatted a stretch at a time defines), or nullptr: looked up where they are, not
/// copied for every run.
const std::unordered_set<WideString>*& givenEnclosingNames() {
    thread_local const std::unordered_set<WideString>* names = nullptr;
    return names;
}

/// The record of the script's names that the outermost run being made keeps, or nullptr.
TCustomQuorinParser::TNameRecord*& recordingNames() {
    thread_local TCustomQuorinParser::TNameRecord* record = nullptr;
    return record;
}

/// Before its statements are laid out (which lays out the SQL inside their literals), a script
/// that is not itself inside a literal makes its defined names known to the nested runs.
void shareDefinedNames(TSourceTokenList* list) {
    if (NestedSqlDepth() != 0) return;
    enclosingScriptNames().clear();
    enclosingNameLengths().clear();
    givenEnclosingNames() = nullptr;
    if (list != nullptr) collectDefinedNames(list, enclosingScriptNames(), false);
    addLengths(enclosingScriptNames(), enclosingNameLengths());
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The run

namespace {
/// The most empty slab chunks the thread keeps once the statements are laid out (as many as the
/// piece runner keeps at most between runs).
constexpr std::size_t kSpareChunksAfterLayout = slab::chunksOf(std::size_t{32} << 20);
}  // namespace

int TCustomQuorinParser::ppv4(TOutputFmt fmt) {
    const slab::TRun run;
    // The outermost run keeps the record of its names until it ends, however it ends.
    struct TRecording {
        bool own = false;
        ~TRecording() {
            if (!own) return;
            recordingNames() = nullptr;
            givenEnclosingNames() = nullptr;
        }
    } recording;
    ErrorCount_ = 0;
    gFmtOpt->clearRewrites();
    // Nothing of the last run carries over.
    CompactColumn_ = 0;
    RoutineDelimiterChar = 0;
    Records_.clear();
    OutputBuffer_.clear();
    Writer_.reset();

    SplitTokens_.clear();
    SplitCodesAbove_.clear();
    const int r = GetRawSqlStatements();
    if (r < 0) {
        // Nothing could be laid out: the output holds the script as it stands, in the format.
        p4_outputverbatimscript(fmt);
        return r;
    }
    // Each statement's list grew token by token; they all live until their statement is laid
    // out.
    for (int i = 0; i < SqlStatements.Count(); ++i)
        if (TCustomSqlStatement* s = SqlStatements.GetStatement(i); s != nullptr)
            s->SourceTokenList->ShrinkToFit();
    if (fmt == ofSql) recordSplitTokens();

    shareDefinedNames(SourceTokenList.get());
    if (NestedSqlDepth() == 0) {
        if (RecordNames) {
            NameRecord = {};
            NameRecord.enclosing = enclosingScriptNames();
            recordingNames() = &NameRecord;
            recording.own = true;
        }
        if (ExtraEnclosingNames != nullptr) {
            givenEnclosingNames() = ExtraEnclosingNames;
            recording.own = true;
        }
    }
    p3_preprocess();
    for (int i = 0; i < SqlStatements.Count(); ++i) {
        TCustomSqlStatement* s = SqlStatements.GetStatement(i);
        if (s == nullptr) continue;
        if (s->ParseStatement(nullptr, false) != 0 || s->GetErrorCount() > 0) CopyErrorMsg(s);

        TSourceToken* first = s->GetFirstToken();
        TSourceTokenList* list = first != nullptr ? first->Container : nullptr;
        if (list != nullptr && s->SourceTokenList->Count() > 0) {
            auto rec = std::make_unique<TSimpleStmt>();
            rec->setParserContainer(list);
            rec->setStartTokenInParser(first);
            TSourceToken* endWithComments = s->SourceTokenList->LastSolidToken(true);
            rec->setEndTokenIncludingCommentInParser(endWithComments);
            TSourceToken* end = s->TerminatorToken != nullptr ? s->TerminatorToken : endWithComments;
            if (end != nullptr && end->IsComment()) {
                TSourceToken* solid = list->NextSolidToken(end, -1, false);
                // Only a solid token of this statement can end it.
                if (solid != nullptr && solid->PosInList >= first->PosInList)
                    end = solid;
                else
                    end = endWithComments;
            }
            rec->setEndTokenInParser(end);
            rec->StatementType = s->SqlStatementType;
            rec->NotParsed = s->isnotParsedOrParseError();
            // A statement without a layout of its own still ends as the options ask: a blank
            // line between statements (the passes below may take it away again).
            if (rec->NotParsed && end != nullptr && RunInsertBlankLineInBatchSqls() &&
                !(DbVendor == DbVMssql && gFmtOpt->OnlyInsertBlankAfterGo))
                end->setpp_linebreakafter(2);
            Records_.push_back(std::move(rec));
            // A format that keeps the input layout keeps the SQL inside string literals as
            // written: the literals count as nested to the limit, so none is laid out.
            // layoutStatement lets no exception pass.
            const int literalDepth = OutputKeepLayout.contains(fmt) ? kMaxNestedSqlDepth : 0;
            // The names that go between brackets get them before the layout measures them:
            // written after it, "[a]" would push what the layout put beside it, and a second
            // run, which reads "[a]", would place it otherwise.
            if (gFmtOpt->encloseIdentifierWithBrackets && !OutputKeepLayout.contains(fmt))
                for (int k = 0; k < s->SourceTokenList->Count(); ++k)
                    encloseNameBeforeLayout(s->SourceTokenList->GetItem(k));
            NestedSqlDepth() += literalDepth;
            // A layout that cannot finish leaves the statement to the fallback formatter.
            if (!layoutStatement(s)) Records_.back()->NotParsed = true;
            NestedSqlDepth() -= literalDepth;
        }
        // The tokens and the record carry the statement from here on.
        delete s;
        SqlStatements.SetStatement(i, nullptr);
    }
    // The statements' trees are gone: the slab chunks they emptied go back to the system before
    // the output is built, but for as many as a run of a stretch keeps for the next (a huge
    // statement's chunks would otherwise stay beside the output until the run ends).
    if (NestedSqlDepth() == 0) slab::trimThisThread(kSpareChunksAfterLayout);

    p4_removeEmptyLineBetweenSQL();
    p4_sqlbeginwithnewline(fmt);
    p3_processEmptylines();
    p3_processComment();
    p3_removespaceintheendofeachline();
    p3_process_noFormatToken();
    p3_markRoutineNames();

    if (BeforeGenerateFormattedSQL) BeforeGenerateFormattedSQL(this);
    p4_outputformatsql(fmt);
    Writepptexttofile(false);  // a failed save leaves its error entry

    Records_.clear();
    Writer_.reset();
    return GetErrorCount();
}

void TCustomQuorinParser::recordSplitTokens() {
    SplitTokens_.clear();
    SplitCodesAbove_.clear();
    const TSourceTokenList* list = SourceTokenList.get();
    if (list == nullptr) return;
    SplitTokens_.reserve(static_cast<std::size_t>(list->Count()));
    for (int i = 0; i < list->Count(); ++i) {
        const TSourceToken* t = list->GetItem(i);
        const int32_t code = t->TokenCode;
        const bool fits = code >= 0 && code < kSplitCodeAbove;
        if (!fits) SplitCodesAbove_.emplace_back(i, code);
        SplitTokens_.push_back(
            {fits ? static_cast<uint16_t>(code) : kSplitCodeAbove, t->TokenType, false});
    }
    for (int i = 0; i < SqlStatements.Count(); ++i) {
        const TCustomSqlStatement* s = SqlStatements.GetStatement(i);
        if (s == nullptr || s->SourceTokenList->Count() == 0) continue;
        const TSourceToken* first = s->SourceTokenList->GetItem(0);
        if (first->Container == list && first->PosInList >= 0 &&
            first->PosInList < static_cast<int>(SplitTokens_.size()))
            SplitTokens_[static_cast<std::size_t>(first->PosInList)].startsStatement = true;
    }
}

int32_t TCustomQuorinParser::splitCode(int index) const {
    const SplitToken& split = SplitTokens_[static_cast<std::size_t>(index)];
    if (split.code != kSplitCodeAbove) return split.code;
    const auto at = std::lower_bound(SplitCodesAbove_.begin(), SplitCodesAbove_.end(),
                                     std::pair<int, int32_t>(index, INT32_MIN));
    return at->second;
}

bool TCustomQuorinParser::layoutStatement(TCustomSqlStatement* statement) {
    try {
        statement->ppv3(nullptr, true, 0, 0, nullptr, elUnknown);
        return true;
    } catch (const std::exception& e) {
        TSyntaxError err;
        if (const TSourceToken* first = statement->GetFirstToken(); first != nullptr) {
            err.errorstr = first->AsText;
            err.errorxpos = first->LineNo;
            err.errorypos = first->ColumnNo < 0 ? 0 : first->ColumnNo;
        }
        err.psMessage = FromUtf8(e.what());
        err.ErrorType = spPpError;
        AddSyntaxError(SyntaxErrors_, ErrorCount_, err);
        return false;
    }
}

void TCustomQuorinParser::p3_doppv3(TOutputFmt fmt) {
    shareDefinedNames(SourceTokenList.get());
    p3_preprocess();
    for (int i = 0; i < SqlStatements.Count(); ++i) {
        TCustomSqlStatement* s = SqlStatements.GetStatement(i);
        if (s != nullptr) layoutStatement(s);
    }
    p3_removeEmptyLineBetweenSQL();
    p3_sqlbeginwithnewline(fmt);
    p3_processEmptylines();
    p3_processComment();
    p3_removespaceintheendofeachline();
    p3_process_noFormatToken();
    p3_markRoutineNames();
}

bool TCustomQuorinParser::sqlMaybeChangedAfterPP() const { return gFmtOpt->runRewrote(); }

// ---------------------------------------------------------------------------------------------
// Script passes

void TCustomQuorinParser::p3_preprocess() {
    TSourceTokenList* list = SourceTokenList.get();
    if (list == nullptr) return;
    TSourceToken* prev = nullptr;
    bool lineBreakSeen = false;
    bool inZone = false;
    bool adjacent = false;  // nothing stood between prev and the token
    for (int i = 0; i < list->Count(); ++i) {
        TSourceToken* t = list->GetItem(i);
        if (t->TokenCode == 0 && !isBlankOrReturn(t)) continue;
        t->NoFormat = inZone;
        // Two tokens the writer must keep apart (1.0Test, N 'x' read as one) count with the blank
        // it writes, so columns and alignment are the ones a second run sees.
        if (adjacent && prev != nullptr && prev->pp_spaceafter() == 0 && !isBlankOrReturn(t) &&
            tokensWouldJoin(prev->AsText, t->AsText, DbVendor))
            prev->setpp_spaceafter(1);
        // A word right after a closing bracket gets its blank:  Cast(x)AS int  ->  Cast(x) AS int
        if (adjacent && prev != nullptr && prev->pp_spaceafter() == 0 &&
            prev->TokenType == ttCloseBracket &&
            (t->TokenType == ttKeyWord || t->TokenType == ttIdentifier))
            prev->setpp_spaceafter(1);
        adjacent = !isBlankOrReturn(t);
        switch (t->TokenType) {
            case ttWhiteSpace:
                if (prev != nullptr) prev->setpp_spaceafter(1);
                lineBreakSeen = false;
                continue;
            case ttReturn:
                lineBreakSeen = true;
                if (prev != nullptr) {
                    if (prev->IsSolidToken())
                        prev->setpp_spaceafter(1);
                    else
                        prev->setpp_linebreakafter(LineEndsInStr(t->AsText));
                }
                continue;
            case ttSemicolon:
            case ttComma:
                if (prev != nullptr && prev->pp_spaceafter() > 0) prev->setpp_spaceafter(0);
                t->setpp_spaceafter(1);
                break;
            case ttConcatenationOP:
                if (prev != nullptr && prev->pp_spaceafter() > 0) prev->setpp_spaceafter(0);
                break;
            case ttSlashStarComment:
                if (lineBreakSeen) t->setpp_linebreakbefore(1);
                break;
            case ttDoublehyphenComment:
                if (!inZone && p3_isNoFormatMark(t->AsText, true, true)) {
                    t->NoFormat = t->NoFormatStart = true;
                    inZone = true;
                } else if (inZone && p3_isNoFormatMark(t->AsText, true, false)) {
                    t->NoFormat = t->NoFormatEnd = true;
                    inZone = false;
                }
                if (lineBreakSeen) t->setpp_linebreakbefore(1);
                break;
            default:
                break;
        }
        prev = t;
        lineBreakSeen = false;
    }
}

// CREATE PROCEDURE load_day … END load_day; … EXEC Load_Day  → every occurrence is the name
// of one object, cased as a name: load_day, load_day, Load_Day under coNoChange, all LOAD_DAY
// under upper case, whereas a function-name case would reach the calls only. A type the script
// defines is a name too where it stands as a data type or is called as its constructor.
void TCustomQuorinParser::p3_markRoutineNames() {
    TSourceTokenList* list = SourceTokenList.get();
    if (list == nullptr) return;
    std::unordered_set<WideString> defined;
    collectDefinedNames(list, defined, true);
    const bool outermost = NestedSqlDepth() == 0;
    if (outermost && RecordNames) NameRecord.defined = defined;
    // Names a caller gave (those the rest of a script formatted a stretch at a time defines)
    // are looked up where they are: copying them into every run would cost each run as much as
    // the script has names.
    const std::unordered_set<WideString>* given =
        outermost ? ExtraDefinedNames : givenEnclosingNames();
    if (given != nullptr && given->empty()) given = nullptr;
    // A script formatted a stretch at a time learns which words would be names if the rest of
    // it defined them.
    TNameRecord* record = recordingNames();
    std::unordered_set<WideString>* asked =
        record == nullptr ? nullptr : outermost ? &record->asked : &record->nestedAsked;
    // SQL inside a literal also knows the names of the script around it; those are looked up
    // where they are, not copied for every literal.
    const std::unordered_set<WideString>* enclosing =
        NestedSqlDepth() > 0 ? &enclosingScriptNames() : nullptr;
    if (asked == nullptr && defined.empty() && (enclosing == nullptr || enclosing->empty()) &&
        given == nullptr)
        return;
    // The lengths of the defined names: a word of another length is none of them (case mapping
    // keeps lengths), and is neither mapped nor looked up.
    std::vector<bool> definedLength;
    addLengths(defined, definedLength);
    auto hasLength = [](const std::vector<bool>& lengths, std::size_t n) {
        return n < lengths.size() && lengths[n];
    };
    auto mayBeDefined = [&](const WideString& text) {
        return given != nullptr || hasLength(definedLength, text.size()) ||
               (enclosing != nullptr && hasLength(enclosingNameLengths(), text.size()));
    };
    auto isDefined = [&](const WideString& upper) {
        return defined.contains(upper) || (enclosing != nullptr && enclosing->contains(upper)) ||
               (given != nullptr && given->contains(upper));
    };
    // The answer for each text met, as written: a script names the same things again and again,
    // and one look-up of the text spares its upper-casing and the look-ups in every set.
    std::unordered_map<WideString, bool> answered;
    const TSourceToken* before = nullptr;  // the solid token before t
    for (int i = 0; i < list->Count(); ++i) {
        TSourceToken* t = list->GetItem(i);
        // A bare call is read as a plain name:  BEGIN load_day; END;
        const bool bareName = t->TokenType == ttIdentifier &&
                              (t->DBObjType == ttObjUnknown || t->DBObjType == ttObjField) &&
                              (before == nullptr || before->AsText != u".");
        const bool candidate = isRoutineToken(t) || t->DBObjType == ttObjDataType || bareName;
        if (candidate && (asked != nullptr || mayBeDefined(t->AsText))) {
            auto known = answered.find(t->AsText);
            if (known == answered.end()) {
                const bool lookUp = mayBeDefined(t->AsText);
                WideString upper = upperCased(t->AsText);
                const bool isName = lookUp && isDefined(upper);
                if (asked != nullptr) asked->insert(std::move(upper));
                known = answered.emplace(t->AsText, isName).first;
            }
            if (known->second) t->TokenFlags |= kRoutineNameFlag;
        }
        if (t->IsSolidToken()) before = t;
    }
}

void TCustomQuorinParser::p4_removeEmptyLineBetweenSQL() {
    if (DbVendor != DbVMssql || !gFmtOpt->NoEmptyLinesBetweenMultiSetStmts) return;
    joinSetAndDeclareRuns(boundsOf(Records_));
}

void TCustomQuorinParser::p3_removeEmptyLineBetweenSQL() {
    if (DbVendor != DbVMssql || !gFmtOpt->NoEmptyLinesBetweenMultiSetStmts) return;
    joinSetAndDeclareRuns(boundsOf(SqlStatements));
}

void TCustomQuorinParser::p4_sqlbeginwithnewline(TOutputFmt fmt) {
    startStatementsOnNewLines(boundsOf(Records_), fmt);
}

void TCustomQuorinParser::p3_sqlbeginwithnewline(TOutputFmt fmt) {
    startStatementsOnNewLines(boundsOf(SqlStatements), fmt);
}

void TCustomQuorinParser::p3_processEmptylines() {
    TSourceTokenList* list = SourceTokenList.get();
    if (list == nullptr) return;
    const TEmptyLinesOption mode = gFmtOpt->EmptyLines;
    // A comment on the line where a statement ends carries the line breaks that keep the
    // statements apart; those follow the options, not the empty lines of the source (else a
    // second run would take away the empty line that the first run put there).
    //   select 1; -- a        stays      select 1; -- a
    //                         as it is
    //   select 2;                        select 2;
    std::vector<bool> endsStatementLine(static_cast<std::size_t>(list->Count()), false);
    for (const auto& rec : Records_) {
        const TSourceToken* comment = rec->getEndTokenIncludingCommentInParser();
        const TSourceToken* end = rec->getEndTokenInParser();
        // A statement that is a comment alone (the options comment of DB2) ends its own line.
        if (comment != nullptr && comment == end && comment->IsComment() &&
            comment->Container == list) {
            endsStatementLine[static_cast<std::size_t>(comment->PosInList)] = true;
            continue;
        }
        if (comment == nullptr || end == nullptr || comment == end || !comment->IsComment() ||
            comment->Container != list || end->Container != list ||
            end->PosInList >= comment->PosInList)
            continue;
        bool sameLine = true;
        for (int k = end->PosInList + 1; k < comment->PosInList && sameLine; ++k)
            sameLine = list->GetItem(k)->TokenType != ttReturn;
        if (sameLine) endsStatementLine[static_cast<std::size_t>(comment->PosInList)] = true;
    }
    TSourceToken* prev = nullptr;
    // The last token that is no blank, line break or comment, and whether a line break came
    // after it: a comment on the line of a nested statement's end (its ";", or a token the
    // layout lets keep empty lines) carries the statements' line breaks as the comment after a
    // script's statement does.
    //   cursor c is select 1 from t; -- c        keeps the empty line before the next
    //   procedure a is ...                       declaration whether the source had one or not
    const TSourceToken* code = nullptr;
    bool codeEndedLine = false;
    for (int i = 0; i < list->Count(); ++i) {
        TSourceToken* t = list->GetItem(i);
        if (t->TokenType == ttWhiteSpace) continue;
        if (t->TokenType != ttReturn) {
            if (t->IsComment() && code != nullptr && !codeEndedLine &&
                (code->pp_allowToKeepEmptyLines || code->TokenType == ttSemicolon))
                endsStatementLine[static_cast<std::size_t>(i)] = true;
            if (!t->IsComment()) {
                code = t;
                codeEndedLine = false;
            }
            prev = t;
            continue;
        }
        codeEndedLine = true;
        const int ends = LineEndsInStr(t->AsText);
        if (ends < 2 || prev == nullptr) continue;
        const bool mayKeep = prev->pp_allowToKeepEmptyLines;
        if (prev->pp_linebreakafter() > 0) {
            const bool keeps = mayKeep || prev->IsComment();
            if (mode == eloRemove) {
                const bool endsLine = endsStatementLine[static_cast<std::size_t>(prev->PosInList)];
                // The same holds for a statement nested in a block: its end lends the comment
                // after it the mark that lets it keep empty lines.
                if (prev->IsComment() && !endsLine && !prev->pp_allowToKeepEmptyLines)
                    prev->setpp_linebreakafter(1);
            } else if (keeps && prev->pp_linebreakafter() != 1) {
                // A token the layout ended with exactly one line break keeps it, whatever the
                // source held: two SET statements in a row stay on consecutive lines.
                prev->setpp_linebreakafter(mode == eloMergeIntoOne ? 2 : ends);
            }
            continue;
        }
        TSourceToken* next = tokenAfter(list, i);
        if (next == nullptr || next->pp_linebreakbefore() <= 0) continue;
        if (mode == eloRemove)
            next->setpp_linebreakbefore(1);
        else if (mayKeep)
            next->setpp_linebreakbefore(mode == eloMergeIntoOne ? 2 : ends);
    }
}

void TCustomQuorinParser::p3_processComment() {
    TSourceTokenList* list = SourceTokenList.get();
    if (list == nullptr) return;
    const int n = list->Count();
    // A comment standing on its lines takes the indentation of the code after it:
    //     select a            select a
    //   -- total      ->      -- total
    //     from t              from t
    // So does a comment that the layout left alone on its line by breaking before the code that
    // followed it on the same line, as it will on a second run:
    //   /* next */ L1: BEGIN      ->      /* next */
    //                                     L1: BEGIN
    for (int i = 0; i < n; ++i) {
        TSourceToken* c = list->GetItem(i);
        if (!c->IsComment() || c->pp_linebreakbefore() <= 0) continue;
        int j = i + 1;
        while (j < n && !list->GetItem(j)->IsSolidToken()) ++j;
        if (j >= n || list->GetItem(j)->TokenCode == 0) continue;
        if (c->pp_linebreakafter() <= 0 && list->GetItem(j)->pp_linebreakbefore() <= 0) continue;
        const bool codeStartsLine = list->GetItem(j)->pp_linebreakbefore() > 0;
        const int indent = list->GetItem(j)->pp_spacebefore();
        for (int k = i; k < j; ++k) {
            TSourceToken* t = list->GetItem(k);
            if (t->IsComment() && t->pp_linebreakbefore() > 0 &&
                (t->pp_linebreakafter() > 0 || codeStartsLine))
                t->setpp_spacebefore(indent);
        }
        i = j - 1;
    }
    // A comment after code on its line keeps a blank before it:
    //   name VARCHAR(30) -- the name        not        name VARCHAR(30)-- the name
    // Continuation lines of a long comment lose the indentation its first line had in the
    // source; the writer gives them the comment's new column. The source text is kept aside for
    // the writers that keep the layout. Compact mode indents no line: there the later lines stay
    // as they were, or on the next run the blank written before the comment on its compact line
    // would be taken off them (" 1 AS id" of a dump's view comment becoming "1 AS id").
    // One walk does both: the second changes only the text of the comment at hand.
    const bool indentsLines = gFmtOpt->CompactMode != cpmugly;
    const TSourceToken* before = nullptr;  // the last token that is no blank or line break
    for (int i = 0; i < n; ++i) {
        TSourceToken* t = list->GetItem(i);
        if (isBlankOrReturn(t)) continue;
        if (t->IsComment() && before != nullptr && t->pp_linebreakbefore() <= 0 &&
            before->pp_linebreakafter() <= 0 && before->pp_spaceafter() <= 0 && t->pp_spacebefore() <= 0)
            t->setpp_spacebefore(1);
        before = t;
        if (!indentsLines || t->TokenType != ttSlashStarComment || t->GetAsTextIsMultiLine() == 0)
            continue;
        const WideString text = removeSpaceAtBeginOfEachLineInToken(t);
        if (text == t->AsText) continue;
        if (t->GetOriginalText().empty()) t->SetOriginalText(t->AsText);
        t->AsText = text;
    }
}

void TCustomQuorinParser::p3_removespaceintheendofeachline() {
    TSourceTokenList* list = SourceTokenList.get();
    if (list == nullptr) return;
    TSourceToken* prev = nullptr;
    for (int i = 0; i < list->Count(); ++i) {
        TSourceToken* t = list->GetItem(i);
        if (isBlankOrReturn(t)) continue;
        if (t->pp_linebreakafter() > 0) t->setpp_spaceafter(0);
        if (t->pp_linebreakbefore() > 0 && prev != nullptr) prev->setpp_spaceafter(0);
        prev = t;
    }
}

void TCustomQuorinParser::p3_process_noFormatToken() {
    TSourceTokenList* list = SourceTokenList.get();
    if (list == nullptr) return;
    const int n = list->Count();
    for (int i = 0; i < n; ++i) {
        TSourceToken* t = list->GetItem(i);
        if (!t->NoFormat) continue;
        t->setpp_spacebefore(0);
        t->setpp_spaceafter(0);
        t->setpp_linebreakbefore(0);
        t->storepp_linebreakafter(0);
        if (!t->NoFormatStart && !t->NoFormatEnd) continue;
        if (i > 0 && list->GetItem(i - 1)->TokenType == ttWhiteSpace)
            list->GetItem(i - 1)->NoFormat = true;
        if (t->NoFormatEnd && i + 1 < n && list->GetItem(i + 1)->TokenType == ttReturn)
            t->storepp_linebreakafter(2);
    }
}

// ---------------------------------------------------------------------------------------------
// Saving

int TCustomQuorinParser::Writepptexttofile(bool flag) {
    if (FormattedSqlfilename.empty()) return 0;
    TWideStringList text;
    if (flag) {
        text.Add(u"/* Formatted sql is not the same as original */");
        text.Add(u"");
    }
    for (int i = 0; i < FormattedSqlText.Count(); ++i) text.Add(FormattedSqlText[i]);
    text.SetLineBreak(FormattedSqlText.LineBreak());
    TKxStreamCharSet charSet = kxcsAnsi;
    if (StreamCharSet == kxcsUtf16BE)
        charSet = kxcsUtf16BE;
    else if (!Sqlfilename.empty())
        charSet = SqlText.LoadedCharSet();
    try {
        // Replaced atomically: a failed save leaves the target as it was.
        text.SaveToFile(ToUtf8(FormattedSqlfilename), charSet);
    } catch (const std::exception& e) {
        // A run whose output was not saved has failed: the caller sees an error entry.
        addMessageError(u"Formatted sql was not saved: " + FromUtf8(e.what()));
        return 1;
    }
    if (flag) FormattedSqlText.SetText(text.Text());
    return 0;
}

}  // namespace zant

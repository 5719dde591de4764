// The formatting run: split and parse the script, keep one record per statement, lay out a
// statement that did not parse with the fallback formatter (its result tokenized again by a
// fresh facade of the same dialect) and write the script into FormattedSqlText. Text between
// statements is written as it stands.
#include <memory>
#include <vector>

#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/quorinparser.h"
#include "fallback/tessel.h"
#include "nodes/u_nodes_simple.h"

namespace zant {

namespace {

/// The token as it stood in the source: a blank emptied before a line break keeps its text aside.
WideString sourceText(const TSourceToken* token) {
    if (token->TokenType == ttWhiteSpace && token->AsText.empty()) return token->OriginalText;
    return token->AsText;
}

bool isBlankOrReturn(const TSourceToken* token) {
    return token->TokenType == ttWhiteSpace || token->TokenType == ttReturn;
}

/// The tokens from..to (inclusive) of a list as they stand.
WideString stretchText(const TSourceTokenList* list, int from, int to) {
    WideString text;
    for (int i = from; i <= to && i < list->Count(); ++i) {
        const TSourceToken* token = list->GetItem(i);
        if (token->TokenCode == 0) break;
        text += sourceText(token);
    }
    return text;
}

/// Fills the record's fallback values from the re-tokenized list: the first token starts it;
/// scanning back over blanks and returns, the first other token ends it (comments counted), and
/// the end without comments is the first token before the trailing comments.
void setTesselTokens(TSimpleStmt& rec, TSourceTokenList* list) {
    rec.setTesselContainer(list);
    if (list->Count() == 0) return;
    rec.setStartTokenInTessel(list->GetItem(0));
    int i = list->Count() - 1;
    while (i >= 0 && (isBlankOrReturn(list->GetItem(i)) || list->GetItem(i)->TokenCode == 0)) --i;
    if (i < 0) return;
    rec.setEndTokenIncludingCommentInTessel(list->GetItem(i));
    rec.setEndTokenInTessel(list->GetItem(i));
    while (i >= 0 && (list->GetItem(i)->IsComment() || isBlankOrReturn(list->GetItem(i)))) {
        if (list->GetItem(i)->IsComment()) rec.setEndTokenInTessel(list->GetItem(i));
        --i;
    }
    if (i >= 0) rec.setEndTokenInTessel(list->GetItem(i));
}

/// The record's stretch written as it stands; empty when its tokens cannot be found.
WideString recordText(const TSimpleStmt& rec) {
    const TSourceTokenList* list = rec.getContainer();
    const TSourceToken* start = rec.getStartToken();
    const TSourceToken* end = rec.getEndTokenIncludingComment();
    if (list == nullptr || start == nullptr || end == nullptr) return {};
    return stretchText(list, start->PosInList, end->PosInList);
}

/// The text without blanks and line ends at its end.
void trimRight(WideString& text) {
    std::size_t n = text.size();
    while (n > 0 && (text[n - 1] == u' ' || text[n - 1] == u'\t' || text[n - 1] == u'\r' ||
                     text[n - 1] == u'\n')) {
        --n;
    }
    text.resize(n);
}

}  // namespace

int TCustomQuorinParser::ppv4(TOutputFmt fmt) {
    (void)fmt;  // only the formatted SQL output is written so far
    ErrorCount_ = 0;
    const int r = GetRawSqlStatements();
    if (r < 0) return r;

    std::vector<std::unique_ptr<TSimpleStmt>> records;
    for (int i = 0; i < SqlStatements.Count(); ++i) {
        TCustomSqlStatement* s = SqlStatements.GetStatement(i);
        if (s == nullptr) continue;
        if (s->ParseStatement(nullptr, false) != 0 || s->GetErrorCount() > 0) CopyErrorMsg(s);

        TSourceToken* first = s->GetFirstToken();
        TSourceToken* last = s->GetLastToken();
        if (first != nullptr && first->Container != nullptr && last != nullptr) {
            auto rec = std::make_unique<TSimpleStmt>();
            TSourceTokenList* list = first->Container;
            rec->setParserContainer(list);
            rec->setStartTokenInParser(first);
            // The last token that is not a blank or a return, comments counted.
            int e = last->PosInList;
            while (e > first->PosInList && isBlankOrReturn(list->GetItem(e))) --e;
            rec->setEndTokenIncludingCommentInParser(list->GetItem(e));
            int solid = e;
            while (solid > first->PosInList && !list->GetItem(solid)->IsSolidToken()) --solid;
            rec->setEndTokenInParser(list->GetItem(solid));
            rec->StatementType = s->SqlStatementType;
            rec->NotParsed = s->isnotParsedOrParseError();
            records.push_back(std::move(rec));
        }
        // The tokens and the record carry the statement from here on.
        delete s;
        SqlStatements.SetStatement(i, nullptr);
    }

    WideString result;
    if (records.empty()) {
        WideString source = SqlText.Text();
        trimRight(source);
        result = source;
    }
    const TSourceTokenList* script = SourceTokenList.get();
    int next = 0;  // the first script token not written yet
    for (std::size_t i = 0; i < records.size(); ++i) {
        TSimpleStmt& rec = *records[i];
        const int start = rec.getStartTokenInParser()->PosInList;
        const int end = rec.getEndTokenIncludingCommentInParser()->PosInList;
        if (script != nullptr && start > next) result += stretchText(script, next, start - 1);
        next = end + 1;

        if (!rec.NotParsed) {
            result += recordText(rec);
            continue;
        }
        // The fallback road: the statement's own text, laid out without a grammar, tokenized
        // again by a fresh facade of the same dialect and written in its place.
        const WideString text = stretchText(rec.getParserContainer(), start, end);
        const WideString laidOut = layoutUnparsedStatement(text, DbVendor);
        TQuorinParser fresh(DbVendor);
        TWideStringList lines;
        lines.SetText(laidOut);
        fresh.SetSqlText(lines);
        if (fresh.SQLTextToTokenList() == 0 && fresh.GetErrorCount() == 0 &&
            fresh.GetSourceTokenList() != nullptr) {
            setTesselTokens(rec, fresh.GetSourceTokenList());
            result += recordText(rec);
        } else {
            // Its tokens cannot be read again: the laid-out text keeps every token anyway.
            result += laidOut;
        }
        rec.setTesselContainer(nullptr);
        rec.setStartTokenInTessel(nullptr);
        rec.setEndTokenInTessel(nullptr);
        rec.setEndTokenIncludingCommentInTessel(nullptr);
    }
    // Comments after the last statement are kept; the output ends without a line break.
    if (!records.empty() && script != nullptr && next < script->Count()) {
        result += stretchText(script, next, script->Count() - 1);
    }
    trimRight(result);

    FormattedSqlText.Clear();
    FormattedSqlText.SetText(result);
    return GetErrorCount();
}

}  // namespace zant

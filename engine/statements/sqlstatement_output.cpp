// The statement-level writer of TCustomSqlStatement: its laid-out tokens (or, for a keep-layout
// format or a statement that did not parse, its tokens as they stand) written in an output
// format into the node's output text, with the comments before it, the RTF frame and the
// host-language wrapping. It reads the layout attributes; it lays nothing out.
#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/kxnodewriter.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/quorinparser.h"
#include "statements/sqlstatement.h"

namespace zant {

namespace {

}  // namespace

void TCustomSqlStatement::p3_PreProcessSourceTokenList(TOutputFmt fmt) {
    // Every token that goes inside a literal of the host language is escaped, comments and
    // names included: a double quote in a comment would end the literal as surely as one in a
    // string.
    if (SourceTokenList && SourceTokenList->Count() > 0)
        p4_PreProcessSourceTokenList(SourceTokenList.get(), 0, SourceTokenList->Count() - 1, fmt);
}

void TCustomSqlStatement::p3_tolang(TOutputFmt fmt, int32_t number) {
    Setp3_text(p4_tolang(p3_text(), fmt, gFmtOpt->OutputVarname, number, SqlStatementType));
}

void TCustomSqlStatement::p3_writertfhead() {
    const TCompactMode saved = gFmtOpt->CompactMode;
    gFmtOpt->SetCompactMode(cpmNone);
    p3_writestring(RtfHeadText(), 0, false, ofrtf, true);
    gFmtOpt->SetCompactMode(saved);
}

void TCustomSqlStatement::p3_writertftail() { p3_writestring(u"}", 0, false, ofrtf, true); }

void TCustomSqlStatement::p3_outputsql(TOutputFmt fmt, bool isFirst, bool isLast,
                                       int32_t number) {
    TSourceTokenList* tokens = SourceTokenList.get();
    if (tokens == nullptr || tokens->Count() == 0) return;
    p3_resetwriter();  // a new text: nothing is remembered from the last one
    Setp3_text(WideString());
    p3_PreProcessSourceTokenList(fmt);
    if (OutputRTFSet.contains(fmt) && isFirst) p3_writertfhead();

    const bool verbatim = OutputKeepLayout.contains(fmt) || isnotParsedOrParseError();
    const bool removeComment = gFmtOpt->remove_comment;
    int lineBreaks = 0;  // line breaks written right after the last token
    const auto writeWithLayout = [&](TSourceToken* t) {
        if (t->pp_spacebefore() > 0)
            p3_writespace(t->pp_spacebefore(), fmt, t->pp_linebreakbefore() > 0 || lineBreaks > 0);
        p3_writetoken(t, fmt);
        if (t->pp_spaceafter() > 0) p3_writespace(t->pp_spaceafter(), fmt, false);
        lineBreaks = t->pp_linebreakafter();
        if (lineBreaks > 0) p3_writelinebreak(lineBreaks, fmt);
    };

    // The comments that stand before the statement in the script and belong to no statement.
    TSourceToken* first = tokens->GetItem(0);
    TSourceTokenList* script = first->Container;
    if (!removeComment && script != nullptr && first->PosInList > 0) {
        const int from = script->IsCmtBefore(first->PosInList);
        for (int i = from; i >= 0 && i < first->PosInList; ++i) {
            TSourceToken* t = script->GetItem(i);
            // A comment that a statement before holds is that statement's to write.
            if (t == nullptr || (t->OwnerStmt != nullptr && t->OwnerStmt != this)) continue;
            if (verbatim) {
                p3_writetoken(t, fmt);
            } else if (t->IsComment()) {
                if (t->pp_linebreakbefore() > 0 && i != from && lineBreaks == 0)
                    p3_writelinebreak(t->pp_linebreakbefore(), fmt);
                writeWithLayout(t);
            }
        }
    }

    bool multiLineBefore = false;  // the last written token spanned lines
    for (int i = 0; i < tokens->Count(); ++i) {
        TSourceToken* t = tokens->GetItem(i);
        if (t->TokenCode == 0 && !isBlankOrReturn(t)) break;
        if (verbatim) {
            if (removeComment && isRemovableComment(t)) {
                // A comment on a line of its own leaves no empty line behind.
                if ((lineBreaks > 0 || multiLineBefore) && i + 1 < tokens->Count() &&
                    tokens->GetItem(i + 1)->TokenType == ttReturn)
                    ++i;
                continue;
            }
            if (t->TokenType == ttReturn) {
                lineBreaks = LineEndsInStr(t->AsText);
            } else if (t->TokenType != ttWhiteSpace) {
                lineBreaks = 0;
                multiLineBefore = t->GetAsTextIsMultiLine() > 0;
            }
            p3_writetoken(t, fmt);
            continue;
        }
        if (isBlankOrReturn(t)) {
            if (t->NoFormat) p3_writetoken(t, fmt);  // a no-format zone keeps its spacing
            continue;
        }
        if (removeComment && isRemovableComment(t)) {
            if (t->pp_linebreakafter() > 0 && lineBreaks == 0) {
                lineBreaks = t->pp_linebreakafter();
                p3_writelinebreak(lineBreaks, fmt);
            }
            continue;
        }
        if (t->pp_linebreakbefore() > 0) {
            if (lineBreaks == 0)
                p3_writelinebreak(t->pp_linebreakbefore(), fmt);
            else if (t->IsComment() && t->pp_linebreakbefore() > lineBreaks)
                p3_writelinebreak(t->pp_linebreakbefore() - lineBreaks, fmt);
        }
        writeWithLayout(t);
    }

    p3_tolang(fmt, number);
    if (OutputRTFSet.contains(fmt) && isLast) p3_writertftail();
}

}  // namespace zant

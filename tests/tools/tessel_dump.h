// Debug dump of the fallback formatter's analysis: one line per token with its blanks, line
// breaks, text, block, statement and every mark that is set. Shared by the tessel_dump program
// and the tests; test-only.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fallback/tessel.h"

namespace zant::testtools {

/// The dialect named `name` ("mssql", "oracle", ... or an enumeration name such as "DbVDB2").
inline bool ParseDialect(std::string_view name, TDbVendor& vendor) {
    // The short names match exactly and in this letter case: "oracle" is found here, while
    // "Oracle" falls through to EnumFromName. The enumerators' own prefixes vary in case (DbVHive,
    // DbvNetezza, dbvTeradata), so a new entry must copy its enumerator's exact spelling.
    static const std::pair<const char*, TDbVendor> kShort[] = {{"mssql", DbVMssql},
                                                               {"oracle", DbVOracle},
                                                               {"mysql", DbVMysql},
                                                               {"access", DbVAccess},
                                                               {"generic", DbVGeneric},
                                                               {"db2", DbVDB2},
                                                               {"sybase", DbVSybase},
                                                               {"informix", DbVInformix},
                                                               {"postgresql", DbVPostgresql},
                                                               {"firebird", DbVfirebird},
                                                               {"mdx", DbVMdx},
                                                               {"teradata", dbvTeradata},
                                                               {"netezza", DbvNetezza},
                                                               {"greenplum", DbvGreenPlum},
                                                               {"hive", DbVHive}};
    for (const auto& [shortName, value] : kShort)
        if (name == shortName) {
            // The caller's variable is written here only on a match, so a value it set beforehand
            // is still there when the loop finds nothing.
            vendor = value;
            return true;
        }
    // Any name outside the table is tried as an enumeration name, and that lookup's result tells
    // the caller whether the dialect is known.
    return EnumFromName(name, vendor);
}

/// The text with line ends, tabs and other control characters written as escapes.
inline std::string Escaped(std::string_view text) {
    std::string out;
    // Reading the bytes as unsigned keeps those from 0x80 up out of the c < 32 branch; as negative
    // values they would pass that test and index kHex outside its digits.
    for (unsigned char c : text) {
        switch (c) {
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            // The backslash is doubled so that a backslash followed by the letter n in a token
            // prints as \\n and cannot be mistaken for a line feed, which prints as \n.
            case '\\':
                out += "\\\\";
                break;
            // DumpTessel puts the text between double quotes, so a bare quote inside would look
            // like the end of the token.
            case '"':
                out += "\\\"";
                break;
            default:
                // The high four bits pick the first digit and the low four the second: byte 27
                // gives kHex[1] and kHex[11], written \x1b. Byte 127 is not below 32 and goes out
                // unchanged.
                if (c < 32) {
                    static const char kHex[] = "0123456789abcdef";
                    out += "\\x";
                    out += kHex[c >> 4];
                    out += kHex[c & 15];
                } else {
                    // The bytes of a multi-byte UTF-8 character each pass through here as they
                    // are, so the character stays readable in the dump.
                    out += static_cast<char>(c);
                }
        }
    }
    return out;
}

/// The names of the marks set on position p, separated by blanks.
inline std::string MarksOf(const TTessel& t, int32_t p) {
    // The table holds the addresses of this t's vectors, so it must be built on each call; a
    // static one would go on pointing into the first object passed. The order of the rows is the
    // order of the names in the output.
    const std::pair<const char*, const std::vector<bool>*> kMarks[] = {
        {"protected", &t.protectedToken},
        {"inComment", &t.inComment},
        {"commentStart", &t.commentStart},
        {"commentEnd", &t.commentEnd},
        {"inLineComment", &t.inLineComment},
        {"lineCommentStart", &t.lineCommentStart},
        {"lineCommentEnd", &t.lineCommentEnd},
        {"inBlockComment", &t.inBlockComment},
        {"blockCommentStart", &t.blockCommentStart},
        {"blockCommentEnd", &t.blockCommentEnd},
        {"inLiteral", &t.inLiteral},
        {"literalStart", &t.literalStart},
        {"literalEnd", &t.literalEnd},
        {"inBracketName", &t.inBracketName},
        {"bracketNameStart", &t.bracketNameStart},
        {"bracketNameEnd", &t.bracketNameEnd},
        {"inQuotedName", &t.inQuotedName},
        {"quotedNameStart", &t.quotedNameStart},
        {"quotedNameEnd", &t.quotedNameEnd},
        {"inNoFormatZone", &t.inNoFormatZone},
        {"noFormatZoneStart", &t.noFormatZoneStart},
        {"noFormatZoneEnd", &t.noFormatZoneEnd},
        {"masterKeyword", &t.masterKeyword},
        {"inStatement", &t.inStatement},
        {"statementStart", &t.statementStart},
        {"statementEnd", &t.statementEnd},
        {"outerStatementEnd", &t.outerStatementEnd},
        {"shortStatement", &t.shortStatement},
        {"inSelectList", &t.inSelectList},
        {"selectListStart", &t.selectListStart},
        {"selectListEnd", &t.selectListEnd},
        {"inAnySelectList", &t.inAnySelectList},
        {"inFromScope", &t.inFromScope},
        {"fromScopeStart", &t.fromScopeStart},
        {"fromScopeEnd", &t.fromScopeEnd},
        {"inClauseScopeA", &t.inClauseScopeA},
        {"clauseScopeAStart", &t.clauseScopeAStart},
        {"clauseScopeAEnd", &t.clauseScopeAEnd},
        {"inClauseScopeB", &t.inClauseScopeB},
        {"clauseScopeBStart", &t.clauseScopeBStart},
        {"clauseScopeBEnd", &t.clauseScopeBEnd},
        {"inClauseScopeC", &t.inClauseScopeC},
        {"clauseScopeCStart", &t.clauseScopeCStart},
        {"clauseScopeCEnd", &t.clauseScopeCEnd},
        {"inJoinScope", &t.inJoinScope},
        {"joinScopeStart", &t.joinScopeStart},
        {"joinScopeEnd", &t.joinScopeEnd},
        {"inJoinCondition", &t.inJoinCondition},
        {"joinConditionStart", &t.joinConditionStart},
        {"joinConditionEnd", &t.joinConditionEnd},
        {"inCaseSegment", &t.inCaseSegment},
        {"caseSegmentStart", &t.caseSegmentStart},
        {"caseSegmentEnd", &t.caseSegmentEnd},
        {"isAlias", &t.isAlias},
        {"isColumn", &t.isColumn},
        {"keyword1Mark", &t.keyword1Mark},
        {"canGetLineBreakAfter", &t.canGetLineBreakAfter},
        {"spKeywordMark", &t.spKeywordMark},
        {"caseSegmentKeyword", &t.caseSegmentKeyword}};
    std::string out;
    for (const auto& [name, flags] : kMarks) {
        // The index is not range-checked: p must be a valid position in each vector of the table.
        if (!(*flags)[p]) continue;
        // The blank goes in front of the second and later names, so a position without marks gives
        // an empty string, which DumpTessel tests for.
        if (!out.empty()) out += ' ';
        out += name;
    }
    return out;
}

/// One line per non-empty token:
/// `<pos> b<blanks as read> n<line breaks> "<text>" blk<block> st<statement> [marks]`, with
/// `b=<blanks>` after the blanks as read when a later pass changed the count and `L<breaks>`
/// after the statement number when the layout writes line breaks before the token;
/// then one line per block and per statement that was opened.
inline std::string DumpTessel(const TTessel& t) {
    std::string out;
    // Positions count from 1 and tokenCount itself is included, so the per-token vectors need at
    // least tokenCount + 1 elements.
    for (int32_t p = 1; p <= t.tokenCount; ++p) {
        // Skipped positions keep their numbers: if token 4 is empty, the dump goes from 3 to 5,
        // and the numbers still match the from, to and at positions further down.
        if (t.tokenText[p].empty()) continue;
        out += std::to_string(p) + " b" + std::to_string(t.originalPrecedingBlanks[p]);
        // A token read with one blank that a later pass set to none starts its line with "7 b1
        // b=0"; if the count stayed at one, it is just "7 b1".
        if (t.precedingBlanks[p] != t.originalPrecedingBlanks[p])
            out += " b=" + std::to_string(t.precedingBlanks[p]);
        // Escaping keeps a comment or literal that spans several lines on a single dump line.
        out += " n" + std::to_string(t.precedingLineBreaks[p]) + " \"" + Escaped(t.tokenText[p]) +
               "\" blk" + std::to_string(t.blockId[p]) + " st" + std::to_string(t.statementId[p]);
        if (t.outputLineBreaks[p] > 0) out += " L" + std::to_string(t.outputLineBreaks[p]);
        const std::string marks = MarksOf(t, p);
        if (!marks.empty()) out += " [" + marks + "]";
        out += '\n';
    }
    // Number 0 gets no line, so a token shown with blk0 has no matching block entry. The size of
    // blockStartPos sets the bound for all the block vectors, which must be at least as long.
    for (std::size_t b = 1; b < t.blockStartPos.size(); ++b) {
        // Tokens start at position 1, so a start of 0 marks an entry that was not opened.
        if (t.blockStartPos[b] == 0) continue;
        out += "block " + std::to_string(b) + " level" + std::to_string(t.blockBracketLevel[b]) +
               " at" + std::to_string(t.blockStartPos[b]);
        // Unlike the table in MarksOf, this one holds the flag values of block b, so it has to be
        // rebuilt for each block.
        const std::pair<const char*, bool> kKinds[] = {
            {"openedByKeyword", t.blockOpenedByKeyword[b]},
            {"hasStatement", t.blockHasStatement[b]},
            {"indentAtBracket", t.blockIndentAtBracket[b]},
            {"commaBreaks", t.blockCommaBreaks[b]},
            {"afterKeyword", t.blockAfterKeyword[b]},
            {"startsWithCase", t.blockStartsWithCase[b]},
            {"breaksAround", t.blockBreaksAround[b]},
            {"inInsert", t.blockInInsert[b]},
            {"startsStatement", t.blockStartsStatement[b]},
            {"isParameterList", t.blockIsParameterList[b]}};
        for (const auto& [name, set] : kKinds)
            if (set) out += std::string(" ") + name;
        // The lead and master words are printed only when set, and are escaped like token text
        // because they too stand between quotes.
        if (!t.blockLeadWord[b].empty()) out += " lead=\"" + Escaped(t.blockLeadWord[b]) + "\"";
        if (!t.blockMasterKeyword[b].empty())
            out += " master=\"" + Escaped(t.blockMasterKeyword[b]) + "\"";
        out += '\n';
    }
    // Statements follow the same scheme as blocks: numbering from 1, a start of 0 for an unopened
    // entry, and statementStartPos giving the bound for the other statement vectors.
    for (std::size_t s = 1; s < t.statementStartPos.size(); ++s) {
        if (t.statementStartPos[s] == 0) continue;
        // Each label is joined to its number without a blank, as in "statement 2 level1 from5
        // to9", so a line splits cleanly at blanks.
        out += "statement " + std::to_string(s) + " level" + std::to_string(t.statementLevel[s]) +
               " from" + std::to_string(t.statementStartPos[s]) + " to" +
               std::to_string(t.statementEndPos[s]) + " length" +
               std::to_string(t.statementLength[s]) + " width" +
               std::to_string(t.statementKeywordWidth[s]) + '\n';
    }
    return out;
}

}  // namespace zant::testtools

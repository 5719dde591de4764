// TSourceToken: one token of a script — its text and class, where it came from, which database
// object it names, its links to other tokens, and the layout attributes that the layout steps set
// and the writers read. A token only stores; it writes no output and lays nothing out itself.
#pragma once

#include <initializer_list>

#include <climits>
#include <cstdint>
#include <memory>

#include "core/kxbasetype.h"
#include "core/kxsidetext.h"
#include "core/kxbasevisitor.h"

namespace zant {

class TSourceTokenList;
class TCustomSqlStatement;
class TSelectSqlStatement;
class TKx_Attr;
class TKx_Node;

/// Token codes with a fixed meaning in every dialect.
inline constexpr int32_t kTokenCodeSlashStarComment = 257;
inline constexpr int32_t kTokenCodeDoubleHyphenComment = 258;
inline constexpr int32_t kTokenCodeBlank = 259;
inline constexpr int32_t kTokenCodeLineBreak = 260;
inline constexpr int32_t kTokenCodeStringLiteral = 262;
inline constexpr int32_t kTokenCodeIdentifier = 264;
inline constexpr int32_t kTokenCodeOperator2 = 265;   ///< operator of more than one character
inline constexpr int32_t kTokenCodeOperator3 = 266;   ///< operator of more than one character
inline constexpr int32_t kTokenCodeShiftLeft = 270;   ///< "<<"
inline constexpr int32_t kTokenCodeShiftRight = 271;  ///< ">>"
inline constexpr int32_t kTokenCodeSqlplusCmd = 273;

/// TSourceToken – one token. Owned by the owning list it was created for (create it without a
/// component owner then), or by the component owner given at creation; never by both.
/// Fields are public as the engine reads them everywhere; the four line-break and blank counters
/// are written through their setters, which carry the comment rules.
/// TokenFlags value on a method name (c.STDistance(d), geography::STGeomFromText, f(x).myMethod):
/// set by the grammars; every case option leaves it as written.
inline constexpr int32_t kMethodNameFlag = 4;
/// TokenFlags value on a name that the script itself defines (a routine, a type, a PL/SQL
/// variable or parameter, a DB2 label), at its definition, its END and every call or use: such
/// a name is cased as a name, not as a function, data type or keyword, so that it is spelled
/// one way throughout the script.
inline constexpr int32_t kRoutineNameFlag = 8;
/// TokenFlags value on a word whose letter case is part of its value (a password): every case
/// option leaves it as written.
inline constexpr int32_t kKeepCaseFlag = 16;
/// TokenFlags value on every token of an Oracle line that the script runner reads as a command
/// it does not know (a line that begins with a word no statement begins with, and the lines
/// that a line-final "-" joins to it): the runner ignores that text line by line.
inline constexpr int32_t kUnknownCommandLineFlag = 32;

class TSourceToken : public TKxVisitedAbs {
public:
    explicit TSourceToken(TKxComponent* AOwner = nullptr);
    ~TSourceToken() override;
    const char* ClassName() const override { return "TSourceToken"; }
    TSourceToken* AsSourceToken() override { return this; }

    // A script has a token for every word, blank and line break: the fields are ordered to leave
    // no padding, and what few tokens have (the links, the original text, the separator, the
    // qualified-name node) is kept out of line, so that a token fills two cache lines.

    // Text.
    WideString AsText;  ///< the text as it will be written; case rules change it in place

    // Where the token belongs (the list and its index there are set by whoever appends it).
    TSourceTokenList* Container = nullptr;
    TCustomSqlStatement* OwnerStmt = nullptr;  ///< statement the token belongs to
    TKx_Node* OwnerNode = nullptr;  ///< innermost node whose layout first moved the token

    // Codes and positions.
    /// Terminal code the grammar sees: below 256 the character itself, 257/258 comments,
    /// 264 identifier, 273 SQL*Plus command word, 0 a token the grammar never sees.
    int32_t TokenCode = 0;
    int32_t LineNo = -1;     ///< line in the input (set by the lexer); -1 when unknown
    int32_t ColumnNo = -1;   ///< column in the input; -1 when unknown
    int32_t Offset = 0;      ///< position of the first character in the input
    int32_t PosInList = -1;  ///< index in Container

private:
    // Layout counters (see their accessors below): 16 bits each, as they nearly always are; a
    // value beyond that is kept in the links, and the field holds kWideCount.
    int16_t linebreakBefore_ = 0;
    int16_t linebreakAfter_ = 0;
    int16_t spaceBefore_ = 0;
    int16_t spaceAfter_ = 0;

public:

    /// Keyword code before error recovery made it an identifier (the codes of every dialect
    /// stay below 2000).
    int16_t OriginalTokenCode = -1;
    /// 1: statement text already appended / function name kept lower; 2: literal holding SQL the
    /// engine formatted (continuation lines re-indented); kMethodNameFlag: a method name;
    /// kRoutineNameFlag: the name of a routine the script defines (see there).
    uint8_t TokenFlags = 0;

    // Class and flags.
    TTokenType TokenType = ttUnknown;
    TDBObjType DBObjType = ttObjUnknown;  ///< set by statements when they recognise the object
    TWordType WordType = wtNotAWord;
    TCommentStyle CommentStyle = eNotAComment;
    TTokenStatus TokenStatus = tsOriginal;
    TCodeSource CodeSource = csOriginal;
    TDbVendor DBVendor = DbVMssql;  ///< dialect of the facade that produced the token
    TKxOwnerLocation Location = elUnknown;  ///< clause where the token names a database object
    // The switches share one byte.
    bool InSqlplusCmd : 1 = false;   ///< part of a SQL*Plus command line after its command word
    bool NoFormat : 1 = false;       ///< inside a zone that is not formatted (marks included)
    bool NoFormatStart : 1 = false;  ///< the comment that opens such a zone
    bool NoFormatEnd : 1 = false;    ///< the comment that closes it
    bool UniqueLink : 1 = true;      ///< false when a column matched more than one table
    bool pp_allowToKeepEmptyLines : 1 = false;  ///< blank lines of the input before it may stay

    /// Copies this token's class, code, status, source, text, object kind, position, link mark,
    /// flags, dialect and PosInList into `dest`; Container, links and layout stay as they are.
    void AssignTo(TSourceToken* dest) const;
    /// `source`'s AssignTo with this token; nothing when `source` is null.
    void Assign(const TSourceToken* source);

    /// Text kept aside when the facade or parser changed AsText; empty when none.
    const WideString& GetOriginalText() const;
    void SetOriginalText(const WideString& text) {
        if (rare() || !text.empty()) links().OriginalText = text;
    }
    /// Separator written before a list item; nullptr when none.
    TSourceToken* GetSeparatorToken() const { return rare() ? rare()->SeparatorToken : nullptr; }
    void SetSeparatorToken(TSourceToken* token) { setLink(&Links::SeparatorToken, token); }
    /// Qualified-name node the token is part of; nullptr when none.
    TKx_Attr* GetAttrNode() const { return rare() ? rare()->AttrNode : nullptr; }
    void SetAttrNode(TKx_Attr* node) { setLink(&Links::AttrNode, node); }
    /// 1 on table tokens a DELETE or UPDATE already linked; 0 when unset.
    int GetLinkMark() const { return rare() ? rare()->LinkMark : 0; }
    void SetLinkMark(int mark) {
        if (rare() || mark != 0) links().LinkMark = static_cast<uint8_t>(mark);
    }

    /// column→table, table→schema, ...; nullptr when none.
    TSourceToken* GetParentObjectToken() const { return rare() ? rare()->ParentObject : nullptr; }
    void SetParentObjectToken(TSourceToken* token) { setLink(&Links::ParentObject, token); }
    /// table→a column that refers to it.
    TSourceToken* GetChildObjectToken() const { return rare() ? rare()->ChildObject : nullptr; }
    void SetChildObjectToken(TSourceToken* token) { setLink(&Links::ChildObject, token); }
    /// table↔alias.
    TSourceToken* GetAliasOfToken() const { return rare() ? rare()->AliasOf : nullptr; }
    void SetAliasOfToken(TSourceToken* token) { setLink(&Links::AliasOf, token); }
    /// The subquery a derived table or its alias stands for.
    TSelectSqlStatement* GetTableStmt() const { return rare() ? rare()->TableStmt : nullptr; }
    void SetTableStmt(TSelectSqlStatement* stmt) { setLink(&Links::TableStmt, stmt); }
    /// Number given by the statement text visitor; -1 when none.
    int GetTextSeqNo() const { return rare() ? rare()->TextSeqNo : -1; }
    void SetTextSeqNo(int n) { setRare(&Links::TextSeqNo, n, -1); }
    /// Solid tokens, from this one, that GetAsPrettyText covers; 1 unless set.
    int GetPrettySpan() const { return rare() ? rare()->PrettySpan : 1; }
    void SetPrettySpan(int n) { setRare(&Links::PrettySpan, n, 1); }
    /// Scratch column of column alignment; -1 when none.
    int Getp3_offset() const { return rare() ? rare()->p3_offset : -1; }
    void Setp3_offset(int n) { setRare(&Links::p3_offset, n, -1); }
    /// Tokens referring to this one (not owned); nullptr until GetRelatedTokens made the list.
    TSourceTokenList* RelatedTokensIfAny() const {
        return rare() ? rare()->Related.get() : nullptr;
    }

    const WideString& GetAsText() const { return AsText; }
    void SetAsText(const WideString& text) { AsText = text; }
    int GetTokenLen() const { return static_cast<int>(AsText.size()); }
    /// AsText as " 0x" and four hexadecimal digits per character.
    WideString getHexStr() const;
    /// Whether AsText equals `text` ignoring case.
    bool IsString(const WideString& text) const;
    /// Not a line break, white space or comment.
    bool IsSolidToken() const { return !NonSolidToken.contains(TokenType); }
    /// ttSlashStarComment or ttDoublehyphenComment.
    bool IsComment() const {
        return TokenType == ttSlashStarComment || TokenType == ttDoublehyphenComment;
    }
    bool IsFirstTokenInStmt() const;
    bool IsLastTokenInStmt() const;

    /// With a Container, the text of this token over PrettySpan solid tokens (TokensToString,
    /// no options); without one, AsText.
    WideString GetAsPrettyText();
    /// `<sourcetoken toketype="" dbobjtype="…">` + PrepareAsTextForXml + `</sourcetoken>`.
    WideString GetAsXmlText() const;
    /// The text as XML content: comments, and string literals holding "<", as CDATA (split at
    /// "]]>"); everything else with "&", "<", ">" and the double quote escaped, and in string
    /// literals also the apostrophe.
    WideString PrepareAsTextForXml() const;

    /// For line breaks, slash-star comments and the three string types, the LF count of AsText.
    int GetAsTextIsMultiLine() const;
    /// A ttReturn token that stands for at least one blank line.
    bool GetIsEmptyLines() const;
    int GetLengOfFirstLine() const;
    int GetLengOfLastLine() const;
    /// Columns the token takes on its line: length of the last line of AsText + pp_spaceafter,
    /// + pp_spacebefore when AsText is on one line.
    int GetP3_tokenlength() const;
    /// The qualifier written directly before the token: "a.b" for the c of a.b.c.
    WideString GetPrefixText() const;
    /// The tokens referring to this one, the list made empty (not owning) on first use.
    TSourceTokenList* GetRelatedTokens();

    /// The Container's NextSolidToken from this token; nullptr without a Container.
    TSourceToken* NextSolidToken(int n, bool includeComments) const;
    /// The Container's searchToken from this token with an empty text; nullptr without one.
    TSourceToken* searchToken(int code, int n, bool skipComments) const;

    // Layout attributes, set by the layout steps and read by the writers.
    /// Line breaks before; > 0 means pp_spacebefore is the indent.
    int pp_linebreakbefore() const { return count(linebreakBefore_, 0); }
    /// Line breaks after.
    int pp_linebreakafter() const { return count(linebreakAfter_, 1); }
    /// Blanks before.
    int pp_spacebefore() const { return count(spaceBefore_, 2); }
    /// Blanks after.
    int pp_spaceafter() const { return count(spaceAfter_, 3); }

    void setpp_linebreakbefore(int n) { setCount(linebreakBefore_, 0, n); }
    void setpp_spacebefore(int n) { setCount(spaceBefore_, 2, n); }
    void setpp_spaceafter(int n) { setCount(spaceAfter_, 3, n); }
    /// n line breaks after the token itself, without setpp_linebreakafter's passing-on rule.
    void storepp_linebreakafter(int n) { setCount(linebreakAfter_, 1, n); }
    /// Asks for n line breaks after the token. A comment that follows on the same line takes the
    /// request instead, so the break lands after it; the break ending a "--" comment is never
    /// removed (a request for 0 then changes nothing).
    void setpp_linebreakafter(int n);
    /// A "--" comment, which ends its line (not a ";" the splitter took for one).
    bool endsItsLine() const;
    /// Same passing-on rule as setpp_linebreakafter.
    void setpp_allowToKeepEmptyLines(bool b);
    /// n blanks between this token and the one before it: given as the previous token's
    /// pp_spaceafter when both stay on one line, else as this token's pp_spacebefore.
    void Setpp_spacebefore_afterprevtoken(int n);

private:
    /// The links, and the fields only a few tokens are given (by statements, nodes, the
    /// statement text visitor, the printers and column alignment).
    /// Attached as the component's extension block: no pointer to it in the token.
    struct Links : TExtension {
        TSourceToken* ParentObject = nullptr;
        TSourceToken* ChildObject = nullptr;
        TSourceToken* AliasOf = nullptr;
        TSelectSqlStatement* TableStmt = nullptr;
        TSourceToken* SeparatorToken = nullptr;
        TKx_Attr* AttrNode = nullptr;
        std::unique_ptr<TSourceTokenList> Related;
        TSideText OriginalText;
        int32_t TextSeqNo = -1;
        int32_t PrettySpan = 1;
        int32_t p3_offset = -1;
        uint8_t LinkMark = 0;
        /// The layout counters that do not fit their field, by their index in count().
        std::unique_ptr<int32_t[]> WideCounts;
        ~Links();
    };
    /// Marks a layout counter kept in the links.
    static constexpr int16_t kWideCount = INT16_MIN;
    int count(int16_t field, int index) const {
        if (field != kWideCount) [[likely]]
            return field;
        return rare()->WideCounts[index];
    }
    void setCount(int16_t& field, int index, int n) {
        if (n > INT16_MIN && n <= INT16_MAX && field != kWideCount) [[likely]]
            field = static_cast<int16_t>(n);
        else
            setWideCount(field, index, n);
    }
    /// setCount's rare path: a value beyond 16 bits, or a counter already kept in the links.
    void setWideCount(int16_t& field, int index, int n);
    /// Sets a link, making the links on the first one that is not null.
    template <typename T>
    void setLink(T* Links::*field, T* value) {
        if (rare() || value != nullptr) links().*field = value;
    }
    /// Sets a number, making the links on the first one that is not the default.
    void setRare(int32_t Links::*field, int32_t value, int32_t unset) {
        if (rare() || value != unset) links().*field = value;
    }
    /// The links, made on first use.
    Links& links();
    /// The links, nullptr while there are none.
    Links* rare() const { return static_cast<Links*>(extension()); }

    /// The same-line comment that takes a request meant for this token, or nullptr.
    TSourceToken* sameLineCommentAfter() const;
};

/// A word the lexer read as a name that the grammar reads as a keyword (OVER, PURGE, NOCOPY...)
/// becomes a keyword, so that it takes the keyword case like the keywords around it. Literals,
/// quoted names and keywords keep their kind; nothing happens for a null token.
inline void markKeyword(TSourceToken* token) {
    if (token != nullptr && token->TokenType == ttIdentifier) token->TokenType = ttKeyWord;
}

inline void markKeywords(std::initializer_list<TSourceToken*> tokens) {
    for (TSourceToken* token : tokens) markKeyword(token);
}

/// Whether the token's code is that of a comment, a blank or a line break (the same codes in
/// every dialect).
inline bool isNonSolidCode(const TSourceToken* t) {
    return t->TokenCode == kTokenCodeSlashStarComment ||
           t->TokenCode == kTokenCodeDoubleHyphenComment || t->TokenCode == kTokenCodeBlank ||
           t->TokenCode == kTokenCodeLineBreak;
}

/// Whether the token is a blank or a line break.
inline bool isBlankOrReturn(const TSourceToken* t) {
    return t->TokenType == ttWhiteSpace || t->TokenType == ttReturn;
}

/// Whether comment removal takes the token away: a comment, but not an optimizer hint.
inline bool isRemovableComment(const TSourceToken* t) {
    return t->IsComment() && t->DBObjType != ttObjOracleHint;
}

/// Whether the token exists and has the code.
inline bool codeIs(const TSourceToken* t, int32_t code) {
    return t != nullptr && t->TokenCode == code;
}

/// Fills an existing token: text, class, word type, comment style and position; clears the
/// object kind and the token code. Nothing happens for a null token.
void NewSourceToken(TSourceToken* token, const WideString& text, TTokenType tokenType,
                    TWordType wordType, TCommentStyle commentStyle, int lineNo, int columnNo);

}  // namespace zant

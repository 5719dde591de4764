// TKxSimpleNode, a node whose text is the stretch of source tokens between its start and end
// token, and TSimpleStmt, the record the formatting driver keeps per statement for one run: where
// the statement's tokens are, its kind, whether it failed to parse, and the tokens the fallback
// formatter produced for it. Neither owns tokens.
#pragma once

#include "core/kxnode.h"

namespace zant {

/// TKxSimpleNode – a clause kept as a token stretch; the grammar sets its StartToken and
/// EndToken. No tag of its own (T_Invalid). Base of the structureless PL/SQL nodes.
class TKxSimpleNode : public TKx_Node {
public:
    explicit TKxSimpleNode(TKxComponent* AOwner = nullptr) : TKx_Node(AOwner) {}
    const char* ClassName() const override { return "TKxSimpleNode"; }

    /// Every token of the stretch as it stands (blanks, line breaks and comments included);
    /// empty without start token, end token or the start token's Container.
    WideString GetAsText() override;
    /// Visits the solid tokens of the stretch in order; does nothing at all (not even the
    /// visitor's PreExecute and PostExecute) without start token, end token or Container.
    void Iterate(TKxVisitorAbs* visitor) override;

private:
    /// The stretch as list indexes; false when it cannot be walked.
    static bool stretch(TSourceToken* start, TSourceToken* end, TSourceTokenList*& list, int& from,
                        int& to);
};

/// TSimpleStmt – the per-statement record of one formatting run; a plain object, owned by the
/// driver's list of records. Owns nothing: the parser tokens belong to the script's token list,
/// the Tessel tokens to the temporary facade that re-tokenized the fallback formatter's result.
class TSimpleStmt {
public:
    TSimpleStmt() = default;

    TSourceToken* StartTokenInTessel = nullptr;  ///< first re-tokenized token
    TSourceToken* EndTokenInTessel = nullptr;    ///< last re-tokenized token not a comment
    TSourceToken* EndTokenIncludingCommentInTessel = nullptr;  ///< last, comments counted
    TSourceToken* StartTokenInParser = nullptr;                ///< first token in the script's list
    TSourceToken* EndTokenInParser = nullptr;                  ///< last token that is not a comment
    TSourceToken* EndTokenIncludingCommentInParser = nullptr;  ///< last, comments counted
    TSourceTokenList* ParserContainer = nullptr;               ///< the script's token list
    TSourceTokenList* TesselContainer = nullptr;               ///< the re-tokenized fallback result
    TSqlStatementType StatementType = static_cast<TSqlStatementType>(0);
    /// The statement failed to parse or reported a parse error.
    bool NotParsed = false;

    void setStartTokenInParser(TSourceToken* t) { StartTokenInParser = t; }
    void setEndTokenInParser(TSourceToken* t) { EndTokenInParser = t; }
    void setEndTokenIncludingCommentInParser(TSourceToken* t) {
        EndTokenIncludingCommentInParser = t;
    }
    void setParserContainer(TSourceTokenList* l) { ParserContainer = l; }
    void setStartTokenInTessel(TSourceToken* t) { StartTokenInTessel = t; }
    void setEndTokenInTessel(TSourceToken* t) { EndTokenInTessel = t; }
    void setEndTokenIncludingCommentInTessel(TSourceToken* t) {
        EndTokenIncludingCommentInTessel = t;
    }
    void setTesselContainer(TSourceTokenList* l) { TesselContainer = l; }

    TSourceToken* getStartTokenInParser() const { return StartTokenInParser; }
    TSourceToken* getEndTokenInParser() const { return EndTokenInParser; }
    TSourceToken* getEndTokenIncludingCommentInParser() const {
        return EndTokenIncludingCommentInParser;
    }
    TSourceToken* getEndTokenIncludingCommentInTessel() const {
        return EndTokenIncludingCommentInTessel;
    }
    TSourceTokenList* getParserContainer() const { return ParserContainer; }

    /// The fallback formatter's value when set, else the parser's.
    TSourceToken* getStartToken() const {
        return StartTokenInTessel != nullptr ? StartTokenInTessel : StartTokenInParser;
    }
    TSourceToken* getEndToken() const {
        return EndTokenInTessel != nullptr ? EndTokenInTessel : EndTokenInParser;
    }
    TSourceToken* getEndTokenIncludingComment() const {
        return EndTokenIncludingCommentInTessel != nullptr ? EndTokenIncludingCommentInTessel
                                                           : EndTokenIncludingCommentInParser;
    }
    TSourceTokenList* getContainer() const {
        return TesselContainer != nullptr ? TesselContainer : ParserContainer;
    }
};

}  // namespace zant

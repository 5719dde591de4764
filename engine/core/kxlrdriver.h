// The LR parser driver shared by every dialect grammar: the generated row tables, the policy in
// which the dialects' drivers differ, the interface through which the driver reads tokens and
// runs grammar actions, and the driver itself (shift, reduce, token-error retry with rollback,
// error recovery, expected-token messages). It owns no tokens and builds no nodes: the parser
// that hosts it does both.
//
// A dialect uses it so: zant_add_grammar (engine/cmake/lrgen.cmake) turns the dialect's grammar
// and keyword data into `<prefix>Tables` and the action files of its parser class; that class
// implements TKxLrHost<value record> over the run time's token list, read position and
// handlers, declares yyaction and yyactionPart<int>, and its yyparse runs a TKxLrDriver with
// the tables and the dialect's TKxLrPolicy.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/kxbasetype.h"
#include "core/kxlexlib.h"
#include "core/sourcetoken.h"
#include "platform/widestring.h"

namespace zant {

/// One action or goto row: the symbol (terminal code, or negative nonterminal) and its action
/// (action rows: positive shifts to that state, negative reduces by rule -act, 0 accepts;
/// goto rows: the next state).
struct TYYARec {
    int32_t sym;
    int32_t act;
};

/// One rule: the length of its right-hand side and its left-hand side (a negative number).
struct TYYRRec {
    int32_t len;
    int32_t sym;
};

/// A comb: the look-up rows of all states laid over one another in one run of slots (tools/lrgen
/// lays them). The row of a state starts at its base; the slot of key k is its when that slot's
/// check is k, since no two rows with different entries share a base.
struct TKxLrComb {
    const int32_t* base;   ///< per state: the slot of key 0 (the slot count for an empty row)
    const int16_t* check;  ///< per slot: its key, -1 when free
    const int16_t* value;  ///< per slot: the action or next state
    int32_t size;          ///< number of slots

    /// The value of `key` (0 or more) in the row of `state` (a state of the grammar).
    bool find(int state, int key, int& out) const {
        const uint32_t slot = static_cast<uint32_t>(base[state]) + static_cast<uint32_t>(key);
        if (slot >= static_cast<uint32_t>(size) || check[slot] != key) return false;
        out = value[slot];
        return true;
    }
};

/// The action look-up of a grammar: of each state's reductions the one taken on the most
/// look-aheads is kept apart with the set of those look-aheads, its other rows are in a comb.
struct TKxLrActionLookup {
    TKxLrComb rows;
    const int16_t* reduction;     ///< per state: -rule of that reduction, 0 when none
    const uint16_t* lookaheads;   ///< per state: the set of its look-aheads
    const uint64_t* sets;         ///< the sets, `setWords` words each, bit c for code c
    int32_t setWords;
    int32_t maxTerminal;          ///< highest code of the sets
};

/// TKxLrTables – the generated tables of one grammar (tools/lrgen writes them). Rows and rules
/// are numbered from 1 (entry 0 is unused); states from 0. A state's action rows run from
/// yyal[s] to yyah[s] (yyal = yyah + 1 when it has none): shifts by ascending terminal code,
/// then the accept row, then reductions grouped by ascending rule, each by ascending code. The
/// driver looks actions and gotos up in the packed forms of the same rows.
struct TKxLrTables {
    const TYYARec* yya;   ///< action rows
    int32_t yyaCount;     ///< number of action rows
    const TYYARec* yyg;   ///< goto rows
    int32_t yygCount;     ///< number of goto rows
    const int32_t* yyd;   ///< per state: 0, or -rule to reduce without a look-ahead
    const int32_t* yyal;  ///< per state: first action row
    const int32_t* yyah;  ///< per state: last action row
    const int32_t* yygl;  ///< per state: first goto row
    const int32_t* yygh;  ///< per state: last goto row
    int32_t stateCount;   ///< number of states
    const TYYRRec* yyr;   ///< rules
    int32_t ruleCount;    ///< number of rules
    const TKxLrActionLookup* actions;  ///< the action rows packed
    const TKxLrComb* gotos;            ///< the goto rows packed, keyed by -nonterminal

    /// The action row of `state` for terminal `sym`; false when there is none.
    bool yyact(int state, int sym, int& action) const {
        if (static_cast<uint32_t>(state) >= static_cast<uint32_t>(stateCount) || sym < 0)
            return false;
        if (actions->rows.find(state, sym, action)) return true;
        const int reduction = actions->reduction[state];
        if (reduction == 0 || sym > actions->maxTerminal) return false;
        const uint64_t* set =
            actions->sets + std::size_t{actions->lookaheads[state]} * std::size_t(actions->setWords);
        if (((set[sym / 64] >> (sym % 64)) & 1u) == 0) return false;
        action = reduction;
        return true;
    }
    /// The goto of `state` on nonterminal `nonterminal`; false when there is none.
    bool yygoto(int state, int nonterminal, int& next) const {
        if (static_cast<uint32_t>(state) >= static_cast<uint32_t>(stateCount) || nonterminal >= 0)
            return false;
        return gotos->find(state, -nonterminal, next);
    }
};

/// The first row of a keyword-token table with `code` gives its text; false (text untouched)
/// when none has. The rows name terminals in expected-token messages, which upper-case them.
bool is_keywordtoken1(std::span<const TRWord> table, int code, WideString& text);

/// How a driver goes on after a syntax error that the token-error handler did not repair.
enum class LrRecovery : uint8_t {
    None,       ///< report the error and fail (Oracle SQL, MySQL, Access, DB2, MDX)
    Statement,  ///< skip and mark tokens, reduce or shift the error token, go on (SQL Server)
    Burst,      ///< reduce on ';' first, report once per burst, pop to an error shift (PL/SQL)
};

/// How the expected-token text is built.
enum class LrExpectedTokens : uint8_t {
    Named,          ///< ";" when the state reduces on ';', then the named terminals of the rows
    SemicolonOnly,  ///< "; " when the state reduces on ';', else "Unknown"
};

/// TKxLrPolicy – what differs between the dialects' drivers. Set up once by each dialect.
struct TKxLrPolicy {
    /// Codes read past when a look-ahead is read (comments, blanks, line breaks, …).
    std::vector<int> skippedCodes{257, 258, 259, 260, 273};
    /// A look-ahead code that is a syntax error as soon as it is read; -1 for none.
    int immediateErrorCode = -1;
    /// Whether that code bypasses the token-error handler.
    bool immediateErrorSkipsHandler = true;
    LrRecovery recovery = LrRecovery::None;
    /// Whether a rejected token is offered to the token-error handler (once until a shift).
    bool consultsTokenErrorHandler = true;
    /// Stack overflow and given-up parses go to the error-message handler (with the abort
    /// message); otherwise the overflow goes to yyerror and nothing is sent.
    bool reportsFailuresToHandler = false;
    /// Whether each shift records the index of the token taken as the last-consumed index.
    bool recordsConsumedIndex = false;
    /// Result when the token list holds nothing but blanks, line breaks and comments.
    int nothingToParseResult = 1;
    /// Result of a syntax error that ends the parse, and of an action that aborts.
    int failedResult = 1;
    /// Result of a stack overflow.
    int overflowResult = 1;
    /// Result when recovery gives up (emptied stack, end of input while skipping).
    int giveUpResult = 1;
    /// Kind of the syntax-error message.
    TSyntaxParseError syntaxErrorKind = spSyntaxError;
    /// Error text of a syntax error at the end of input; unset: the end token's own text.
    std::optional<WideString> endOfInputText = WideString(u"end of input");
    LrExpectedTokens expectedTokens = LrExpectedTokens::Named;
    /// Names of terminals for the expected-token text; searched from the first row.
    std::span<const TRWord> tokenNames;
    /// Names of the other terminals (the dialect's keywords), for a state none of whose
    /// terminals `tokenNames` names: the message then still says what was expected.
    std::vector<TRWord> otherNames;
    /// A look-ahead with one of these codes (CREATE, ALTER)…
    std::vector<int> routineHeadCodes;
    /// …followed by a solid token with one of these (PROCEDURE, PROC, FUNCTION) closes the
    /// statement: a state that reduces on ';' reduces as though ';' had been read.
    std::vector<int> routineKindCodes;
};

/// Capacity of the state and value stacks.
inline constexpr int kLrStackSize = 1048;
/// Code of the error token in every grammar.
inline constexpr int kLrErrorToken = 256;
/// Most names an expected-token text lists.
inline constexpr int kLrMaxExpectedNames = 20;

/// A generated keyword table as terminal names: the first word of each code, and the token
/// classes every dialect's lexer shares.
template <class Row, std::size_t N>
std::vector<TRWord> LrTerminalNames(const Row (&rows)[N]) {
    std::vector<TRWord> names = {{u"number", 261},     {u"string", 262},
                                 {u"integer", 263},    {u"identifier", 264},
                                 {u"operator", 265},   {u"comparison", 266},
                                 {u"variable", 267},   {u"assignment", 268}};
    std::unordered_set<int> known;
    for (const TRWord& n : names) known.insert(n.code);
    for (const Row& row : rows)
        if (known.insert(row.code).second)
            names.push_back(TRWord{WideString(row.text), row.code, row.kind});
    return names;
}

/// The expected-token text of `state` (see LrExpectedTokens): each name upper-cased and
/// followed by one blank, at most 20 names. With named terminals, a state none of whose
/// terminals the names table knows is described by `otherNames`, characters and the end of
/// input; "none" when no token at all could follow; "Unknown" when none of them has a name
/// (and always for SemicolonOnly without ';').
WideString GetExpectedTokensText(const TKxLrTables& tables, const TKxLrPolicy& policy, int state);

/// The end-of-input token the drivers append to a token list: empty text, ttUnknown, code 0,
/// line and column -1, its Container and PosInList set. Owned by `owner` (the parser); with
/// no owner the caller owns it.
TSourceToken* LrAppendEndToken(TSourceTokenList& list, TKxComponent* owner);

/// Code of the next solid token after `token` in its list, comments passed over; 0 when none.
int LrNextSolidCode(const TSourceToken* token);

/// Keyword codes of the block balance check.
struct TKxLrBalanceCodes {
    int beginCode;               ///< BEGIN
    int caseCode;                ///< CASE
    int endCode;                 ///< END
    std::vector<int> tranCodes;  ///< TRANSACTION, TRAN: BEGIN TRAN opens no block
};

/// The notes a syntax error at the end of input adds after "end of input": walking the whole
/// list, a BEGIN (unless the token two places on is TRAN or TRANSACTION) and a CASE open a
/// block, an END closes the last one; an END without an opener gives one "Corresponding begin
/// keyword not found of: " note and ends the walk; then every block left open, oldest first,
/// gives a "Corresponding end keyword not found of: " note. Each note is CR LF, the text, the
/// keyword's text and "(line,column)", CR LF. A BEGIN with no token two places on opens a block.
WideString LrBalanceNotes(const TSourceTokenList& list, const TKxLrBalanceCodes& codes);
/// `text` (an entry's token text or message) with the line of every such note in it moved on by
/// `lines`: for an entry of a run over a part of a script that begins further down.
WideString ShiftLrBalanceNotes(std::u16string_view text, int lines);

/// What a grammar action asked for through yyaccept, yyabort or yyerrlab.
enum class LrActionOutcome : uint8_t { Continue, Accept, Abort };

/// TKxLrHost – what the driver needs of the parser that runs it: the token feed, the token list
/// (by index), the handlers and the grammar actions. YYSType is the dialect's value record.
/// Tokens are named by their index in the token list; -1 means none.
template <typename YYSType>
class TKxLrHost {
public:
    virtual ~TKxLrHost() = default;

    /// The run time's start of a parse (clears the root and the object lists); -1 when the
    /// token list holds nothing but blanks, line breaks and comments.
    virtual int yyparseBase() = 0;
    /// Reads the next token (blanks, line breaks and comments passed over when skipBlanks);
    /// stores it in the look-ahead value and returns its code; 0 at the end.
    virtual int yylexwrap(bool skipBlanks) = 0;
    /// The value of the token most recently read; a shift pushes a copy of it.
    virtual YYSType& LookaheadValue() = 0;
    /// The look-ahead code (-1 when none); grammar actions may change it (make_stmt).
    virtual int& yychar() = 0;

    virtual int TokenCount() const = 0;
    virtual int TokenCodeAt(int index) const = 0;
    /// Appends an end-of-input token (empty text, code 0, line and column -1, owned by the
    /// parser), moves the read position behind it and makes it the look-ahead value's token.
    virtual void AppendEndToken() = 0;
    /// Makes the token at `index` the look-ahead value's token.
    virtual void SetLookaheadToken(int index) = 0;
    /// The look-ahead value's token becomes the current token (the one messages point at).
    virtual void SetCurrentTokenFromLookahead() = 0;
    virtual WideString CurrentTokenText() const = 0;
    /// Index of the token held by `value`, -1 when it holds none of the list.
    virtual int TokenIndexOf(const YYSType& value) const = 0;
    /// Code of the next solid token after the current token (comments not counted); 0 at end.
    virtual int NextSolidCodeAfterCurrent() const = 0;

    /// Index of the next token to read.
    virtual int ReadPosition() const = 0;
    virtual void SetReadPosition(int index) = 0;
    virtual bool HasPushedBackToken() const = 0;
    virtual void ClearPushedBackToken() = 0;

    virtual bool TokenHasSyntaxError(int index) const = 0;
    /// Gives the token the status tsSynataxError.
    virtual void MarkTokenSyntaxError(int index) = 0;
    virtual void SetLastConsumedIndex(int index) { (void)index; }
    virtual void SetStatementStartIndex(int index) { (void)index; }
    virtual void SetErrorRegionToken(int index) { (void)index; }

    virtual bool HasTokenErrorHandler() const = 0;
    /// Calls the token-error handler with the look-ahead value's token (which it may replace).
    /// May throw: the driver counts an exception as aopAbort.
    virtual void CallTokenErrorHandler(const WideString& expectedTokens,
                                       TActionOnParseError& action, int& rollbackTokens,
                                       bool& rollbackState) = 0;
    virtual bool HasErrorMessageHandler() const = 0;
    /// Sends a message with the current token's line and column.
    virtual void ErrorMessage(TSyntaxParseError kind, const WideString& message,
                              const WideString& errorText) = 0;
    /// Records a message as the parser's last error text (no handler is called).
    virtual void yyerror(const WideString& message) = 0;

    /// Empties what must not carry over into the next action (called before every action).
    virtual void ResetBeforeAction(YYSType& yyval) { (void)yyval; }
    /// Runs the action of `rule`: yyvs[1] … yyvs[len] are the right-hand side's values,
    /// yyval the result. Exceptions leave yyparse.
    virtual LrActionOutcome RunAction(int rule, YYSType& yyval, YYSType* yyvs) = 0;
    /// Run when the parse ends after an overflow or a given-up recovery.
    virtual void AfterParseCheck(YYSType& yyval) { (void)yyval; }
    /// Run when recovery gives up at the end of input, with the error-region token.
    virtual void MarkGivenUpStatement(YYSType& yyval, int errorRegionIndex) {
        (void)yyval;
        (void)errorRegionIndex;
    }
    /// Text appended to "end of input" in a syntax error at the end (unbalanced blocks).
    virtual WideString EndOfInputNotes() const { return {}; }
    /// A syntax error that recovery did not report because the state it was found in shifts
    /// the error token itself: the grammar's error rule may report it (with the current
    /// token's place) instead of a bare recovery notice. Base: nothing.
    virtual void NoteUnreportedSyntaxError(const WideString& expected, const WideString& errorText) {
        (void)expected;
        (void)errorText;
    }
    /// A look-ahead just read (not the end of input), before the driver acts on it: the host
    /// may answer another code for it, say a keyword that the parse can only take as a name
    /// here. `states` is the state stack, bottom first, the current state last. Base: `code`.
    virtual int RecodeLookahead(int code, std::span<const int> states) {
        (void)states;
        return code;
    }
};

/// Whether the parse configuration `states` (bottom first, the current state last) takes the
/// terminals `codes` one after another: reductions as the tables give them, each code shifted
/// in turn (or the input accepted). With `reduceOnSemicolon`, a state with no action for a code
/// first reduces as it would on ';', as the PL/SQL recovery does before it reports an error.
/// Runs on a copy of the stack; builds nothing.
bool LrTakesCodes(const TKxLrTables& tables, std::span<const int> states,
                  std::span<const int> codes, bool reduceOnSemicolon);

/// How a statement held as raw tokens ends at ';' and at the end of input.
enum class LrRawStatementEnd : uint8_t {
    /// ';' and the end of input stay the look-ahead (SQL Server).
    StaysLookahead,
    /// ';' is given back and read again; at the end of input the grammar reads on (MySQL, DB2).
    ReadAgain,
};

/// TKxLrRawStatementRules – what a grammar action's make_stmt does with the tokens after the
/// leading keywords of a statement the grammar does not analyse.
struct TKxLrRawStatementRules {
    /// A token that ends the statement before it (one that starts a statement, or a further
    /// ending keyword); it is given back and read again by the grammar. May be empty.
    std::function<bool(const TSourceToken& token)> endsBefore;
    /// Takes one token of the statement (blanks, line breaks and comments included, and the
    /// ';' that ends it): appends it to the node's raw tokens, makes it the end token, …
    std::function<void(TSourceToken& token)> take;
    LrRawStatementEnd end = LrRawStatementEnd::StaysLookahead;
};

/// Reads the rest of a raw statement right after its rule was reduced (before any look-ahead):
/// tokens are read with blanks, until the end of input, a token `endsBefore` names (given back:
/// read position back by one, look-ahead -1, last-consumed index before it) or a ';'
/// (ttSemicolon), which ends the statement after `take` had it. YYSType's `token` member holds
/// the token read (TSourceToken*).
template <typename YYSType>
void LrReadRawStatement(TKxLrHost<YYSType>& host, const TKxLrRawStatementRules& rules) {
    for (;;) {
        int code = host.yylexwrap(false);
        if (code < 0) code = 0;
        if (code == 0) {
            if (rules.end == LrRawStatementEnd::StaysLookahead) {
                host.SetLastConsumedIndex(host.ReadPosition() - 2);
                host.yychar() = 0;
            }
            return;
        }
        TSourceToken* token = host.LookaheadValue().token;
        if (rules.endsBefore && rules.endsBefore(*token)) {
            host.yychar() = -1;
            host.SetReadPosition(host.ReadPosition() - 1);
            host.SetLastConsumedIndex(host.ReadPosition() - 1);
            return;
        }
        const bool isSemicolon = token->TokenType == ttSemicolon;
        if (isSemicolon && rules.end == LrRawStatementEnd::ReadAgain) {
            host.yychar() = -1;
            host.SetReadPosition(host.ReadPosition() - 1);
            return;
        }
        if (rules.take) rules.take(*token);
        if (isSemicolon) {
            host.yychar() = code;
            return;
        }
    }
}

/// TKxLrDriver – one parse of a host's token list with one grammar's tables. Host is the
/// parser's own (final) class where it is known, so the calls of every step go to it directly
/// rather than through the host interface.
template <typename YYSType, typename Host = TKxLrHost<YYSType>>
class TKxLrDriver {
public:
    TKxLrDriver(const TKxLrTables& tables, const TKxLrPolicy& policy, Host& host)
        : tables_(tables), policy_(policy), host_(host) {
        // The stacks the last driver of this thread left: a driver is made for every statement,
        // and stacks taken anew each time are blocks large enough to make the heap sort its
        // free lists on every parse.
        Stacks& spare = spareStacks();
        states_.swap(spare.states);
        values_.swap(spare.values);
        journal_.swap(spare.journal);
    }
    ~TKxLrDriver() {
        Stacks& spare = spareStacks();
        states_.swap(spare.states);
        values_.swap(spare.values);
        journal_.swap(spare.journal);
    }
    TKxLrDriver(const TKxLrDriver&) = delete;
    TKxLrDriver& operator=(const TKxLrDriver&) = delete;

    /// Parses the host's token list: 0 when accepted (also after errors that recovery got
    /// past), else the policy's failure results.
    int yyparse();

private:
    enum class Move : uint8_t { None, Shift, Reduce };
    enum class Step : uint8_t { Push, Next, Return };

    /// A stack entry as it stood at the last shift, saved before a reduction overwrote it.
    struct SavedEntry {
        int depth;
        int state;
        YYSType value;
    };

    /// The stacks kept between the drivers of one thread (a parse inside a parse takes none).
    struct Stacks {
        std::vector<int> states;
        std::vector<YYSType> values;
        std::vector<SavedEntry> journal;
    };
    static Stacks& spareStacks() {
        thread_local Stacks spare;
        return spare;
    }

    // The steps of every token, made part of the parse loop.
    [[gnu::always_inline]] inline void push(int depth);
    Step readLookahead();
    [[gnu::always_inline]] inline Step decide();
    [[gnu::always_inline]] inline Step shift(int target);
    [[gnu::always_inline]] inline Step reduce(int rule);
    Step syntaxError();
    Step recoverStatement();
    Step recoverBurst();
    Step giveUpAtEnd();
    Step overflow();
    void rollback();
    void reportSyntaxError(int state);
    /// The expected-token text of `state` and the error text of the current token.
    void syntaxErrorTexts(int state, WideString& expected, WideString& text);
    void sendAbort();
    bool isSkipped(int code) const;

    const TKxLrTables& tables_;
    const TKxLrPolicy& policy_;
    Host& host_;

    static constexpr std::size_t kInitialDepth = 64;
    std::vector<int> states_;
    std::vector<YYSType> values_;
    /// Entries as they stood at the last shift, saved before the first push since then that
    /// reached down to them: every depth from journalFloor_ to undoDepth_, so a push needs
    /// one comparison to know whether its entry is saved.
    std::vector<SavedEntry> journal_;
    int journalFloor_ = 2;
    YYSType yyval_{};
    int state_ = 0;
    int depth_ = 0;
    Move lastMove_ = Move::None;
    int retries_ = 0;
    int errorCountdown_ = 0;
    bool reportArmed_ = true;
    int undoState_ = 0;
    int undoDepth_ = 1;
    YYSType undoValue_{};
    int result_ = 0;
};

template <typename YYSType, typename Host>
int TKxLrDriver<YYSType, Host>::yyparse() {
    if (host_.yyparseBase() == -1) return policy_.nothingToParseResult;
    // The stacks grow as the parse goes deeper (push): most statements need a few dozen of the
    // kLrStackSize entries, and a driver is made for every statement.
    states_.assign(kInitialDepth, 0);
    values_.assign(kInitialDepth, YYSType{});
    journal_.clear();
    yyval_ = YYSType{};
    lastMove_ = Move::None;
    retries_ = 0;
    state_ = 0;
    host_.yychar() = -1;
    errorCountdown_ = 0;
    depth_ = 0;
    reportArmed_ = true;
    undoState_ = 0;
    undoDepth_ = 1;
    journalFloor_ = 2;
    undoValue_ = YYSType{};
    result_ = 0;

    Step step = Step::Push;
    while (step != Step::Return) {
        if (step == Step::Push) {
            if (depth_ + 1 > kLrStackSize) {
                step = overflow();
                continue;
            }
            push(depth_ + 1);
        }
        step = decide();
    }
    return result_;
}

template <typename YYSType, typename Host>
void TKxLrDriver<YYSType, Host>::push(int depth) {
    if (static_cast<std::size_t>(depth) >= states_.size()) {
        const std::size_t size = std::min<std::size_t>(
            std::max<std::size_t>(states_.size() * 2, static_cast<std::size_t>(depth) + 1),
            kLrStackSize + 1);
        states_.resize(size, 0);
        values_.resize(size, YYSType{});
    }
    // An entry that existed at the last shift is saved before it is overwritten, so a rollback
    // can put back every entry the reductions since then replaced, not only the top one.
    // Entries between this depth and the floor are still as they were at the shift.
    if (depth < journalFloor_) {
        for (int d = depth; d < journalFloor_; ++d) journal_.push_back({d, states_[d], values_[d]});
        journalFloor_ = depth;
    }
    depth_ = depth;
    states_[depth] = state_;
    values_[depth] = yyval_;
}

template <typename YYSType, typename Host>
bool TKxLrDriver<YYSType, Host>::isSkipped(int code) const {
    for (int c : policy_.skippedCodes)
        if (c == code) return true;
    return false;
}

template <typename YYSType, typename Host>
typename TKxLrDriver<YYSType, Host>::Step TKxLrDriver<YYSType, Host>::readLookahead() {
    int code;
    do {
        code = host_.yylexwrap(true);
        if (code < 0) code = 0;
    } while (code != 0 && isSkipped(code));
    if (code != 0)
        code = host_.RecodeLookahead(code, std::span<const int>(states_.data() + 1, depth_));
    if (code == 0) {
        // The end of input is a token of the list, so an error there has a token to point at;
        // a list that already ends with one gets no second.
        const int count = host_.TokenCount();
        if (count > 0 && host_.TokenCodeAt(count - 1) == 0)
            host_.SetLookaheadToken(count - 1);
        else
            host_.AppendEndToken();
    }
    host_.SetCurrentTokenFromLookahead();
    host_.yychar() = code;
    if (code == policy_.immediateErrorCode) {
        if (policy_.immediateErrorSkipsHandler) {
            switch (policy_.recovery) {
                case LrRecovery::Statement:
                    return recoverStatement();
                case LrRecovery::Burst:
                    return recoverBurst();
                case LrRecovery::None:
                    reportSyntaxError(state_);
                    result_ = policy_.failedResult;
                    return Step::Return;
            }
        }
        return syntaxError();
    }
    return Step::Next;
}

template <typename YYSType, typename Host>
typename TKxLrDriver<YYSType, Host>::Step TKxLrDriver<YYSType, Host>::decide() {
    const int defaultAction = tables_.yyd[state_];
    if (defaultAction == 0 && host_.yychar() == -1) {
        const Step step = readLookahead();
        if (step != Step::Next) return step;
    }
    if (defaultAction != 0) return reduce(-defaultAction);

    const int lookahead = host_.yychar();
    int action = 0;
    if (!policy_.routineHeadCodes.empty()) {
        // CREATE PROCEDURE after a statement without ';' starts a new statement:
        //   select 1 CREATE PROCEDURE p AS …
        // reduce as though ';' stood before CREATE; CREATE stays the look-ahead.
        auto contains = [](const std::vector<int>& codes, int code) {
            for (int c : codes)
                if (c == code) return true;
            return false;
        };
        if (contains(policy_.routineHeadCodes, lookahead) &&
            contains(policy_.routineKindCodes, host_.NextSolidCodeAfterCurrent()) &&
            tables_.yyact(state_, ';', action) && action < 0)
            return reduce(-action);
    }
    if (!tables_.yyact(state_, lookahead, action)) return syntaxError();
    if (action > 0) return shift(action);
    if (action < 0) return reduce(-action);
    result_ = 0;
    return Step::Return;
}

template <typename YYSType, typename Host>
typename TKxLrDriver<YYSType, Host>::Step TKxLrDriver<YYSType, Host>::shift(int target) {
    undoState_ = state_;
    undoDepth_ = depth_;
    undoValue_ = yyval_;
    journal_.clear();
    journalFloor_ = depth_ + 1;
    lastMove_ = Move::Shift;
    const int readPosition = host_.ReadPosition();
    if (policy_.recovery == LrRecovery::Statement && errorCountdown_ > 0 &&
        host_.yychar() != kLrErrorToken) {
        host_.SetStatementStartIndex(readPosition - 1);
        --errorCountdown_;
    }
    state_ = target;
    host_.yychar() = -1;
    yyval_ = host_.LookaheadValue();
    if (retries_ > 0) --retries_;
    if (policy_.recordsConsumedIndex) host_.SetLastConsumedIndex(readPosition - 1);
    reportArmed_ = true;
    return Step::Push;
}

template <typename YYSType, typename Host>
typename TKxLrDriver<YYSType, Host>::Step TKxLrDriver<YYSType, Host>::reduce(int rule) {
    const TYYRRec& r = tables_.yyr[rule];
    if (r.len >= depth_) {
        // Only a damaged table pops below the bottom entry.
        result_ = policy_.failedResult;
        return Step::Return;
    }
    host_.ResetBeforeAction(yyval_);
    const LrActionOutcome outcome =
        host_.RunAction(rule, yyval_, values_.data() + (depth_ - r.len));
    lastMove_ = Move::Reduce;
    depth_ -= r.len;
    int next = 0;
    if (tables_.yygoto(states_[depth_], r.sym, next)) state_ = next;
    if (outcome == LrActionOutcome::Accept) {
        result_ = 0;
        return Step::Return;
    }
    if (outcome == LrActionOutcome::Abort) {
        result_ = policy_.failedResult;
        return Step::Return;
    }
    return Step::Push;
}

template <typename YYSType, typename Host>
void TKxLrDriver<YYSType, Host>::rollback() {
    // Back to the configuration just before the last shift: every entry replaced since then is
    // put back, the shifted entry and what the reductions pushed above it are dropped.
    for (auto it = journal_.rbegin(); it != journal_.rend(); ++it) {
        states_[it->depth] = it->state;
        values_[it->depth] = it->value;
    }
    journal_.clear();
    journalFloor_ = undoDepth_ + 1;
    depth_ = undoDepth_;
    state_ = undoState_;
    yyval_ = undoValue_;
    lastMove_ = Move::None;
}

template <typename YYSType, typename Host>
typename TKxLrDriver<YYSType, Host>::Step TKxLrDriver<YYSType, Host>::syntaxError() {
    TActionOnParseError action = aopAbort;
    int rollbackTokens = 0;
    bool rollbackState = false;
    if (policy_.consultsTokenErrorHandler && host_.HasTokenErrorHandler() && retries_ == 0) {
        host_.ClearPushedBackToken();
        ++retries_;
        const WideString expected = GetExpectedTokensText(tables_, policy_, state_);
        try {
            host_.CallTokenErrorHandler(expected, action, rollbackTokens, rollbackState);
        } catch (...) {
            action = aopAbort;
        }
    }
    if (action == aopContinue && (host_.HasPushedBackToken() || host_.yychar() != 0 ||
                                  host_.ReadPosition() < host_.TokenCount())) {
        const int position = host_.ReadPosition() - rollbackTokens;
        host_.SetReadPosition(std::clamp(position, 0, host_.TokenCount()));
        if (rollbackState && lastMove_ != Move::None) rollback();
        host_.yychar() = -1;
        return Step::Next;
    }
    switch (policy_.recovery) {
        case LrRecovery::Statement:
            return recoverStatement();
        case LrRecovery::Burst:
            return recoverBurst();
        case LrRecovery::None:
            break;
    }
    reportSyntaxError(state_);
    result_ = policy_.failedResult;
    return Step::Return;
}

template <typename YYSType, typename Host>
typename TKxLrDriver<YYSType, Host>::Step TKxLrDriver<YYSType, Host>::recoverStatement() {
    const int lastRead = host_.ReadPosition() - 1;
    if (errorCountdown_ > 2) {
        // No real token shifted since the last recovery: skip this one silently.
        if (host_.yychar() == 0) return giveUpAtEnd();
        if (lastRead >= 0) host_.MarkTokenSyntaxError(lastRead);
        host_.SetLastConsumedIndex(lastRead);
        host_.yychar() = -1;
        return Step::Next;
    }
    errorCountdown_ = 3;
    const int errorState = state_;
    int action = 0;

    // a. The top state reduces on the error token, and the reduction leads to a state that
    // reduces again without a look-ahead (or starts at the bottom): reduce on the error token
    // and read the offending token again.
    if (tables_.yyact(states_[depth_], kLrErrorToken, action) && action < 0) {
        const TYYRRec& r = tables_.yyr[-action];
        const int below = depth_ - r.len;
        int next = 0;
        if (below >= 1 && tables_.yygoto(states_[below], r.sym, next) &&
            (tables_.yyd[next] != 0 || below == 1)) {
            reportSyntaxError(errorState);
            if (lastRead >= 0) {
                host_.SetErrorRegionToken(lastRead);
                host_.MarkTokenSyntaxError(lastRead);
                host_.SetReadPosition(lastRead);
            }
            host_.yychar() = kLrErrorToken;
            return reduce(-action);
        }
    }

    // b. Pop to a state that shifts the error token.
    const int topBefore = depth_;
    while (depth_ >= 1 && !(tables_.yyact(states_[depth_], kLrErrorToken, action) && action > 0))
        --depth_;
    const int popped = topBefore - depth_;
    if (popped > 0) {
        reportSyntaxError(errorState);
    } else if (host_.HasErrorMessageHandler()) {
        WideString expected, text;
        syntaxErrorTexts(errorState, expected, text);
        host_.NoteUnreportedSyntaxError(expected, text);
    }
    if (depth_ == 0) {
        if (host_.HasErrorMessageHandler())
            host_.ErrorMessage(spError, u"error recover failed", u"error");
        sendAbort();
        host_.AfterParseCheck(yyval_);
        result_ = policy_.giveUpResult;
        return Step::Return;
    }

    // c. The error region: from the first token the popped entries hold (else the token after
    // the last one the remaining entries hold, else the run of unmarked tokens ending with the
    // last one read) up to the last token read.
    int region = -1;
    if (popped == 0) {
        region = lastRead;
    } else {
        for (int d = depth_ + 1; d <= topBefore && region < 0; ++d)
            region = host_.TokenIndexOf(values_[d]);
        for (int d = depth_; d >= 1 && region < 0; --d) {
            const int index = host_.TokenIndexOf(values_[d]);
            if (index >= 0) region = index + 1;
        }
        if (region < 0 && lastRead >= 0 && !host_.TokenHasSyntaxError(lastRead)) {
            region = lastRead;
            while (region > 0 && !host_.TokenHasSyntaxError(region - 1)) --region;
        }
    }
    if (region >= 0) {
        while (region <= lastRead && host_.TokenHasSyntaxError(region)) ++region;
        host_.SetErrorRegionToken(region);
        for (int i = region; i <= lastRead; ++i) host_.MarkTokenSyntaxError(i);
    }

    // d. Shift the error token; the offending token stays skipped.
    state_ = action;
    host_.yychar() = -1;
    host_.SetLastConsumedIndex(lastRead);
    return Step::Push;
}

template <typename YYSType, typename Host>
typename TKxLrDriver<YYSType, Host>::Step TKxLrDriver<YYSType, Host>::giveUpAtEnd() {
    const int lastRead = host_.ReadPosition() - 1;
    if (host_.TokenCount() > 0) {
        host_.SetErrorRegionToken(0);
        for (int i = 0; i <= lastRead; ++i) host_.MarkTokenSyntaxError(i);
    }
    host_.MarkGivenUpStatement(yyval_, 0);
    sendAbort();
    host_.AfterParseCheck(yyval_);
    result_ = policy_.giveUpResult;
    return Step::Return;
}

template <typename YYSType, typename Host>
typename TKxLrDriver<YYSType, Host>::Step TKxLrDriver<YYSType, Host>::recoverBurst() {
    int action = 0;
    if (tables_.yyact(state_, ';', action) && action < 0) return reduce(-action);
    if (reportArmed_) {
        reportSyntaxError(state_);
        reportArmed_ = false;
    } else if (host_.yychar() == 0) {
        // The error state cannot take the end of input either: popping to the error token
        // again would read the same end token forever.
        result_ = policy_.failedResult;
        return Step::Return;
    }
    while (depth_ >= 1 && !(tables_.yyact(states_[depth_], kLrErrorToken, action) && action > 0))
        --depth_;
    if (depth_ == 0) {
        result_ = policy_.failedResult;
        return Step::Return;
    }
    state_ = action;
    host_.yychar() = -1;
    return Step::Push;
}

template <typename YYSType, typename Host>
typename TKxLrDriver<YYSType, Host>::Step TKxLrDriver<YYSType, Host>::overflow() {
    if (policy_.reportsFailuresToHandler) {
        if (host_.HasErrorMessageHandler())
            host_.ErrorMessage(spError, u"yyparse stack overflow", u"error 1010");
        sendAbort();
        host_.AfterParseCheck(yyval_);
    } else {
        host_.yyerror(u"yyparse stack overflow");
    }
    result_ = policy_.overflowResult;
    return Step::Return;
}

template <typename YYSType, typename Host>
void TKxLrDriver<YYSType, Host>::sendAbort() {
    if (host_.HasErrorMessageHandler())
        host_.ErrorMessage(spFatalAbort, u"abort !!! ", u"error 1001");
}

template <typename YYSType, typename Host>
void TKxLrDriver<YYSType, Host>::syntaxErrorTexts(int state, WideString& expected,
                                                 WideString& text) {
    expected = GetExpectedTokensText(tables_, policy_, state);
    if (host_.yychar() == 0 && policy_.endOfInputText)
        text = *policy_.endOfInputText + host_.EndOfInputNotes();
    else
        text = host_.CurrentTokenText();
}

template <typename YYSType, typename Host>
void TKxLrDriver<YYSType, Host>::reportSyntaxError(int state) {
    if (!host_.HasErrorMessageHandler()) return;
    WideString expected, text;
    syntaxErrorTexts(state, expected, text);
    host_.ErrorMessage(policy_.syntaxErrorKind, expected, text);
}

}  // namespace zant

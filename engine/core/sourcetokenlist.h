// TSourceTokenList: an ordered list of tokens with a cursor, owning its tokens or only pointing at
// them, and the neighbourhood questions asked of it all the time (the next solid token, comments
// and line breaks around a token, the text of a range of tokens). It sets no token's Container
// or PosInList: whoever appends a token to its main list does.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/kxbasetype.h"
#include "core/kxbasevisitor.h"

namespace zant {

class TSourceToken;
class TSourceTokenList;

/// TKxSourceTokenEnumerator – walks a list from the start; freed by whoever asked for it.
class TKxSourceTokenEnumerator {
public:
    explicit TKxSourceTokenEnumerator(const TSourceTokenList* list) : List_(list) {}
    /// Advances while the index is below Count-1; whether it did.
    bool MoveNext();
    TSourceToken* GetCurrent() const;

private:
    const TSourceTokenList* List_;
    int Index_ = -1;
};

/// TSourceTokenList – tokens in order. Blank tokens below are ttReturn and ttWhiteSpace tokens;
/// comments are ttSlashStarComment and ttDoublehyphenComment tokens (or codes 257 and 258); an
/// empty-lines token is a ttReturn token standing for at least one blank line.
/// Operations that take a position return none, 0, -1 or false for a position out of range.
class TSourceTokenList : public TKxVisitedAbs {
public:
    /// An owning list frees a token when it is deleted, removed or cleared, and the rest with
    /// itself.
    explicit TSourceTokenList(bool OwnsTokens = false);
    ~TSourceTokenList() override;
    const char* ClassName() const override { return "TSourceTokenList"; }

    const bool OwnsTokens;

private:
    /// A list that does not own its tokens holds its first token in One_ until a second one
    /// comes: most lists a node or a token keeps hold one token, and a vector of its own cost
    /// more than the list. Inline_ is -1 before the list has storage, else how many tokens One_
    /// holds (0 or 1) while Items_ is not made. Here, in the room after OwnsTokens.
    int8_t Inline_ = -1;

public:
    /// The cursor; -1 at creation.
    int32_t Curpos = -1;

    // List upkeep.
    /// Number of tokens; 0 without storage.
    int Count() const {
        return Items_ ? static_cast<int>(Items_->size()) : (Inline_ > 0 ? Inline_ : 0);
    }
    /// The token at i; nullptr without storage. A bad index is the caller's error.
    TSourceToken* GetItem(int i) const { return hasStorage() ? at(i) : nullptr; }
    /// Replaces the token at i without freeing the old one; nothing without storage.
    void SetItem(int i, TSourceToken* token);
    /// Appends (making the storage); the new index.
    int Add(TSourceToken* token);
    /// Inserts before index i (making the storage). Later tokens' PosInList are not updated.
    void Insert(int i, TSourceToken* token);
    /// Removes the token at i, freeing it when owning; nothing for an index out of range.
    void Delete(int i);
    void Remove(int i) { Delete(i); }
    /// Removes the token at i without freeing it.
    TSourceToken* Extract(int i);
    /// Removes every token (last first), freeing them when owning; the storage stays.
    void Clear();
    /// Gives back the room the storage grew into beyond Count (for a list that is complete).
    void ShrinkToFit() {
        if (Items_) Items_->shrink_to_fit();
    }
    /// Gives the storage room for exactly max(n, Count) tokens: a list whose length is known
    /// (a statement about to be parsed, which appends one end token) keeps no room it grew
    /// into by doubling.
    void ReserveExactly(int n);
    /// The token's (first) index; -1 when absent. A token whose Container is this list is found
    /// at its PosInList; in a long list the others are found through an index of the list, made
    /// on the first search and kept while tokens are only appended.
    int IndexOf(const TSourceToken* token) const;

    // Cursor.
    /// The cursor operations do nothing without storage; a negative Curpos is never read.
    void SetCurpos(int i) { Curpos = i; }
    /// Curpos beyond the last index; false without storage.
    bool Eof() const;
    TSourceToken* CurrentToken() const;
    void Next();
    void ungettoken();
    void Reset();
    /// The first token, leaving Curpos at 1.
    TSourceToken* First();
    std::unique_ptr<TKxSourceTokenEnumerator> GetEnumerator() const;

    // Navigation.
    /// The n-th token after pos (n > 0) or the -n-th before it (n < 0) that is not blank, nor a
    /// comment unless includeComments. pos = Count is allowed for stepping back from the end.
    TSourceToken* NextSolidToken(int pos, int n, bool includeComments) const;
    TSourceToken* NextSolidToken(const TSourceToken* token, int n, bool includeComments) const;
    TSourceToken* SolidTokenBefore(int pos) const { return NextSolidToken(pos, -1, false); }
    /// The last token with a code other than 0 that is not blank (nor a comment unless
    /// includeComments); the first token when none qualifies; nullptr for an empty list.
    TSourceToken* LastSolidToken(bool includeComments) const;
    /// Of the first n solid tokens after pos (comments and, when skipText is not empty, tokens
    /// whose text is exactly skipText passed over), the index of the first with `code`; else 0.
    int SolidTokenAfterPos(int pos, int code, int n, const WideString& skipText) const;
    /// The same, matching the text ignoring case instead of a code.
    int SolidTokenAfterPos(int pos, const WideString& text, int n,
                           const WideString& skipText) const;
    /// The first of the next n (n > 0) or previous -n (n < 0) candidates matching code (code > 0)
    /// or text ignoring case (code <= 0); n = 0 tests `start` itself.
    TSourceToken* searchToken(int code, const WideString& text, const TSourceToken* start, int n,
                              bool skipComments) const;
    /// Whether only blanks and slash-star comments stand between the cursor's token and the
    /// line break before it (true at index 0).
    bool tokenAtStartOfLine() const;

    // Line breaks, blanks and SQL*Plus commands.
    /// Distance from pos to a ttReturn token reached over white space (and comments when
    /// skipComments); 0 when another token or the end comes first.
    int ReturnAfterToken(int pos, bool skipComments) const;
    bool ReturnAfterCurToken(bool skipComments) const {
        return ReturnAfterToken(Curpos, skipComments) > 0;
    }
    /// Whether only white space stands between the cursor's token and a line break before it.
    bool ReturnBeforeCurToken() const;
    /// Index of a SQL*Plus command word (code 273) reached over blanks and comments; else 0.
    int SqlplusAfterToken(int pos) const;
    bool SqlplusAfterCurToken() const { return SqlplusAfterToken(Curpos) > 0; }
    /// Index of the farthest comment of the run of blanks and comments before pos; -1 when none.
    int IsCmtBefore(int pos) const;
    /// As above from the token's position, but 0 without storage or without a position.
    int IsCmtBefore(const TSourceToken* token) const;
    /// 0 no comment after; 1 the run's last comment is "--"; 2 a slash-star comment with no line
    /// break after it in the run; 3 a slash-star comment followed by a line break.
    int IsCmtAfter(int pos) const;
    int IsCmtAfter(const TSourceToken* token) const;
    /// The run of blanks and comments before pos as text (empty without a comment); 0, or 1/2/3
    /// by the kind of the comment nearest to pos (3: slash-star and text ends with a break).
    int GetCmtBefore(int pos, WideString& text) const;
    int GetCmtBefore(const TSourceToken* token, WideString& text) const;
    /// As IsCmtAfter, collecting the comments and blanks (and tokens of passTypes) into text;
    /// trailing blanks only when a comment was found.
    int GetCmtAfter(int pos, WideString& text, TTokenTypeSet passTypes) const;
    int GetCmtAfter(const TSourceToken* token, WideString& text, TTokenTypeSet passTypes) const;
    /// Line breaks in the run of blank tokens directly after / before pos.
    int LinebreakAfterThisToken(int pos) const;
    int LinebreakBeforeThisToken(int pos) const;
    /// Total length of the white-space tokens directly before pos.
    int SpaceBeforeThisToken(int pos) const;

    // Comments attached to a token.
    /// Where the comment block in front of the token begins (as TokensToString's head); -1 none.
    int AcceptableCommentBeforeThisToken(const TSourceToken* token) const;
    /// Text (UTF-8) of the tokens from start up to the last comment before the token, with line
    /// breaks by the EmptyLines option and `indent` blanks after each and before a first comment.
    std::string GetAcceptableCommentBeforeThisToken(const TSourceToken* token, int start,
                                                    int indent) const;
    /// Index of the last comment that belongs after the token; -1 when none.
    int AcceptableCommentAfterThisToken(const TSourceToken* token) const;

    // Text of a range.
    /// The text of tokens from..to with the comment block before them and the comments after
    /// them; applies the letter-case rule to words in place. Always 0; text unchanged when the
    /// range is invalid.
    int TokensToString(int from, int to, TPPGetTokenOptionSet options, WideString& text);
    int TokensToString(const TSourceToken* token1, const TSourceToken* token2,
                       TPPGetTokenOptionSet options, WideString& text);
    /// From the token over n solid tokens (comments excluded), the token itself counting as the
    /// first; n < 0 counts backwards.
    int TokensToString(const TSourceToken* token, int n, TPPGetTokenOptionSet options,
                       WideString& text);

private:
    std::unique_ptr<std::vector<TSourceToken*>> Items_;
    /// Token to its first index, for IndexOf on long lists ("add the token unless it is there"
    /// would otherwise be quadratic); dropped by every change other than Add.
    mutable std::unique_ptr<std::unordered_map<const TSourceToken*, int>> Index_;
    TSourceToken* One_ = nullptr;

    bool hasStorage() const { return Items_ != nullptr || Inline_ >= 0; }
    /// The vector, made from the token held in One_ (or empty) when not made yet.
    std::vector<TSourceToken*>& items();
    bool inRange(int pos) const { return pos >= 0 && pos < Count(); }
    TSourceToken* at(int pos) const {
        return Items_ ? (*Items_)[static_cast<std::size_t>(pos)] : One_;
    }
    int lastSolidIndex(bool includeComments) const;
    int nextSolidIndex(int pos, int n, bool includeComments) const;
    int commentBlockStart(int from) const;
};

}  // namespace zant

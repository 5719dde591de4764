// TSourceToken: storage, text queries, XML, prefix text and the layout setters' comment rules.
#include "core/sourcetoken.h"

#include <new>
#include <typeinfo>

#include "core/kxbasetype_text.h"
#include "core/kxslabheap.h"
#include "core/sourcetokenmaker.h"
#include "core/sourcetokenlist.h"
#include "statements/sqlstatement.h"

namespace zant {

namespace {

bool isMultiLineType(TTokenType t) { return t == ttSQString || t == ttDQString || t == ttDBString; }

/// CDATA section; a "]]>" inside is split over two sections so the text survives, and control
/// characters that XML does not allow are shown by their pictures.
WideString cdata(const WideString& source) {
    const WideString text = ControlPictures(source);
    WideString out = u"<![CDATA[";
    std::size_t start = 0;
    for (std::size_t hit; (hit = text.find(u"]]>", start)) != WideString::npos; start = hit + 2) {
        out.append(text, start, hit + 2 - start);
        out += u"]]><![CDATA[";
    }
    out.append(text, start);
    out += u"]]>";
    return out;
}

}  // namespace

// Two cache lines, and a size class of the slabs without waste.
static_assert(sizeof(void*) != 8 || sizeof(TSourceToken) <= 128);

TSourceToken::TSourceToken(TKxComponent* AOwner) : TKxVisitedAbs(AOwner) {}

TSourceToken::~TSourceToken() {
    if (Links* block = rare()) {
        detachExtension();
        delete block;
    }
}

TSourceToken::Links::~Links() = default;

const WideString& TSourceToken::GetOriginalText() const {
    static const WideString none;
    return rare() ? rare()->OriginalText.str() : none;
}

void TSourceToken::setWideCount(int16_t& field, int index, int n) {
    if (n > INT16_MIN && n <= INT16_MAX) {
        field = static_cast<int16_t>(n);  // back in its field; the links keep a stale copy
        return;
    }
    Links& l = links();
    if (!l.WideCounts) l.WideCounts = std::make_unique<int32_t[]>(4);
    l.WideCounts[index] = n;
    field = kWideCount;
}

TSourceToken::Links& TSourceToken::links() {
    if (Links* block = rare()) return *block;
    auto* block = new Links;
    attachExtension(block);
    return *block;
}

TSourceTokenMaker::~TSourceTokenMaker() {
    slab::releaseMany(blocks_ + next_, count_ - next_, sizeof(TSourceToken));
}

void FreeOwnedTokens(std::vector<TSourceToken*>& items) noexcept {
    constexpr std::size_t kBatch = 64;
    void* blocks[kBatch];
    std::size_t n = 0;
    while (!items.empty()) {
        TSourceToken* t = items.back();
        items.pop_back();
        if (t == nullptr) continue;
        // A class made from the token (none is) would be freed with its own size.
        if (typeid(*t) != typeid(TSourceToken)) {
            delete t;
            continue;
        }
        // The class is known: the destructor is called directly, and inlined here.
        t->TSourceToken::~TSourceToken();
        blocks[n++] = t;
        if (n == kBatch) {
            slab::releaseMany(blocks, n, sizeof(TSourceToken));
            n = 0;
        }
    }
    slab::releaseMany(blocks, n, sizeof(TSourceToken));
}

std::unique_ptr<TSourceToken> TSourceTokenMaker::make() {
    if (next_ == count_) {
        slab::allocateMany(sizeof(TSourceToken), blocks_, kBatch);
        next_ = 0;
        count_ = kBatch;
    }
    void* block = blocks_[next_++];
    // A new block is often on a page the kernel has just cleared, out of the cache: the next
    // one is fetched while this token is scanned.
    if (next_ < count_) {
        const auto* ahead = static_cast<const char*>(blocks_[next_]);
        __builtin_prefetch(ahead, 1);
        __builtin_prefetch(ahead + 64, 1);
    }
    // The block is the one `delete` gives back: TSlabAllocated's, of the token's size.
    return std::unique_ptr<TSourceToken>(::new (block) TSourceToken());
}

void NewSourceToken(TSourceToken* token, const WideString& text, TTokenType tokenType,
                    TWordType wordType, TCommentStyle commentStyle, int lineNo, int columnNo) {
    if (token == nullptr) return;
    // The lexer resets every token with an empty text: no copy to make then.
    if (text.empty())
        token->AsText.clear();
    else
        token->AsText = text;
    token->TokenType = tokenType;
    token->WordType = wordType;
    token->CommentStyle = commentStyle;
    token->LineNo = lineNo;
    token->ColumnNo = columnNo;
    token->DBObjType = ttObjUnknown;
    token->TokenCode = 0;
}

void TSourceToken::AssignTo(TSourceToken* dest) const {
    if (dest == nullptr) return;
    dest->TokenType = TokenType;
    dest->TokenCode = TokenCode;
    dest->TokenStatus = TokenStatus;
    dest->CodeSource = CodeSource;
    dest->AsText = AsText;
    dest->DBObjType = DBObjType;
    dest->LineNo = LineNo;
    dest->ColumnNo = ColumnNo;
    dest->SetLinkMark(GetLinkMark());
    dest->TokenFlags = TokenFlags;
    dest->DBVendor = DBVendor;
    dest->PosInList = PosInList;
}

void TSourceToken::Assign(const TSourceToken* source) {
    if (source != nullptr) source->AssignTo(this);
}

WideString TSourceToken::getHexStr() const { return getWideStringHexStr(AsText); }

bool TSourceToken::IsString(const WideString& text) const {
    return MyCompareText(AsText, text) == 0;
}

bool TSourceToken::IsFirstTokenInStmt() const {
    if (OwnerStmt == nullptr) return false;
    const TSourceToken* first = OwnerStmt->GetFirstToken();
    return first != nullptr && first->PosInList == PosInList;
}

bool TSourceToken::IsLastTokenInStmt() const {
    if (OwnerStmt == nullptr) return false;
    const TSourceToken* last = OwnerStmt->GetLastToken();
    return last != nullptr && last->PosInList == PosInList;
}

WideString TSourceToken::GetAsPrettyText() {
    if (Container == nullptr) return AsText;
    WideString text;
    Container->TokensToString(this, GetPrettySpan(), {}, text);
    return text;
}

WideString TSourceToken::GetAsXmlText() const {
    WideString out = u"<sourcetoken toketype=\"\" dbobjtype=\"";
    const auto kind = static_cast<std::size_t>(DBObjType);
    if (kind < std::size(dbobjtypestr)) out += dbobjtypestr[kind];
    out += u"\">";
    out += PrepareAsTextForXml();
    out += u"</sourcetoken>";
    return out;
}

WideString TSourceToken::PrepareAsTextForXml() const {
    switch (TokenCode) {
        case kTokenCodeSlashStarComment:
        case kTokenCodeDoubleHyphenComment:
            return cdata(AsText);
        case kTokenCodeStringLiteral:
            if (AsText.find(u'<') != WideString::npos) return cdata(AsText);
            return escapeXmlText(AsText, true);
        default:
            // Identifiers ("&&var" included), operators, "<<", ">>", "<" and every other token:
            // escaping each special character once gives the entity forms the XML asks for.
            return escapeXmlText(AsText);
    }
}

int TSourceToken::GetAsTextIsMultiLine() const {
    if (TokenType == ttReturn || TokenType == ttSlashStarComment || isMultiLineType(TokenType))
        return LinesInStr(AsText);
    return 0;
}

bool TSourceToken::GetIsEmptyLines() const {
    return TokenType == ttReturn && LinesAtTheEndofStr(AsText) > 1;
}

int TSourceToken::GetLengOfFirstLine() const {
    return isMultiLineType(TokenType) ? LengthOfFirstLine(AsText) : GetTokenLen();
}

int TSourceToken::GetLengOfLastLine() const {
    if (isMultiLineType(TokenType)) {
        const auto at = AsText.rfind(kxCRLF);
        if (at != WideString::npos) return static_cast<int>(AsText.size() - at - kxCRLF.size());
    }
    return GetTokenLen();
}

int TSourceToken::GetP3_tokenlength() const {
    int length = GetPPLength(AsText) + pp_spaceafter();
    if (GetAsTextIsMultiLine() == 0) length += pp_spacebefore();
    return length;
}

WideString TSourceToken::GetPrefixText() const {
    WideString text;
    if (Container == nullptr) return text;
    for (int i = PosInList - 1; i >= 0 && i < Container->Count(); --i) {
        const TSourceToken* t = Container->GetItem(i);
        if (t == nullptr || !t->IsSolidToken()) break;
        const bool isDot = t->TokenType == ttDot;
        if (t->TokenCode < 255 && !isDot) break;
        if (t->TokenCode == kTokenCodeOperator2 || t->TokenCode == kTokenCodeOperator3) break;
        // The dot directly before this token is not part of the qualifier.
        if (isDot && text.empty()) continue;
        text.insert(0, t->AsText);
    }
    return text;
}

TSourceTokenList* TSourceToken::GetRelatedTokens() {
    Links& l = links();
    if (!l.Related) l.Related = std::make_unique<TSourceTokenList>(false);
    return l.Related.get();
}

TSourceToken* TSourceToken::NextSolidToken(int n, bool includeComments) const {
    return Container == nullptr ? nullptr : Container->NextSolidToken(this, n, includeComments);
}

TSourceToken* TSourceToken::searchToken(int code, int n, bool skipComments) const {
    return Container == nullptr ? nullptr
                                : Container->searchToken(code, u"", this, n, skipComments);
}

TSourceToken* TSourceToken::sameLineCommentAfter() const {
    const TSourceToken* next = NextSolidToken(1, true);
    if (next == nullptr || next->pp_linebreakbefore() != 0) return nullptr;
    if (next->TokenType != ttDoublehyphenComment && next->TokenType != ttSlashStarComment)
        return nullptr;
    return const_cast<TSourceToken*>(next);
}

bool TSourceToken::endsItsLine() const {
    // A ";" that the splitter took for a comment (";;") ends nothing: a break asked for after the
    // statement's ";" goes after the last of the row.
    return TokenType == ttDoublehyphenComment && AsText != u";";
}

void TSourceToken::setpp_linebreakafter(int n) {
    // Walked as a loop: a line may hold any number of comments one after the other.
    //   select a /* x */ -- y        a request for a break after "a" lands after "-- y"
    TSourceToken* t = this;
    while (!t->endsItsLine()) {
        TSourceToken* comment = t->sameLineCommentAfter();
        if (comment == nullptr) break;
        // The break that ends a "--" comment cannot be taken away.
        if (comment->endsItsLine() && n <= 0) return;
        t = comment;
    }
    t->storepp_linebreakafter(n);
}

void TSourceToken::setpp_allowToKeepEmptyLines(bool b) {
    TSourceToken* t = this;
    while (!t->endsItsLine()) {
        TSourceToken* comment = t->sameLineCommentAfter();
        if (comment == nullptr) break;
        t = comment;
    }
    t->pp_allowToKeepEmptyLines = b;
}

void TSourceToken::Setpp_spacebefore_afterprevtoken(int n) {
    if (pp_linebreakbefore() == 0) {
        TSourceToken* prev = NextSolidToken(-1, true);
        if (prev != nullptr && prev->pp_linebreakafter() == 0) {
            prev->setpp_spaceafter(n);
            setpp_spacebefore(0);
            return;
        }
    }
    setpp_spacebefore(n);
}

}  // namespace zant

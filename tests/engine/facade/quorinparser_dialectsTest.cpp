// The token corrections of the Oracle, DB2 and MySQL builders, run through the facade with a
// stand-in lexer (those dialects' lexers are registered by their front ends once built): it cuts
// words, blanks, line breaks and single characters, and gives a word the code of a small table.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/kxlexlib.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/parserfactory.h"
#include "facade/quorinparser.h"
#include "platform/encoding.h"
#include "platform/streams.h"
#include "platform/widecase.h"
#include "platform/widestring.h"

using namespace zant;

namespace {

using CodeTable = std::map<std::u16string, int>;

class StandInLexer : public TKxCustomLexer {
public:
    explicit StandInLexer(const CodeTable& codes) : codes_(codes) {}

    int yylexwrap(TSourceToken*& token) override {
        if (!loaded_) {
            TKxStream* in = yyinput;
            in->SetPosition(0);
            text_ = DecodeUtf16(in->ReadRest(), true);
            if (!text_.empty() && text_[0] == 0xFEFF) text_.erase(0, 1);
            loaded_ = true;
        }
        if (pos_ >= text_.size()) return 0;
        const std::size_t start = pos_;
        const WideChar c = text_[pos_];
        int code = 0;
        TTokenType type = ttUnknown;
        auto isWord = [](WideChar ch) {
            return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') ||
                   (ch >= u'0' && ch <= u'9') || ch == u'_' || ch == u'$' || ch == u'@';
        };
        if (c == u'\r' || c == u'\n') {
            while (pos_ < text_.size() && (text_[pos_] == u'\r' || text_[pos_] == u'\n')) {
                if (text_[pos_] == u'\n' || pos_ + 1 >= text_.size() || text_[pos_ + 1] != u'\n') {
                    ++pos_;
                    break;  // one line end a token
                }
                ++pos_;
            }
            code = 260;
            type = ttReturn;
        } else if (c == u' ') {
            while (pos_ < text_.size() && text_[pos_] == u' ') ++pos_;
            code = 259;
            type = ttWhiteSpace;
        } else if (c == u'-' && pos_ + 1 < text_.size() && text_[pos_ + 1] == u'-') {
            while (pos_ < text_.size() && text_[pos_] != u'\r' && text_[pos_] != u'\n') ++pos_;
            code = 258;
            type = ttDoublehyphenComment;
        } else if (isWord(c)) {
            while (pos_ < text_.size() && isWord(text_[pos_])) ++pos_;
            const auto it = codes_.find(WideUpperCase(text_.substr(start, pos_ - start)));
            code = it == codes_.end() ? 264 : it->second;
            type = it == codes_.end() ? ttIdentifier : ttKeyWord;
        } else {
            ++pos_;
            code = c;
            type = c == u'/'   ? ttDiv
                   : c == u';' ? ttSemicolon
                   : c == u'(' ? ttOpenBracket
                   : c == u')' ? ttCloseBracket
                   : c == u'.' ? ttDot
                               : ttUnknown;
        }
        token->AsText = text_.substr(start, pos_ - start);
        token->TokenType = type;
        token->TokenCode = code;
        token->LineNo = line_;
        if (code == 260) ++line_;
        return code;
    }

private:
    const CodeTable& codes_;
    WideString text_;
    std::size_t pos_ = 0;
    bool loaded_ = false;
    int line_ = 1;
};

const CodeTable kOracleCodes = {
    {u"SELECT", 301}, {u"UPDATE", 304}, {u"CREATE", 307}, {u"SET", 325},   {u"FROM", 329},
    {u"AS", 341},     {u"TYPE", 565},   {u"IS", 526},     {u"INNER", 345}, {u"JOIN", 324},
    {u"FOR", 306},    {u"ALL", 339},    {u"END", 313},    {u"BEGIN", 351}, {u"DROP", 314},
};
const CodeTable kDb2Codes = {
    {u"SELECT", 301}, {u"FROM", 329}, {u"WITH", 311}, {u"UR", 295}, {u"RR", 292}};
const CodeTable kMysqlCodes = {{u"SELECT", 301}, {u"DELIMITER", 531}};

/// Registers the stand-in lexer for a vendor while it lives; puts the original back after.
class StandInFrontEnd {
public:
    StandInFrontEnd(TDbVendor vendor, const CodeTable& codes)
        : vendor_(vendor), saved_(TKxParserFactory::FrontEnd(vendor)) {
        TKxFrontEnd frontEnd;
        frontEnd.CreateLexer = [&codes] { return new StandInLexer(codes); };
        TKxParserFactory::RegisterFrontEnd(vendor, frontEnd);
    }
    ~StandInFrontEnd() { TKxParserFactory::RegisterFrontEnd(vendor_, saved_); }

private:
    TDbVendor vendor_;
    TKxFrontEnd saved_;
};

/// The token list of `sql` in the dialect, as "text:code" pairs of the solid tokens, a "*"
/// after those marked as part of a SQL*Plus (or echo) command line.
std::string run(TDbVendor vendor, const CodeTable& codes, const std::u16string& sql,
                std::unique_ptr<TQuorinParser>* keep = nullptr) {
    StandInFrontEnd frontEnd(vendor, codes);
    auto p = std::make_unique<TQuorinParser>(vendor);
    p->SqlText.SetText(sql);
    EXPECT_EQ(p->SQLTextToTokenList(), 0) << ToUtf8(p->GetErrorMessages());
    std::string out;
    TSourceTokenList* list = p->GetSourceTokenList();
    for (int i = 0; i < list->Count(); ++i) {
        TSourceToken* t = list->GetItem(i);
        if (t->TokenCode == 259) continue;
        if (!out.empty()) out += ' ';
        out += t->TokenCode == 260 ? std::string("|")
                                   : ToUtf8(t->AsText) + ":" + std::to_string(t->TokenCode);
        if (t->InSqlplusCmd) out += '*';
    }
    if (keep != nullptr) *keep = std::move(p);
    return out;
}

struct DialectCase {
    const char* id;
    TDbVendor vendor;
    const char16_t* sql;
    const char* expected;
};

const DialectCase kCases[] = {
    // SET after a line ending in ";" starts a SQL*Plus command; SET inside UPDATE does not.
    {"oracle-1.set-command", DbVOracle,
     u"update t\r\nset a = 1;\r\nset serveroutput on\r\nselect 1",
     "update:304 t:264 | set:325 a:264 =:61 1:264 ;:59 | set:273 serveroutput:264* on:264* | "
     "select:301 1:264 |"},
    // A "/" alone on a line ends a block; one after indentation is a division.
    {"oracle-2.slash-line", DbVOracle, u"select 1 from x\r\n/\r\nselect 4\r\n  / 2 from x",
     "select:301 1:264 from:329 x:264 | /:273 | select:301 4:264 | /:47 2:264 from:329 x:264 |"},
    // A command line ending in "-" goes on.
    {"oracle-3.continuation", DbVOracle, u"prompt a -\r\nb\r\nselect 1",
     "prompt:273 a:264* -:45* |* b:264* | select:301 1:264 |"},
    // TYPE stays a keyword in CREATE TYPE and after DROP, and is a name in a select list.
    {"oracle-4.type", DbVOracle, u"select type from t\r\ncreate type x as object",
     "select:301 type:264 from:329 t:264 | create:307 type:565 x:264 as:341 object:264 |"},
    {"oracle-4.inner", DbVOracle, u"select 1 from a inner join b, c inner",
     "select:301 1:264 from:329 a:264 inner:345 join:324 b:264 ,:44 c:264 inner:264 |"},
    {"oracle-4.for-all", DbVOracle, u"select 1 for all", "select:301 1:264 for:285 all:339 |"},
    {"oracle-4.end-after-dot", DbVOracle, u"select x.end from t",
     "select:301 x:264 .:46 end:264 from:329 t:264 |"},
    // WITH UR is the isolation clause; UR elsewhere, also first in the script, is a name.
    {"db2-1.with-ur", DbVDB2, u"ur\r\nselect 1 from t with ur",
     "ur:264 | select:301 1:264 from:329 t:264 with:291 ur:295 |"},
    {"db2-2.echo", DbVDB2, u"echo hello world\r\nselect 1 -- ScriptOptions x",
     "echo:273* hello:264* world:264* | select:301 1:264 -- ScriptOptions x:278 |"},
    {"mysql-1.delimiter", DbVMysql, u"DELIMITER $$\r\nselect 1 $$",
     "DELIMITER:531 $$:532 | select:301 1:264 $$:264 |"},
};

TEST(QuorinParserDialects, TokenCorrections) {
    for (const DialectCase& c : kCases) {
        SCOPED_TRACE(c.id);
        const CodeTable& codes = c.vendor == DbVOracle ? kOracleCodes
                                 : c.vendor == DbVDB2  ? kDb2Codes
                                                       : kMysqlCodes;
        EXPECT_EQ(run(c.vendor, codes, c.sql), c.expected);
    }
}

TEST(QuorinParserDialects, MysqlDelimiterReachesTheLexer) {
    std::unique_ptr<TQuorinParser> p;
    run(DbVMysql, kMysqlCodes, u"DELIMITER $$\r\nselect 1 $$", &p);
    ASSERT_NE(p->GetLexer(), nullptr);
    EXPECT_EQ(p->GetLexer()->delimiterText, u"$$");
}

}  // namespace

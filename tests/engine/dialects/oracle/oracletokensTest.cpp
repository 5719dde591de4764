// The facade's Oracle token corrections over the real Oracle lexer: SQL*Plus command lines and
// their marks (EXECUTE and unknown command lines too), the "/" and "." of a line of their own,
// and the keyword codes the grammars rely on
// (NOT DEFERRABLE, FOR ALL, TYPE, C, INNER, END and BEGIN after a dot, LOG ERRORS, VIEW LOG),
// and FROM TABLE( keeping its keyword.
#include <gtest/gtest.h>

#include <string>

#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"

using namespace zant;

namespace {

/// The solid tokens as "text:code", a "*" after those marked as part of a SQL*Plus line, "|"
/// for a line break.
std::string codes(const char16_t* sql) {
    TQuorinParser p(DbVOracle);
    p.SqlText.SetText(sql);
    EXPECT_EQ(p.SQLTextToTokenList(), 0) << ToUtf8(p.GetErrorMessages());
    std::string out;
    TSourceTokenList* list = p.GetSourceTokenList();
    for (int i = 0; i < list->Count(); ++i) {
        TSourceToken* t = list->GetItem(i);
        if (t->TokenCode == 259) continue;
        if (!out.empty()) out += ' ';
        out += t->TokenCode == 260 ? std::string("|")
                                   : ToUtf8(t->AsText) + ":" + std::to_string(t->TokenCode);
        if (t->InSqlplusCmd) out += '*';
    }
    return out;
}

TEST(OracleTokens, Corrections) {
    struct Case {
        const char* id;
        const char16_t* sql;
        const char* expected;
    };
    const Case cases[] = {
        {"sqlplus-1.rem-after-semicolon", u"select 1 from dual;\nREM it's; a note\nremark x",
         "select:301 1:263 from:329 dual:264 ;:59 | REM:273 it:264* 's; a note:262* | "
         "remark:273 x:264* |"},
        {"sqlplus-2.set-in-update", u"update t\nset a = 1;\nset serveroutput on",
         "update:304 t:264 | set:325 a:264 =:61 1:263 ;:59 | set:273 serveroutput:264* on:323* |"},
        {"sqlplus-3.continuation", u"prompt a -\nb\nselect 1 from dual",
         "prompt:273 a:264* -:45* |* b:264* | select:301 1:263 from:329 dual:264 |"},
        {"sqlplus-4.slash", u"select 1 from dual\n/\nselect 4\n  / 2 from dual",
         "select:301 1:263 from:329 dual:264 | /:273 | select:301 4:263 | /:47 2:263 from:329 "
         "dual:264 |"},
        {"sqlplus-5.at-script", u"@setup.sql\n@@more",
         "@:273 setup:264* .:46* sql:629* | @:273 @:64* more:264* |"},
        // A line that begins with a name no statement begins with is a command of its own
        // line: a command may begin on the next one (the quote of it's ends with its line).
        {"sqlplus-6.unknown-command", u"load data.dat\nrem it's loaded\nselect 1 from dual",
         "load:264 data:264 .:46 dat:264 | rem:273 it:264* 's loaded:262* | select:301 1:263 "
         "from:329 dual:264 |"},
        // ... unless it ends in "-"; a name on a line of its own statement begins nothing.
        {"sqlplus-7.unknown-continued", u"load a -\nrem b\nprompt c",
         "load:264 a:264 -:45 | rem:264 b:264 | prompt:273 c:264* |"},
        // Any word that begins no statement begins such a line: a keyword (TYPE) and a name
        // with "_" too; its quote ends with the line, also on a line its "-" joins to it.
        {"sqlplus-7.unknown-keyword", u"type t = 'a\nv_x := b -\nc' d\nselect 'e\nf' from dual",
         "type:264 t:264 =:61 'a:262 | v_x:264 :=:268 b:264 -:45 | c:264 ' d:262 | "
         "select:301 'e\nf':262 from:329 dual:264 |"},
        // Inside a PL/SQL unit, up to its "/" line, no line is a command line: its literals run
        // over their line ends, EXIT and PROMPT are PL/SQL words.
        {"sqlplus-7.block-lines", u"begin\nnull;\nlog_it('a\nb');\nexit when c = 'd\ne';\n"
                                   u"prompt\nend;\n/\nprompt it's",
         "begin:351 | null:666 ;:59 | log_it:264 (:40 'a\nb':262 ):41 ;:59 | exit:600 when:322 "
         "c:264 =:61 'd\ne':262 ;:59 | prompt:264 | end:313 ;:59 | /:273 | prompt:273 it:264* "
         "'s:262* |"},
        {"sqlplus-7.create-unit", u"create or replace editionable procedure p is\nbegin\nnull;\n"
                                  u"x := 'a\nb';\nend;\n.\nx 'y",
         "create:307 or:320 replace:505 editionable:264 procedure:477 p:264 is:526 | begin:351 | "
         "null:666 ;:59 | x:264 :=:268 'a\nb':262 ;:59 | end:313 ;:59 | .:273 | x:264 'y:262 |"},
        // EXECUTE is the command EXEC written in full; EXECUTE IMMEDIATE in a block is PL/SQL,
        // its literal runs over its line end.
        {"sqlplus-8.execute", u"execute p('it''s')\nprompt it's done",
         "execute:273 p:264* (:40* 'it''s':262* ):41* | prompt:273 it:264* 's done:262* |"},
        {"sqlplus-8.execute-alone", u"EXECUTE\nselect 1 from dual;",
         "EXECUTE:273 | select:301 1:263 from:329 dual:264 ;:59 |"},
        {"sqlplus-8.execute-immediate",
         u"begin\nx := 1;\nexecute immediate 'select 1\nfrom t';\nend;",
         "begin:351 | x:264 :=:268 1:263 ;:59 | execute:440 immediate:414 'select 1\nfrom t':262 "
         ";:59 | end:313 ;:59 |"},
        // A "." alone on its line ends the statement before it: a command may follow.
        {"sqlplus-9.dot-line", u"select 1 from dual\n  .\nset echo on",
         "select:301 1:263 from:329 dual:264 | .:273 | set:273 echo:264* on:323* |"},
        {"sqlplus-9.dot-then-comment", u"select a\n. -- c\nset x",
         "select:301 a:264 | .:46 -- c:258 | set:325 x:264 |"},
        {"kw-1.not-deferrable", u"constraint c check (a > 0) not deferrable",
         "constraint:515 c:264 check:499 (:40 a:264 >:62 0:263 ):41 not:284 deferrable:711 |"},
        {"kw-2.for-all", u"grant x on y for all", "grant:423 x:264 on:323 y:264 for:285 all:339 |"},
        {"kw-3.language-c", u"language c name 'f'; select c from t",
         "language:572 c:573 name:548 'f':262 ;:59 select:301 c:264 from:329 t:264 |"},
        {"kw-4.type", u"select type from t; create type x as object (a int)",
         "select:301 type:264 from:329 t:264 ;:59 create:307 type:565 x:264 as:341 object:327 "
         "(:40 a:264 int:360 ):41 |"},
        {"kw-5.inner", u"select 1 from a inner join b, c inner",
         "select:301 1:263 from:329 a:264 inner:345 join:324 b:264 ,:44 c:264 inner:264 |"},
        {"kw-6.end-after-dot", u"select x.end, y.begin from t",
         "select:301 x:264 .:46 end:264 ,:44 y:264 .:46 begin:264 from:329 t:264 |"},
        {"kw-7.log", u"insert into t values (1) log errors; create materialized view log on t",
         "insert:302 into:332 t:264 values:326 (:40 1:263 ):41 log:580 errors:560 ;:59 "
         "create:307 materialized:955 view:310 log:581 on:323 t:264 |"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(codes(c.sql), c.expected);
    }
}

// A literal or comment that its command line's end ends was read on over that line end and cut
// back: the tokens after it keep their own lines and columns.
TEST(OracleTokens, PlacesAfterATextThatItsLineEnded) {
    TQuorinParser p(DbVOracle);
    p.SqlText.SetText(u"load q'[a\nb]'\nload /* c\nd */\nselect 1 from dual");
    ASSERT_EQ(p.SQLTextToTokenList(), 0);
    std::string placed;
    TSourceTokenList* list = p.GetSourceTokenList();
    for (int i = 0; i < list->Count(); ++i) {
        const TSourceToken* t = list->GetItem(i);
        if (t->TokenCode == 259 || t->TokenCode == 260) continue;
        placed += ToUtf8(t->AsText) + "@" + std::to_string(t->LineNo) + ":" +
                  std::to_string(t->ColumnNo) + " ";
    }
    EXPECT_EQ(placed,
              "load@1:1 q'[a@1:6 b@2:1 ]@2:2 '@2:3 load@3:1 /* c@3:6 d@4:1 */@4:3 select@5:1 1@5:8 "
              "from@5:10 dual@5:15 ");
}

TEST(OracleTokens, FromTableKeepsItsKeywordBeforeABracket) {
    TQuorinParser p(DbVOracle);
    p.SqlText.SetText(u"select * from table(f()) x, (select 1 from table) y");
    ASSERT_EQ(p.SQLTextToTokenList(), 0);
    TSourceTokenList* list = p.GetSourceTokenList();
    int tables = 0;
    for (int i = 0; i < list->Count(); ++i) {
        TSourceToken* t = list->GetItem(i);
        if (t->AsText != u"table") continue;
        p.EH_IgnoreTableKeyword(&p, t, DbVOracle);
        EXPECT_EQ(t->TokenCode, tables == 0 ? 308 : kTokenCodeIdentifier);
        ++tables;
    }
    EXPECT_EQ(tables, 2);
}

}  // namespace

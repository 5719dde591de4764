// Letter case of words: ModifyStrCase per option and token type, word separators, the dictionary
// word builder (with a small dictionary and with the shipped english.dic), the built-in function
// checks and the identifier-prefix test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/kxcaserule.h"
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "tools/fmtoptscope.h"

using namespace zant;

namespace {

// Tests how words are rewritten in the letter case chosen by the options in the global gFmtOpt. A
// test sets options there, then calls ModifyStrCase on a text with an explicit option, or
// casemodify on a token, which picks the option from the token's type, kind, vendor and flags and
// also applies the prefix list, the mapping file and brackets. With an empty word separator, words
// are split by the dictionary of the word builder, which the fixture can point to a small file
// written by the test.
std::string u8(const WideString& s) { return ToUtf8(s); }

/// Restores gFmtOpt after each test and removes the files a test wrote.
class CaseRuleTest : public ::testing::Test {
protected:
    // Only the files are removed here; scope_ is a member and is destroyed after TearDown has run.
    void TearDown() override {
        for (const auto& path : files_) std::filesystem::remove(path);
    }
    /// Makes the word builder read `file` on its next split.
    void useDictionary(const WideString& file) {
        TKxWordBuilder& builder = *gFmtOpt->WordBuilder;
        builder.DictionaryFile = file;
        // Setting the file name alone is not enough: the words, pieces and index of the old
        // dictionary would remain. -1 in the index stands for no word.
        builder.WordList.clear();
        builder.ResultList.clear();
        for (auto& row : builder.StartIndex) row.fill(-1);
    }
    WideString writeFile(const std::string& name, const std::string& text) {
        const auto path =
            std::filesystem::temp_directory_path() /
            ("zant_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
             name);
        // The temporary stream closes at the end of this statement, so the text is complete before
        // a test uses the path.
        std::ofstream(path) << text;
        files_.push_back(path);
        return FromUtf8(path.string());
    }

    zant::testing::FmtOptScope scope_;
    std::vector<std::filesystem::path> files_;
};

TEST_F(CaseRuleTest, ModifyStrCaseByOptionAndTokenType) {
    struct Case {
        const char* id;
        const char* text;
        TCaseOption option;
        TTokenType type;
        const char* expected;
    };
    // The token type decides whether the first character is skipped. As ttDQString, "my col" is
    // changed inside its quotes and m becomes the capital; as ttIdentifier the quote itself is the
    // first character, so no letter is raised. @ works the same way: @Myvar as ttSqlVar, @myvar as
    // ttIdentifier. For "[abc]" both layers are skipped.
    const Case cases[] = {
        {"plain-1", "Select", coUppercase, ttKeyWord, "SELECT"},
        {"plain-2", "Select", coLowercase, ttKeyWord, "select"},
        {"plain-3", "sELECT", coInitCap, ttKeyWord, "Select"},
        {"plain-4", "sELECT", coNoChange, ttKeyWord, "sELECT"},
        {"plain-5", "", coUppercase, ttIdentifier, ""},
        {"plain-6", "größe", coUppercase, ttIdentifier, "GRÖßE"},  // simple mapping: ß stays
        {"plain-7", "ÉTÉ", coInitCap, ttIdentifier, "Été"},
        {"quoted-1", "\"my col\"", coUppercase, ttDQString, "\"MY COL\""},
        {"quoted-2", "\"my col\"", coUppercase, ttIdentifier, "\"MY COL\""},
        {"quoted-3", "\"my col\"", coInitCap, ttDQString, "\"My col\""},
        {"quoted-4", "\"my col\"", coInitCap, ttIdentifier, "\"my col\""},  // quote is 1st char
        {"quoted-5", "[my col]", coUppercase, ttDBString, "[MY COL]"},
        {"quoted-6", "\"[abc]\"", coInitCap, ttDQString, "\"[Abc]\""},
        {"quoted-7", "\"abc \"", coUppercase, ttDQString, "\"ABC \""},  // blank inside kept
        {"quoted-8", "\"\"", coUppercase, ttDQString, "\"\""},
        {"var-1", "@myVar", coUppercase, ttSqlVar, "@MYVAR"},
        {"var-2", "@myVar", coInitCap, ttSqlVar, "@Myvar"},
        {"var-3", "@myVar", coLowercase, ttSqlVar, "@myvar"},
        {"var-4", "@", coUppercase, ttSqlVar, "@"},
        {"var-5", "@myVar", coInitCap, ttIdentifier, "@myvar"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(u8(ModifyStrCase(FromUtf8(c.text), c.option, c.type)), c.expected) << c.id;
    }
}

TEST_F(CaseRuleTest, InitCapEachWordWithSeparator) {
    // The separator cuts the text into pieces, and each gets one capital followed by small
    // letters: ORDER_ID becomes Order_Id. Separators are copied through, so empty pieces, as in
    // a__b or ___, lose nothing.
    gFmtOpt->SetwordSeparator(u"_");
    const std::pair<const char*, const char*> cases[] = {
        {"ORDER_ID", "Order_Id"}, {"a__b", "A__B"},   {"order_", "Order_"},
        {"_id", "_Id"},           {"plain", "Plain"}, {"___", "___"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(u8(ModifyStrCase(FromUtf8(text), coInitCapEachWord, ttIdentifier)), expected)
            << text;

    // A separator may have more than one character; it is matched as a whole.
    gFmtOpt->SetwordSeparator(u"::");
    EXPECT_EQ(u8(ModifyStrCase(u"PKG::PROC::X", coInitCapEachWord, ttIdentifier)), "Pkg::Proc::X");
    EXPECT_EQ(u8(ModifyStrCase(u"\"ORDER::ID\"", coInitCapEachWord, ttDQString)), "\"Order::Id\"");
}

TEST_F(CaseRuleTest, InitCapEachWordWithDictionary) {
    gFmtOpt->SetwordSeparator(u"");
    // The comment line and the blank line are skipped, which leaves id and order. In xorderid the
    // x begins no word and stays small, then order and id are found: xOrderId. In idx the word id
    // is found first and x is the rest: Idx. A lone o only begins a word and stays small.
    useDictionary(writeFile("small.dic", "-- two words\n\nid\norder\n"));
    const std::pair<const char*, const char*> cases[] = {
        {"orderid", "OrderId"}, {"xorderid", "xOrderId"}, {"qqq", "qqq"}, {"ORDERID", "OrderId"},
        {"idx", "Idx"},         {"order", "Order"},       {"o", "o"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(u8(ModifyStrCase(FromUtf8(text), coInitCapEachWord, ttIdentifier)), expected)
            << text;

    // Without a dictionary the text comes out lower case.
    useDictionary(u"/nonexistent/words.dic");
    EXPECT_EQ(u8(ModifyStrCase(u"OrderId", coInitCapEachWord, ttIdentifier)), "orderid");
}

TEST_F(CaseRuleTest, ShippedDictionaryIsFoundAndSplits) {
    gFmtOpt->SetwordSeparator(u"");
    TKxFmtOpt fresh;  // a new object names english.dic and hands it to its word builder
    useDictionary(fresh.WordBuilder->DictionaryFile);
    EXPECT_EQ(u8(ModifyStrCase(u"CUSTOMERID", coInitCapEachWord, ttIdentifier)), "CustomerId");
    // The list is filled by the split in the check before, so this one has to come after it.
    EXPECT_GT(gFmtOpt->WordBuilder->WordList.size(), 10000u);
    // The comment line at the top of the file is no word.
    EXPECT_FALSE(gFmtOpt->WordBuilder->WordList.front().starts_with(u"--"));
}

TEST_F(CaseRuleTest, WordBuilderPieces) {
    TKxWordBuilder builder;
    builder.DictionaryFile = writeFile("pieces.dic", "an\nand\nandes\nid\norder\norders\n");
    builder.LoadDictionary();
    ASSERT_EQ(builder.WordList.size(), 6u);

    int first = -1;
    int last = -1;
    // The range holds the indexes of the first and last word that begin with the two letters: an,
    // and, andes are 0 to 2, order and orders 4 to 5. A pair without words gives false, and so
    // does a capital, since the words here are stored in small letters.
    EXPECT_TRUE(builder.GetRange(u'a', u'n', first, last));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 2);  // up to the word before "id"
    EXPECT_TRUE(builder.GetRange(u'o', u'r', first, last));
    EXPECT_EQ(first, 4);
    EXPECT_EQ(last, 5);  // the last word of the list
    EXPECT_FALSE(builder.GetRange(u'z', u'z', first, last));
    EXPECT_FALSE(builder.GetRange(u'A', u'n', first, last));

    builder.ResultList.clear();
    // The result counts the dictionary words, not the pieces: andesx gives 1 although andes and
    // the rest x are two entries. The longest word wins, andes over the shorter "an" and "and".
    // ResultList is cleared between calls so that only new pieces are compared.
    EXPECT_EQ(builder.DoSplitWords(u"andesx"), 1);
    EXPECT_EQ(builder.ResultList, (std::vector<WideString>{u"andes", u"x"}));
    builder.ResultList.clear();
    EXPECT_EQ(builder.DoSplitWords(u"ordersandid"), 3);
    EXPECT_EQ(builder.ResultList, (std::vector<WideString>{u"orders", u"and", u"id"}));
    builder.ResultList.clear();
    EXPECT_EQ(builder.DoSplitWords(u""), 0);
    EXPECT_TRUE(builder.ResultList.empty());

    // A very long identifier is split without deep recursion.
    builder.ResultList.clear();
    WideString longText;
    for (int i = 0; i < 20000; ++i) longText += u"orderq";
    // One word per repetition makes 20000, and with the q after each one there are 40000 pieces.
    EXPECT_EQ(builder.DoSplitWords(longText), 20000);
    EXPECT_EQ(builder.ResultList.size(), 40000u);
}

TEST_F(CaseRuleTest, MissingDictionaryKeepsTheWords) {
    TKxWordBuilder builder;
    builder.DictionaryFile = writeFile("keep.dic", "id\n");
    builder.LoadDictionary();
    builder.DictionaryFile = u"/nonexistent/words.dic";
    // Loading a missing file must leave the words of the earlier file in place.
    builder.LoadDictionary();
    EXPECT_EQ(builder.WordList, (std::vector<WideString>{u"id"}));
}

TEST(WordBuilder, IncludeStr) {
    struct Case {
        const char* word;
        const char* text;
        int expected;
    };
    // 0 means equal and 1 that the text goes on after the word. Otherwise the first differing
    // character decides: 2 when the word sorts behind the text, -1 when before it. ordex against
    // orderid differs at x and r, so 2; orda differs at a and e, so -1. A word that extends the
    // text also gives 2, an empty word -1.
    const Case cases[] = {
        {"order", "order", 0},   {"order", "orderid", 1}, {"orders", "order", 2},
        {"p", "order", 2},       {"id", "order", -1},     {"", "order", -1},
        {"ordex", "orderid", 2}, {"orda", "orderid", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TKxWordBuilder::includeStr(FromUtf8(c.word), FromUtf8(c.text)), c.expected)
            << c.word << " / " << c.text;
}

TEST(BuiltInFunctions, Checks) {
    // Case does not matter, but the whole name must match: getdat and yearx below are refused.
    for (const char16_t* name :
         {u"col_length", u"@@rowcount", u"PATINDEX", u"getdate", u"fn_helpcollations",
          u"FN_VIRTUALFILESTATS", u"YEAR", u"@@CONNECTIONS"})
        EXPECT_TRUE(IsMSSQLBuiltInFunction(name)) << u8(name);
    for (const char16_t* name : {u"", u"getdat", u"foo", u"@@", u"yearx"})
        EXPECT_FALSE(IsMSSQLBuiltInFunction(name)) << u8(name);

    // The same name is built in or not depending on the vendor; of these three only DbVMssql has
    // it.
    EXPECT_TRUE(IsVendorBuiltInFunction(u"getdate", DbVMssql));
    EXPECT_FALSE(IsVendorBuiltInFunction(u"getdate", DbVOracle));
    EXPECT_FALSE(IsVendorBuiltInFunction(u"getdate", DbVSybase));

    // The prefix has to be followed by at least one more character, so sp_ and xp_ alone are
    // refused below.
    for (const char16_t* name : {u"sp_who", u"spt_values", u"XP_cmdshell"})
        EXPECT_TRUE(IsMSSQLBuiltInSP(name)) << u8(name);
    for (const char16_t* name : {u"sp_", u"spx_a", u"xp_", u"usp_x"})
        EXPECT_FALSE(IsMSSQLBuiltInSP(name)) << u8(name);

    // At least one character must follow the two @ signs, and the signs must be adjacent.
    EXPECT_TRUE(IsMSSQLSystemVar(u"@@x"));
    EXPECT_FALSE(IsMSSQLSystemVar(u"@@"));
    EXPECT_FALSE(IsMSSQLSystemVar(u"@x@"));
}

TEST_F(CaseRuleTest, IdentifierPrefixes) {
    struct Case {
        const char* list;
        const char* identifier;
        bool expected;
    };
    // The list is cut at commas and blanks are not trimmed, so a blank after a comma becomes part
    // of the prefix. An identifier shorter than the prefix, tmp against tmp_, does not match.
    const Case cases[] = {
        {"tmp_,x_", "TMP_orders", true}, {"tmp_,x_", "x_col", true},
        {"tmp_, x_", "x_col", false},  // the piece is " x_"
        {"tmp_, x_", " x_col", true},    {"", "tmp_orders", false},
        {",,tmp_", "tmp_a", true},                              // empty pieces are dropped
        {"tmp_", "tmp", false},          {"Ä_", "ä_x", false},  // only A to Z are folded
    };
    for (const Case& c : cases) {
        gFmtOpt->Setidentifier_prefix_list(FromUtf8(c.list));
        EXPECT_EQ(startWithIdentifierPrefix(FromUtf8(c.identifier)), c.expected)
            << c.list << " / " << c.identifier;
    }
}

/// AsText of a token of the given kind after casemodify.
std::string caseOf(const char* text, TTokenType type, TDBObjType kind, TDbVendor vendor = DbVMssql,
                   int32_t flags = 0) {
    // The token stands alone, outside a list, so its own fields and the options decide the result.
    TSourceToken token;
    token.AsText = FromUtf8(text);
    token.TokenType = type;
    token.DBObjType = kind;
    token.DBVendor = vendor;
    token.TokenFlags = flags;
    token.LineNo = 4;
    token.ColumnNo = 9;
    casemodify(&token);
    return u8(token.AsText);
}

TEST_F(CaseRuleTest, CasemodifyPicksTheOptionByKind) {
    TKxFmtOpt& o = *gFmtOpt;
    // Options that could be mistaken for each other differ, so the result tells which one was
    // used: built-in functions upper case but others lower, tables upper case but columns with one
    // capital.
    o.Setcase_keywords(coUppercase);
    o.Setcase_funcname(coLowercase);
    o.Setcase_builtinfunc(coUppercase);
    o.Setcase_datatype(coInitCap);
    o.Setcase_identifier(coLowercase);
    o.Setcase_table_name(coUppercase);
    o.Setcase_column_name(coInitCap);
    o.Setcase_column_alias(coUppercase);
    o.Setcase_alias_name(coLowercase);
    // Upper case would show at once in the quoted cases, where the spelling has to stay.
    o.Setcase_quoted_identifier(coUppercase);
    o.Setcase_variable_name(coUppercase);
    o.Setcase_prefix_identitfer(coNoChange);
    o.Setidentifier_prefix_list(u"tmp_");

    struct Case {
        const char* id;
        const char* text;
        TTokenType type;
        TDBObjType kind;
        TDbVendor vendor;
        int32_t flags;
        const char* expected;
    };
    // The order of the checks matters. A keyword type wins over the function kind, so count
    // becomes COUNT. A prefix from the list beats the kind: TMP_Orders stays although tables are
    // set to upper case. GETDATE is built in for DbVMssql but not for DbVOracle, and flags 1 and 3
    // turn that off, so the function option gives getdate; flag 4 keeps the spelling.
    const Case cases[] = {
        {"keyword", "select", ttKeyWord, ttObjUnknown, DbVMssql, 0, "SELECT"},
        {"keyword-wins", "count", ttKeyWord, ttObjFunction, DbVMssql, 0, "COUNT"},
        {"func-builtin-mssql", "getdate", ttIdentifier, ttObjFunction, DbVMssql, 0, "GETDATE"},
        {"func-builtin-oracle", "GETDATE", ttIdentifier, ttObjFunction, DbVOracle, 0, "getdate"},
        {"func-user", "MyFunc", ttIdentifier, ttObjFunction, DbVMssql, 0, "myfunc"},
        {"func-flag-1", "GETDATE", ttIdentifier, ttObjFunction, DbVMssql, 1, "getdate"},
        {"func-flag-3", "GETDATE", ttIdentifier, ttObjFunction, DbVMssql, 3, "getdate"},
        {"func-prefix", "TMP_Func", ttIdentifier, ttObjFunction, DbVMssql, 0, "TMP_Func"},
        {"datatype", "VARCHAR", ttIdentifier, ttObjDataType, DbVMssql, 0, "Varchar"},
        {"ident", "MyCol", ttIdentifier, ttObjUnknown, DbVMssql, 0, "mycol"},
        {"ident-notused", "MyCol", ttKeyWord_NotUsed, ttObjUnknown, DbVMssql, 0, "mycol"},
        // Only the 26 letters change, on either side of them nothing does.
        {"ident-ascii-edges", "AZ@[`{az09_", ttIdentifier, ttObjUnknown, DbVMssql, 0,
         "az@[`{az09_"},
        {"ident-non-ascii", "GRÖSSE", ttIdentifier, ttObjUnknown, DbVMssql, 0, "grösse"},
        {"ident-prefix", "TMP_Orders", ttIdentifier, ttObjTable, DbVMssql, 0, "TMP_Orders"},
        {"table", "orders", ttIdentifier, ttObjTable, DbVMssql, 0, "ORDERS"},
        {"table-ascii-edges", "az@[`{AZ09_", ttIdentifier, ttObjTable, DbVMssql, 0, "AZ@[`{AZ09_"},
        {"field", "ORDER_ID", ttIdentifier, ttObjField, DbVMssql, 0, "Order_id"},
        {"field-alias", "total", ttIdentifier, ttObjFieldAlias, DbVMssql, 0, "TOTAL"},
        {"table-alias", "O", ttIdentifier, ttObjTableAlias, DbVMssql, 0, "o"},
        {"alias", "X", ttIdentifier, ttObjAlias, DbVMssql, 0, "x"},
        // A quoted name keeps its spelling under every option, the one for quoted names too,
        // whatever class a statement gave its token.
        {"quoted", "\"my col\"", ttDQString, ttObjUnknown, DbVMssql, 0, "\"my col\""},
        {"quoted-non-ascii", "\"größe \"", ttDQString, ttObjUnknown, DbVMssql, 0, "\"größe \""},
        {"quoted-table", "[orders]", ttDBString, ttObjTable, DbVMssql, 0, "[orders]"},
        {"quoted-field", "[order_id]", ttDBString, ttObjField, DbVMssql, 0, "[order_id]"},
        {"quoted-alias", "[x]", ttDBString, ttObjAlias, DbVMssql, 0, "[x]"},
        {"quoted-prefix", "\"tmp_x\"", ttDQString, ttObjUnknown, DbVMssql, 0, "\"tmp_x\""},
        {"quoted-as-identifier", "\"b2\"", ttIdentifier, ttObjField, DbVOracle, 0, "\"b2\""},
        {"quoted-as-keyword-oracle", "\"Two\"", ttKeyWord, ttObjUnknown, DbVOracle, 0,
         "\"Two\""},
        {"backquoted", "`Orders`", ttIdentifier, ttObjTable, DbVMysql, 0, "`Orders`"},
        {"bracketed-type", "[int]", ttIdentifier, ttObjDataType, DbVMssql, 0, "[int]"},
        // A method name keeps its spelling (the grammars mark it).
        {"method", "STGeomFromText", ttIdentifier, ttObjFunction, DbVMssql, 4, "STGeomFromText"},
        {"method-oracle", "myMethod", ttIdentifier, ttObjFunction, DbVOracle, 4, "myMethod"},
        {"method-unknown-kind", "ToString", ttIdentifier, ttObjUnknown, DbVMssql, 4, "ToString"},
        // A bracketed name called as a method keeps its letters:  T.C.[query]('.')
        {"quoted-function", "[Query]", ttDBString, ttObjFunction, DbVMssql, 0, "[Query]"},
        {"quoted-keyword", "[Select]", ttKeyWord, ttObjUnknown, DbVMssql, 0, "[Select]"},
        {"sqlvar", "@myVar", ttSqlVar, ttObjUnknown, DbVMssql, 0, "@MYVAR"},
        {"sqlvar-non-ascii", "@straße", ttSqlVar, ttObjUnknown, DbVMssql, 0, "@STRAßE"},
        {"sqlvar-alone", "@", ttSqlVar, ttObjUnknown, DbVMssql, 0, "@"},
        {"other", "'abc'", ttSQString, ttObjUnknown, DbVMssql, 0, "'abc'"},
        {"number", "1e5", ttNumber, ttObjUnknown, DbVMssql, 0, "1e5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(caseOf(c.text, c.type, c.kind, c.vendor, c.flags), c.expected) << c.id;
}

// The word after the dot of a qualified name is a name, whatever keyword it spells: c.Name.
TEST_F(CaseRuleTest, CasemodifyTakesTheWordAfterADotAsAName) {
    TKxFmtOpt& o = *gFmtOpt;
    o.Setcase_keywords(coUppercase);
    o.Setcase_identifier(coNoChange);
    TSourceToken c, dot, name, space, after;
    c.AsText = u"c";
    dot.AsText = u".";
    name.AsText = u"Name";
    space.AsText = u" ";
    after.AsText = u"Name";
    TSourceTokenList list;
    // The token before a word is found through the list, so Container and PosInList have to be set
    // by hand here.
    for (TSourceToken* t : {&c, &dot, &name, &space, &after}) {
        t->Container = &list;
        t->PosInList = list.Add(t);
    }
    // Both words have the same text and type; only what stands before them differs, a dot or a
    // blank.
    name.TokenType = after.TokenType = ttKeyWord;
    casemodify(&name);
    casemodify(&after);
    EXPECT_EQ(u8(name.AsText), "Name");
    EXPECT_EQ(u8(after.AsText), "NAME");
}

TEST_F(CaseRuleTest, CasemodifyEnclosesIdentifiersInBrackets) {
    TKxFmtOpt& o = *gFmtOpt;
    // With upper case set, the results show that case and brackets are both applied: customer
    // becomes [CUSTOMER].
    o.Setcase_identifier(coUppercase);
    o.Setcase_table_name(coUppercase);
    o.Setidentifier_prefix_list(u"tmp_");
    o.SetencloseIdentifierWithBrackets(true);
    // A line of the mapping file holds the name to look for and the spelling to write, separated
    // by a comma.
    o.SettableOrColumnCaseMappingFile(writeFile("map.txt", "orders,Orders\n"));

    EXPECT_EQ(caseOf("customer", ttIdentifier, ttObjTable), "[CUSTOMER]");
    EXPECT_EQ(caseOf("name", ttIdentifier, ttObjTable), "[NAME]");
    EXPECT_EQ(caseOf("[name]", ttIdentifier, ttObjTable), "[name]");  // already bracketed
    // A word the parse did not read as the name of something is syntax the lexer does not
    // know as a keyword (WITH TIES, CROSS APPLY): between brackets it would be a name.
    EXPECT_EQ(caseOf("ties", ttIdentifier, ttObjUnknown), "TIES");
    // A name from the mapping file and a prefixed name are not enclosed.
    EXPECT_EQ(caseOf("ORDERS", ttIdentifier, ttObjTable), "Orders");
    EXPECT_EQ(caseOf("tmp_x", ttIdentifier, ttObjTable), "tmp_x");
    // Quoted names and functions never get brackets.
    EXPECT_EQ(caseOf("\"q\"", ttDQString, ttObjUnknown), "\"q\"");
    EXPECT_EQ(caseOf("f", ttIdentifier, ttObjFunction), "F");
    // Only the dialects that read [name] as a quoted name get brackets: the others would
    // reject [a].[b].
    const std::pair<TDbVendor, const char*> dialects[] = {
        {DbVGeneric, "[NAME]"}, {DbVAccess, "[NAME]"}, {DbVOracle, "NAME"},
        {DbVMysql, "NAME"},     {DbVDB2, "NAME"},      {DbVMdx, "NAME"}};
    for (const auto& [vendor, written] : dialects)
        EXPECT_EQ(caseOf("name", ttIdentifier, ttObjTable, vendor), written) << vendor;
    // In Access "#" opens a date: #a is no name to put in brackets.
    EXPECT_EQ(caseOf("#a", ttIdentifier, ttObjTable, DbVAccess), "#A");
}

TEST_F(CaseRuleTest, CasemodifyUsesTheMappingFile) {
    TKxFmtOpt& o = *gFmtOpt;
    // Lower case is set so that a spelling from the mapping file can be told from the result of
    // the option.
    o.Setcase_table_name(coLowercase);
    o.Setcase_column_name(coLowercase);
    o.SettableOrColumnCaseMappingFile(writeFile("map2.txt", "orders,Orders\nOrderId,OrderID\n"));
    // The lookup ignores case, so ORDERS finds the entry orders, and the spelling in the file wins
    // over the option. A name without an entry, CUSTOMERS, takes the option.
    EXPECT_EQ(caseOf("ORDERS", ttIdentifier, ttObjTable), "Orders");
    EXPECT_EQ(caseOf("orderid", ttIdentifier, ttObjField), "OrderID");
    EXPECT_EQ(caseOf("orderid", ttIdentifier, ttObjFieldAlias), "orderid");  // aliases not mapped
    EXPECT_EQ(caseOf("CUSTOMERS", ttIdentifier, ttObjTable), "customers");
    // The file was set to a missing one: nothing is replaced.
    o.SettableOrColumnCaseMappingFile(u"/nonexistent/map.txt");
    EXPECT_EQ(caseOf("ORDERS", ttIdentifier, ttObjTable), "orders");
}

}  // namespace

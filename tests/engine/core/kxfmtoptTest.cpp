// The options object: the catalogue against the option families, defaults of a new object,
// the setter rules (Dirty, clamping, setters that do more), default initialisation, Assign, the
// change log, the highlighting defaults, the code templates and the case-mapping table.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "core/kxcaserule.h"
#include "core/kxerror.h"
#include "core/kxfmtopt.h"
#include "core/kxhighlighterattributes.h"
#include "platform/widecase.h"

using namespace zant;

namespace {

// Narrow text lets the checks compare with plain string literals, and a failed check then prints
// readable characters instead of code units.
std::string u8(const WideString& s) { return ToUtf8(s); }

/// A value different from the option's current one, for the generic setter walks.
void setOtherValue(const TKxFmtOptInfo& info, TKxFmtOpt& o) {
    // Each branch writes through the option's own setter, so clamping, Dirty marking and side
    // effects all take part. There is no default branch: an option of a kind not listed here would
    // keep its value, and the walks that expect a change would fail on it.
    switch (info.kind) {
        case TKxOptionKind::Boolean:
            // Any nonzero value counts as true and becomes 0, so the result differs from the old
            // value whatever number stood for true.
            info.setInt(o, info.getInt(o) == 0 ? 1 : 0);
            break;
        case TKxOptionKind::Integer:
            // A clamped option has to stay within 0 to 30, or the setter would store something
            // other than what was given. The remainder ensures that and still differs from the old
            // value: 2 becomes 9, and 30 becomes 37 % 31 = 6. An option without limits just grows,
            // so 999 becomes 1006.
            info.setInt(o, info.clamped ? (info.getInt(o) + 7) % 31 : info.getInt(o) + 7);
            break;
        case TKxOptionKind::Enumeration:
            // Wrapping keeps the ordinal among the enumCount known values: with three values, 2
            // goes back to 0. An enumeration with a single value could not change here.
            info.setInt(o, (info.getInt(o) + 1) % info.enumCount);
            break;
        case TKxOptionKind::WideCharacter:
            info.setInt(o, info.getInt(o) + 1);
            break;
        case TKxOptionKind::WideText:
        case TKxOptionKind::AnsiText:
            // Appending gives a different text even when the old one is empty, and it does not
            // depend on what the text holds.
            info.setText(o, info.getText(o) + u"x");
            break;
    }
}

bool sameValue(const TKxFmtOptInfo& info, const TKxFmtOpt& a, const TKxFmtOpt& b) {
    // A null getInt marks a text option, the same test the setter walk uses to choose between
    // setInt and setText. Calling getInt without this check would fail on every text option.
    return info.getInt != nullptr ? info.getInt(a) == info.getInt(b)
                                  : info.getText(a) == info.getText(b);
}

// --- The catalogue ---------------------------------------------------------------------------

TEST(FmtOptCatalogue, CountsMatchTheOptionFamilies) {
    // Indexing the map creates a missing family with count 0, so a family that vanished from the
    // catalogue shows up below as 0 against its expected number.
    std::map<TKxFmtOptFamily, int> perFamily;
    int keys = 0;
    int clamped = 0;
    for (const auto& info : FmtOptCatalogue()) {
        ++perFamily[info.family];
        if (info.key != nullptr) ++keys;
        if (info.clamped) ++clamped;
    }
    // General: 31 listed options, 36 code-template texts and 23 shortcut texts.
    EXPECT_EQ(perFamily[TKxFmtOptFamily::General], 31 + 36 + 23);
    EXPECT_EQ(perFamily[TKxFmtOptFamily::Case], 31);
    EXPECT_EQ(perFamily[TKxFmtOptFamily::Lists], 50);
    EXPECT_EQ(perFamily[TKxFmtOptFamily::Dml], 62);
    EXPECT_EQ(perFamily[TKxFmtOptFamily::Blocks], 87);
    EXPECT_EQ(perFamily[TKxFmtOptFamily::Spacing], 83);
    // The six family counts above add up to this total, 90 + 31 + 50 + 62 + 87 + 83 = 403, so an
    // option filed under some further family would break this check even if those six still held.
    // Adding an option means changing its family's count and this one, and the key or clamp count
    // where it has either.
    EXPECT_EQ(FmtOptCatalogue().size(), 403u);
    EXPECT_EQ(keys, 150);  // the options of section "main"
    EXPECT_EQ(clamped, 17);
}

TEST(FmtOptCatalogue, NamesAndKeysAreUnique) {
    std::set<std::string> names;
    std::set<WideString> keys;
    for (const auto& info : FmtOptCatalogue()) {
        // The insert reports false in its second member when the name is already there, so the
        // check fails at the repeated entry and names it.
        EXPECT_TRUE(names.insert(info.name).second) << info.name;
        // Keys of the options file are matched without regard to case.
        if (info.key != nullptr) {
            // Two keys that differ only in case would be the same key to the reader of the options
            // file, so they are folded before they go into the set.
            EXPECT_TRUE(keys.insert(WideFoldCase(FromUtf8(info.key))).second) << info.key;
        }
        // The addresses are compared, not the contents: a lookup has to return the catalogue's own
        // entry. That is also why the loop variable is a reference, since a copy would have
        // another address.
        EXPECT_EQ(FindFmtOpt(info.name), &info);
    }
    EXPECT_EQ(FindFmtOpt("NoSuchOption"), nullptr);
}

TEST(FmtOptCatalogue, ClampedOptionsAreTheSeventeen) {
    // Both sides are sets, so the order of the catalogue does not matter, and a missing option
    // fails just as an extra one does. BEStyle_Block_rightBEIndentSize is in the list but its left
    // counterpart is not; case free-1 of the clamping test relies on that by storing 40 in the
    // left one.
    const std::set<std::string> expected{"TabSize",
                                         "IdentLen",
                                         "InputTabSize",
                                         "BEStyle_Function_leftBEIndentSize",
                                         "BEStyle_Function_rightBEIndentSize",
                                         "BEStyle_Function_BodyIndent",
                                         "BEStyle_BlockIndentSize",
                                         "BEStyle_Block_rightBEIndentSize",
                                         "BEStyle_createtable_leftBEIndentSize",
                                         "BEStyle_createtable_rightBEIndentSize",
                                         "BEStyle_IfElseSingleStmtIndentSize",
                                         "Subquery_IndentSelect",
                                         "Subquery_IndentRightParentheses",
                                         "CTE_QueryIndentSize",
                                         "BL_BlanklinesBetweenSeparateSql",
                                         "BL_BlanklinesBetweenSqlInBlock",
                                         "WS_SpaceBeofeStmtTerminator"};
    std::set<std::string> actual;
    for (const auto& info : FmtOptCatalogue())
        if (info.clamped) actual.insert(info.name);
    EXPECT_EQ(actual, expected);
}

// Keys whose spelling differs from the option's name, and unusual option spellings.
TEST(FmtOptCatalogue, KeysAndSpellingsOfTheSystem) {
    const std::pair<const char*, const char*> cases[] = {
        {"DbVendor", "database"},
        {"IdentLen", "indentlen"},
        {"case_keywords", "keywordcs"},
        {"LinefeedsAndOr_options", "LinefeedsAndOr_option"},
        {"DefaultAlignStype", "DefaultAlignType"},
        {"Select_keywords_align", "Select_keywords_alignOption"},
        {"Createtable_Fieldlist_Style_option", "Createtable_Fieldlist_Align_option"},
        {"Parameters_LinefeedsComma_option", "Parameters_Comma"},
        {"Createtable_ListitemInNewLine", "createtable_ListitemInNewLine"},
        {"CaseWhenThenInSameLine", "casewhentheninsameline"},
        {"case_prefix_identitfer", "case_prefix_identitfer"},
        {"exec_first_paramater_in_newline", "exec_first_paramater_in_newline"},
    };
    // The entry and its key are asserted to be non-null before use, as both a failed lookup and an
    // option without a key give null. The key is compared character by character, so a difference
    // in case alone also fails, although the file reader would accept it.
    for (const auto& [name, key] : cases) {
        const TKxFmtOptInfo* info = FindFmtOpt(name);
        ASSERT_NE(info, nullptr) << name;
        ASSERT_NE(info->key, nullptr) << name;
        EXPECT_STREQ(info->key, key);
    }
    for (const char* name :
         {"WSAB_BeforeLeftParenthesesOfFucntionCall", "WSAB_BeforeLeftParenthesesOfFucntion",
          "AL_MinSpacesToSeperateTrailingCommentsFromCode", "WS_SpaceBeofeStmtTerminator",
          "MatheMaticalOption"})
        EXPECT_NE(FindFmtOpt(name), nullptr) << name;
    // Options with no key are never read from the file.
    for (const char* name : {"LinefeedsComma_options", "Expression_Align_Style",
                             "MatheMaticalOption", "HighlightingFontsize", "sql_shortcut"})
        EXPECT_EQ(FindFmtOpt(name)->key, nullptr) << name;
}

// --- A new object ----------------------------------------------------------------------------

TEST(FmtOptDefaults, EveryOptionHoldsItsDefault) {
    // Nothing is called on the object after construction: the constructor alone has to set the
    // defaults, create the log and the word builder, and leave the object unmarked.
    TKxFmtOpt o;
    EXPECT_FALSE(o.Dirty);
    EXPECT_FALSE(o.sqlChanged);
    ASSERT_NE(o.logs, nullptr);
    EXPECT_EQ(o.logs->Count(), 0);
    EXPECT_TRUE(o.ConfigFile.empty());
    EXPECT_TRUE(o.tableOrColumnCaseMappings.empty());
    ASSERT_NE(o.WordBuilder, nullptr);
    // The word builder is a child in the owner tree, so it is freed together with the options
    // object and must not be freed by anyone else.
    EXPECT_EQ(o.WordBuilder->Owner(), &o);
    // The walk covers options without a default too, so isDefault has to answer true for those on
    // a new object.
    for (const auto& info : FmtOptCatalogue()) EXPECT_TRUE(info.isDefault(o)) << info.name;
}

// Defaults as the option families state them, independent of the catalogue file.
TEST(FmtOptDefaults, NotableDefaults) {
    // The test above asks the catalogue whether a value is the default, so it would still pass if
    // the catalogue and the object agreed on a wrong one. The literal values here catch that, and
    // a deliberate change of a default has to be made here as well.
    TKxFmtOpt o;
    EXPECT_EQ(o.DbVendor, DbVMssql);
    EXPECT_EQ(o.OutputVarname, u"varname1");
    EXPECT_EQ(o.DictionaryFile, u"english.dic");
    EXPECT_EQ(o.TabSize, 2);
    EXPECT_EQ(o.LineWidth, 999);
    EXPECT_EQ(o.QuotedCharOfEachLine, u'"');
    EXPECT_EQ(o.HighlightingFontsize, 10);
    EXPECT_EQ(o.HighlightingFontname, "Courier New");
    EXPECT_EQ(o.HighlightingHtmlFontsize, 2);
    EXPECT_EQ(o.linenumber_rightmargin, 2);
    EXPECT_TRUE(o.InsertBlankLineInBatchSqls);
    EXPECT_TRUE(o.NoEmptyLinesBetweenMultiSetStmts);
    EXPECT_EQ(o.case_keywords, coUppercase);
    EXPECT_EQ(o.case_funcname, coInitCap);
    EXPECT_EQ(o.case_builtinfunc, coInitCap);
    EXPECT_EQ(o.case_datatype, coUppercase);
    EXPECT_EQ(o.case_table_name, coNoChange);
    EXPECT_TRUE(o.AlignAliasInSelectList);
    EXPECT_TRUE(o.Select_FromclauseJoinOnInNewline);
    EXPECT_TRUE(o.commaInsideList);
    EXPECT_TRUE(o.analyticFunctionInNewline);
    EXPECT_EQ(o.FunctionCall_Parameters_Style, asWrapped);
    EXPECT_EQ(o.Insert_Columnlist_Style, asStacked);
    EXPECT_TRUE(o.LinebreakBeforeParamInExec);
    EXPECT_TRUE(o.exec_first_paramater_in_newline);
    EXPECT_TRUE(o.Parameters_align_datatype);
    EXPECT_TRUE(o.BEStyle_createtable_leftBEOnNewline);
    EXPECT_EQ(o.BEStyle_createtable_leftBEIndentSize, 2);
    EXPECT_EQ(o.BEStyle_BlockIndentSize, 4);
    EXPECT_EQ(o.BEStyle_Function_BodyIndent, 2);
    EXPECT_EQ(o.Indent_CaseFromSwitch, 2);
    EXPECT_TRUE(o.CaseWhenThenInSameLine);
    EXPECT_TRUE(o.Subquery_NewlineBeforeSelect);
    EXPECT_EQ(o.Subquery_IndentSelect, 2);
    EXPECT_TRUE(o.CTE_NewlineBeforeAs);
    EXPECT_EQ(o.expr_concat_string_max_length, 40);
    EXPECT_TRUE(o.WSPadding_OperatorArithmetic);
    EXPECT_TRUE(o.WSPadding_ParenthesesInExpression);
    EXPECT_FALSE(o.WSPadding_ParenthesesInFunctionCall);
    EXPECT_EQ(o.MaxLengthPerLine, 0);
    EXPECT_FALSE(o.MssqlIgnoreSemiColon);
    EXPECT_TRUE(o.userdefinekeywords.empty());
}

// Every held-only option of the blocks and spacing families is zero on a new object, apart from
// the few with a default.
TEST(FmtOptDefaults, HeldOnlyOptionsAreZero) {
    TKxFmtOpt o;
    for (const auto& info : FmtOptCatalogue()) {
        // Text options are skipped because they have no getInt to call; options with a default are
        // covered by the catalogue walk above.
        if (info.hasDefault || info.getInt == nullptr) continue;
        EXPECT_EQ(info.getInt(o), 0) << info.name;
    }
}

// --- Setters ---------------------------------------------------------------------------------

TEST(FmtOptSetters, DirtyFollowsEachOptionsRule) {
    // Each option gets a fresh object, because some setters also write other options, and what one
    // left behind could hide or cause a mark in the next round.
    for (const auto& info : FmtOptCatalogue()) {
        if (info.dirty == TKxDirtyRule::NoSetter) continue;
        SCOPED_TRACE(info.name);
        TKxFmtOpt o;
        ASSERT_FALSE(o.Dirty);
        // This object stays untouched and stands for the old value, so the check can tell a real
        // store from a setter that did nothing.
        TKxFmtOpt before;
        setOtherValue(info, o);
        EXPECT_FALSE(sameValue(info, o, before));
        // The value has just changed, so every rule except Never has to mark here. This step
        // cannot tell a setter that marks only on change from one that marks always.
        EXPECT_EQ(o.Dirty, info.dirty != TKxDirtyRule::Never);

        // The same value again.
        o.SetDirty(false);
        // Writing back the current value separates the remaining rules: only an option with the
        // rule Always may mark now. Dirty has to be cleared first, or the mark of the first write
        // would still be standing.
        if (info.getInt != nullptr)
            info.setInt(o, info.getInt(o));
        else
            info.setText(o, info.getText(o));
        EXPECT_EQ(o.Dirty, info.dirty == TKxDirtyRule::Always);
    }
}

TEST(FmtOptSetters, NeverMarkingSetterStillStores) {
    TKxFmtOpt o;
    o.SetDelete_Columnlist_Style(asWrapped);
    EXPECT_EQ(o.Delete_Columnlist_Style, asWrapped);
    EXPECT_FALSE(o.Dirty);
    o.SetInsert_Columns_Per_line(3);
    EXPECT_FALSE(o.Dirty);
    o.SetCreatetable_ListitemSpaceBeforeComma(1);
    EXPECT_FALSE(o.Dirty);
    // The two comma setters look like a pair but follow different rules: the one for the space
    // before the comma never marks, this one does. It comes last because Dirty stays set until it
    // is cleared, which would spoil the checks above.
    o.SetCreatetable_ListitemSpaceAfterComma(1);
    EXPECT_TRUE(o.Dirty);
}

TEST(FmtOptSetters, ClampedIntegers) {
    struct Case {
        const char* id;
        const char* option;
        int32_t stored;
        int32_t given;
        int32_t expected;
        bool dirty;
    };
    // Each row gives the value stored first, the value given next, the value expected and whether
    // the second write marks. In clamp-2 the option holds 30 and is given 45: the setter compares
    // 45 with 30, sees a change and marks, then stores 30 again. In clamp-4 the given 30 equals
    // the stored 30, so nothing is marked. The rows starting with free show options that take the
    // value as it is, even -1.
    const Case cases[] = {
        {"clamp-1", "TabSize", 2, 45, 30, true},
        {"clamp-2", "TabSize", 30, 45, 30, true},  // compares the unlimited value
        {"clamp-3", "TabSize", 2, -3, 0, true},
        {"clamp-4", "TabSize", 30, 30, 30, false},
        {"clamp-5", "IdentLen", 2, 40, 30, true},
        {"clamp-6", "WS_SpaceBeofeStmtTerminator", 0, 31, 30, true},
        {"clamp-7", "BEStyle_Block_rightBEIndentSize", 2, 40, 30, true},
        {"free-1", "BEStyle_Block_leftBEIndentSize", 2, 40, 40, true},
        {"free-2", "LineWidth", 999, 5000, 5000, true},
        {"free-3", "LineWidth", 999, -1, -1, true},
        {"free-4", "LineWidth", 999, 0, 0, true},
        {"free-5", "expr_concat_string_max_length", 40, 100, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TKxFmtOpt o;
        const TKxFmtOptInfo* info = FindFmtOpt(c.option);
        ASSERT_NE(info, nullptr);
        // The starting value goes through the same setter, so for a clamped option it has to lie
        // within the limits already. This write may mark, which is why Dirty is cleared before the
        // one under test.
        info->setInt(o, c.stored);
        o.SetDirty(false);
        info->setInt(o, c.given);
        EXPECT_EQ(info->getInt(o), c.expected);
        EXPECT_EQ(o.Dirty, c.dirty);
    }
    // The limits themselves, one step past each end and one value inside: 31 comes down to 30, -1
    // comes up to 0, and 17 passes unchanged.
    EXPECT_EQ(TKxFmtOpt::ValueInRange(31), 30);
    EXPECT_EQ(TKxFmtOpt::ValueInRange(-1), 0);
    EXPECT_EQ(TKxFmtOpt::ValueInRange(17), 17);
}

TEST(FmtOptSetters, HighlightingFontsizeDerivesTheHtmlSize) {
    TKxFmtOpt o;
    // All steps run on one object, and their order matters. The html size does not simply rise
    // with the font size: 9 gives 3 right after 12, and 11 gives 1 right after 8, in both cases
    // the html size the step before had left. Reordering the list can therefore change the
    // expected numbers.
    const std::pair<int, int> steps[] = {{12, 3}, {9, 3},  {8, 1}, {11, 1},
                                         {15, 4}, {14, 3}, {10, 2}};
    for (const auto& [size, html] : steps) {
        o.SetHighlightingFontsize(size);
        EXPECT_EQ(o.HighlightingHtmlFontsize, html) << size;
        // The size belongs to the whole display, so the setter has to pass it on to every
        // element's attribute and not only keep it in the option.
        for (const auto& attribute : o.HighlighterAttributes) EXPECT_EQ(attribute->Size, size);
    }
    o.SetDirty(false);
    o.SetHighlightingFontsize(10);  // the same size still marks
    EXPECT_TRUE(o.Dirty);

    // The font name follows the other rule: giving the current name again leaves the object
    // unmarked, and only a different name marks.
    o.SetDirty(false);
    o.SetHighlightingFontname("Courier New");
    EXPECT_FALSE(o.Dirty);
    o.SetHighlightingFontname("DejaVu Sans Mono");
    EXPECT_TRUE(o.Dirty);
    for (const auto& attribute : o.HighlighterAttributes)
        EXPECT_EQ(attribute->fontname, "DejaVu Sans Mono");
}

TEST(FmtOptSetters, LinebreakBeforeParamInExecSetsTheExecOptions) {
    TKxFmtOpt o;
    // One setter writes three options. Switching it off also takes the first parameter off its own
    // line and makes the parameter style wrapped, so a style chosen earlier is lost.
    o.SetLinebreakBeforeParamInExec(false);
    EXPECT_FALSE(o.LinebreakBeforeParamInExec);
    EXPECT_FALSE(o.exec_first_paramater_in_newline);
    EXPECT_EQ(o.exec_parameters_style, asWrapped);
    EXPECT_TRUE(o.Dirty);

    o.SetDirty(false);
    // The style is wrapped before the switch goes on, so the stacked style found afterwards can
    // only come from the setter itself.
    o.Setexec_parameters_style(asWrapped);
    o.SetLinebreakBeforeParamInExec(true);
    EXPECT_TRUE(o.exec_first_paramater_in_newline);
    EXPECT_EQ(o.exec_parameters_style, asStacked);
}

TEST(FmtOptSetters, DictionaryFileGoesToTheWordBuilder) {
    TKxFmtOpt o;
    EXPECT_EQ(o.WordBuilder->DictionaryFile, u"english.dic");
    // The option and the builder each hold the name, and the setter has to keep them together. The
    // name arrives although no such file exists, so a wrong path is not noticed at this point.
    o.SetDictionaryFile(u"/nonexistent/words.dic");
    EXPECT_EQ(o.WordBuilder->DictionaryFile, u"/nonexistent/words.dic");
    EXPECT_TRUE(o.WordBuilder->WordList.empty());  // loaded only by RefreshDict or a split
}

TEST(FmtOptSetters, EnumerationSetterStoresAnyOrdinal) {
    TKxFmtOpt o;
    // The setter does no range check on the ordinal, so code that reads an enumeration option
    // cannot rely on finding one of the named values.
    o.Setcase_keywords(static_cast<TCaseOption>(9));
    EXPECT_EQ(static_cast<int>(o.case_keywords), 9);
}

TEST(FmtOptSetters, CaseIdentifierDoesNotPropagate) {
    TKxFmtOpt o;
    // The general identifier case leaves the table and column cases alone; a caller who wants them
    // to follow has to set each one.
    o.Setcase_identifier(coUppercase);
    EXPECT_EQ(o.case_table_name, coNoChange);
    EXPECT_EQ(o.case_column_name, coNoChange);
}

// --- Default initialisation, Assign and the Quick setters ------------------------------------

TEST(FmtOptInit, RestoresDefaultsButKeepsOptionsWithoutOne) {
    TKxFmtOpt o;
    // Two groups are prepared: options without a default, which have to survive, and options,
    // attributes and mappings that have to go back. Each is given a value other than the one
    // expected after the reset, otherwise the checks would prove nothing.
    o.SetDelete_Columnlist_Style(asWrapped);  // no default: kept
    o.SetMaxLengthPerLine(80);                // no default: kept
    o.SetSelect_Columnlist_Style(asWrapped);
    o.Setcase_identifier(coLowercase);
    o.Setcase_table_name(coUppercase);
    o.SetTabSize(8);
    o.SetHighlightingFontsize(15);
    o.HighlighterAttributes[sfkIdentifer]->SetForeground(0);
    o.SetphpFirstLineStr(u"x");
    o.Setsql_shortcut(u"Ctrl+F9");
    o.tableOrColumnCaseMappings.push_back({u"a", u"A"});
    ASSERT_TRUE(o.Dirty);

    // The return value 0 means success. The reset also clears Dirty, although it has just replaced
    // many values, so a caller cannot learn from the mark that something was changed.
    EXPECT_EQ(o.InitDefaultConfig(), 0);
    EXPECT_FALSE(o.Dirty);
    EXPECT_EQ(o.Delete_Columnlist_Style, asWrapped);
    EXPECT_EQ(o.MaxLengthPerLine, 80);
    EXPECT_EQ(o.Select_Columnlist_Style, asStacked);
    EXPECT_EQ(o.case_identifier, coNoChange);
    EXPECT_EQ(o.case_table_name, coNoChange);
    EXPECT_EQ(o.TabSize, 2);
    EXPECT_EQ(o.HighlightingFontsize, 10);
    EXPECT_EQ(o.HighlightingHtmlFontsize, 2);
    EXPECT_EQ(o.HighlighterAttributes[sfkIdentifer]->Foreground, 128);
    EXPECT_EQ(o.phpFirstLineStr, u"$%varname% = \"\";%linebreak%");
    EXPECT_TRUE(o.sql_shortcut.empty());
    EXPECT_TRUE(o.tableOrColumnCaseMappings.empty());
}

TEST(FmtOptAssign, CopiesExactlyFiveOptions) {
    TKxFmtOpt source;
    // TabSize and LineWidth are changed in the source only to show that they stay behind: the
    // target keeps 2 and 999. Code that needs a full copy has to use assignAllOptions.
    source.SetTabSize(8);
    source.SetIdentLen(4);
    source.SetLinefeedsComma_options(lfBeforeComma);
    source.SetLinefeedsAndOr_options(lfAfterAndOr);
    source.SetAssignment_option(aoFixed);
    source.SetSelect_keywords_align(aloRight);
    source.SetLineWidth(80);

    TKxFmtOpt o;
    o.Assign(&source);
    EXPECT_EQ(o.TabSize, 2);
    EXPECT_EQ(o.LineWidth, 999);
    EXPECT_EQ(o.IdentLen, 4);
    EXPECT_EQ(o.LinefeedsComma_options, lfBeforeComma);
    EXPECT_EQ(o.LinefeedsAndOr_options, lfAfterAndOr);
    EXPECT_EQ(o.Assignment_option, aoFixed);
    EXPECT_EQ(o.Select_keywords_align, aloRight);
    // IdentLen, LinefeedsAndOr_options and Select_keywords_align mark; the other two never do.
    EXPECT_TRUE(o.Dirty);

    // Assign accepts any component by its parameter type, so the check for an options object
    // happens at run time and ends in an exception.
    TKxComponent other;
    EXPECT_THROW(o.Assign(&other), EKxError);
}

TEST(FmtOptAssign, AssignAllOptionsCopiesEveryOption) {
    TKxFmtOpt source;
    // Some setters change other options on the way, so the source may not end up with exactly the
    // values given. That does no harm, because the copy is later compared with the source itself
    // and not with a list of expected values.
    for (const auto& info : FmtOptCatalogue())
        if (info.dirty != TKxDirtyRule::NoSetter) setOtherValue(info, source);
    // The attributes and the mapping table are not catalogue entries, so the walk over the
    // catalogue would not notice if the copy left them out. They are filled and checked
    // separately.
    source.HighlighterAttributes[sfkNumber]->SetForeground(0x123456);
    source.HighlighterAttributes[sfkNumber]->SetStyleFromInt(kStyleUnderline);
    source.tableOrColumnCaseMappings.push_back({u"orders", u"Orders"});

    TKxFmtOpt o;
    o.assignAllOptions(source);
    for (const auto& info : FmtOptCatalogue()) EXPECT_TRUE(sameValue(info, o, source)) << info.name;
    EXPECT_EQ(o.HighlighterAttributes[sfkNumber]->Foreground, 0x123456);
    EXPECT_TRUE(o.HighlighterAttributes[sfkNumber]->StyleUnderline);
    ASSERT_EQ(o.tableOrColumnCaseMappings.size(), 1u);
    // The source is marked by now and nearly all values of the target have changed, yet the target
    // stays unmarked: the copy neither takes over the mark nor sets it.
    EXPECT_FALSE(o.Dirty);
}

TEST(FmtOptQuickSet, AlignOptionAndStyle) {
    TKxFmtOpt o;
    // These two options act as the source: the quick setter spreads the keyword alignment to the
    // other alignment options and the comma placement to the other comma options. They have to be
    // set before the call, since later changes do not spread.
    o.SetSelect_keywords_align(aloRight);
    o.SetLinefeedsComma_options(lfbeforeCommaWithSpace);
    o.QuickSetAllAlignOption();
    EXPECT_EQ(o.Parameters_align_option, aloRight);
    EXPECT_EQ(o.VarAlign_option, aloRight);
    EXPECT_EQ(o.Createtable_Fieldlist_Comma_option, lfbeforeCommaWithSpace);
    EXPECT_TRUE(o.Select_ColumnAlias_IsAlign);

    // The style of the select list is the source here. It also reaches Delete_Columnlist_Style and
    // Expression_Align_Style, which fall outside the select clause, so earlier choices there are
    // overwritten.
    o.SetSelect_Columnlist_Style(asWrapped);
    o.QuickSetAllAlignStyle();
    EXPECT_EQ(o.Select_Having_Style, asWrapped);
    EXPECT_EQ(o.Update_Columnlist_Style, asWrapped);
    EXPECT_EQ(o.Delete_Columnlist_Style, asWrapped);
    EXPECT_EQ(o.Createtable_Fieldlist_Style, asWrapped);
    EXPECT_EQ(o.Expression_Align_Style, asWrapped);
    EXPECT_EQ(o.functionparamsalignstyle, asWrapped);
}

// --- Change log ------------------------------------------------------------------------------

TEST(FmtOptChangeLog, RecordRewriteWritesOptionAndPosition) {
    TKxFmtOpt o;
    // Each call appends one entry made of the option name, a bar and the two numbers in the order
    // given. It also sets sqlChanged, which is kept apart from Dirty: the first speaks of the SQL
    // text, the second of the options.
    o.recordRewrite("addMissingSemicolon", 3, 17);
    o.recordRewrite("addMissingSemicolon", 12, 1);
    EXPECT_TRUE(o.sqlChanged);
    ASSERT_EQ(o.logs->Count(), 2);
    EXPECT_EQ(u8((*o.logs)[0]), "addMissingSemicolon|[3,17]");
    EXPECT_EQ(u8((*o.logs)[1]), "addMissingSemicolon|[12,1]");
    EXPECT_FALSE(o.Dirty);  // a rewrite is no change of options
    EXPECT_EQ(o.GetNewLine(), u"\r\n");
}

// --- Highlighting, templates, shortcuts ------------------------------------------------------

TEST(FmtOptHighlighting, DefaultAttributes) {
    TKxFmtOpt o;
    struct Case {
        TKxHighlightingElement element;
        const char* name;
        int32_t foreground;
        int32_t style;
    };
    const Case cases[] = {
        {sfkIdentifer, "Identifer", 128, 0},
        {sfkNumber, "Number", 0, 0},
        {sfkSymbol, "Symbol", 0xC0C0C0, 0},
        {sfkFunction, "Function", 0x8000FF, kStyleBold},
        {sfkBuiltInFunction, "BuiltInFunction", 0xFF00FF, kStyleItalic},
        {sfksqlvar, "sqlvar", 0xFF0080, 0},
        {sfkStandardkeyword, "Standardkeyword", 0xFF0000, 0},
        {sfkSQString, "SQString", 0x0000FF, 0},
        {sfkComment_dh, "Comment_dh", 0x008000, kStyleItalic},
        {sfkOraclepackage, "Oraclepackage", 128, kStyleBold},
        {sfkUserCustomized, "UserCustomized", 128, 0},
    };
    // The table is indexed by the element's own enumeration value, and the sqltype check confirms
    // that each attribute sits at its own index. Inserting an element in the middle of the
    // enumeration means moving the attributes along with it.
    for (const Case& c : cases) {
        const auto& attribute = *o.HighlighterAttributes[c.element];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(attribute.Name, c.name);
        EXPECT_EQ(attribute.sqltype, c.element);
        EXPECT_EQ(attribute.Foreground, c.foreground);
        EXPECT_EQ(attribute.GetStyleFromInt(), c.style);
        EXPECT_EQ(attribute.Background, clNoColor);
        EXPECT_EQ(attribute.Size, 10);
        EXPECT_EQ(attribute.fontname, "Courier New");
    }
}

TEST(FmtOptTemplates, BuiltInTextsHaveTheirLengths) {
    // The length of every built-in text, as the template families give them.
    const std::pair<const char*, size_t> cases[] = {
        {"phpFirstLineStr", 27},
        {"phpFirstCharOfEachLine", 15},
        {"phpLastCharOfEachLine", 3},
        {"phpLastCharOfLastLine", 3},
        {"javaFirstLineStr", 32},
        {"javaFirstCharOfEachLine", 3},
        {"javaLastCharOfEachLine", 2},
        {"javaLastCharOfLastLine", 2},
        {"javasbFirstLineStr", 56},
        {"javasbFirstCharOfEachLine", 18},
        {"javasbLastCharOfEachLine", 4},
        {"javasbLastCharOfLastLine", 3},
        {"vbFirstLineStr", 25},
        {"vbFirstCharOfEachLine", 25},
        {"vbLastCharOfEachLine", 11},
        {"vbLastCharOfLastLine", 1},
        {"vbsbFirstLineStr", 58},
        {"vbsbFirstCharOfEachLine", 18},
        {"vbsbLastCharOfEachLine", 12},
        {"vbsbLastCharOfLastLine", 2},
        {"vcFirstLineStr", 33},
        {"vcFirstCharOfEachLine", 19},
        {"vcLastCharOfEachLine", 4},
        {"vcLastCharOfLastLine", 3},
        {"CSharpFirstLineStr", 33},
        {"CSharpFirstCharOfEachLine", 24},
        {"CSharpLastCharOfEachLine", 8},
        {"CSharpLastCharOfLastLine", 2},
        {"CSharpsbFirstLineStr", 58},
        {"CSharpsbFirstCharOfEachLine", 18},
        {"CSharpsbLastCharOfEachLine", 6},
        {"CSharpsbLastCharOfLastLine", 3},
        {"PascalFirstLineStr", 26},
        {"PascalFirstCharOfEachLine", 2},
        {"PascalLastCharOfEachLine", 2},
        {"PascalLastCharOfLastLine", 2},
    };
    TKxFmtOpt o;
    for (const auto& [name, length] : cases) {
        const TKxFmtOptInfo* info = FindFmtOpt(name);
        ASSERT_NE(info, nullptr) << name;
        // The length counts the placeholders as written, before anything is filled in. For
        // PascalFirstLineStr that is 9 for %varname%, 4 for the assignment with its spaces, 2
        // quotes and 11 for %linebreak%, which makes 26. A length cannot reveal a swapped
        // character, so three of the texts are also compared in full below.
        EXPECT_EQ(info->getText(o).size(), length) << name;
    }
    EXPECT_EQ(o.CSharpLastCharOfEachLine, u" \"+\"\\n\";");
    EXPECT_EQ(o.vbsbFirstLineStr, u"Dim  %varname% As new System.Text.StringBuilder%linebreak%");
    EXPECT_EQ(o.PascalFirstLineStr, u"%varname% := ''%linebreak%");
}

TEST(FmtOptTemplates, RestoreMarksDirtyOnlyOnChange) {
    TKxFmtOpt o;
    // On a new object the template already holds the built-in texts, so restoring them changes
    // nothing and leaves no mark. After one text is emptied, the same call has something to put
    // back and marks.
    o.InitVbTemplate();
    EXPECT_FALSE(o.Dirty);
    o.SetvbLastCharOfLastLine(u"");
    o.SetDirty(false);
    o.InitVbTemplate();
    EXPECT_TRUE(o.Dirty);
    EXPECT_EQ(o.vbLastCharOfLastLine, u"\"");
}

TEST(FmtOptShortcuts, AllEmptyAndNamedAfterTheFormats) {
    TKxFmtOpt o;
    int shortcuts = 0;
    for (const auto& info : FmtOptCatalogue()) {
        const std::string name = info.name;
        // Shortcut options are recognised by the end of their name alone, so a new option with
        // this ending joins the test and has to match a format.
        if (!name.ends_with("_shortcut")) continue;
        ++shortcuts;
        EXPECT_TRUE(info.getText(o).empty()) << name;
        // The format's value name without "of", lower case.
        bool matchesAFormat = false;
        // The loop tries every ordinal up to ofrtfkeeplayout, which it takes as the last format. A
        // format added after that one would not be tried, and its shortcut would fail the check.
        for (int i = 0; i <= ofrtfkeeplayout; ++i) {
            // Adding 2 moves the pointer past the leading "of", so ofrtfkeeplayout becomes
            // rtfkeeplayout and matches rtfkeeplayout_shortcut.
            std::string format = EnumName(static_cast<TOutputFmt>(i)) + 2;
            for (char& c : format) c = static_cast<char>(std::tolower(c));
            matchesAFormat |= name == format + "_shortcut";
        }
        EXPECT_TRUE(matchesAFormat) << name;
    }
    EXPECT_EQ(shortcuts, 23);
}

// --- Case-mapping table ----------------------------------------------------------------------

class FmtOptCaseMapping : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = std::filesystem::temp_directory_path() /
                ("zant_casemap_" +
                 std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".txt");
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before a test reads it. The lines are out of order on purpose of the sort, one has
        // two commas and one has none. Every test gets the file written anew, so a test may
        // overwrite it.
        std::ofstream(path_) << "orders,Orders\nA,b,c\nCustomerID,CustomerId\nnocomma\n";
    }
    void TearDown() override { std::filesystem::remove(path_); }
    std::filesystem::path path_;
};

TEST_F(FmtOptCaseMapping, LoadsSortsAndFinds) {
    TKxFmtOpt o;
    // The setter loads the file at once, so the table can be checked without a separate read. The
    // line without a comma counts too, which gives four entries.
    o.SettableOrColumnCaseMappingFile(FromUtf8(path_.string()));
    EXPECT_TRUE(o.Dirty);
    ASSERT_EQ(o.tableOrColumnCaseMappings.size(), 4u);
    // A line without a comma has an empty name; it must not hide the names sorted after it.
    EXPECT_EQ(u8(o.tableOrColumnCaseMappings[0].name), "");
    EXPECT_EQ(u8(o.tableOrColumnCaseMappings[0].mapped), "nocomma");

    // The names are given in another case than in the file, so the search has to ignore case. Only
    // the first comma splits a line: "A,b,c" becomes the name "A" with the mapped text "b,c".
    const std::pair<const char*, const char*> found[] = {
        {"ORDERS", "Orders"}, {"a", "b,c"}, {"customerid", "CustomerId"}};
    for (const auto& [name, mapped] : found) {
        WideString result = u"unchanged";
        EXPECT_TRUE(o.searchTableOrColumnCaseMapping(FromUtf8(name), result)) << name;
        EXPECT_EQ(u8(result), mapped);
    }
    // A failed search must not touch the caller's text, so a caller can pass the original name and
    // go on using it when there is no mapping.
    WideString result = u"unchanged";
    EXPECT_FALSE(o.searchTableOrColumnCaseMapping(u"nocomma", result));  // mapped under ""
    EXPECT_FALSE(o.searchTableOrColumnCaseMapping(u"missing", result));
    EXPECT_EQ(result, u"unchanged");
}

TEST_F(FmtOptCaseMapping, MissingFileEmptiesTheTable) {
    TKxFmtOpt o;
    o.SettableOrColumnCaseMappingFile(FromUtf8(path_.string()));
    ASSERT_FALSE(o.tableOrColumnCaseMappings.empty());
    // A name that cannot be loaded raises no exception here, but the old entries are dropped, so
    // mappings of the previous file do not live on under the new name.
    o.SettableOrColumnCaseMappingFile(u"/nonexistent/map.txt");
    EXPECT_TRUE(o.tableOrColumnCaseMappings.empty());
    WideString message;
    // Reading again uses the stored file name. This call is where the failure can be seen: it
    // returns -1 and fills in a message with the path.
    EXPECT_EQ(o.readTableOrColumnCaseMappingFile(message), -1);
    EXPECT_EQ(u8(message), "File not exists: /nonexistent/map.txt");
}

TEST_F(FmtOptCaseMapping, SameNameAgainReloads) {
    TKxFmtOpt o;
    o.SettableOrColumnCaseMappingFile(FromUtf8(path_.string()));
    // Opening the stream this way empties the file first, so the four old lines are gone and one
    // remains.
    std::ofstream(path_) << "x,X\n";
    o.SetDirty(false);
    // The name is unchanged, so the option is not marked, but the file is still read again.
    // Skipping the load for an equal name would leave the four old entries in place.
    o.SettableOrColumnCaseMappingFile(FromUtf8(path_.string()));
    EXPECT_FALSE(o.Dirty);
    ASSERT_EQ(o.tableOrColumnCaseMappings.size(), 1u);
    EXPECT_EQ(u8(o.tableOrColumnCaseMappings[0].mapped), "X");
}

// --- The global instance ---------------------------------------------------------------------

TEST(FmtOptGlobal, OneInstanceWithDefaults) {
    // Both ways of reaching the instance have to lead to one address, or changes made through one
    // would not be seen through the other.
    EXPECT_EQ(gFmtOpt.get(), &*gFmtOpt);
    EXPECT_EQ(gFmtOpt->Owner(), nullptr);
    EXPECT_STREQ(gFmtOpt->ClassName(), "TKxFmtOpt");
    // The other tests on options work on objects of their own, so the global one still holds its
    // defaults here. A test that changed gFmtOpt without restoring it would make this check depend
    // on the order of the tests.
    EXPECT_EQ(gFmtOpt->HighlightingHtmlFontsize, 2);
}

}  // namespace

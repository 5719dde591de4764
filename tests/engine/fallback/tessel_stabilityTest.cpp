// The fallback formatter over whole scripts: a second run over its output changes nothing, under
// the option sets users pick (trailing and leading commas, items on their own lines, operators
// without blanks, lower-case keywords), and the output keeps every token of the input.
#include "tessel_layout_fixture.h"

using namespace zant;
using namespace zant::testing_fallback;

namespace {

struct OptionSet {
    const char* name;
    TTesselSettings settings;
};

std::vector<OptionSet> optionSets() {
    std::vector<OptionSet> sets;
    sets.push_back({"defaults", TTesselSettings()});
    TTesselSettings s;
    s.Select_Columnlist_Comma = lfBeforeComma;
    sets.push_back({"leading-commas", s});
    s.Select_Columnlist_Comma = lfbeforeCommaWithSpace;
    sets.push_back({"leading-commas-blank", s});
    s = TTesselSettings();
    s.SelectItemInNewLine = true;
    s.LinefeedsAndOr_options = lfAfterAndOr;
    sets.push_back({"items-in-new-line", s});
    s = TTesselSettings();
    s.WSPadding_OperatorArithmetic = false;
    s.case_keywords = coLowercase;
    s.IdentLen = 4;
    sets.push_back({"tight-lower", s});
    return sets;
}

/// Lays `input` out under every option set: the output keeps every token, and laying the output
/// out again gives it back unchanged.
/// With `nested`, a literal holds a statement that is laid out inside it: the literal changes in
/// its layout, so only the second run is compared.
void ExpectStable(const std::string& id, const std::string& input, TDbVendor vendor,
                  bool nested) {
    for (const OptionSet& set : optionSets()) {
        SCOPED_TRACE(id + " / " + set.name);
        const std::string once = Layout(input, vendor, {}, set.settings);
        if (!nested) {
            EXPECT_TRUE(KeepsEveryToken(input, once, vendor));
        }
        const std::string twice = Layout(once, vendor, {}, set.settings);
        EXPECT_EQ(WithLf(twice), WithLf(once)) << "a second run changed the layout";
    }
}

TEST(TesselStability, ASecondRunChangesNothing) {
    const struct {
        const char* id;
        TDbVendor vendor;
        const char* text;
        bool nested = false;
    } cases[] = {
        {"list-1.leading-commas", DbVMssql, "SELECT a\n  , b\n  , c AS d\nFROM t\n"},
        {"list-1.trailing-commas", DbVMssql, "SELECT a, b, c FROM t WHERE a = 1 AND b = 2"},
        {"values-1.rows", DbVMssql, "INSERT INTO t (a, b, c) VALUES (1, 2, 3), (4, 5, 6)"},
        {"values-1.row-subquery", DbVMssql,
         "INSERT INTO t (a, b) SELECT x, y FROM u WHERE z IN (1, 2, 3)"},
        {"case-1.searched", DbVMssql,
         "SELECT CASE WHEN a = 1 THEN 'x' WHEN a = 2 THEN 'y' ELSE 'z' END AS k FROM t"},
        {"sign-1.unary", DbVMssql, "SELECT -a, b - -1, (-2) FROM t WHERE c > -$5"},
        {"go-1.count", DbVMssql, "SELECT 1\nGO 5\nSELECT 2\n"},
        {"exec-1.nested", DbVMssql, "EXEC('select a, b from t where c = ''x'' and d = 1')", true},
        {"join-1.on", DbVMssql,
         "SELECT a.x, b.y FROM a JOIN b ON a.id = b.id LEFT JOIN c ON c.id = b.id WHERE a.z = 1"},
        {"oracle-1.block", DbVOracle,
         "BEGIN\n  UPDATE t SET a = 1 WHERE b = 2;\n  COMMIT;\nEXCEPTION WHEN OTHERS THEN "
         "ROLLBACK;\nEND;\n/\n"},
        {"mysql-1.escape", DbVMysql, "SELECT 'a\\'b', c->>'$.d' FROM t WHERE e <=> f"},
    };
    for (const auto& c : cases) ExpectStable(c.id, c.text, c.vendor, c.nested);
}

}  // namespace

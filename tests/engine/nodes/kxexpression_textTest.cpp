// Expression text at the parser's depth limit: every nesting the grammar accepts is written as SQL
// and as XML through the facade without exhausting the stack (the sanitizer build has the
// largest frames), and the SQL keeps every token of the input.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "tools/fmtoptscope.h"

using namespace zant;

namespace {

/// A script with `depth` nestings of `open` … `close` around `inner`.
std::string nested(const std::string& head, const std::string& open, const std::string& inner,
                   const std::string& close, const std::string& tail, int depth) {
    std::string text = head;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text + tail;
}

struct DepthCase {
    const char* id;
    std::string head, open, inner, close, tail;
    std::string at(int depth) const { return nested(head, open, inner, close, tail, depth); }
};

/// Whether the facade parses `script` without an error entry.
bool parses(const std::string& script) {
    TQuorinParser parser(DbVMssql);
    TWideStringList lines;
    lines.SetText(FromUtf8(script));
    parser.SetSqlText(lines);
    return parser.Parse() == 0 && parser.GetErrorCount() == 0;
}

/// The deepest nesting the parser accepts, found by halving between a depth it accepts and one
/// its stack refuses.
int deepestAccepted(const DepthCase& c) {
    int accepted = 1;
    int refused = 4096;
    EXPECT_TRUE(parses(c.at(accepted)));
    EXPECT_FALSE(parses(c.at(refused)));
    while (refused - accepted > 1) {
        const int mid = (accepted + refused) / 2;
        (parses(c.at(mid)) ? accepted : refused) = mid;
    }
    return accepted;
}

/// The text without white space, in lower case, to compare tokens whatever the layout.
std::string solid(const std::string& text) {
    std::string out;
    for (char ch : text)
        if (ch != ' ' && ch != '\t' && ch != '\r' && ch != '\n')
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

TEST(KxExpressionText, DeepestNestingTheParserAcceptsIsWritten) {
    zant::testing::FmtOptScope scope;
    const std::vector<DepthCase> cases = {
        {"depth-1.select-item", "select ", "(", "1", ")", " from t"},
        {"depth-1.where", "select a from t where ", "(", "a = 1", ")", ""},
        {"depth-1.arithmetic", "select ", "(", "1 + a", ")", " from t"},
        {"depth-1.left-chain", "select ", "(", "1", " + 1)", " from t"},
        {"depth-1.unary-minus", "select ", "-(", "1", ")", " from t"},
        {"depth-1.not", "select a from t where ", "not (", "a = 1", ")", ""},
        {"depth-1.call", "select ", "f(", "1", ")", " from t"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const int depth = deepestAccepted(c);
        SCOPED_TRACE(depth);
        // The stack of the grammar allows about a thousand nestings; far fewer would mean the
        // search went wrong.
        EXPECT_GT(depth, 200);
        const std::string script = c.at(depth);
        TWideStringList lines;
        lines.SetText(FromUtf8(script));

        TQuorinParser sql(DbVMssql);
        sql.SetSqlText(lines);
        sql.PrettyPrint();
        // Laid out by its own rules: no error entry (a tree too deep for the layout would be
        // one, and would go to the fallback formatter).
        EXPECT_EQ(sql.GetErrorCount(), 0);
        std::string written;
        const TWideStringList& out = sql.GetFormattedSqlText();
        for (int i = 0; i < out.Count(); ++i) written += ToUtf8(out[i]) + "\n";
        EXPECT_EQ(solid(written), solid(script));

        TQuorinParser xml(DbVMssql);
        xml.SetSqlText(lines);
        const std::string text = ToUtf8(xml.GetXmlText());
        EXPECT_NE(text.find("</sqlscript>"), std::string::npos);
        EXPECT_EQ(text.find("<SyntaxError>"), std::string::npos);
    }
}

}  // namespace

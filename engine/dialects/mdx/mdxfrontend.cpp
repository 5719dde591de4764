// The MDX entry of the front-end registry; see mdxfrontend.h.
#include "dialects/mdx/mdxfrontend.h"

#include "dialects/mdx/kxlexmdx.h"
#include "dialects/mdx/kxyaccmdx.h"
#include "dialects/mdx/mdxsqlstatement.h"
#include "facade/parserfactory.h"

namespace zant {

void FillMdxFrontEnd(TKxFrontEnd& frontEnd) {
    frontEnd.CreateLexer = [] { return new TKxLexerMdx(); };
    frontEnd.CreateParser = [](TDbVendor) { return new TKxParserMdx(); };
    frontEnd.CreateStatement = [](TSqlStatementType type, TDbVendor vendor) {
        return CreateMdxStatement(type, vendor);
    };
}

}  // namespace zant

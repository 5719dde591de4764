// The facade's whole-script outputs besides ppv4 itself: the sqlscript XML envelope around the
// statements' own elements, and the HTML, RTF and letter-case-only entries.
#include "core/kxbasetype_text.h"
#include "facade/quorinparser.h"

namespace zant {

WideString TCustomQuorinParser::GetXmlText() {
    Parse();
    WideString result = u"<?xml version=\"1.0\" ?>";
    // Each element on a line of its own, appended in place (PPAddLinebreak on the text so far
    // would copy it once per statement); only the end of the text is looked at.
    const auto addLine = [&result](const WideString& text) {
        if (!result.empty()) {
            if (LinesAtTheEndofStr(result) > 0) {
                while (!result.empty() && (result.back() == u' ' || result.back() < 10))
                    result.pop_back();
            } else {
                result += return_code;
            }
        }
        result += text;
    };
    addLine(u"<sqlscript dbvendor=\"" +
            escapeXmlText(DbVendorStr[static_cast<int>(DbVendor)]) + u"\">");
    if (GetErrorCount() == 0) {
        for (int i = 0; i < SqlStatements.Count(); ++i) {
            TCustomSqlStatement* statement = SqlStatements.GetStatement(i);
            if (statement != nullptr) addLine(statement->GetAsXmlText());
        }
    } else {
        addLine(u"<SyntaxError>");
        addLine(escapeXmlText(GetErrorMessages()));
        addLine(u"</SyntaxError>");
    }
    addLine(u"</sqlscript>");
    return result;
}

WideString TCustomQuorinParser::ToHtml(TOutputFmt fmt) {
    const bool html = OutputHtmlSet.contains(fmt) || OutputHtml2Set.contains(fmt);
    ppv4(html ? fmt : ofhtml);
    return FormattedSqlText.Text();
}

WideString TCustomQuorinParser::ToRTF(TOutputFmt fmt) {
    ppv4(OutputRTFSet.contains(fmt) ? fmt : ofrtf);
    return FormattedSqlText.Text();
}

WideString TCustomQuorinParser::ToTextModifyCaseOnly() {
    ppv4(oftxtmodifycase);
    return FormattedSqlText.Text();
}

}  // namespace zant

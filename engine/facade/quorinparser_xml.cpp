// The facade's whole-script outputs besides ppv4 itself: the sqlscript XML envelope around the
// statements' own elements, and the HTML, RTF and letter-case-only entries.
#include <string>

#include "core/kxbasetype_text.h"
#include "facade/quorinparser.h"

namespace zant {

namespace {

/// The XML text in UTF-8, joined as GetXmlText joins it: each element on a line of its own,
/// except after text that already ends with a line break, where the blanks and control
/// characters after that break go instead. Everything before the end that the next element may
/// still change (its run of blanks, control characters and line ends) can be taken away.
class TXmlLines {
public:
    void add(std::u16string_view element) {
        if (started_) {
            if (endsWithLineBreak()) {
                while (!text_.empty() && (text_.back() == ' ' || isControl(text_.back())))
                    text_.pop_back();
            } else {
                text_ += "\r\n";
            }
        }
        started_ = true;
        text_ += ToUtf8(element);
    }
    std::size_t size() const { return text_.size(); }
    /// The text up to the end that add may still change; it is gone from here.
    std::string take() {
        std::size_t keep = text_.size();
        while (keep > 0 && isTail(text_[keep - 1])) --keep;
        std::string head = text_.substr(0, keep);
        text_.erase(0, keep);
        return head;
    }
    /// The rest of the text, all of it.
    std::string finish() { return std::move(text_); }

private:
    // UTF-8 bytes below 10 are those characters themselves; multi-byte sequences are above 127.
    static bool isControl(char c) { return static_cast<unsigned char>(c) < 10; }
    static bool isTail(char c) { return c == ' ' || c == '\r' || c == '\n' || isControl(c); }
    /// LinesAtTheEndofStr(text) > 0: a line feed among the line ends and blanks the text ends
    /// with. Never looks beyond what take keeps.
    bool endsWithLineBreak() const {
        for (std::size_t i = text_.size(); i > 0; --i) {
            const char c = text_[i - 1];
            if (c == '\n') return true;
            if (c != '\r' && c != ' ') return false;
        }
        return false;
    }

    std::string text_;
    bool started_ = false;
};

}  // namespace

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

void TCustomQuorinParser::WriteXmlText(const std::function<void(std::string_view)>& sink,
                                       std::size_t holdLimit) {
    const WideString scriptElement =
        u"<sqlscript dbvendor=\"" + escapeXmlText(DbVendorStr[static_cast<int>(DbVendor)]) + u"\">";
    TXmlLines lines;
    lines.add(u"<?xml version=\"1.0\" ?>");
    lines.add(scriptElement);
    // Parse's steps, each statement's element made and the statement freed before the next one
    // parses. The elements are wanted only while no error has been met.
    ErrorCount_ = 0;
    bool overLimit = false;
    if (GetRawSqlStatements() >= 0) {
        for (int i = 0; i < SqlStatements.Count(); ++i) {
            TCustomSqlStatement* s = SqlStatements.GetStatement(i);
            if (s == nullptr) continue;
            if (s->ParseStatement(nullptr, false) != 0 || s->GetErrorCount() > 0) CopyErrorMsg(s);
            if (GetErrorCount() == 0 && !overLimit) {
                lines.add(s->GetAsXmlText());
                // After the last statement no error can come: what is held is written as it is.
                if (lines.size() > holdLimit && i + 1 < SqlStatements.Count()) {
                    overLimit = true;
                    lines = TXmlLines();
                }
            }
            delete s;
            SqlStatements.SetStatement(i, nullptr);
        }
    }
    if (GetErrorCount() > 0) {
        TXmlLines error;
        error.add(u"<?xml version=\"1.0\" ?>");
        error.add(scriptElement);
        error.add(u"<SyntaxError>");
        error.add(escapeXmlText(GetErrorMessages()));
        error.add(u"</SyntaxError>");
        error.add(u"</sqlscript>");
        sink(error.finish());
        return;
    }
    if (!overLimit) {
        lines.add(u"</sqlscript>");
        sink(lines.finish());
        return;
    }
    // No error anywhere: the script read and parsed again gives the same statements, and each
    // element goes out as soon as it is made.
    lines.add(u"<?xml version=\"1.0\" ?>");
    lines.add(scriptElement);
    sink(lines.take());
    ErrorCount_ = 0;
    if (GetRawSqlStatements() >= 0) {
        for (int i = 0; i < SqlStatements.Count(); ++i) {
            TCustomSqlStatement* s = SqlStatements.GetStatement(i);
            if (s == nullptr) continue;
            if (s->ParseStatement(nullptr, false) != 0 || s->GetErrorCount() > 0) CopyErrorMsg(s);
            lines.add(s->GetAsXmlText());
            sink(lines.take());
            delete s;
            SqlStatements.SetStatement(i, nullptr);
        }
    }
    lines.add(u"</sqlscript>");
    sink(lines.finish());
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

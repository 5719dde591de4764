// The facade's whole-script outputs besides ppv4 itself: the sqlscript XML envelope around the
// statements' own elements, and the HTML, RTF and letter-case-only entries.
#include <string>

#include "core/kxbasetype_text.h"
#include "facade/quorinparser.h"
#include "facade/xmlscript.h"

namespace zant {

namespace {

// UTF-8 bytes below 10 are those characters themselves; multi-byte sequences are above 127.
bool isControl(char c) { return static_cast<unsigned char>(c) < 10; }
bool isTail(char c) { return c == ' ' || c == '\r' || c == '\n' || isControl(c); }

WideString scriptElement(TDbVendor vendor) {
    return u"<sqlscript dbvendor=\"" + escapeXmlText(DbVendorStr[static_cast<int>(vendor)]) +
           u"\">";
}

}  // namespace

void TXmlLines::begin() {
    if (started_) {
        if (endsWithLineBreak()) {
            while (!text_.empty() && (text_.back() == ' ' || isControl(text_.back())))
                text_.pop_back();
        } else {
            text_ += "\r\n";
        }
    }
    started_ = true;
}

std::string TXmlLines::take() {
    std::size_t keep = text_.size();
    while (keep > 0 && isTail(text_[keep - 1])) --keep;
    // The text goes whole, only its tail is copied back: the text may be long, its tail never.
    std::string tail = text_.substr(keep);
    text_.resize(keep);
    std::string head = std::move(text_);
    text_ = std::move(tail);
    return head;
}

bool TXmlLines::endsWithLineBreak() const {
    for (std::size_t i = text_.size(); i > 0; --i) {
        const char c = text_[i - 1];
        if (c == '\n') return true;
        if (c != '\r' && c != ' ') return false;
    }
    return false;
}

void AddXmlScriptStart(TXmlLines& lines, TDbVendor vendor) {
    lines.add(u"<?xml version=\"1.0\" ?>");
    lines.add(scriptElement(vendor));
}

std::string XmlErrorText(TDbVendor vendor, std::u16string_view messages) {
    TXmlLines error;
    AddXmlScriptStart(error, vendor);
    error.add(u"<SyntaxError>");
    error.add(escapeXmlText(messages));
    error.add(u"</SyntaxError>");
    error.add(u"</sqlscript>");
    return error.finish();
}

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
    addLine(scriptElement(DbVendor));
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

bool TCustomQuorinParser::ForEachParsedStatement(
    const std::function<void(TCustomSqlStatement&, const TStatementPlace&, bool)>& each,
    bool parse) {
    ErrorCount_ = 0;
    if (GetRawSqlStatements() < 0) return false;
    for (int i = 0; i < SqlStatements.Count(); ++i) {
        TCustomSqlStatement* s = SqlStatements.GetStatement(i);
        if (s == nullptr) continue;
        if (parse && (s->ParseStatement(nullptr, false) != 0 || s->GetErrorCount() > 0))
            CopyErrorMsg(s);
        const TStatementPlace place = placeOf(
            s->GetFirstToken(),
            s->SourceTokenList->Count() > 0 ? s->SourceTokenList->LastSolidToken(true) : nullptr);
        each(*s, place, i + 1 == SqlStatements.Count());
        delete s;
        SqlStatements.SetStatement(i, nullptr);
    }
    return true;
}

void TCustomQuorinParser::WriteXmlText(const std::function<void(std::string_view)>& sink,
                                       std::size_t holdLimit) {
    TXmlLines lines;
    AddXmlScriptStart(lines, DbVendor);
    // The elements are wanted only while no error has been met. Each is made in pieces, so a
    // long one is never held whole in the engine's text.
    bool overLimit = false;
    ForEachParsedStatement([&](TCustomSqlStatement& s, const TStatementPlace&, bool last) {
        if (GetErrorCount() > 0 || overLimit) return;
        lines.begin();
        // After the last statement no error can come: past the limit, what is held goes out
        // and the rest of the element follows as it is made.
        if (last) {
            s.WriteXmlText([&](std::u16string_view piece) {
                lines.append(piece);
                if (lines.size() > holdLimit) sink(lines.take());
            });
            return;
        }
        s.WriteXmlText([&](std::u16string_view piece) {
            if (overLimit) return;
            lines.append(piece);
            if (lines.size() > holdLimit) {
                overLimit = true;
                lines = TXmlLines();
            }
        });
    });
    if (GetErrorCount() > 0) {
        sink(XmlErrorText(DbVendor, GetErrorMessages()));
        return;
    }
    if (!overLimit) {
        lines.add(u"</sqlscript>");
        sink(lines.finish());
        return;
    }
    // No error anywhere: the script read and parsed again gives the same statements, and each
    // element goes out as it is made.
    AddXmlScriptStart(lines, DbVendor);
    sink(lines.take());
    ForEachParsedStatement([&](TCustomSqlStatement& s, const TStatementPlace&, bool) {
        lines.begin();
        s.WriteXmlText([&](std::u16string_view piece) {
            lines.append(piece);
            sink(lines.take());
        });
    });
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

// The sqlscript XML text of a script, put together from its statements' elements: used by the
// facade's own writer and by callers that read a long script a stretch at a time.
#pragma once

#include <string>
#include <string_view>

#include "core/kxbasetype.h"
#include "platform/widestring.h"

namespace zant {

/// The XML text in UTF-8, joined as GetXmlText joins it: each element on a line of its own,
/// except after text that already ends with a line break, where the blanks and control
/// characters after that break go instead. Everything before the end that the next element may
/// still change (its run of blanks, control characters and line ends) can be taken away.
class TXmlLines {
public:
    void add(std::u16string_view element) {
        begin();
        append(element);
    }
    /// add in steps: begin starts the next element, append adds a piece of it (whole
    /// characters).
    void begin();
    /// Converted straight into the text: the element of one long statement is not held a
    /// second time as a whole UTF-8 string.
    void append(std::u16string_view piece) { AppendUtf8(text_, piece); }
    std::size_t size() const { return text_.size(); }
    /// The text up to the end that add may still change; it is gone from here.
    std::string take();
    /// The rest of the text, all of it.
    std::string finish() { return std::move(text_); }

private:
    /// LinesAtTheEndofStr(text) > 0: a line feed among the line ends and blanks the text ends
    /// with. Never looks beyond what take keeps.
    bool endsWithLineBreak() const;

    std::string text_;
    bool started_ = false;
};

/// The XML declaration and the opening sqlscript element of the dialect, as the first lines.
void AddXmlScriptStart(TXmlLines& lines, TDbVendor vendor);
/// The whole XML text of a script with errors: the envelope around the error element.
std::string XmlErrorText(TDbVendor vendor, std::u16string_view messages);

}  // namespace zant

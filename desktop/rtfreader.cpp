// The RTF subset reader of the RTF preview.
#include "desktop/rtfreader.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace zant {

namespace {

/// What a group changes: the destination it writes to and the character state.
struct GroupState {
    // Decides in addChar where characters go. The closing brace brings back the outer group's
    // value, which is how a table or a skipped group ends.
    enum Destination { Text, FontTable, ColourTable, Skip } destination = Text;
    // Key into fonts_; a number the font table lacks falls back to the reader's own family.
    int font = 0;
    int halfPoints = 0;  ///< 0: the default size
    int colour = 0;      ///< index into the colour table; 0 is the default colour
    bool bold = false, italic = false, underline = false, strike = false;
};

// Walks the text once. Characters for the document gather in pending_, and flush inserts them as
// one run in the current format, so a format change has to flush first or the earlier text would
// take the new look. Groups work by copying: an opening brace saves the state, its closing brace
// brings it back.
class Reader {
public:
    Reader(const QString& rtf, QTextDocument& doc, const QString& family, int points)
        : rtf_(rtf), cursor_(&doc), family_(family), points_(points) {}

    void run() {
        GroupState state;
        QList<GroupState> stack;
        for (pos_ = 0; pos_ < rtf_.size();) {
            const QChar c = rtf_[pos_];
            if (c == u'{') {
                // No flush is needed here: the group starts with the same format, so text on both
                // sides of the brace can share a run.
                stack.append(state);
                ++pos_;
                // "{\*\destination ...}" is a group a reader may ignore whole.
                if (rtf_.mid(pos_, 2) == QLatin1String("\\*")) state.destination = GroupState::Skip;
            } else if (c == u'}') {
                // Must come before the restore, since the pending text has the closing group's
                // format. A surplus closing brace leaves the state as it is.
                flush(state);
                if (!stack.isEmpty()) state = stack.takeLast();
                ++pos_;
            } else if (c == u'\\') {
                controlWord(state);
            } else if (c == u'\r' || c == u'\n') {
                // Raw line ends only wrap the RTF source; breaks in the text come from \line and
                // \par.
                ++pos_;
            } else {
                addChar(state, c);
                ++pos_;
            }
        }
        flush(state);
    }

private:
    // Expects pos_ on the backslash and leaves it behind the sequence. For "\fs20 " the word is
    // "fs", the value 20, and the blank is swallowed.
    void controlWord(GroupState& state) {
        ++pos_;
        if (pos_ >= rtf_.size()) return;
        const QChar c = rtf_[pos_];
        if (!c.isLetter()) {
            ++pos_;
            if (c == u'\'') {
                bool ok = false;
                // Two hex digits give the character code: \'e9 adds character 233, "é". If the
                // text ends early, pos_ passes the end and the loop in run stops.
                const int code = rtf_.mid(pos_, 2).toInt(&ok, 16);
                pos_ += 2;
                if (ok) addChar(state, QChar(code));
            } else if (c == u'~') {
                addChar(state, QChar(0xA0));
            } else if (c == u'\\' || c == u'{' || c == u'}') {
                addChar(state, c);
            }
            // Other symbols add nothing, among them the \* that run has looked at but not
            // consumed.
            return;
        }
        const qsizetype start = pos_;
        while (pos_ < rtf_.size() && rtf_[pos_].isLetter()) ++pos_;
        const QString word = rtf_.mid(start, pos_ - start);
        bool hasValue = false;
        int value = 0;
        const qsizetype numStart = pos_;
        if (pos_ < rtf_.size() && (rtf_[pos_] == u'-' || rtf_[pos_].isDigit())) {
            ++pos_;
            while (pos_ < rtf_.size() && rtf_[pos_].isDigit()) ++pos_;
            value = rtf_.mid(numStart, pos_ - numStart).toInt(&hasValue);
        }
        if (pos_ < rtf_.size() && rtf_[pos_] == u' ') ++pos_;  // the delimiting blank

        // A bare \b switches on, as \b1 does; \b0 switches off.
        const bool on = !hasValue || value != 0;
        if (word == QLatin1String("fonttbl")) {
            state.destination = GroupState::FontTable;
        } else if (word == QLatin1String("colortbl")) {
            state.destination = GroupState::ColourTable;
            colours_.clear();  // the first ";" ends entry 0, the default colour
        } else if (state.destination == GroupState::ColourTable) {
            if (word == QLatin1String("red")) red_ = value;
            if (word == QLatin1String("green")) green_ = value;
            if (word == QLatin1String("blue")) blue_ = value;
        } else if (state.destination == GroupState::FontTable) {
            if (word == QLatin1String("f")) fontIndex_ = value;
        } else if (word == QLatin1String("plain")) {
            flush(state);
            // The destination has to survive the reset, or \plain inside a skipped group would
            // make its text visible.
            const GroupState::Destination d = state.destination;
            state = GroupState();
            state.destination = d;
        } else if (word == QLatin1String("f")) {
            flush(state);
            state.font = value;
        } else if (word == QLatin1String("fs")) {
            flush(state);
            state.halfPoints = value;
        } else if (word == QLatin1String("cf")) {
            flush(state);
            state.colour = value;
        } else if (word == QLatin1String("b")) {
            flush(state);
            state.bold = on;
        } else if (word == QLatin1String("i")) {
            flush(state);
            state.italic = on;
        } else if (word == QLatin1String("ul")) {
            flush(state);
            state.underline = on;
        } else if (word == QLatin1String("ulnone")) {
            flush(state);
            state.underline = false;
        } else if (word == QLatin1String("strike")) {
            flush(state);
            state.strike = on;
        } else if (word == QLatin1String("line") || word == QLatin1String("par")) {
            addChar(state, QChar(u'\n'));
        } else if (word == QLatin1String("tab")) {
            addChar(state, QChar(u'\t'));
        } else if (word == QLatin1String("bullet")) {
            addChar(state, QChar(0x2022));
        } else if (word == QLatin1String("u") && hasValue) {
            addChar(state, QChar(static_cast<char16_t>(value < 0 ? value + 65536 : value)));
            // The one stand-in character for readers without Unicode.
            if (pos_ < rtf_.size() && rtf_[pos_] != u'\\' && rtf_[pos_] != u'{' && rtf_[pos_] != u'}')
                ++pos_;
        }
    }

    void addChar(const GroupState& state, QChar c) {
        switch (state.destination) {
            case GroupState::Text:
                pending_ += c;
                break;
            case GroupState::FontTable:
                if (c == u';') {
                    // In {\f0 Arial;} the \f0 has set fontIndex_ to 0, so "Arial" is stored under
                    // 0 at the semicolon.
                    fonts_[fontIndex_] = fontName_.trimmed();
                    fontName_.clear();
                } else {
                    fontName_ += c;
                }
                break;
            case GroupState::ColourTable:
                if (c == u';') {
                    // In {\colortbl;\red255;} the first semicolon stores entry 0, the second
                    // stores red as entry 1, which \cf1 picks. The reset makes a component that is
                    // not given 0.
                    colours_.append(QColor(red_, green_, blue_));
                    red_ = green_ = blue_ = 0;
                }
                break;
            case GroupState::Skip:
                break;
        }
    }

    void flush(const GroupState& state) {
        if (pending_.isEmpty()) return;
        QTextCharFormat format;
        const QString family = fonts_.value(state.font);
        format.setFontFamilies({family.isEmpty() ? family_ : family});
        // Dividing by 2.0 keeps half sizes: \fs21 is 10.5 points.
        format.setFontPointSize(state.halfPoints > 0 ? state.halfPoints / 2.0 : points_);
        // Index 0 or one beyond the table sets no foreground, so the text keeps the default
        // colour.
        if (state.colour > 0 && state.colour < colours_.size())
            format.setForeground(colours_[state.colour]);
        format.setFontWeight(state.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(state.italic);
        format.setFontUnderline(state.underline);
        format.setFontStrikeOut(state.strike);
        cursor_.insertText(pending_, format);
        pending_.clear();
    }

    // Only a reference: the string must outlive the reader, which ReadRtfInto ensures by using the
    // reader within one statement.
    const QString& rtf_;
    QTextCursor cursor_;
    QString family_;
    int points_;
    qsizetype pos_ = 0;
    QString pending_;
    QMap<int, QString> fonts_;
    int fontIndex_ = 0;
    QString fontName_;
    QList<QColor> colours_{QColor()};
    int red_ = 0, green_ = 0, blue_ = 0;
};

}  // namespace

void ReadRtfInto(const QString& rtf, QTextDocument& document, const QString& fontFamily,
                 int pointSize) {
    // The cursor inserts from the start of the document, so old content would otherwise follow the
    // new text.
    document.clear();
    Reader(rtf, document, fontFamily, pointSize).run();
}

}  // namespace zant

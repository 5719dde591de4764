// The RTF preview's reader over the subset the engine writes: text, escapes, colours, styles.
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "desktop/rtfreader.h"

namespace {

/// The character format at the first occurrence of `text` in the document.
QTextCharFormat formatAt(const QTextDocument& doc, const QString& text) {
    // A fragment is a run of one format, so a text that spans two formats is not found. A miss
    // gives a default format, which has no bold, colour or point size.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(text)) return it.fragment().charFormat();
    return {};
}

}  // namespace

class RtfReaderTest : public QObject {
    Q_OBJECT
private slots:
    // The first column is the RTF source, the second the expected plain text with line breaks as
    // \n.
    void text_data() {
        QTest::addColumn<QString>("rtf");
        QTest::addColumn<QString>("text");
        QTest::newRow("escapes") << R"({\rtf1 a\\b\{c\}})" << QStringLiteral("a\\b{c}");
        QTest::newRow("hex and unicode") << R"({\rtf1 \'e9\u8364?x\u-3?y})"
                                         << QString::fromUtf8("é€x\uFFFDy");
        // The blank after \line ends the control word and is not text. The raw CR LF in the source
        // adds nothing; the second break comes from \par.
        QTest::newRow("line breaks") << "{\\rtf1 a\\line b\r\n\\par c}" << QStringLiteral("a\nb\nc");
        QTest::newRow("tables are not text")
            << R"({\rtf1{\fonttbl{\f0\fnil Courier New;}}{\colortbl;\red1\green2\blue3;}{\*\x y}z})"
            << QStringLiteral("z");
        QTest::newRow("bullet and hard blank") << R"({\rtf1 a\bullet b\~c})"
                                               << QString::fromUtf8("a•b\u00A0c");
    }
    void text() {
        QFETCH(QString, rtf);
        QFETCH(QString, text);
        QTextDocument doc;
        zant::ReadRtfInto(rtf, doc, QStringLiteral("Monospace"), 10);
        // The raw text keeps hard blanks; its paragraph ends are the line breaks.
        QCOMPARE(doc.toRawText().replace(QChar::ParagraphSeparator, u'\n'), text);
    }

    // A run header of the engine: "\plain \f0\b\fs20\cf2 ".
    void runFormats() {
        // The colour table opens with an empty entry 0, so \cf1 is blue and \cf2 is red. \plain
        // must drop the bold of the run before it.
        const QString rtf = QStringLiteral(
            "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil\\fcharset1 Courier New;}}"
            "{\\colortbl;\\red0\\green0\\blue255;\\red255\\green0\\blue0;}\r\n"
            "\\plain \\f0\\b\\fs24\\cf2 SELECT\\plain \\f0\\fs20\\cf1  x\\plain \\f0\\i\\fs20 y}");
        QTextDocument doc;
        zant::ReadRtfInto(rtf, doc, QStringLiteral("Monospace"), 10);
        // Of the two blanks after \cf1 the first ends the control word and the second is text,
        // which leaves one blank before x.
        QCOMPARE(doc.toPlainText(), QStringLiteral("SELECT xy"));
        const QTextCharFormat select = formatAt(doc, QStringLiteral("SELECT"));
        QCOMPARE(select.foreground().color(), QColor(255, 0, 0));
        QCOMPARE(select.fontWeight(), int(QFont::Bold));
        // \fs counts half points: 24 / 2 = 12.
        QCOMPARE(select.fontPointSize(), 12.0);
        QCOMPARE(select.fontFamilies().toStringList().value(0), QStringLiteral("Courier New"));
        const QTextCharFormat x = formatAt(doc, QStringLiteral(" x"));
        QCOMPARE(x.foreground().color(), QColor(0, 0, 255));
        QCOMPARE(x.fontWeight(), int(QFont::Normal));
        QVERIFY(formatAt(doc, QStringLiteral("y")).fontItalic());
    }
};

QTEST_MAIN(RtfReaderTest)
#include "rtfreader_qtest.moc"

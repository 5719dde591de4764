// The highlighter benchmark of scripts/bench.sh: an editor with the program's highlighter opens a
// script, jumps to its middle and to its end, takes typed characters at both places, and takes
// a comment opened at the top that runs on over the whole script. Prints the CPU time of each
// step and of the keystrokes, and how much of a keystroke the highlighter took (the rest is the
// editor's own work, painting above all). Not a test: it asserts nothing. Runs without a display
// under QT_QPA_PLATFORM=offscreen.
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <exception>
#include <vector>

#include "desktop/enginebridge.h"
#include "desktop/sqllexer.h"

namespace {

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

/// The program's highlighter, adding up the CPU time it takes.
class TimedLexer : public zant::SqlLexer {
public:
    using SqlLexer::SqlLexer;
    void styleText(int start, int end) override {
        const double t0 = cpuSeconds();
        SqlLexer::styleText(start, end);
        seconds += cpuSeconds() - t0;
    }
    double seconds = 0;
};

/// Paints the editor now, which styles what it shows.
void paint(QsciScintilla& editor) {
    QApplication::processEvents();
    editor.viewport()->repaint();
}

struct Keystrokes {
    std::vector<double> total, highlighter;
};

/// Types `count` characters where the caret is, painting after each.
Keystrokes type(QsciScintilla& editor, TimedLexer& lexer, int count) {
    Keystrokes times;
    for (int i = 0; i < count; ++i) {
        const double t0 = cpuSeconds();
        const double h0 = lexer.seconds;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(&editor, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(&editor, &release);
        paint(editor);
        times.total.push_back(cpuSeconds() - t0);
        times.highlighter.push_back(lexer.seconds - h0);
    }
    return times;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void printKeys(const char* where, const Keystrokes& k) {
    std::printf(
        "  keystroke %-8s median %8.2f ms  max %8.2f ms  (highlighter median %.2f ms, max %.2f "
        "ms)\n",
        where, median(k.total) * 1000, *std::max_element(k.total.begin(), k.total.end()) * 1000,
        median(k.highlighter) * 1000,
        *std::max_element(k.highlighter.begin(), k.highlighter.end()) * 1000);
}

/// Runs `step` and prints its CPU time, and the highlighter's part of it.
template <typename Step>
void timed(const char* what, TimedLexer& lexer, Step step) {
    const double t0 = cpuSeconds();
    const double h0 = lexer.seconds;
    step();
    std::printf("  %-18s %8.2f s  (highlighter %.2f s)\n", what, cpuSeconds() - t0,
                lexer.seconds - h0);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SCRIPT [KEYSTROKES]\n", argv[0]);
        return 2;
    }
    const int keys = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    zant::Engine::SetDbVendor(zant::DbVMssql);
    zant::Engine engine;
    QsciScintilla editor;
    auto* lexer = new TimedLexer(engine, &editor);
    editor.setUtf8(true);
    editor.setLexer(lexer);
    lexer->SetDialect(zant::DbVMssql);
    editor.resize(1000, 700);
    editor.show();
    QString text;
    try {
        text = zant::Engine::LoadTextFile(QString::fromLocal8Bit(argv[1]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::printf("  script             %8.2f MB, %d lines\n",
                static_cast<double>(text.toUtf8().size()) / 1048576,
                static_cast<int>(text.count(u'\n')) + 1);

    timed("open", *lexer, [&] {
        editor.setText(text);
        paint(editor);
    });
    timed("to the middle", *lexer, [&] {
        editor.setCursorPosition(editor.lines() / 2, 0);
        editor.ensureCursorVisible();
        paint(editor);
    });
    printKeys("(middle)", type(editor, *lexer, keys));
    timed("to the end", *lexer, [&] {
        editor.setCursorPosition(editor.lines() - 1, 0);
        editor.ensureCursorVisible();
        paint(editor);
    });
    printKeys("(end)", type(editor, *lexer, keys));
    // A comment opened at the top runs on over every line after it.
    timed("comment at the top", *lexer, [&] {
        editor.setCursorPosition(0, 0);
        editor.ensureCursorVisible();
        editor.insert(QStringLiteral("/*"));
        paint(editor);
    });
    printKeys("(top)", type(editor, *lexer, keys));
    return 0;
}

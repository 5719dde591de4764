// The option pages' side of the engine bridge: options read and stored by their catalogue name,
// the options file and its changed flag, the highlighting elements' colours and styles, and the
// options dialog's own preview facade. No page includes the engine; they come through here.
#include <QColor>
#include <QString>

#include "desktop/enginebridge.h"
#include "zant.h"

namespace zant {

namespace {

// Passes the length explicitly, counted in UTF-16 units, so a character outside the basic plane
// counts as two. The cast only changes the pointer's type; the units themselves are not converted.
WideString toWide(const QString& text) {
    return WideString(reinterpret_cast<const char16_t*>(text.utf16()),
                      static_cast<std::size_t>(text.size()));
}

QString toQt(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

bool isText(const TKxFmtOptInfo& info) {
    return info.kind == TKxOptionKind::WideText || info.kind == TKxOptionKind::AnsiText;
}

/// The attribute of an offered element; nullptr outside the attributes' range.
TKxHighlighterAttributes* attributeOf(int element) {
    // The sign is tested before the cast to size_t, because -1 would turn into a huge index. A
    // slot holding no object also yields nullptr, so callers need a single test for both cases.
    if (element < 0 || element >= static_cast<int>(gFmtOpt->HighlighterAttributes.size()))
        return nullptr;
    return gFmtOpt->HighlighterAttributes[static_cast<std::size_t>(element)].get();
}

// Colour values hold red in the lowest byte.
QColor toQColor(int32_t value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// Inverse of toQColor, with the alpha channel dropped. Red 255, green 128, blue 0 gives 255 + 128
// * 256 = 33023 (0x0080FF), and toQColor splits that back into the same three parts.
int32_t fromQColor(const QColor& colour) {
    return static_cast<int32_t>(colour.red() | (colour.green() << 8) | (colour.blue() << 16));
}

/// The engine reads a few dialect words of an options file (teradata among them) as the generic
/// dialect. The desktop saves whichever dialect its database page offers, so it reads back the
/// dialect the file names, keeping the changed flag as the read left it.
void readBackSavedDialect(const std::filesystem::path& file) {
    TKxIniFile ini;
    try {
        // A file that cannot be loaded ends the read-back here, and the dialect chosen by the
        // engine's own read stays in force.
        ini.LoadFromFile(file);
    } catch (const std::exception&) {
        return;
    }
    const QString word = toQt(ini.ReadString(u"main", u"database", u"")).trimmed();
    // The position in DbVendorStr doubles as the TDbVendor value, so the table and the enumeration
    // must keep the same order. A word that matches no entry leaves the dialect alone.
    for (std::size_t v = 0; v < std::size(DbVendorStr); ++v) {
        if (word.compare(toQt(DbVendorStr[v]), Qt::CaseInsensitive) != 0) continue;
        if (gFmtOpt->DbVendor != static_cast<TDbVendor>(v)) {
            // The flag is taken before SetDbVendor and put back after it, so that correcting the
            // dialect on load cannot pass for an edit and bring up the closing question.
            const bool dirty = gFmtOpt->Dirty;
            gFmtOpt->SetDbVendor(static_cast<TDbVendor>(v));
            gFmtOpt->SetDirty(dirty);
        }
        return;
    }
}

}  // namespace

bool Engine::ReadOptionsFile(const QString& path) {
    try {
        // Any non-zero code or exception becomes false, and the dialect read-back is then skipped.
        if (gFmtOpt->ReadConfigFromFile(toWide(path)) != 0) return false;
    } catch (const std::exception&) {
        return false;
    }
    readBackSavedDialect(std::filesystem::path(path.toStdString()));
    return true;
}

bool Engine::HasOption(const char* name) { return FindFmtOpt(name) != nullptr; }

bool Engine::IsTextOption(const char* name) {
    const TKxFmtOptInfo* info = FindFmtOpt(name);
    return info != nullptr && isText(*info);
}

// An unknown name and an option without an integer getter both give 0, which a caller cannot tell
// from a stored 0; HasOption and IsTextOption answer that question.
qint64 Engine::OptionValue(const char* name) {
    const TKxFmtOptInfo* info = FindFmtOpt(name);
    return info != nullptr && info->getInt != nullptr ? info->getInt(*gFmtOpt) : 0;
}

// Unknown names and options without an integer setter are ignored silently. With an enumCount of 3
// the values 0 to 2 pass and 3 is dropped; other kinds are handed on without a range check here.
void Engine::SetOptionValue(const char* name, qint64 value) {
    const TKxFmtOptInfo* info = FindFmtOpt(name);
    if (info == nullptr || info->setInt == nullptr) return;
    // An enumeration only ever receives one of its own values.
    if (info->kind == TKxOptionKind::Enumeration && (value < 0 || value >= info->enumCount)) return;
    info->setInt(*gFmtOpt, value);
}

QString Engine::OptionText(const char* name) {
    const TKxFmtOptInfo* info = FindFmtOpt(name);
    return info != nullptr && info->getText != nullptr ? toQt(info->getText(*gFmtOpt)) : QString();
}

void Engine::SetOptionText(const char* name, const QString& text) {
    const TKxFmtOptInfo* info = FindFmtOpt(name);
    if (info != nullptr && info->setText != nullptr) info->setText(*gFmtOpt, toWide(text));
}

QString Engine::ConfigFile() { return toQt(gFmtOpt->ConfigFile); }
void Engine::SetConfigFile(const QString& path) { gFmtOpt->SetConfigFile(toWide(path)); }

int Engine::ReadConfig() {
    int result = -1;
    try {
        result = gFmtOpt->ReadConfig();
    } catch (const std::exception&) {
        return -1;
    }
    // Only a read that returned 0 is followed by the dialect read-back. Other codes go to the
    // caller unchanged, while an exception has already been reported as -1.
    if (result == 0) readBackSavedDialect(std::filesystem::path(ToUtf8(gFmtOpt->ConfigFile)));
    return result;
}

int Engine::SaveConfig() {
    try {
        return gFmtOpt->SaveConfig();
    } catch (const std::exception&) {
        return -1;
    }
}

void Engine::InitDefaultConfig() { gFmtOpt->InitDefaultConfig(); }

int Engine::SaveConfigToFile(const QString& path) {
    try {
        return gFmtOpt->SaveConfigToFile(toWide(path));
    } catch (const std::exception&) {
        return -1;
    }
}

bool Engine::IsDirty() { return gFmtOpt->Dirty; }
void Engine::SetDirty(bool value) { gFmtOpt->SetDirty(value); }

QString Engine::DbVendorWord(TDbVendor vendor) {
    // A negative vendor becomes a very large unsigned number, so the single upper bound below
    // rejects it too and the result is an empty string.
    const auto index = static_cast<std::size_t>(vendor);
    return index < std::size(DbVendorStr) ? toQt(DbVendorStr[index]) : QString();
}

void Engine::SetFontName(const QString& name) {
    gFmtOpt->SetHighlightingFontname(name.toStdString());
}
void Engine::SetFontSize(int size) { gFmtOpt->SetHighlightingFontsize(size); }

QString Engine::HighlightingElementName(int element) {
    // The bound is the enumeration's count, whereas attributeOf checks the length of the attribute
    // list; the two ranges are tested independently.
    if (element < 0 || element >= EnumTraits<TKxHighlightingElement>::count) return {};
    const char16_t* name =
        GetTKxHighlightingElementName(static_cast<TKxHighlightingElement>(element));
    return name != nullptr ? QString::fromUtf16(name) : QString();
}

// An element without attributes returns the default-constructed result, so the caller gets a value
// in either case and no error.
Engine::ElementAttributes Engine::Element(int element) {
    ElementAttributes result;
    if (const TKxHighlighterAttributes* a = attributeOf(element)) {
        result.foreground = toQColor(a->Foreground);
        result.bold = a->StyleBold;
        result.italic = a->StyleItalic;
        result.underline = a->StyleUnderline;
        result.strikeout = a->StyleStrikeout;
    }
    return result;
}

void Engine::SetElementForeground(int element, const QColor& colour) {
    if (TKxHighlighterAttributes* a = attributeOf(element)) a->SetForeground(fromQColor(colour));
}

void Engine::SetElementStyle(int element, ElementStyle style, bool on) {
    TKxHighlighterAttributes* a = attributeOf(element);
    if (a == nullptr) return;
    switch (style) {
        case ElementStyle::Italic:
            a->SetStyleItalic(on);
            break;
        case ElementStyle::Bold:
            a->SetStyleBold(on);
            break;
        case ElementStyle::Strikeout:
            a->SetStyleStrikeout(on);
            break;
        case ElementStyle::Underline:
            a->SetStyleUnderline(on);
            break;
    }
}

// ---------------------------------------------------------------------------------------------

PreviewFormatter::PreviewFormatter() : parser_(std::make_unique<TQuorinParser>(DbVMssql)) {}
PreviewFormatter::~PreviewFormatter() = default;

QString PreviewFormatter::Format(const QString& sql) {
    TWideStringList lines;
    lines.SetText(toWide(sql));
    parser_->SetSqlText(lines);
    // Both keyword lists are handed over again on each call, so an edit to them in the options
    // shows in the next preview without making a new parser.
    parser_->Setcustomized_keywords(gFmtOpt->mssql_customized_keywords);
    parser_->Setcustomized_nonkeywords(gFmtOpt->mssql_customized_nonkeywords);
    try {
        // A script that cannot be laid out, by code or by exception, comes back as it was given,
        // so the preview shows the plain sample instead of going blank.
        if (parser_->ppv4(ofSql) != 0) return sql;
    } catch (const std::exception&) {
        return sql;
    }
    const TWideStringList& out = parser_->GetFormattedSqlText();
    QString text;
    for (int i = 0; i < out.Count(); ++i) {
        // The break goes before each line but the first, so lines a, b, c become a\nb\nc with no
        // break at the end, and an empty result stays empty.
        if (i > 0) text += u'\n';
        text += toQt(out[i]);
    }
    return text;
}

}  // namespace zant

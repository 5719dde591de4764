// TSQLRefactor: renames a table or a column throughout a script. The script is parsed by a
// facade of its own; the names that the statements' analysis linked to the table are renamed
// in place and the script is rebuilt from its tokens, so layout, comments and every other token
// stay exactly as they were.
#pragma once

#include <QString>
#include <memory>
#include <set>

#include "core/kxbasetype.h"

namespace zant {

class TCustomSqlStatement;
class TQuorinParser;
class TSourceToken;

/// The parts of a name cut at "."; blanks and control characters also end a part; a part in
/// double quotation marks may hold them and loses its marks; a trailing "." adds an empty part.
QStringList SplitName(const QString& name);

/// TSQLRefactor – one rename on one script. Create, RenameTable or RenameColumn, GetText.
class TSQLRefactor {
public:
    TSQLRefactor(TDbVendor dialect, const QString& script);
    ~TSQLRefactor();
    TSQLRefactor(const TSQLRefactor&) = delete;
    TSQLRefactor& operator=(const TSQLRefactor&) = delete;

    /// "table" or "schema.table" to "table" or "schema.table"; the rename count, or -1 for a
    /// bad name or a script that does not parse.
    int RenameTable(const QString& oldName, const QString& newName);
    /// "table.column" or "schema.table.column" to "column"; the rename count, or -1.
    int RenameColumn(const QString& oldName, const QString& newName);
    /// The script rebuilt from its tokens, the renames applied.
    QString GetText() const;
    /// The outcome of the last operation, for the user.
    QString GetMessage() const { return message_; }

private:
    int run(bool tableMode, const QString& oldName, const QString& newName);
    void walk(TCustomSqlStatement* statement);
    void tableStep(TCustomSqlStatement* statement);
    void columnStep(TCustomSqlStatement* statement);
    bool matchesTable(TSourceToken* token) const;
    void renameTableToken(TSourceToken* token);
    void rename(TSourceToken* token, const QString& text);

    std::unique_ptr<TQuorinParser> parser_;
    /// The script's line end (from its first line break) and whether its last line ended with
    /// one. The engine ends its line tokens with CR LF and its literals' lines with LF; GetText
    /// writes every line break as the script's, as the console program's output does.
    QString lineBreak_;
    bool endsWithLineBreak_ = false;
    QString sourceSchema_, targetSchema_, sourceTable_, targetTable_, sourceColumn_, targetColumn_;
    int renameCount_ = 0;
    QString message_;
    bool tableMode_ = true;
    /// Tokens renamed by the last operation: each counts once, however many links reach it.
    std::set<TSourceToken*> renamed_;
};

}  // namespace zant

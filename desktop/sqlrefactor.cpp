// Renaming tables and columns over the links of the statements' analysis.
#include "desktop/sqlrefactor.h"

#include <QStringList>
#include <vector>

#include "core/kxnode.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/quorinparser.h"
#include "platform/widestringlist.h"
#include "statements/sqlstatement.h"

namespace zant {

namespace {

// The length is passed explicitly, so the conversion does not stop at a null character inside the
// text.
QString toQt(const WideString& text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Names match whatever their letter case: EMP in the script equals emp in the request.
bool sameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QString textOf(const TSourceToken* token) { return toQt(token->GetAsText()); }

/// The token written right before `token` past a ".", or nullptr: "dbo" for the emp of dbo.emp.
TSourceToken* nameBeforeDot(TSourceToken* token) {
    TSourceToken* dot = token->NextSolidToken(-1, false);
    // A neighbour other than "." means that the name stands alone; in "from emp" the word "from"
    // is therefore not taken for a schema.
    if (dot == nullptr || dot->GetAsText() != u".") return nullptr;
    return dot->NextSolidToken(-1, false);
}

/// The token written right after `token` past a ".", or nullptr: "sal" for the e of e.sal.
TSourceToken* nameAfterDot(TSourceToken* token) {
    TSourceToken* dot = token->NextSolidToken(1, false);
    if (dot == nullptr || dot->GetAsText() != u".") return nullptr;
    return dot->NextSolidToken(1, false);
}

/// A table name's schema: the analysis' link, else the name written before its dot.
TSourceToken* qualifierOf(TSourceToken* token) {
    if (token->GetParentObjectToken() != nullptr) return token->GetParentObjectToken();
    return nameBeforeDot(token);
}

}  // namespace

// Cuts the name in one pass with two flags. dbo.emp gives "dbo" and "emp"; "my.db".emp gives
// "my.db" and "emp", because the dot inside the marks is copied like a letter. Callers tell table
// from schema.table by the number of parts.
QStringList SplitName(const QString& name) {
    QStringList parts;
    QString part;
    bool quoted = false;
    bool ended = false;  // a blank ended the part: only "." may follow
    for (const QChar c : name) {
        if (quoted) {
            if (c == u'"')
                quoted = false;
            else
                part += c;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u'.') {
            parts << part;
            part.clear();
            ended = false;
        } else if (c.isSpace() || c.category() == QChar::Other_Control) {
            ended = true;
        } else if (!ended) {
            part += c;
        }
    }
    // The last part has no dot after it and is added here. The list thus has at least one entry,
    // which the callers' last() relies on.
    parts << part;
    return parts;
}

TSQLRefactor::TSQLRefactor(TDbVendor dialect, const QString& script)
    : parser_(std::make_unique<TQuorinParser>(dialect)) {
    TWideStringList lines;
    const std::u16string text = script.toStdU16String();
    lines.SetText(text);
    // Both line-end facts are read from the raw script, since GetText needs them to restore the
    // line ends after the tokens are joined.
    lineBreak_ = toQt(TWideStringList::DetectLineBreak(text));
    endsWithLineBreak_ = script.endsWith(u'\n') || script.endsWith(u'\r');
    parser_->SetSqlText(lines);
}

// Defined here because the header only forward-declares TQuorinParser, and unique_ptr needs the
// complete type to delete it.
TSQLRefactor::~TSQLRefactor() = default;

int TSQLRefactor::RenameTable(const QString& oldName, const QString& newName) {
    renameCount_ = 0;
    tableMode_ = true;
    const QStringList source = SplitName(oldName);
    if (source.size() != 1 && source.size() != 2) {
        message_ = QStringLiteral("source table name must in syntax like this: schema.tablename, or tablename");
        return -1;
    }
    // An empty schema means "any schema" to matchesTable. It is assigned in both cases, so the
    // schema of an earlier call cannot linger.
    sourceSchema_ = source.size() == 2 ? source[0] : QString();
    sourceTable_ = source.last();
    const QStringList target = SplitName(newName);
    if (target.size() != 1 && target.size() != 2) {
        message_ = QStringLiteral("target table name must in syntax like this: schema.tablename, or tablename");
        return -1;
    }
    targetSchema_ = target.size() == 2 ? target[0] : QString();
    targetTable_ = target.last();
    return run(true, oldName, newName);
}

int TSQLRefactor::RenameColumn(const QString& oldName, const QString& newName) {
    renameCount_ = 0;
    tableMode_ = false;
    const QStringList source = SplitName(oldName);
    if (source.size() != 2 && source.size() != 3) {
        message_ = QStringLiteral(
            "source column name must in syntax like this: schema.tablename.column or tablename.column");
        return -1;
    }
    sourceSchema_ = source.size() == 3 ? source[0] : QString();
    // Counted from the end, the table is found in both forms: index 0 of emp.sal and index 1 of
    // dbo.emp.sal.
    sourceTable_ = source[source.size() - 2];
    sourceColumn_ = source.last();
    targetColumn_ = newName;
    // SplitName only counts the parts here. The new name itself is written as typed, so quotation
    // marks around it reach the script.
    if (SplitName(newName).size() != 1) {
        message_ = QStringLiteral("target column name must in syntax like this: column");
        return -1;
    }
    return run(false, oldName, newName);
}

int TSQLRefactor::run(bool tableMode, const QString& oldName, const QString& newName) {
    // The set holds marks from the previous operation; left in place, they could make rename skip
    // a token.
    renamed_.clear();
    // Parsing comes first because the table tokens and their links are read from the resulting
    // statements. Any result but 0 ends the run before a token is changed.
    if (parser_->Parse() != 0) {
        message_ = QStringLiteral("syntax error: ") + toQt(parser_->GetErrorMessages());
        return -1;
    }
    TKxStatementList& statements = parser_->GetSqlStatements();
    for (int i = 0; i < statements.Count(); ++i) {
        if (TCustomSqlStatement* statement = statements.GetStatement(i)) walk(statement);
    }
    const QString words = tableMode ? QStringLiteral("[rename table]: ") : QStringLiteral("[rename column]: ");
    if (renameCount_ > 0)
        message_ = words + QString::number(renameCount_) + u' ' + oldName +
                   QStringLiteral(" was renamed to ") + newName;
    else
        message_ = words + oldName + QStringLiteral(" not found.");
    return renameCount_;
}

// Every statement of the tree is visited once, depth first; the list of pending statements
// keeps deep nesting off the call stack.
void TSQLRefactor::walk(TCustomSqlStatement* root) {
    std::vector<TCustomSqlStatement*> pending{root};
    while (!pending.empty()) {
        TCustomSqlStatement* statement = pending.back();
        pending.pop_back();
        if (tableMode_)
            tableStep(statement);
        else
            columnStep(statement);
        const TKx_List* children = statement->getChildNodes();
        // The children are pushed last to first, so the first one is popped next and the
        // statements are handled in script order: for children A and B, B is pushed, then A, and A
        // is visited first. Child nodes that are not statements fail the cast and are passed over.
        for (int i = children->Count() - 1; i >= 0; --i) {
            if (auto* child = dynamic_cast<TCustomSqlStatement*>(children->GetItems(i)))
                pending.push_back(child);
        }
    }
}

// With only a table given, emp matches emp, dbo.emp and hr.emp. With dbo.emp given, a bare emp
// does not match, since it has no qualifier to compare.
bool TSQLRefactor::matchesTable(TSourceToken* token) const {
    if (!sameText(textOf(token), sourceTable_)) return false;
    if (sourceSchema_.isEmpty()) return true;
    const TSourceToken* qualifier = qualifierOf(token);
    return qualifier != nullptr && sameText(textOf(qualifier), sourceSchema_);
}

void TSQLRefactor::rename(TSourceToken* token, const QString& text) {
    // One token can be reached over several links. The text test alone would not stop a repeat
    // when only the case changes: after sal becomes SAL it still matches sal, and this set keeps
    // the count at 1.
    if (!renamed_.insert(token).second) return;
    token->SetAsText(text.toStdU16String());
    ++renameCount_;
}

// Writes the new schema into the existing qualifier token if there is one, else puts schema and
// table into the single name token. For the target hr.staff, dbo.emp becomes hr.staff over two
// tokens and a bare emp becomes hr.staff in one. For the target staff, dbo.emp becomes dbo.staff,
// the old schema staying.
void TSQLRefactor::renameTableToken(TSourceToken* token) {
    TSourceToken* qualifier = targetSchema_.isEmpty() ? nullptr : qualifierOf(token);
    // A token met again is left before its qualifier is written a second time.
    if (renamed_.count(token) != 0) return;
    if (qualifier != nullptr) qualifier->SetAsText(targetSchema_.toStdU16String());
    rename(token, targetSchema_.isEmpty() || qualifier != nullptr
                      ? targetTable_
                      : targetSchema_ + u'.' + targetTable_);
}

void TSQLRefactor::tableStep(TCustomSqlStatement* statement) {
    TSourceTokenList* tables = statement->getTableTokens();
    for (int i = 0; i < tables->Count(); ++i) {
        TSourceToken* token = tables->GetItem(i);
        if (token == nullptr || !matchesTable(token)) continue;
        renameTableToken(token);
        TSourceTokenList* related = token->GetRelatedTokens();
        for (int k = 0; k < related->Count(); ++k) {
            TSourceToken* use = related->GetItem(k);
            // The related tokens also hold the table's columns, marked ttObjField; renaming those
            // would put the table name in place of column names.
            if (use != nullptr && use->DBObjType != ttObjField && use != token) renameTableToken(use);
        }
    }
}

// Finds the column by three routes from each matching table token: the name after an alias use, a
// linked field token, and the name after a use of the table itself. The routes can meet at one
// token, which rename counts once.
void TSQLRefactor::columnStep(TCustomSqlStatement* statement) {
    TSourceTokenList* tables = statement->getTableTokens();
    for (int i = 0; i < tables->Count(); ++i) {
        TSourceToken* token = tables->GetItem(i);
        if (token == nullptr || !matchesTable(token)) continue;
        // For "emp e", the alias' uses are the e of e.sal, so the column is the name after the
        // dot.
        if (TSourceToken* alias = token->GetAliasOfToken()) {
            TSourceTokenList* uses = alias->GetRelatedTokens();
            for (int k = 0; k < uses->Count(); ++k) {
                TSourceToken* name = uses->GetItem(k) ? nameAfterDot(uses->GetItem(k)) : nullptr;
                if (name != nullptr && sameText(textOf(name), sourceColumn_)) rename(name, targetColumn_);
            }
        }
        TSourceTokenList* related = token->GetRelatedTokens();
        for (int k = 0; k < related->Count(); ++k) {
            TSourceToken* use = related->GetItem(k);
            if (use == nullptr) continue;
            if (use->DBObjType == ttObjField && sameText(textOf(use), sourceColumn_))
                rename(use, targetColumn_);
            // Covers emp.sal, where the link leads to emp and the column follows it.
            TSourceToken* name = nameAfterDot(use);
            if (name != nullptr && sameText(textOf(name), sourceColumn_)) rename(name, targetColumn_);
        }
    }
}

QString TSQLRefactor::GetText() const {
    QString text;
    const TSourceTokenList* tokens = parser_->GetSourceTokenList();
    for (int i = 0; tokens != nullptr && i < tokens->Count(); ++i) text += textOf(tokens->GetItem(i));
    // Everything is brought to LF first. The chop below then removes one whole line break, not
    // just the LF of a CR LF, and the last replacement cannot turn CR LF into CR CR LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // Drops one final line break that the token text has but the script did not.
    if (text.endsWith(u'\n') && !endsWithLineBreak_) text.chop(1);
    if (lineBreak_ != QStringLiteral("\n")) text.replace(QStringLiteral("\n"), lineBreak_);
    return text;
}

}  // namespace zant

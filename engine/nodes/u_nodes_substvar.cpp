// Substitution variables; see u_nodes_substvar.h.
#include "nodes/u_nodes_substvar.h"

#include <algorithm>
#include <exception>

#include "platform/widecase.h"

namespace zant {

TSubstitutionVarList::~TSubstitutionVarList() { Clear(); }

int TSubstitutionVarList::Add(TSubstitutionVar* item) {
    Items_.push_back(item);
    return Count() - 1;
}

void TSubstitutionVarList::Clear() {
    if (OwnsItems_) {
        for (TSubstitutionVar* item : Items_) delete item;
    }
    Items_.clear();
}

void TSubstitutionVarList::ClearAndFree() {
    for (TSubstitutionVar* item : Items_) delete item;
    Items_.clear();
}

TSubstitutionVar* TSubstitutionVarList::GetSubstitutionVar(int index) const {
    return index >= 0 && index < Count() ? Items_[static_cast<std::size_t>(index)] : nullptr;
}

int TSubstitutionVarList::IndexOf(const TSubstitutionVar* item) const {
    auto it = std::find(Items_.begin(), Items_.end(), item);
    return it == Items_.end() ? -1 : static_cast<int>(it - Items_.begin());
}

int TSubstitutionVarList::GetSubstitutionVarIndexByName(const WideString& name) const {
    const WideString wanted = WideUpperCase(name);
    for (int i = 0; i < Count(); ++i) {
        if (WideUpperCase(Items_[static_cast<std::size_t>(i)]->VarName) == wanted) return i;
    }
    return -1;
}

TSubStitutionVarProcess::TSubStitutionVarProcess() : VarList(new TSubstitutionVarList(true)) {}

TSubStitutionVarProcess::~TSubStitutionVarProcess() { delete VarList; }

namespace {

bool isNameChar(WideChar c) {
    return (c >= u'1' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
           c == u'_' || c == u'#' || c == u'$';
}

}  // namespace

// A name is "&", then optionally a second "&" right after it, then letters, digits 1-9, "_",
// "#" and "$"; a "0" ends it ("&w0" is "&w" followed by "0"). A lone "&" is a variable too.
void TSubStitutionVarProcess::SearchSVar() {
    const WideString& text = SqlText;
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const WideChar c = text[i];
        if (c == u'\'') {  // string literal; '' stays inside it
            for (++i; i < n; ++i) {
                if (text[i] == u'\'') {
                    if (i + 1 < n && text[i + 1] == u'\'')
                        ++i;
                    else
                        break;
                }
            }
            ++i;
            continue;
        }
        if (c == u'-' && i + 1 < n && text[i + 1] == u'-') {
            while (i < n && text[i] != u'\n' && text[i] != u'\r') ++i;
            continue;
        }
        if (c == u'/' && i + 1 < n && text[i + 1] == u'*') {
            const std::size_t end = text.find(u"*/", i + 2);
            i = end == WideString::npos ? n : end + 2;
            continue;
        }
        if (c != u'&') {
            ++i;
            continue;
        }
        const std::size_t start = i++;
        if (i < n && text[i] == u'&') ++i;
        while (i < n && isNameChar(text[i])) ++i;
        auto* var = new TSubstitutionVar();
        var->VarName = text.substr(start, i - start);
        var->Offset = static_cast<int>(start);
        VarList->Add(var);
    }
}

// Each occurrence takes its own entry's value at the place it was found.
void TSubStitutionVarProcess::ReplaceSVar() {
    WideString out;
    out.reserve(SqlText.size());
    std::size_t copied = 0;
    for (int k = 0; k < VarList->Count(); ++k) {
        TSubstitutionVar* var = VarList->GetSubstitutionVar(k);
        if (var->VarValue.empty()) var->VarValue = u" ";
        if (var->Offset < 0) continue;
        const auto at = static_cast<std::size_t>(var->Offset);
        // Entries the handler reordered or that no longer fit the text are left alone.
        if (at < copied || SqlText.compare(at, var->VarName.size(), var->VarName) != 0) continue;
        out.append(SqlText, copied, at - copied);
        out += var->VarValue;
        copied = at + var->VarName.size();
    }
    out.append(SqlText, copied, WideString::npos);
    SqlText = std::move(out);
}

void TSubStitutionVarProcess::ProcessIt() {
    try {
        SearchSVar();
        if (OnSubstitutionVar) {
            OnSubstitutionVar(VarList);
            ReplaceSVar();
        }
    } catch (const std::exception&) {
        // A failing handler leaves the text as it was; the callers report nothing.
    }
}

}  // namespace zant

// SQL*Plus substitution variables ("&name", "&&name"): finding them in a script text, handing
// them to the host program's handler and writing the values it supplied back into the text.
// Plain text work before tokenizing; nothing here reads tokens or options.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/widestring.h"

namespace zant {

/// TSubstitutionVar – one occurrence of a substitution variable.
class TSubstitutionVar {
public:
    /// The value to put in; empty at creation (written as one blank when left empty).
    WideString VarValue;
    /// The variable as written, with its leading "&" or "&&".
    WideString VarName;
    /// Never filled by the engine.
    WideString VarParam;
    /// Zero-based offset of the occurrence in the scanned text; set by the scan.
    int Offset = -1;

    const WideString& GetVarName() const { return VarName; }
    const WideString& GetVarParam() const { return VarParam; }
    void SetVarValue(const WideString& value) { VarValue = value; }
};

/// TSubstitutionVarList – the occurrences in text order; owning its items or not.
class TSubstitutionVarList {
public:
    explicit TSubstitutionVarList(bool ownsItems = true) : OwnsItems_(ownsItems) {}
    ~TSubstitutionVarList();
    TSubstitutionVarList(const TSubstitutionVarList&) = delete;
    TSubstitutionVarList& operator=(const TSubstitutionVarList&) = delete;

    /// Appends; the new index.
    int Add(TSubstitutionVar* item);
    /// Removes every item, freeing them when owning.
    void Clear();
    /// Removes and frees every item whatever the ownership; the ownership stays.
    void ClearAndFree();
    int Count() const { return static_cast<int>(Items_.size()); }
    /// The first item; nullptr when empty.
    TSubstitutionVar* First() const { return Items_.empty() ? nullptr : Items_.front(); }
    /// The item at index; nullptr for a bad index.
    TSubstitutionVar* GetSubstitutionVar(int index) const;
    /// The item's index; -1 when absent.
    int IndexOf(const TSubstitutionVar* item) const;
    /// The index of the first item whose VarName equals the name ignoring case; -1 when none.
    int GetSubstitutionVarIndexByName(const WideString& name) const;

private:
    bool OwnsItems_;
    std::vector<TSubstitutionVar*> Items_;
};

/// The host program's handler: reads each VarName and sets VarValue.
using TOnSubstitutionVarEvent = std::function<void(TSubstitutionVarList* vars)>;

/// TSubStitutionVarProcess – one run over one text: set SqlText and the handler, call ProcessIt,
/// read SqlText. Occurrences inside string literals ('…', with '' inside) and comments (-- to the
/// line end, /* … */) are not variables; each occurrence is replaced where it was found, so a
/// name is never replaced inside a longer name or text ("&a" in "&ab", "Tom & Jerry").
class TSubStitutionVarProcess {
public:
    TSubStitutionVarProcess();
    ~TSubStitutionVarProcess();
    TSubStitutionVarProcess(const TSubStitutionVarProcess&) = delete;
    TSubStitutionVarProcess& operator=(const TSubStitutionVarProcess&) = delete;

    /// The occurrences of the last scan; owned by the process.
    TSubstitutionVarList* VarList = nullptr;
    /// The text in and, after ProcessIt, out.
    WideString SqlText;
    /// The handler; unset at creation.
    TOnSubstitutionVarEvent OnSubstitutionVar;

    void SetSqlText(const WideString& text) { SqlText = text; }
    void SetSubstitutionVarProcessEvent(TOnSubstitutionVarEvent handler) {
        OnSubstitutionVar = std::move(handler);
    }
    /// Takes the list as VarList (freed by the destructor); the list held before is not freed.
    void SetSubstitutionVarList(TSubstitutionVarList* list) { VarList = list; }
    /// Scans the text into VarList; with a handler, calls it and writes the values back (an
    /// empty value as one blank). Never raises: a failure leaves SqlText as it was.
    void ProcessIt();
    /// Has no effect; 0.
    int processsubstitutionvar() { return 0; }

private:
    void SearchSVar();
    void ReplaceSVar();
};

}  // namespace zant

// Tfrmmain: the desktop program's main window. The input and output editors, the message list,
// the HTML and RTF previews, the settings tab, the menus and toolbar, the formatting request,
// the desktop settings file, the tray icon and the receiving side of the single-instance
// hand-off. The engine is reached only through Engine (enginebridge.h).
#pragma once

#include <QMainWindow>
#include <QMap>
#include <QPoint>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>

#include "desktop/busyclaim.h"
#include "desktop/enginebridge.h"
#include "desktop/templatemanager.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSplitter;
class QSystemTrayIcon;
class QTabWidget;
class QTextBrowser;
class QTextEdit;
class QThread;
class QTimer;
class QsciScintilla;

namespace zant {

class HandOffServer;
class SqlLexer;
class TFormAllSettings;
class TCodeTemplatePanel;
class HotKeyManager;
class Tfrmbatchconvert;
class TfrmRenameTable;
class TfrmCreatePortableVersion;

/// The search settings kept for the whole run of the program.
struct SearchSettings {
    bool backwards = false;
    bool caseSensitive = false;
    bool fromCaret = false;
    bool selectedOnly = false;
    bool wholeWords = false;
    bool regularExpression = false;
    QString searchText;
    QStringList searchHistory;
    QString replaceText;
    QStringList replaceHistory;
};

/// Tfrmmain – the main window. Created once by the program; a window that finds a previous
/// instance hands over to it and is not shown.
class Tfrmmain : public QMainWindow {
public:
    /// The tabs, in their order.
    enum Page { PageSql, PageOutput, PageHtml, PageRtf, PageSettings };

    /// FormCreate: with `previousInstance` the window only hands over (IsSecondInstance);
    /// otherwise it builds everything and reads the settings.
    explicit Tfrmmain(bool previousInstance);
    /// FormDestroy: the first instance writes its settings file.
    ~Tfrmmain() override;

    /// Writes [main], [codetemplate] and the template sections into the settings file and the
    /// file to disk. Runs at shutdown, and when the desktop session ends or the program is told
    /// to terminate, so that nothing set while it ran is lost. The second instance writes nothing.
    void SaveSettings();

    bool IsSecondInstance() const { return secondInstance_; }
    /// Whether the window took the instance socket.
    bool IsListening() const;

    // The formatting request.
    void FormatEditorText(TOutputFmt fmt);
    void ShowErrorList(const QList<EngineError>& errors);
    void ShowMessageLine(const QString& text);
    void ShowStatusInfo();
    void RefreshHighlighters();
    void ApplyEditorFont();
    /// Moves the input caret to the position of the message list's row (a double-click).
    void GoToMessage(int row);
    /// Enables or disables the "Options" action (off while the options dialog is open).
    void EnableOptionsAction(bool enabled);
    /// Claims the busy flag that keeps formatting runs and the options dialog apart; false when
    /// another holder has it.
    bool ClaimBusy() { return !busy_.exchange(true); }
    void ReleaseBusy() { busy_ = false; }
    bool IsBusy() const { return busy_; }
    /// The flag itself, for the windows that claim it with BusyClaim.
    std::atomic<bool>* BusyFlag() { return &busy_; }
    /// The options file loaded into the options now (the layout template in use).
    QString ActiveOptionsFile() const;
    /// Opens the options dialog on `fileName` (the loaded options file when empty) and disables
    /// the "Options" action until it closes.
    void ShowOptionsDialog(const QString& fileName = QString());
    /// The "Options" action: the template manager, captioned with the loaded options file.
    void ShowTemplateManager();
    LayoutTemplates& Templates() { return templates_; }
    TfrmTemplateManager* TemplateManager() const { return templateManager_; }

    // Code templates and global hot keys.
    TCodeTemplatePanel* CodeTemplates() const { return codeTemplates_; }
    HotKeyManager* HotKeys() const { return hotKeys_.get(); }
    /// HotKeyManager1HotKeyPressed: starts a TStartPP worker with the template's output format
    /// and copies of the delay and the second-line option.
    void HotKeyPressed(uint32_t hotKey, int index);
    /// Whether the tray icon is cycling (a hot-key run goes on).
    bool IsTrayAnimating() const;
    /// Waits for the hot-key workers still running, handling events meanwhile.
    void WaitForWorkers();

    // The other windows' commands.
    void BatchCommand();
    /// "Rename table" (`column` false) and "Rename column" (`column` true).
    void RenameCommand(bool column);
    /// Runs a rename on the input editor's text with the two names; the refactor's message goes
    /// to the message list.
    void RunRename(bool column, const QString& oldName, const QString& newName);
    void CreatePortableVersionCommand();
    Tfrmbatchconvert* BatchDialog() const { return batchDialog_; }
    TfrmRenameTable* RenameDialog() const { return renameDialog_; }
    TfrmCreatePortableVersion* PortableDialog() const { return portableDialog_; }
    /// The kept names of the rename dialog: old and new, per mode.
    QString KeptRenameName(bool column, bool target) const {
        return renameNames_[column ? 1 : 0][target ? 1 : 0];
    }
    TFormAllSettings* OptionsDialog() const { return optionsDialog_; }

    // Commands.
    void ShowPage(Page page);
    /// F5 (forward false) and Shift+F5 (forward true): the previous or next visible tab.
    void StepPage(bool forward);
    void OpenFile(const QString& path);
    void SaveFile(const QString& path);
    void CopyCommand();
    void CutCommand();
    void CopyAllCommand();
    void PasteCommand();
    void SelectAllCommand();
    void ClearAllCommand();
    /// Searches the current editor with the kept settings; replacing asks through
    /// `ConfirmReplace`.
    void RunSearch(bool replace, bool backwards);
    void ConvertFromLanguage(TOutputFmt fmt);
    void RefreshDictCommand();
    /// Restores, shows and raises the window (tray, hand-off).
    void ShowFromTray();
    /// Minimises and hides the window in the tray; only minimises where there is no tray.
    void HideToTray();

    /// Answers a replace confirmation: 0 replace, 1 skip, 2 replace all, 3 cancel. Replaced by
    /// tests; the default asks with a message box.
    std::function<int(const QString& found)> ConfirmReplace;

    // Reached by the tests and the other windows.
    Engine& engine() { return *engine_; }
    QsciScintilla* inputEditor() const { return inputEditor_; }
    QsciScintilla* outputEditor() const { return outputEditor_; }
    QsciScintilla* currentEditor() const { return currentEditor_; }
    QListWidget* messageList() const { return messages_; }
    QTabWidget* tabs() const { return tabs_; }
    QTextBrowser* htmlView() const { return html_; }
    QTextEdit* rtfView() const { return rtf_; }
    QAction* action(const QString& name) const;
    QString statusText(int panel) const;
    QString SettingsFileName() const;
    QString DataFolder() const { return dataFolder_; }
    QString TemplateFolder() const { return templateFolder_; }
    QString SqlFileFolder() const { return sqlFileFolder_; }
    int HotKeyDelay() const { return hotKeyDelay_; }
    bool SecondLineIndent() const { return secondLineIndent_; }
    bool OpenDemoSql() const { return openDemoSql_; }
    static SearchSettings& Search();

protected:
    void changeEvent(QEvent* event) override;
    /// Esc reaches the window ahead of the editors, which would otherwise take it.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildEditors();
    void buildWindow();
    void buildSettingsPage(QWidget* page);
    void buildActions();
    void buildTray();
    void buildCommandWindows();
    QAction* addAction(const QString& name, const QString& caption, const QKeySequence& key,
                       std::function<void()> run);
    /// The fixed keys of the window (the actions' own shortcuts and F5, Shift+F5, Esc) with what
    /// they do; a code template may not take one of them.
    QString FixedKeyOwner(int combinedKey) const;
    void InitDataFolders();
    void ReadMainSettings();
    void WriteMainSettings();
    void FormActivate();
    void RunPreviews(TOutputFmt fmt, const QString& output);
    void ShowSearchDialog(bool replace);
    void UpdateActionStates();
    void HelpTopic();
    void AboutBox();
    void ExitFromTray();
    void setCurrentEditor(QsciScintilla* editor);
    void showCaret();

    std::unique_ptr<Engine> engine_;
    std::unique_ptr<IniSettings> settings_;
    HandOffServer* server_ = nullptr;
    bool secondInstance_ = false;
    std::atomic<bool> busy_{false};
    bool searchFromCaret_ = false;

    QsciScintilla* inputEditor_ = nullptr;
    QsciScintilla* outputEditor_ = nullptr;
    QsciScintilla* currentEditor_ = nullptr;
    SqlLexer* inputLexer_ = nullptr;
    SqlLexer* outputLexer_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QListWidget* messages_ = nullptr;
    QTextBrowser* html_ = nullptr;
    QTextEdit* rtf_ = nullptr;
    QLabel* status_[3] = {};
    QSystemTrayIcon* tray_ = nullptr;
    QMap<QString, QAction*> actions_;
    TFormAllSettings* optionsDialog_ = nullptr;
    LayoutTemplates templates_;
    TfrmTemplateManager* templateManager_ = nullptr;
    TCodeTemplatePanel* codeTemplates_ = nullptr;
    std::unique_ptr<HotKeyManager> hotKeys_;
    /// The facades of the hot-key runs, apart from the editors' highlighting.
    std::unique_ptr<Engine> hotKeyEngine_;
    QList<QThread*> workers_;
    QTimer* trayAnimation_ = nullptr;
    int trayImage_ = 0;
    Tfrmbatchconvert* batchDialog_ = nullptr;
    TfrmRenameTable* renameDialog_ = nullptr;
    TfrmCreatePortableVersion* portableDialog_ = nullptr;
    QString renameNames_[2][2];

    // Desktop settings.
    QString dataFolder_;
    QString templateFolder_;
    QString sqlFileFolder_;
    int hotKeyDelay_ = 200;
    bool secondLineIndent_ = false;
    bool openBrowserAfterHtml_ = true;
    bool openRtf_ = true;
    bool openDemoSql_ = true;
    QLineEdit* delayEdit_ = nullptr;
    QCheckBox* secondLineBox_ = nullptr;
    QCheckBox* demoBox_ = nullptr;
    QCheckBox* browserBox_ = nullptr;
    QCheckBox* rtfBox_ = nullptr;
    QLabel* settingsFileLabel_ = nullptr;
};

}  // namespace zant

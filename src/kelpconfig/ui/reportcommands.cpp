/*
 * Runs the Edit menu's list, dump and comparison commands against the document's working image.
 * Each command hands ShowReport a builder that fills a list of lines. ShowReport runs the builder
 * under RunGuarded and a busy cursor, then shows the lines in a modal TdlgList. The comparison
 * commands first go through Compare, which asks for a settings file and loads it, then pass it to
 * the builder. The document is refreshed after every comparison.
 */
#include "kelpconfig/ui/reportcommands.h"

#include "devicemodel/kelp_2n.h"
#include "kelpconfig/kelpconfigdocument.h"
#include "kelpconfig/ui/filedialogs.h"
#include "sets/bytecomparison.h"
#include "sets/dumpreport.h"
#include "sets/parameterlist.h"
#include "sets/reporttexts.h"
#include "sets/settingscomparison.h"
#include "sets/texts.h"
#include "sets/ui/dlglist.h"
#include "shell/paths.h"
#include "shell/ui/busycursor.h"
#include "shell/ui/commandguard.h"

#include <memory>

// The dialog parent also owns this object, so it is deleted with that widget.
TReportCommands::TReportCommands(TKELPConfigDocument& document, QWidget* dialogParent)
    : QObject(dialogParent)
    , m_document(document)
    , m_dialogParent(dialogParent) {
    setObjectName(QStringLiteral("reportCommands"));
}

void TReportCommands::ShowReport(const QString& caption, const Builder& build) {
    // The list dialog lives on the stack and ends when ShowReport returns.
    TdlgList list(m_dialogParent);
    list.setWindowTitle(caption);
    // When RunGuarded returns false, the function returns and no dialog is shown.
    if (!RunGuarded(m_dialogParent, [&] {
            // The busy cursor lasts only while lines are built and is gone before the dialog
            // opens.
            const TBusyCursor busy;
            QStringList lines;
            build(lines);
            list.SetLines(lines);
        }))
        return;
    list.exec();
}

void TReportCommands::mnuEditListClick() {
    ShowReport(rsdlglistsettings(), [this](QStringList& lines) {
        // The settings lists use the current custom function list with the working image; the two
        // dumps need only the image.
        BuildParameterList(m_document.CurrentCFList(), m_document.WorkingImage(), lines);
    });
}

void TReportCommands::mnuEditListTechnicalClick() {
    ShowReport(rsdlglisttechnical(), [this](QStringList& lines) {
        BuildTechnicalParameterList(m_document.CurrentCFList(), m_document.WorkingImage(), lines);
    });
}

void TReportCommands::mnuEditListDumpSettingsClick() {
    ShowReport(rsdlglistdumpsettings(),
               [this](QStringList& lines) { BuildSettingsDump(m_document.WorkingImage(), lines); });
}

void TReportCommands::mnuEditListDumpProfileClick() {
    ShowReport(rsdlglistdumpprofile(),
               [this](QStringList& lines) { BuildProfileDump(m_document.WorkingImage(), lines); });
}

void TReportCommands::Compare(const QString& title, const QString& caption,
                              const Comparison& build) {
    // An empty name, such as from a cancelled dialog, skips loading and the report; Refresh still
    // runs.
    const QString fileName =
        AskOpenFileName(m_dialogParent, title, GetSettingsPath(), rsfextkelpsettings());
    if (!fileName.isEmpty()) {
        std::unique_ptr<TKELP_2N> file;
        // A file that cannot be compared is reported instead of a report against zeros.
        if (RunGuarded(m_dialogParent, [&] { file = LoadComparisonImage(fileName); })) {
            // The settings folder is remembered only after the file loads.
            SetSettingsPath(FolderOf(fileName));
            // The file is captured by reference. The unique_ptr stays alive until ShowReport
            // returns, so the reference is valid while the builder runs.
            ShowReport(caption, [&](QStringList& lines) { build(*file, lines); });
        }
    }
    // Runs on every path: cancel, a failed load or a shown report.
    m_document.Refresh();
}

void TReportCommands::CompareSettings(const QString& title, const QString& caption,
                                      CompareMode mode) {
    // The mode is captured by value; the document is reached through this.
    Compare(title, caption, [this, mode](const TKELP_2N& file, QStringList& lines) {
        BuildSettingsComparison(m_document.CurrentCFList(), m_document.WorkingImage(), file, mode,
                                lines);
    });
}

void TReportCommands::CompareBytes(const QString& title, const QString& caption, CompareMode mode) {
    Compare(title, caption, [this, mode](const TKELP_2N& file, QStringList& lines) {
        // The byte comparison takes no custom function list, only the two images.
        BuildByteComparison(m_document.WorkingImage(), file, mode, lines);
    });
}

void TReportCommands::mnuEditDifferenceClick() {
    // The Difference and Compare commands differ only in their captions and the CompareMode they
    // pass.
    CompareSettings(rsdlgopensettingfilediff(), rsdlglistdiffsettings(), CompareMode::Difference);
}

void TReportCommands::mnuEditCompareClick() {
    CompareSettings(rsdlgopensettingfilecomp(), rsdlglistcomparesettings(), CompareMode::Compare);
}

void TReportCommands::mnuEditDumpDifferenceClick() {
    CompareBytes(rsdlgopensettingfiledumpdiff(), rsdlglistdumpdiffsettings(),
                 CompareMode::Difference);
}

void TReportCommands::mnuEditDumpCompareClick() {
    CompareBytes(rsdlgopensettingfiledumpcomp(), rsdlglistdumpcomparesettings(),
                 CompareMode::Compare);
}

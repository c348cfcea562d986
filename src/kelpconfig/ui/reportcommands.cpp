#include "kelpconfig/ui/reportcommands.h"

#include "devicemodel/kelp_2n.h"
#include "kelpconfig/ui/filedialogs.h"
#include "kelpconfig/ui/frmmain.h"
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

#include <QAction>

#include <array>
#include <memory>

TReportCommands::TReportCommands(TfrmMain& window)
    : QObject(&window)
    , m_window(window) {
    setObjectName(QStringLiteral("reportCommands"));
}

void TReportCommands::Connect() {
    const std::array<std::pair<QAction*, void (TReportCommands::*)()>, 8> commands{{
        {m_window.mnuEditList, &TReportCommands::mnuEditListClick},
        {m_window.mnuEditListTechnical, &TReportCommands::mnuEditListTechnicalClick},
        {m_window.mnuEditListDumpSettings, &TReportCommands::mnuEditListDumpSettingsClick},
        {m_window.mnuEditListDumpProfile, &TReportCommands::mnuEditListDumpProfileClick},
        {m_window.mnuEditDifference, &TReportCommands::mnuEditDifferenceClick},
        {m_window.mnuEditCompare, &TReportCommands::mnuEditCompareClick},
        {m_window.mnuEditDumpDifference, &TReportCommands::mnuEditDumpDifferenceClick},
        {m_window.mnuEditDumpCompare, &TReportCommands::mnuEditDumpCompareClick},
    }};
    for (const auto& [action, command] : commands) {
        connect(action, &QAction::triggered, this, command);
        action->setEnabled(true);
    }
}

void TReportCommands::ShowReport(const QString& caption, const Builder& build) {
    TdlgList list(&m_window);
    list.setWindowTitle(caption);
    if (!RunGuarded(&m_window, [&] {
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
        BuildParameterList(m_window.CurrentCFList(), m_window.WorkingImage(), lines);
    });
}

void TReportCommands::mnuEditListTechnicalClick() {
    ShowReport(rsdlglisttechnical(), [this](QStringList& lines) {
        BuildTechnicalParameterList(m_window.CurrentCFList(), m_window.WorkingImage(), lines);
    });
}

void TReportCommands::mnuEditListDumpSettingsClick() {
    ShowReport(rsdlglistdumpsettings(),
               [this](QStringList& lines) { BuildSettingsDump(m_window.WorkingImage(), lines); });
}

void TReportCommands::mnuEditListDumpProfileClick() {
    ShowReport(rsdlglistdumpprofile(),
               [this](QStringList& lines) { BuildProfileDump(m_window.WorkingImage(), lines); });
}

void TReportCommands::Compare(const QString& title, const QString& caption,
                              const Comparison& build) {
    const QString fileName =
        AskOpenFileName(&m_window, title, GetSettingsPath(), rsfextkelpsettings());
    if (!fileName.isEmpty()) {
        std::unique_ptr<TKELP_2N> file;
        // A file that cannot be compared is reported instead of a report against zeros.
        if (RunGuarded(&m_window, [&] { file = LoadComparisonImage(fileName); })) {
            SetSettingsPath(FolderOf(fileName));
            ShowReport(caption, [&](QStringList& lines) { build(*file, lines); });
        }
    }
    m_window.RefreshAll();
}

void TReportCommands::CompareSettings(const QString& title, const QString& caption,
                                      CompareMode mode) {
    Compare(title, caption, [this, mode](const TKELP_2N& file, QStringList& lines) {
        BuildSettingsComparison(m_window.CurrentCFList(), m_window.WorkingImage(), file, mode,
                                lines);
    });
}

void TReportCommands::CompareBytes(const QString& title, const QString& caption, CompareMode mode) {
    Compare(title, caption, [this, mode](const TKELP_2N& file, QStringList& lines) {
        BuildByteComparison(m_window.WorkingImage(), file, mode, lines);
    });
}

void TReportCommands::mnuEditDifferenceClick() {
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

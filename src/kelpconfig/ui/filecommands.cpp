#include "kelpconfig/ui/filecommands.h"

#include "devicemodel/kelp_2n.h"
#include "kelpconfig/ui/filedialogs.h"
#include "kelpconfig/ui/frmmain.h"
#include "sets/binaryset.h"
#include "sets/defaultset.h"
#include "sets/setfile.h"
#include "sets/setfilenames.h"
#include "sets/texts.h"
#include "sets/ui/frmsavesettings.h"
#include "shell/paths.h"
#include "shell/ui/busycursor.h"
#include "shell/ui/checkfolder.h"
#include "shell/ui/commandguard.h"
#include "shell/ui/dlgerror.h"
#include "shell/ui/dlgquestion.h"
#include "shell/ui/modalresult.h"

#include <QAction>
#include <QMessageBox>
#include <QToolButton>

#include <array>

namespace {

struct MapTexts {
    QString exportTitle;
    QString exportFilter;
    QString importTitle;
};

MapTexts TextsOf(int map) {
    switch (map) {
    case 0:
        return {rsdlgexportbinarieeeprom0(), QStringLiteral("*.bb0"), rsdlgimportbinaryeeprom0()};
    case 1:
        return {rsdlgexportbinarieeeprom1(), QStringLiteral("*.bb1"), rsdlgimportbinaryeeprom1()};
    case 2:
        return {rsdlgexportbinarieeeprom2(), QStringLiteral("*.bb2"), rsdlgimportbinaryeeprom2()};
    default:
        return {rsdlgexportbinariesnp(), QStringLiteral("*.bsp"), rsdlgimportbinarysnp()};
    }
}

QString ImportFilter(TFileCommands::ImportKind kind) {
    switch (kind) {
    case TFileCommands::Bank0:
        return rsfextkelpbinbank0files();
    case TFileCommands::Bank1:
        return rsfextkelpbinbank1files();
    case TFileCommands::Bank2:
        return rsfextkelpbinbank2files();
    case TFileCommands::StatusAndProfile:
        return rsfextkelpbinsnpfiles();
    case TFileCommands::AllBinaries:
        break;
    }
    return rsfextkelpallbinfiles();
}

} // namespace

TFileCommands::TFileCommands(TfrmMain& window)
    : QObject(&window)
    , m_window(window) {
    setObjectName(QStringLiteral("fileCommands"));
}

void TFileCommands::Connect() {
    const std::array<std::pair<QAction*, void (TFileCommands::*)()>, 15> commands{{
        {m_window.mnuFileOpen, &TFileCommands::mnuFileOpenClick},
        {m_window.mnuFileSave, &TFileCommands::mnuFileSaveClick},
        {m_window.mnuFileSaveAs, &TFileCommands::mnuFileSaveAsClick},
        {m_window.mnuFileLoadDefault, &TFileCommands::mnuFileLoadDefaultClick},
        {m_window.mnuFileSetDefault, &TFileCommands::mnuFileSetDefaultClick},
        {m_window.mnuExportBinarieSet, &TFileCommands::mnuExportBinarieSetClick},
        {m_window.mnuExportBinarieBank0, &TFileCommands::mnuExportBinarieBank0Click},
        {m_window.mnuExportBinarieBank1, &TFileCommands::mnuExportBinarieBank1Click},
        {m_window.mnuExportBinarieBank2, &TFileCommands::mnuExportBinarieBank2Click},
        {m_window.mnuExportBinarieStatusAndProfile,
         &TFileCommands::mnuExportBinarieStatusAndProfileClick},
        {m_window.mnuImportBinarieSet, &TFileCommands::mnuImportBinarieSetClick},
        {m_window.mnuImportBinarieBank0, &TFileCommands::mnuImportBinarieBank0Click},
        {m_window.mnuImportBinarieBank1, &TFileCommands::mnuImportBinarieBank1Click},
        {m_window.mnuImportBinarieBank2, &TFileCommands::mnuImportBinarieBank2Click},
        {m_window.mnuImportBinarieStatusAndProfile,
         &TFileCommands::mnuImportBinarieStatusAndProfileClick},
    }};
    for (const auto& [action, command] : commands) {
        connect(action, &QAction::triggered, this, command);
        action->setEnabled(true);
    }
}

bool TFileCommands::Ask(const QString& caption, const QString& question) {
    TdlgQuestion dialog(&m_window);
    dialog.SetCaption(caption);
    dialog.SetInfo(question);
    return dialog.exec() == mrOk;
}

void TFileCommands::mnuFileOpenClick() {
    const QString fileName =
        AskOpenFileName(&m_window, rsdlgopensetting(), GetSettingsPath(), rsfextkelpsettings());
    if (!fileName.isEmpty()) {
        RunGuarded(&m_window, [&] {
            // Loading first: a file that is refused leaves the images and the folder alone.
            LoadSetFile(m_window.WorkingImage(), fileName);
            m_window.ReferenceImage().CopyFrom(m_window.WorkingImage());
            SetSettingsPath(FolderOf(fileName));
        });
    }
    m_window.RefreshAll();
}

void TFileCommands::mnuFileSaveClick() {
    TKELP_2N& working = m_window.WorkingImage();
    if (!working.BanksEqual(m_window.ReferenceImage())) {
        if (working.GetFileName().isEmpty())
            SaveAs();
        else
            RunGuarded(&m_window, [&] { SaveSetFile(working, m_window.TimeSource().now()); });
    }
    m_window.RefreshAll();
}

void TFileCommands::mnuFileSaveAsClick() {
    SaveAs();
    m_window.RefreshAll();
}

void TFileCommands::SaveAs() {
    TKELP_2N& working = m_window.WorkingImage();
    const QDateTime now = m_window.TimeSource().now();
    TfrmSaveSettings form(&m_window);
    form.SetPath(IncludeTrailingPathDelimiter(GetSettingsPath()));
    form.SetComment(working.GetComment());
    form.SetDateTime(now);
    form.SetFileName(MakeSetFileName(now));
    if (form.exec() != mrOk)
        return;
    const QString folder = IncludeTrailingPathDelimiter(form.Path());
    if (!CheckFolder(&m_window, folder))
        return;
    const QString fileName = folder + form.FileName();
    RunGuarded(&m_window, [&] {
        SaveSetFileAs(working, fileName, working.GetFirmwareVersion(), form.Comment(),
                      form.DateTime());
    });
}

void TFileCommands::mnuFileLoadDefaultClick() {
    if (!Ask(rsqloaddefaultcaption(), rsqloaddefault()))
        return;
    TKELP_2N& working = m_window.WorkingImage();
    bool found = false;
    if (RunGuarded(&m_window, [&] { found = working.LoadDefaultSet(m_window.AppDataFolder()); })) {
        if (found) {
            m_window.ReferenceImage().CopyFrom(working);
        } else {
            TdlgError error(&m_window);
            error.SetCaption(rserrnodefaultcaption());
            error.SetInfo(rserrnodefault());
            error.exec();
        }
    }
    m_window.RefreshAll();
}

void TFileCommands::mnuFileSetDefaultClick() {
    if (!Ask(rsqsetdefaultcaption(), rsqsetdefault()))
        return;
    const QString folder = m_window.AppDataFolder();
    if (DefaultSetExists(folder) && !Ask(rsqdefaultexistscaption(), rsqdefaultexists()))
        return;
    RunGuarded(&m_window, [&] { SaveDefaultSet(m_window.WorkingImage(), folder); });
}

void TFileCommands::mnuExportBinarieSetClick() {
    ExportMap(-1, rsdlgexportbinarieset(), QStringLiteral("*.b??"));
}

void TFileCommands::mnuExportBinarieBank0Click() {
    ExportMap(0, TextsOf(0).exportTitle, TextsOf(0).exportFilter);
}

void TFileCommands::mnuExportBinarieBank1Click() {
    ExportMap(1, TextsOf(1).exportTitle, TextsOf(1).exportFilter);
}

void TFileCommands::mnuExportBinarieBank2Click() {
    ExportMap(2, TextsOf(2).exportTitle, TextsOf(2).exportFilter);
}

void TFileCommands::mnuExportBinarieStatusAndProfileClick() {
    ExportMap(3, TextsOf(3).exportTitle, TextsOf(3).exportFilter);
}

// map -1 exports the whole binary set.
void TFileCommands::ExportMap(int map, const QString& title, const QString& filter) {
    const QString baseName = AskSaveFileName(&m_window, title, GetBinariesPath(), filter,
                                             MakeBinaryFileName(m_window.TimeSource()));
    if (!baseName.isEmpty() && CheckFolder(&m_window, FolderOf(baseName))) {
        RunGuarded(&m_window, [&] {
            const TBusyCursor busy;
            if (map < 0)
                ExportBinarySet(m_window.WorkingImage(), baseName);
            else
                ExportBinaryMap(m_window.WorkingImage(), static_cast<BinaryMap>(map), baseName);
        });
    }
    m_window.RefreshAll();
}

QString TFileCommands::AskImportFileName(const QString& title, ImportKind kind) {
    return AskOpenFileName(&m_window, title, GetBinariesPath(), ImportFilter(kind));
}

void TFileCommands::mnuImportBinarieSetClick() {
    const QString fileName = AskImportFileName(rsdlgimportbinaryset(), AllBinaries);
    if (fileName.isEmpty())
        return;
    if (!BinarySetBaseName(fileName)) {
        QMessageBox::information(&m_window, QString(), rserropenfilenotpartofase());
        m_window.RefreshAll();
        return;
    }
    RunGuarded(&m_window, [&] {
        const TBusyCursor busy;
        ImportBinarySet(m_window.ReferenceImage(), m_window.WorkingImage(), fileName);
        SetBinariesPath(FolderOf(fileName));
    });
    m_window.RefreshAll();
}

void TFileCommands::mnuImportBinarieBank0Click() {
    ImportMap(0, TextsOf(0).importTitle, Bank0);
}

void TFileCommands::mnuImportBinarieBank1Click() {
    ImportMap(1, TextsOf(1).importTitle, Bank1);
}

void TFileCommands::mnuImportBinarieBank2Click() {
    ImportMap(2, TextsOf(2).importTitle, Bank2);
}

void TFileCommands::mnuImportBinarieStatusAndProfileClick() {
    ImportMap(3, TextsOf(3).importTitle, StatusAndProfile);
}

void TFileCommands::ImportMap(int map, const QString& title, ImportKind kind) {
    const QString fileName = AskImportFileName(title, kind);
    if (fileName.isEmpty())
        return;
    RunGuarded(&m_window, [&] {
        const TBusyCursor busy;
        ImportBinaryMap(m_window.ReferenceImage(), m_window.WorkingImage(),
                        static_cast<BinaryMap>(map), fileName);
        SetBinariesPath(FolderOf(fileName));
    });
    m_window.RefreshAll();
}

/*
 * Carries out the File menu's commands on the document's two images. Each slot asks for a file
 * name or a confirmation, then runs the load, save, export or import inside RunGuarded. Most slots
 * end with the document's refresh. After a set or default is loaded, the working image is copied
 * into the reference image so both compare equal, and imports write into both images. After a
 * successful open the settings folder is remembered, and after an import the binaries folder.
 */
#include "kelpconfig/ui/filecommands.h"

#include "devicemodel/kelp_2n.h"
#include "kelpconfig/kelpconfigdocument.h"
#include "kelpconfig/ui/filedialogs.h"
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

#include <QMessageBox>

namespace {

// The dialog texts for one bank or for the status-and-profile memory.
struct MapTexts {
    QString exportTitle;
    QString exportFilter;
    QString importTitle;
};

// Maps 0 to 2 are the banks. Any other value, and 3 is what the callers pass, gets the
// status-and-profile texts.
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

// AllBinaries leaves the switch with break, and so does any value outside the enum; both get the
// all-binaries filter.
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

TFileCommands::TFileCommands(TKELPConfigDocument& document, QWidget* dialogParent)
    : QObject(dialogParent)
    , m_document(document)
    , m_dialogParent(dialogParent) {
    setObjectName(QStringLiteral("fileCommands"));
}

// Returns true only when the question dialog closes with mrOk.
bool TFileCommands::Ask(const QString& caption, const QString& question) {
    TdlgQuestion dialog(m_dialogParent);
    dialog.SetCaption(caption);
    dialog.SetInfo(question);
    return dialog.exec() == mrOk;
}

// The refresh runs even when the dialog was cancelled.
void TFileCommands::mnuFileOpenClick() {
    const QString fileName = AskOpenFileName(m_dialogParent, rsdlgopensetting(), GetSettingsPath(),
                                             rsfextkelpsettings());
    if (!fileName.isEmpty()) {
        RunGuarded(m_dialogParent, [&] {
            // Loading first: a file that is refused leaves the images and the folder alone.
            LoadSetFile(m_document.WorkingImage(), fileName);
            m_document.ReferenceImage().CopyFrom(m_document.WorkingImage());
            SetSettingsPath(FolderOf(fileName));
        });
    }
    m_document.Refresh();
}

// Writes only when the banks differ from the reference image. A set with no file name goes through
// SaveAs; any other set is written to its own file, stamped with the document's clock.
void TFileCommands::mnuFileSaveClick() {
    TKELP_2N& working = m_document.WorkingImage();
    if (!working.BanksEqual(m_document.ReferenceImage())) {
        if (working.GetFileName().isEmpty())
            SaveAs();
        else
            RunGuarded(m_dialogParent,
                       [&] { SaveSetFile(working, m_document.TimeSource().now()); });
    }
    m_document.Refresh();
}

void TFileCommands::mnuFileSaveAsClick() {
    SaveAs();
    m_document.Refresh();
}

// The same now gives both the date shown and the proposed file name, so they match. A cancelled
// form or a failed folder check returns before anything is written.
void TFileCommands::SaveAs() {
    TKELP_2N& working = m_document.WorkingImage();
    const QDateTime now = m_document.TimeSource().now();
    TfrmSaveSettings form(m_dialogParent);
    form.SetPath(IncludeTrailingPathDelimiter(GetSettingsPath()));
    form.SetComment(working.GetComment());
    form.SetDateTime(now);
    form.SetFileName(MakeSetFileName(now));
    if (form.exec() != mrOk)
        return;
    // The form's path is given a final delimiter so the file name can be appended to it.
    const QString folder = IncludeTrailingPathDelimiter(form.Path());
    if (!CheckFolder(m_dialogParent, folder))
        return;
    const QString fileName = folder + form.FileName();
    RunGuarded(m_dialogParent, [&] {
        SaveSetFileAs(working, fileName, working.GetFirmwareVersion(), form.Comment(),
                      form.DateTime());
    });
}

// Nothing is loaded unless the user confirms.
void TFileCommands::mnuFileLoadDefaultClick() {
    if (!Ask(rsqloaddefaultcaption(), rsqloaddefault()))
        return;
    TKELP_2N& working = m_document.WorkingImage();
    // found stays false if the lambda throws. In that case RunGuarded's result skips both the copy
    // and the error dialog.
    bool found = false;
    if (RunGuarded(m_dialogParent,
                   [&] { found = working.LoadDefaultSet(m_document.AppDataFolder()); })) {
        if (found) {
            m_document.ReferenceImage().CopyFrom(working);
        } else {
            TdlgError error(m_dialogParent);
            error.SetCaption(rserrnodefaultcaption());
            error.SetInfo(rserrnodefault());
            error.exec();
        }
    }
    m_document.Refresh();
}

// A second question is asked only when a default set already exists in the application data
// folder. This command does not refresh the document.
void TFileCommands::mnuFileSetDefaultClick() {
    if (!Ask(rsqsetdefaultcaption(), rsqsetdefault()))
        return;
    const QString folder = m_document.AppDataFolder();
    if (DefaultSetExists(folder) && !Ask(rsqdefaultexistscaption(), rsqdefaultexists()))
        return;
    RunGuarded(m_dialogParent, [&] { SaveDefaultSet(m_document.WorkingImage(), folder); });
}

// Map -1 exports the whole binary set, offered with one pattern for all bank extensions.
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
    // The proposed name comes from the document's clock.
    const QString baseName = AskSaveFileName(m_dialogParent, title, GetBinariesPath(), filter,
                                             MakeBinaryFileName(m_document.TimeSource()));
    // An empty name or a folder that fails CheckFolder skips the export, but the refresh still
    // runs.
    if (!baseName.isEmpty() && CheckFolder(m_dialogParent, FolderOf(baseName))) {
        RunGuarded(m_dialogParent, [&] {
            const TBusyCursor busy;
            // A negative map means the whole set; 0 to 3 are converted to BinaryMap as the slots
            // pass them.
            if (map < 0)
                ExportBinarySet(m_document.WorkingImage(), baseName);
            else
                ExportBinaryMap(m_document.WorkingImage(), static_cast<BinaryMap>(map), baseName);
        });
    }
    m_document.Refresh();
}

QString TFileCommands::AskImportFileName(const QString& title, ImportKind kind) {
    return AskOpenFileName(m_dialogParent, title, GetBinariesPath(), ImportFilter(kind));
}

// A cancelled dialog returns without a refresh.
void TFileCommands::mnuImportBinarieSetClick() {
    const QString fileName = AskImportFileName(rsdlgimportbinaryset(), AllBinaries);
    if (fileName.isEmpty())
        return;
    // A file that does not belong to a binary set is refused with a message, and nothing is
    // imported.
    if (!BinarySetBaseName(fileName)) {
        QMessageBox::information(m_dialogParent, QString(), rserropenfilenotpartofase());
        m_document.Refresh();
        return;
    }
    RunGuarded(m_dialogParent, [&] {
        const TBusyCursor busy;
        // The import writes into both the reference image and the working image.
        ImportBinarySet(m_document.ReferenceImage(), m_document.WorkingImage(), fileName);
        SetBinariesPath(FolderOf(fileName));
    });
    m_document.Refresh();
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

// As in the set import, a cancelled dialog returns without a refresh, unlike ExportMap.
void TFileCommands::ImportMap(int map, const QString& title, ImportKind kind) {
    const QString fileName = AskImportFileName(title, kind);
    if (fileName.isEmpty())
        return;
    RunGuarded(m_dialogParent, [&] {
        const TBusyCursor busy;
        ImportBinaryMap(m_document.ReferenceImage(), m_document.WorkingImage(),
                        static_cast<BinaryMap>(map), fileName);
        SetBinariesPath(FolderOf(fileName));
    });
    m_document.Refresh();
}

/*
 * Runs the device commands, each through a modal dialog parented to the window and run through
 * RunGuarded. A read changes the document only when the dialog ends with OK, and it extracts dives
 * unless only the configuration was read.
 */
#include "kelpconfig/ui/devicecommands.h"

#include "devicelink/ui/dlgdeletedecodata.h"
#include "devicelink/ui/dlgreadfromdc.h"
#include "devicelink/ui/dlgsynchronizeclock.h"
#include "devicelink/ui/dlgwritetodc.h"
#include "devicemodel/kelp_2n.h"
#include "dives/diveextraction.h"
#include "kelpconfig/kelpconfigdocument.h"
#include "shell/paths.h"
#include "shell/ui/busycursor.h"
#include "shell/ui/commandguard.h"
#include "shell/ui/dlginformation.h"
#include "shell/ui/modalresult.h"

#include <QCheckBox>

TDeviceCommands::TDeviceCommands(TKELPConfigDocument& document, QWidget* dialogParent)
    : QObject(dialogParent)
    , m_document(document)
    , m_dialogParent(dialogParent) {
    setObjectName(QStringLiteral("deviceCommands"));
}

bool TDeviceCommands::Read() {
    TdlgReadFromDC dialog(m_dialogParent);
    // A cancelled read leaves the document untouched and returns false.
    if (dialog.exec() != mrOk)
        return false;
    return RunGuarded(m_dialogParent, [&] {
        const TBusyCursor busy;
        // The image is taken before ExtractDives, because extraction reads the working image.
        m_document.TakeReadImage(dialog.Image());
        if (!dialog.ReadOnlyConfig())
            ExtractDives();
        m_document.Refresh();
    });
}

void TDeviceCommands::Write(bool overwriteAll) {
    TdlgWriteToDC dialog(m_dialogParent);
    dialog.SetImage(m_document.WorkingImage());
    // The overwrite option is enabled only on request; otherwise it keeps the dialog's own state.
    if (overwriteAll)
        dialog.chkOverwriteMode->setEnabled(true);
    RunGuarded(m_dialogParent, [&] { dialog.exec(); });
}

void TDeviceCommands::SyncClock() {
    TdlgSynchronizeClock dialog(m_dialogParent, m_document.TimeSource());
    RunGuarded(m_dialogParent, [&] { dialog.exec(); });
}

void TDeviceCommands::ResetDecoData() {
    TDlgDeleteDecoData dialog(m_dialogParent);
    RunGuarded(m_dialogParent, [&] { dialog.exec(); });
}

void TDeviceCommands::ExtractDives() {
    RunGuarded(m_dialogParent, [this] {
        TExtractResult result;
        {
            // The busy cursor ends with this inner scope, before the result dialog appears, and an
            // arrow cursor is shown while it is open.
            const TBusyCursor busy;
            result = ::ExtractDives(m_document.WorkingImage(),
                                    IncludeTrailingPathDelimiter(GetProfilesPath()));
        }
        const TBusyCursor normal(Qt::ArrowCursor);
        TdlgInformation info(m_dialogParent);
        info.SetInfo(result.SummaryText());
        info.exec();
    });
}

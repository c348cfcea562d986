#pragma once

#include <QObject>

class QWidget;
class TKELPConfigDocument;

// The KELP 2N/C menu of the main window on the document: reading the device into both images,
// writing the working image to it, setting its clock, resetting its decompression data and
// extracting the dives of the working image. A transfer that fails shows its log in its own
// dialog and changes nothing in the document.
class TDeviceCommands : public QObject {
    Q_OBJECT

public:
    // dialogParent: the window the dialogs are shown over (it owns the commands when given).
    // The document outlives the commands.
    TDeviceCommands(TKELPConfigDocument& document, QWidget* dialogParent);

    // The read dialog. After a read both images hold what was read, the dives are extracted
    // when the status and profile memory was read too, and the document is refreshed. True
    // when a read succeeded.
    bool Read();
    // The write dialog on a copy of the working image; overwriteAll offers its "Overwrite all"
    // (a statistic was unlocked for editing). Nothing changes in the document.
    void Write(bool overwriteAll);
    void SyncClock();
    void ResetDecoData();
    // The dives of the working image into the profiles folder, with the summary dialog.
    void ExtractDives();

private:
    TKELPConfigDocument& m_document;
    QWidget* m_dialogParent;
};

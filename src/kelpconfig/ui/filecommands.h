#pragma once

#include <QObject>
#include <QString>

class QWidget;
class TKELPConfigDocument;

// The File menu of the main window: configuration sets (open, save, save as), the default
// set, and the export and import of raw bank files. Each command works on the document's
// images and ends with its refresh. A failing load or save shows the error dialog naming the
// file and changes nothing else: no half-loaded image, no caption, reference image or folder
// setting for a file that was not read or written.
class TFileCommands : public QObject {
    Q_OBJECT

public:
    // Kinds of AskImportFileName: the filter offered.
    enum ImportKind { Bank0 = 0, Bank1 = 1, Bank2 = 2, StatusAndProfile = 3, AllBinaries = 4 };

    // dialogParent: the window the dialogs of the commands are shown over (it owns the
    // commands when given). The document outlives the commands.
    TFileCommands(TKELPConfigDocument& document, QWidget* dialogParent);

    // An existing bank file chosen in the binaries folder; empty when cancelled.
    QString AskImportFileName(const QString& title, ImportKind kind);

public slots:
    void mnuFileOpenClick();
    void mnuFileSaveClick();
    void mnuFileSaveAsClick();
    void mnuFileLoadDefaultClick();
    void mnuFileSetDefaultClick();
    void mnuExportBinarieSetClick();
    void mnuExportBinarieBank0Click();
    void mnuExportBinarieBank1Click();
    void mnuExportBinarieBank2Click();
    void mnuExportBinarieStatusAndProfileClick();
    void mnuImportBinarieSetClick();
    void mnuImportBinarieBank0Click();
    void mnuImportBinarieBank1Click();
    void mnuImportBinarieBank2Click();
    void mnuImportBinarieStatusAndProfileClick();

private:
    void SaveAs();
    void ExportMap(int map, const QString& title, const QString& filter);
    void ImportMap(int map, const QString& title, ImportKind kind);
    bool Ask(const QString& caption, const QString& question);

    TKELPConfigDocument& m_document;
    QWidget* m_dialogParent;
};

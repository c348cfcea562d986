#pragma once

#include "sets/comparemode.h"

#include <QObject>
#include <QStringList>

#include <functional>

class QWidget;
class TKELP_2N;
class TKELPConfigDocument;

// The reports of the Edit menu: the parameter lists and dumps of the document's working image,
// and its comparisons with a configuration set file the user picks, each shown in the list
// window.
class TReportCommands : public QObject {
    Q_OBJECT

public:
    // dialogParent: the window the list window and the file dialogs are shown over (it owns
    // the commands when given). The document outlives the commands.
    TReportCommands(TKELPConfigDocument& document, QWidget* dialogParent);

public slots:
    void mnuEditListClick();
    void mnuEditListTechnicalClick();
    void mnuEditListDumpSettingsClick();
    void mnuEditListDumpProfileClick();
    void mnuEditDifferenceClick();
    void mnuEditCompareClick();
    void mnuEditDumpDifferenceClick();
    void mnuEditDumpCompareClick();

private:
    using Builder = std::function<void(QStringList& lines)>;
    using Comparison = std::function<void(const TKELP_2N& file, QStringList& lines)>;

    // Builds the report with the busy cursor and shows it modally under caption.
    void ShowReport(const QString& caption, const Builder& build);
    // Asks for a set file, loads it as the file side and shows the comparison; the document is
    // refreshed afterwards, also after Cancel.
    void Compare(const QString& title, const QString& caption, const Comparison& build);
    void CompareSettings(const QString& title, const QString& caption, CompareMode mode);
    void CompareBytes(const QString& title, const QString& caption, CompareMode mode);

    TKELPConfigDocument& m_document;
    QWidget* m_dialogParent;
};

#pragma once

#include "sets/comparemode.h"

#include <QObject>
#include <QStringList>

#include <functional>

class TCFList;
class TKELP_2N;
class TfrmMain;

// The reports of the Edit menu: the parameter lists and dumps of the working image, and its
// comparisons with a configuration set file the user picks, each shown in the list window.
class TReportCommands : public QObject {
    Q_OBJECT

public:
    explicit TReportCommands(TfrmMain& window);

    // Connects the Edit menu's report entries to the commands.
    void Connect();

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
    // Asks for a set file, loads it as the file side and shows the comparison; the window is
    // refreshed afterwards, also after Cancel.
    void Compare(const QString& title, const QString& caption, const Comparison& build);
    void CompareSettings(const QString& title, const QString& caption, CompareMode mode);
    void CompareBytes(const QString& title, const QString& caption, CompareMode mode);

    TfrmMain& m_window;
};

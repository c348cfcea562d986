#pragma once

#include "devicelink/portentry.h"

#include <QList>
#include <QObject>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

// "Find" beside a port list: asks each USB serial adapter of the list whether a KELP answers
// (or every port when "also ask other ports" is ticked) and reports the port where one did,
// with its serial number and firmware. The controls are children of the dialog, which places
// them; the asking itself runs in TdlgFindPort.
class TPortFind : public QObject {
    Q_OBJECT

public:
    using PortsFn = std::function<QList<TPortEntry>()>;

    // ports: the list the dialog shows, asked at each Find.
    TPortFind(QWidget* dialog, PortsFn ports);

    QPushButton* btnFind;
    QCheckBox* chkAskOtherPorts;
    QLabel* lblFindResult; // hidden until Find ran

public slots:
    void btnFindClick();

signals:
    // Before Find asks the first port (true) and after the last (false): no other use of the
    // ports (the dialog's polling) meanwhile.
    void searching(bool busy);
    // A KELP answered on port; the dialog selects it.
    void found(const QString& port);
    // lblFindResult got a new text (the dialog may need to grow for it).
    void resultShown();

private:
    void ShowResult(const QString& text, const QString& toolTip = QString());

    QWidget* m_dialog;
    PortsFn m_ports;
};

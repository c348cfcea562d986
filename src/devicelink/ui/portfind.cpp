/*
 * Creates the Find button, the "ask other ports" box and the result label as children of the
 * dialog, which lays them out. A click takes the dialog's current port list, runs the asking in
 * TdlgFindPort and reports the first KELP that answered, a cancellation, or no answer. The
 * searching signal brackets the run so that the dialog stops its own use of the ports meanwhile,
 * and resultShown lets it resize for the new text.
 */
#include "devicelink/ui/portfind.h"

#include "devicelink/portprobe.h"
#include "devicelink/texts.h"
#include "devicelink/ui/dlgfindport.h"
#include "devicemodel/settingstext.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

TPortFind::TPortFind(QWidget* dialog, PortsFn ports)
    : QObject(dialog)
    , m_dialog(dialog)
    , m_ports(std::move(ports)) {
    btnFind = new QPushButton(rsdevfind(), dialog);
    btnFind->setObjectName(QStringLiteral("btnFind"));
    // Without auto-default, Return keeps pressing the dialog's default button even while Find has
    // the focus.
    btnFind->setAutoDefault(false);
    chkAskOtherPorts = new QCheckBox(rsdevaskotherports(), dialog);
    chkAskOtherPorts->setObjectName(QStringLiteral("chkAskOtherPorts"));
    lblFindResult = new QLabel(dialog);
    lblFindResult->setObjectName(QStringLiteral("lblFindResult"));
    // Plain text shows port names and descriptions exactly as given.
    lblFindResult->setTextFormat(Qt::PlainText);
    lblFindResult->setWordWrap(true);
    lblFindResult->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblFindResult->setVisible(false);
    connect(btnFind, &QPushButton::clicked, this, &TPortFind::btnFindClick);
}

void TPortFind::btnFindClick() {
    const QList<TPortEntry> ports = m_ports();
    const bool askAll = chkAskOtherPorts->isChecked();
    // When there is nothing to ask, the result is shown without emitting searching, so the
    // dialog's polling is never interrupted.
    if (TPortProbe::PortsToAsk(ports, askAll).isEmpty()) {
        ShowResult(rsdevfindnoadapter());
        return;
    }
    emit searching(true);
    TdlgFindPort progress(m_dialog, ports, askAll);
    const QList<ProbeAnswer> answers = progress.Run();
    // The index of the first answer from a KELP, or negative when none answered.
    const int kelp = FirstKelpAnswer(answers);
    if (kelp >= 0) {
        const ProbeAnswer& answer = answers[kelp];
        // A negative serial number is shown as "?".
        const QString serial =
            answer.serialNumber >= 0 ? QString::number(answer.serialNumber) : QStringLiteral("?");
        // The label shows the short port name, and the tooltip holds the full port.
        ShowResult(rsdevfindfound().arg(ShortPortName(answer.port), serial,
                                        FirmwareNumberText(answer.firmware)),
                   answer.port);
        emit found(answer.port);
    } else if (progress.WasCancelled()) {
        ShowResult(rsdevfindcancelled());
    } else {
        // The message gets the number of answers collected.
        ShowResult(rsdevfindnone().arg(answers.size()));
    }
    // Every path that emitted searching(true) reaches this line.
    emit searching(false);
}

void TPortFind::ShowResult(const QString& text, const QString& toolTip) {
    lblFindResult->setText(text);
    lblFindResult->setToolTip(toolTip);
    lblFindResult->setVisible(true);
    emit resultShown();
}

/*
 * Tests the serial port selection dialog with an injected lister that supplies port entries, so no
 * real ports are needed. FillPorts sorts the list and selects the stored port, falling back to the
 * first row. OK, a double click and Cancel decide whether the selection becomes Port(). With no
 * ports, the dialog shows a notice and disables OK. Find, run against a simulated device, probes
 * ports and selects the one that answered.
 */
#include "dumptool/ui/frmkelpreadselport.h"

#include "shell/ui/modalresult.h"
#include "support/modaldialogs.h"
#include "support/simdevice.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Collects the row texts in display order, so sort results can be compared as one list.
QStringList Entries(const QListWidget* list) {
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries.append(list->item(i)->text());
    return entries;
}

// Ports the system knows nothing about: each entry shows the name alone.
TFrmKELPReadSelPort::PortLister Ports(const QStringList& names) {
    QList<TPortEntry> ports;
    for (const QString& name : names)
        ports.append({name, QString(), name, true});
    // Captures the entries by value, so the lister outlives this call and returns the same list
    // each time FillPorts asks.
    return [ports] { return ports; };
}

TEST(SelPortTest, ListsThePortsSortedAndSelectsTheStoredOneElseTheFirst) {
    TFrmKELPReadSelPort dialog(
        nullptr, Ports({QStringLiteral("COM3"), QStringLiteral("com1"), QStringLiteral("COM10")}));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select COM Port"));
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(dialog.btnOk->text(), QStringLiteral("&OK"));
    EXPECT_TRUE(dialog.btnOk->isDefault());
    EXPECT_EQ(dialog.btnCancel->text(), QStringLiteral("&Cancel"));
    // The input order COM3, com1, COM10 becomes com1, COM10, COM3: the sort ignores case and
    // compares text, not numbers, so COM10 comes before COM3.
    EXPECT_EQ(Entries(dialog.lbPort), (QStringList{QStringLiteral("com1"), QStringLiteral("COM10"),
                                                   QStringLiteral("COM3")}));
    EXPECT_EQ(dialog.lbPort->currentRow(), 0);
    EXPECT_TRUE(dialog.lblNoPort->isHidden());

    struct Case {
        QString stored;
        int row;
    };
    // COM3 matches row 2. The padded " COM10 " still matches row 1, so the stored name is trimmed
    // before comparing. COM99 and "none" match nothing and fall back to row 0.
    for (const Case& c : {Case{QStringLiteral("COM3"), 2}, Case{QStringLiteral(" COM10 "), 1},
                          Case{QStringLiteral("COM99"), 0}, Case{QStringLiteral("none"), 0}}) {
        dialog.SetPort(c.stored);
        dialog.FillPorts();
        EXPECT_EQ(dialog.lbPort->currentRow(), c.row) << c.stored.toStdString();
        // Refilling replaces the rows rather than appending, so the count stays 3 across all
        // cases.
        EXPECT_EQ(dialog.lbPort->count(), 3);
    }
}

TEST(SelPortTest, OkAndDoubleClickTakeTheSelectionCancelKeepsThePort) {
    TFrmKELPReadSelPort dialog(
        nullptr, Ports({QStringLiteral("/dev/ttyS0"), QStringLiteral("/dev/ttyUSB0")}));
    dialog.SetPort(QStringLiteral("/dev/ttyS0"));
    dialog.FillPorts();

    dialog.lbPort->setCurrentRow(1);
    dialog.btnCancel->click();
    EXPECT_EQ(dialog.result(), mrCancel);
    // Cancel ignores the row 1 selection; the stored port is kept.
    EXPECT_EQ(dialog.Port(), QStringLiteral("/dev/ttyS0"));

    dialog.btnOk->click();
    EXPECT_EQ(dialog.result(), mrOk);
    EXPECT_EQ(dialog.Port(), QStringLiteral("/dev/ttyUSB0"));

    // Resetting to mrCancel shows that the double click itself sets mrOk.
    dialog.setResult(mrCancel);
    dialog.lbPort->setCurrentRow(0);
    // Emits the signal directly to stand in for a mouse double click.
    emit dialog.lbPort->itemDoubleClicked(dialog.lbPort->item(0));
    EXPECT_EQ(dialog.result(), mrOk);
    EXPECT_EQ(dialog.Port(), QStringLiteral("/dev/ttyS0"));
}

TEST(SelPortTest, WithoutAnyPortSaysSoAndOffersNothing) {
    TFrmKELPReadSelPort dialog(nullptr, Ports({}));
    dialog.SetPort(QStringLiteral("none"));
    dialog.FillPorts();
    EXPECT_EQ(dialog.lbPort->count(), 0);
    EXPECT_TRUE(dialog.lbPort->isHidden());
    EXPECT_FALSE(dialog.lblNoPort->isHidden());
    EXPECT_TRUE(dialog.lblNoPort->text().startsWith(QStringLiteral("No serial port was found.")));
    EXPECT_FALSE(dialog.btnOk->isEnabled());
    // Calling the slot directly while OK is disabled still leaves the stored "none" untouched.
    dialog.btnOkClick();
    EXPECT_EQ(dialog.Port(), QStringLiteral("none"));
    EXPECT_TRUE(dialog.btnCancel->isEnabled());

    // Once the adapter is plugged in, the next filling offers it.
    TFrmKELPReadSelPort later(nullptr, Ports({QStringLiteral("/dev/ttyUSB0")}));
    // No FillPorts call here: construction alone fills the list from the lister.
    EXPECT_TRUE(later.lblNoPort->isHidden());
    EXPECT_FALSE(later.lbPort->isHidden());
    EXPECT_TRUE(later.btnOk->isEnabled());
}

// Find in KELPDump's port dialog: only USB serial adapters are asked unless the user ticks
// "also ask other ports"; the port where a KELP answered is selected and taken with OK.
TEST(SelPortTest, FindAsksTheOtherPortsOnlyWhenTicked) {
    SimDevice kelp;
    ASSERT_TRUE(kelp.ok());
    // The lister reads kelp.port() through a reference, so the dialog must not outlive kelp.
    TFrmKELPReadSelPort dialog(nullptr, [&] {
        return QList<TPortEntry>{
            {QStringLiteral("/dev/kelp-no-such-port"), {}, {}, false},
            {kelp.port(), QStringLiteral("a port without an adapter"), kelp.port(), false}};
    });
    dialog.SetPort(QStringLiteral("none"));
    dialog.FillPorts();
    EXPECT_EQ(dialog.lbPort->currentRow(), 0);
    EXPECT_EQ(dialog.lbPort->item(1)->text(),
              kelp.port() + QStringLiteral(" \u2014 a port without an adapter"));
    EXPECT_EQ(dialog.chkAskOtherPorts->text(), QStringLiteral("also ask other ports"));

    ModalDialogs dialogs;
    dialogs.run([&] { dialog.btnFind->click(); });
    EXPECT_TRUE(dialogs.seen().isEmpty()) << "nothing to ask";
    EXPECT_EQ(dialog.lblFindResult->text(),
              QStringLiteral("There is no USB serial adapter to ask. Tick \"also ask other "
                             "ports\" to ask the other ports too."));
    // Both entries carry false in their last field, so the unticked Find opens no dialog and sends
    // nothing to the device.
    EXPECT_TRUE(kelp.device().transcript().empty());

    dialog.chkAskOtherPorts->setChecked(true);
    dialogs.then([](QWidget*) {}); // the progress closes by itself
    dialogs.run([&] { dialog.btnFind->click(); }, 10000);
    // Find selected the row of the port where the device answered; OK then takes that port.
    EXPECT_EQ(dialog.lbPort->currentRow(), 1);
    EXPECT_TRUE(dialog.lblFindResult->text().startsWith(
        QStringLiteral("A KELP answered on %1: serial number 1234").arg(kelp.port())));
    dialog.btnOk->click();
    EXPECT_EQ(dialog.Port(), kelp.port());
}

} // namespace

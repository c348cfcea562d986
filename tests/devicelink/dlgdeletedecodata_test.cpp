/*
 * Drives the decompression-data reset dialog against the virtual device that DeviceDialogTest sets
 * up, pressing buttons through ModalDialogs while exec() runs. Each test checks the exec() result,
 * Succeeded(), the device's reset count and the dialogs that appeared, in order.
 */
#include "devicelink/ui/dlgdeletedecodata.h"

#include "devicedialogtesting.h"

#include "shell/ui/modalresult.h"

#include <QPushButton>

namespace {

class DecoDialogTest : public DeviceDialogTest {};

TEST_F(DecoDialogTest, ResetsAndSaysSo) {
    TDlgDeleteDecoData dialog;
    EXPECT_TRUE(dialog.btnCancel->isDefault()) << "Return must never reset by accident";
    ModalDialogs dialogs;
    // The first press answers the dialog itself, the second the information box shown after the
    // reset.
    dialogs.press(QStringLiteral("btnOk")).press(QStringLiteral("btnOk"));
    int result = -1;
    dialogs.run([&] { result = dialog.exec(); });
    EXPECT_EQ(result, mrOk);
    EXPECT_TRUE(dialog.Succeeded());
    EXPECT_EQ(sim.device().decoResetCount(), 1);
    ASSERT_EQ(dialogs.seen().size(), 2);
    EXPECT_EQ(dialogs.seen()[1].className, QStringLiteral("TdlgInformation"));
    EXPECT_EQ(dialogs.seen()[1].text(QStringLiteral("lblInfo")),
              QStringLiteral("Decompression data deleted!"));
}

TEST_F(DecoDialogTest, ADeviceThatDoesNotAnswerShowsTheLikelyCausesAndTheLog) {
    TDlgDeleteDecoData dialog;
    sim.device().addFault(FaultOf("silent:h"));
    ModalDialogs dialogs;
    dialogs.press(QStringLiteral("btnOk")).press(QStringLiteral("btnOk"));
    int result = -1;
    dialogs.run([&] { result = dialog.exec(); });
    // exec() still returns mrOk when the reset failed; only Succeeded() tells the outcome.
    EXPECT_EQ(result, mrOk);
    EXPECT_FALSE(dialog.Succeeded());
    ASSERT_EQ(dialogs.seen().size(), 2);
    EXPECT_EQ(dialogs.seen()[1].className, QStringLiteral("TdlgTransferError"));
    EXPECT_TRUE(dialogs.seen()[1].text(QStringLiteral("lblSummary")).startsWith(NoAnswerStart()))
        << dialogs.seen()[1].text(QStringLiteral("lblSummary")).toStdString();
    EXPECT_TRUE(dialogs.seen()[1]
                    .text(QStringLiteral("mmo"))
                    .startsWith(QStringLiteral("Reset deco data start\nPort: ") + sim.port()));
    // The port that was tried stays the stored one after the failure.
    EXPECT_EQ(StoredPort(), sim.port());
}

TEST_F(DecoDialogTest, CancelLeavesTheDeviceAlone) {
    TDlgDeleteDecoData dialog;
    ModalDialogs dialogs;
    dialogs.press(QStringLiteral("btnCancel"));
    int result = -1;
    dialogs.run([&] { result = dialog.exec(); });
    EXPECT_EQ(result, mrCancel);
    // Cancel sends nothing, so the reset count stays 0.
    EXPECT_EQ(sim.device().decoResetCount(), 0);
}

} // namespace

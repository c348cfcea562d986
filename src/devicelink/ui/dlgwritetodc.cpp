/*
 * Builds three bank rows (label and progress bar) above the shared port rows and the overwrite
 * box, and writes a private copy of an image to the device when Start is pressed. The write runs
 * through RunTransfer, so WriteToDevice runs on a worker thread while the dialog stays painted
 * with its inputs disabled. The worker reports progress per bank; each report is posted to the
 * matching bar in the GUI thread. After any attempted write, the third row follows what the device
 * reported, a failure shows its summary and log, and the dialog closes with OK.
 */
#include "devicelink/ui/dlgwritetodc.h"

#include "devicelink/texts.h"
#include "devicelink/writeout.h"
#include "devicelink/writesummary.h"
#include "devicemodel/kelp_2n.h"
#include "shell/paths.h"
#include "shell/ui/modalresult.h"
#include "shell/ui/windowhelpers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

TdlgWriteToDC::TdlgWriteToDC(QWidget* parent)
    : TTransferDialog(QStringLiteral("dlgWriteToDC"), rsdlgwritecaption(), rsdlgwritestart(),
                      rsdevcancel(), false, parent)
    , m_writeImage(std::make_unique<TKELP_2N>()) {
    auto* banks = new QGridLayout;
    banks->setHorizontalSpacing(8);
    const std::array<QString, 3> captions{rsdlgwritebank0(), rsdlgwritebank1(), rsdlgwritebank2()};
    std::array<QLabel*, 3> labels{};
    std::array<QProgressBar*, 3> bars{};
    for (int bank = 0; bank < 3; ++bank) {
        labels[bank] = new QLabel(captions[bank], this);
        labels[bank]->setObjectName(QStringLiteral("Label%1").arg(bank + 1));
        bars[bank] = new QProgressBar(this);
        bars[bank]->setObjectName(QStringLiteral("progBar%1").arg(bank + 1));
        // Positions reported for a bank are shown as they come, against this fixed range of 0 to
        // 256.
        bars[bank]->setRange(0, 256);
        bars[bank]->setValue(0);
        bars[bank]->setTextVisible(false);
        banks->addWidget(labels[bank], bank, 0);
        banks->addWidget(bars[bank], bank, 1, 1, 2);
    }
    Label1 = labels[0];
    Label2 = labels[1];
    Label3 = labels[2];
    progBar1 = bars[0];
    progBar2 = bars[1];
    progBar3 = bars[2];
    // The port rows start at row 3, just below the bank rows, with the list spanning columns 1 and
    // 2; AddPortRows takes four rows and returns 7, the row that holds the overwrite box.
    const int next = AddPortRows(banks, 3, 0, 2);
    chkOverwriteMode = new QCheckBox(rsdlgwriteoverwrite(), this);
    chkOverwriteMode->setObjectName(QStringLiteral("chkOverwriteMode"));
    banks->addWidget(chkOverwriteMode, next, 1, 1, 2);
    // Column 2 takes the spare width, so the bars and the port list grow rather than the labels.
    banks->setColumnStretch(2, 1);

    connect(btnOk, &QPushButton::clicked, this, &TdlgWriteToDC::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &TdlgWriteToDC::btnCancelClick);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    layout->addLayout(banks);
    layout->addStretch(1);
    layout->addLayout(ButtonRow());
    // FixSize keeps this given size as a lower bound and grows it only where the layout needs
    // more.
    resize(400, 210);
    // FormCreate comes last: FillPorts needs btnOk, and FixSize needs the finished layout.
    FormCreate();
}

TdlgWriteToDC::~TdlgWriteToDC() = default;

void TdlgWriteToDC::FormCreate() {
    chkOverwriteMode->setChecked(false);
    // The box starts unchecked and disabled, so a write keeps the device's statistics unless the
    // box is enabled from outside this dialog.
    chkOverwriteMode->setEnabled(false);
    FillPorts(btnOk);
    // Scaling comes before FixSize, so the fixed size is measured from the scaled layout.
    ScaleForDpi(this, 96);
    FixSize();
}

void TdlgWriteToDC::SetImage(const TKELP_2N& image) {
    // Every later write reads m_writeImage, never the caller's image.
    m_writeImage->CopyFrom(image);
}

void TdlgWriteToDC::btnOkClick() {
    // The port is stored before the write, so it is remembered even when the write fails.
    StorePort();
    const QString port = ChosenPort();
    WriteOptions options;
    options.overwriteAll = chkOverwriteMode->isChecked();
    options.settingsFolder = GetSettingsPath(); // the backup of the device goes below it
    for (QProgressBar* bar : {progBar1, progBar2, progBar3})
        bar->setValue(0);
    const std::array<ProgressFn, 3> bars{ProgressTo(progBar1), ProgressTo(progBar2),
                                         ProgressTo(progBar3)};
    // The lambda captures bars by reference; that holds because RunTransfer returns only after the
    // worker has ended. A bank index outside 0..2 is dropped.
    const BankProgressFn progress = [&bars](int bank, int position) {
        if (bank >= 0 && bank < 3)
            bars[bank](position);
    };
    QStringList log;
    WriteResult result;
    // Until RunTransfer returns, only the worker touches result and log.
    RunTransfer([&] { result = WriteToDevice(*m_writeImage, port, options, log, progress); });
    m_succeeded = result.ok;
    // Known once the preliminary read brought the device's firmware version.
    if (result.firmwareVersion != 0) {
        // A device without bank 2 greys out the third row; when no firmware version came back, the
        // rows keep their earlier state.
        Label3->setEnabled(result.hasBank2);
        progBar3->setEnabled(result.hasBank2);
    }
    // What the device holds now and how to go back come before the log.
    if (!result.ok)
        ShowTransferError(WriteFailureSummary(result, port), log);
    // done goes through TTransferDialog::done, which stops the port polling before the dialog
    // closes.
    done(mrOk);
}

void TdlgWriteToDC::btnCancelClick() {
    done(mrCancel);
}

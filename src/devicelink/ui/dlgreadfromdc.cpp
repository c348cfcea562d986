/*
 * Lets the user pick a port and choose whether the status and profile come too. It then runs
 * ReadFromDevice through RunTransfer into the dialog's own TKELP_2N image, with a progress bar
 * following the read. The check box also sets the bar's maximum, so the bar ends where the chosen
 * read stops.
 */
#include "devicelink/ui/dlgreadfromdc.h"

#include "devicelink/readout.h"
#include "devicelink/texts.h"
#include "devicemodel/kelp_2n.h"
#include "shell/ui/modalresult.h"
#include "shell/ui/windowhelpers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Read-out progress runs from 1 to 70 for the banks and on to 100 with the profile.
constexpr int SettingsOnlyMax = 70;
constexpr int WithProfileMax = 100;
} // namespace

TdlgReadFromDC::TdlgReadFromDC(QWidget* parent)
    : TTransferDialog(QStringLiteral("dlgReadFromDC"), rsdlgreadcaption(), rsdlgreadstart(),
                      rsdevcancel(), false, parent)
    , m_image(std::make_unique<TKELP_2N>()) {
    pbLoading = new QProgressBar(this);
    pbLoading->setObjectName(QStringLiteral("pbLoading"));
    // This starting range holds only until Read is pressed; btnOkClick then replaces the maximum
    // with 70 or 100.
    pbLoading->setRange(1, 256);
    pbLoading->setValue(1);
    pbLoading->setTextVisible(false);

    chkWithStatusAndProfile = new QCheckBox(rsdlgreadwithprofile(), this);
    chkWithStatusAndProfile->setObjectName(QStringLiteral("chkWithStatusAndProfile"));

    connect(btnOk, &QPushButton::clicked, this, &TdlgReadFromDC::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &TdlgReadFromDC::btnCancelClick);

    auto* port = new QGridLayout;
    port->setHorizontalSpacing(8);
    // AddPortRows returns the next free row, and the check box goes into column 1 of that row.
    const int next = AddPortRows(port, 0, 0, 1);
    port->addWidget(chkWithStatusAndProfile, next, 1);
    port->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    layout->addWidget(pbLoading);
    layout->addLayout(port);
    layout->addStretch(1);
    layout->addLayout(ButtonRow());
    resize(380, 170);
    FormCreate();
}

TdlgReadFromDC::~TdlgReadFromDC() = default;

void TdlgReadFromDC::FormCreate() {
    FillPorts(btnOk);
    ScaleForDpi(this, 96);
    FixSize();
}

// Reads the check box at call time, so after exec() it reports the choice the read was made with.
bool TdlgReadFromDC::ReadOnlyConfig() const {
    return !chkWithStatusAndProfile->isChecked();
}

void TdlgReadFromDC::btnOkClick() {
    const bool withProfile = chkWithStatusAndProfile->isChecked();
    // Set before the transfer, so the first progress value already lands on the final scale.
    pbLoading->setMaximum(withProfile ? WithProfileMax : SettingsOnlyMax);
    // Stored before the transfer, so the port is remembered also when the read fails.
    StorePort();
    const QString port = ChosenPort();
    QStringList log;
    bool ok = false;
    LinkFailure failure = LinkFailure::None;
    const ProgressFn progress = ProgressTo(pbLoading);
    RunTransfer([&] { ok = ReadFromDevice(*m_image, port, withProfile, log, progress, &failure); });
    if (!ok)
        ShowTransferError(port, failure, log);
    done(ok ? mrOk : mrCancel);
}

void TdlgReadFromDC::btnCancelClick() {
    done(mrCancel);
}

/*
 * Builds the dump window and connects its buttons. The constructor creates the widgets, then
 * FormCreate makes sure the program's folders exist, loads the stored port into m_port and creates
 * the one memory image that every dump reuses. The path field changes only through the folder
 * dialog, and m_port only through the port dialog. Neither is written to the configuration until
 * DoDump hands both to DumpDevice, which stores them. DoDump shows whatever lines the dump
 * produced and then reports any thrown error in a dialog.
 */
#include "dumptool/ui/amain.h"

#include "devicemodel/kelperror.h"
#include "dumptool/dumpprocedure.h"
#include "dumptool/kelp_2n_dump.h"
#include "dumptool/texts.h"
#include "dumptool/ui/frmkelpreadselport.h"
#include "shell/config.h"
#include "shell/configkeys.h"
#include "shell/paths.h"
#include "shell/programversion.h"
#include "shell/ui/busycursor.h"
#include "shell/ui/dlgerror.h"
#include "shell/ui/frmabout.h"
#include "shell/ui/modalresult.h"
#include "shell/ui/windowhelpers.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TaMain::TaMain(const Clock& clock, QWidget* parent)
    : QWidget(parent)
    , m_clock(clock) {
    setObjectName(QStringLiteral("aMain"));
    BuildControls();
    FormCreate();
}

TaMain::~TaMain() = default;

QLabel* TaMain::AddLabel(const QString& objectName, const QString& text) {
    auto* label = new QLabel(text, this);
    label->setObjectName(objectName);
    // Plain text keeps a port name or a translation that contains markup from being rendered as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton* TaMain::AddButton(const QString& objectName, const QString& text) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(objectName);
    return button;
}

void TaMain::BuildControls() {
    lblKELPTyp = AddLabel(QStringLiteral("lblKELPTyp"), QString());
    EnlargeFont(lblKELPTyp, 1.4);

    Label1 = AddLabel(QStringLiteral("Label1"), rsdumppath());
    edtPath = new QLineEdit(this);
    edtPath->setObjectName(QStringLiteral("edtPath"));
    // Read-only, so the folder changes only through the folder dialog in bthPathChangeClick.
    edtPath->setReadOnly(true);
    bthPathChange = AddButton(QStringLiteral("bthPathChange"), rsdumpbrowse());

    Label3 = AddLabel(QStringLiteral("Label3"), rsdumpcomport());
    lblCOMPort = AddLabel(QStringLiteral("lblCOMPort"), QString());
    lblCOMPort->setTextInteractionFlags(Qt::TextSelectableByMouse);
    btnRefreshPort = AddButton(QStringLiteral("btnRefreshPort"), rsdumpbrowse());

    // The browse buttons are as narrow as their three dots; the edit field sets the height.
    for (QPushButton* button : {bthPathChange, btnRefreshPort})
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);

    mmoInfo = new QPlainTextEdit(this);
    mmoInfo->setObjectName(QStringLiteral("mmoInfo"));
    mmoInfo->setReadOnly(true);
    mmoInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The result labels are padded with blanks so that the file names line up.
    mmoInfo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    btnStart = AddButton(QStringLiteral("btnStart"), rsdumpstart());
    btnStart->setDefault(true);
    btnAbout = AddButton(QStringLiteral("btnAbout"), rsdumpabout());
    for (QPushButton* button : {btnStart, btnAbout})
        button->setMinimumWidth(90);

    selDirDlg = new QFileDialog(this);
    selDirDlg->setObjectName(QStringLiteral("selDirDlg"));
    selDirDlg->setFileMode(QFileDialog::Directory);
    selDirDlg->setOption(QFileDialog::ShowDirsOnly, true);

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(8);
    fields->setVerticalSpacing(6);
    fields->addWidget(Label1, 0, 0);
    fields->addWidget(edtPath, 0, 1);
    fields->addWidget(bthPathChange, 0, 2);
    fields->addWidget(Label3, 1, 0);
    fields->addWidget(lblCOMPort, 1, 1);
    fields->addWidget(btnRefreshPort, 1, 2);
    // Only the middle column stretches, so the labels and the browse buttons keep their own width.
    fields->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnAbout);
    buttons->addStretch(1);
    buttons->addWidget(btnStart);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(lblKELPTyp);
    layout->addLayout(fields);
    // Stretch factor 1 gives the result area all the extra height when the window grows.
    layout->addWidget(mmoInfo, 1);
    layout->addLayout(buttons);
    resize(660, 320);

    connect(btnRefreshPort, &QPushButton::clicked, this, &TaMain::btnRefreshPortClick);
    connect(bthPathChange, &QPushButton::clicked, this, &TaMain::bthPathChangeClick);
    connect(btnStart, &QPushButton::clicked, this, &TaMain::btnStartClick);
    connect(btnAbout, &QPushButton::clicked, this, &TaMain::btnAboutClick);
}

void TaMain::FormCreate() {
    // Quietly, as the other programs of the family may not have run yet. The default binaries
    // folder is the one this window offers, so it must exist even when the family's binaries
    // folder has been moved elsewhere.
    EnsureFolder(GetSettingsPath());
    EnsureFolder(GetProfilesPath());
    EnsureFolder(GetBinariesPath());
    EnsureFolder(GetDefaultBinariesPath());

    setWindowTitle(rsdumpcaption().arg(ProgramVersionText()));
    edtPath->setText(GetDefaultBinariesPath());
    // Read once at start; after that, changes live only in m_port until a dump stores them.
    m_port = ReadConfigString(GetConfigFileName(), ConfigKey::Port);
    ShowPort();
    // Created once and reused by every dump; each read resizes its map to what arrived.
    m_image = std::make_unique<TKELP_2N_Dump>(m_clock);
    lblKELPTyp->setText(rsdumpdevicetype());
    ScaleForDpi(this, 96);
}

void TaMain::btnRefreshPortClick() {
    SelectPort();
    ShowPort();
}

void TaMain::ShowPort() {
    // The stored "none" is a word of the configuration file; the window says it in its language.
    lblCOMPort->setText(m_port == ConfigKey::Port.defaultValue ? rsdumpportnone() : m_port);
}

void TaMain::bthPathChangeClick() {
    // The dialog opens at the folder currently shown.
    selDirDlg->setDirectory(edtPath->text());
    if (selDirDlg->exec() != QDialog::Accepted)
        return;
    const QStringList chosen = selDirDlg->selectedFiles();
    if (!chosen.isEmpty())
        edtPath->setText(IncludeTrailingPathDelimiter(QDir::toNativeSeparators(chosen.first())));
}

void TaMain::btnStartClick() {
    DoDump();
}

void TaMain::btnAboutClick() {
    TfrmAbout about(this);
    about.SetProgramName(rsdumptitle());
    about.lblVersion->setText(ProgramVersionText());
    about.exec();
}

void TaMain::SelectPort() {
    TFrmKELPReadSelPort dialog(this);
    dialog.SetPort(m_port);
    dialog.FillPorts();
    // Only OK takes the chosen port; cancelling keeps the previous one.
    if (dialog.exec() == mrOk)
        m_port = dialog.Port();
}

void TaMain::DoDump() {
    QStringList lines;
    QString error;
    {
        // The busy cursor lives only in this block, so it is gone before the error dialog opens.
        const TBusyCursor busy;
        mmoInfo->clear();
        const TDumpRequest request{edtPath->text(), m_port, m_clock.now(), GetConfigFileName()};
        try {
            // The return value is not needed: on an incomplete fingerprint, DumpDevice has already
            // put the DumpProblem line into lines.
            DumpDevice(*m_image, request, lines);
        } catch (const KelpError& e) {
            error = e.message();
        } catch (const std::exception& e) {
            // Other exceptions are shown too, with their text converted from the local 8-bit
            // encoding.
            error = QString::fromLocal8Bit(e.what());
        }
        // Shown also after an exception, so the firmware line appended before the failed write
        // stays visible.
        mmoInfo->setPlainText(lines.join(QLatin1Char('\n')));
    }
    if (!error.isEmpty()) {
        TdlgError dialog(this);
        dialog.SetInfo(rsdumpwritefailed().arg(error));
        dialog.exec();
    }
}

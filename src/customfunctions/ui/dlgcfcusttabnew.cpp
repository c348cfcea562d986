/*
 * Builds the tab-name dialog in code: a label with its field, above a right-aligned OK/Cancel row.
 * The dialog is sized to at least the design size and then handed to ScaleForDpi. OK ends it with
 * mrOk, Cancel with mrCancel, and the field takes the focus when the program shows the dialog.
 */
#include "customfunctions/ui/dlgcfcusttabnew.h"

#include "customfunctions/texts.h"
#include "shell/ui/modalresult.h"
#include "shell/ui/windowhelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
// Sizes of the design at 96 DPI.
constexpr int NewTabFormWidth = 394;
constexpr int NewTabFormHeight = 119;
constexpr int ButtonWidth = 75;
} // namespace

TdlgCFCustTabNew::TdlgCFCustTabNew(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("dlgCFCustTabNew"));
    SetDialogBorder(this, true);
    setWindowTitle(rscftabnewcaption());

    Label1 = new QLabel(rscftabname(), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    edtTabName = new QLineEdit(this);
    edtTabName->setObjectName(QStringLiteral("edtTabName"));
    Label1->setBuddy(edtTabName);

    btnOk = new QPushButton(rscftabok(), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    // OK is the default button, so Enter in the field accepts; Cancel is not auto-default and so
    // never takes that role when it has the focus.
    btnOk->setDefault(true);
    btnCancel = new QPushButton(rscftabcancel(), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAutoDefault(false);
    for (QPushButton* button : {btnOk, btnCancel})
        button->setMinimumWidth(ButtonWidth);
    connect(btnOk, &QPushButton::clicked, this, [this] { done(mrOk); });
    // Escape reaches reject(), which gives the same result.
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 18, 14);
    layout->setSpacing(4);
    layout->addWidget(Label1);
    layout->addWidget(edtTabName);
    layout->addStretch(1);
    layout->addSpacing(12);
    layout->addLayout(buttons);
    // The design size is a floor; a layout that needs more room, for example for longer translated
    // texts, gets it.
    resize(QSize(NewTabFormWidth, NewTabFormHeight).expandedTo(layout->totalMinimumSize()));
    FormCreate();
}

void TdlgCFCustTabNew::FormCreate() {
    // 96 is the DPI that the design sizes above were made for.
    ScaleForDpi(this, 96);
}

void TdlgCFCustTabNew::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only a show by the program, such as exec, moves the focus to the field; a show that comes
    // from the window system, such as restoring the window, keeps the focus where the user left
    // it.
    if (!event->spontaneous())
        edtTabName->setFocus();
}

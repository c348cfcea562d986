/*
 * The constructor builds a read-only memo above a hidden find bar. Three window shortcuts and the
 * memo's custom context menu all lead to the same slots: SaveReportAs, ShowFind and FindNext.
 * SetLines replaces the whole text at once, and SaveReport reads the text back from the memo, so
 * what is saved is exactly what is shown. Searching works on the memo's document from its current
 * cursor, and that cursor is the only search state kept between calls.
 */
#include "sets/ui/dlglist.h"

#include "devicemodel/savefile.h"
#include "sets/texts.h"
#include "shell/paths.h"
#include "shell/ui/commandguard.h"
#include "shell/ui/windowhelpers.h"

#include <QAction>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextDocument>
#include <QVBoxLayout>

#include <memory>

TdlgList::TdlgList(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("dlgList"));

    mmo = new QPlainTextEdit(this);
    mmo->setObjectName(QStringLiteral("mmo"));
    mmo->setReadOnly(true);
    mmo->setLineWrapMode(QPlainTextEdit::NoWrap);
    mmo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mmo->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Interaction is limited to selection by mouse and keyboard, so nothing can be typed, but
    // selecting, copying and the find cursor still work.
    mmo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The reports line their columns up with blanks, so every character must be as wide.
    QFont font(QStringLiteral("Courier"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(13);
    mmo->setFont(font);
    QPalette palette = mmo->palette();
    // Only the text colour is forced; every other palette role keeps the platform value.
    palette.setColor(QPalette::Text, Qt::black);
    mmo->setPalette(palette);
    // With CustomContextMenu the memo emits customContextMenuRequested instead of showing its own
    // menu, so ShowMemoMenu can extend the standard one.
    mmo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(mmo, &QWidget::customContextMenuRequested, this, &TdlgList::ShowMemoMenu);

    pnlFind = new QWidget(this);
    pnlFind->setObjectName(QStringLiteral("pnlFind"));
    auto* findLabel = new QLabel(rslistfindlabel(), pnlFind);
    edtFind = new QLineEdit(pnlFind);
    edtFind->setObjectName(QStringLiteral("edtFind"));
    findLabel->setBuddy(edtFind);
    btnFindNext = new QPushButton(rslistfindnext(), pnlFind);
    btnFindNext->setObjectName(QStringLiteral("btnFindNext"));
    // Not auto-default, so the dialog has no default button that Return in the find field could
    // press on top of returnPressed.
    btnFindNext->setAutoDefault(false);
    lblFindResult = new QLabel(pnlFind);
    lblFindResult->setObjectName(QStringLiteral("lblFindResult"));
    // Plain text, because the label shows the user's search text, which must not be read as rich
    // text.
    lblFindResult->setTextFormat(Qt::PlainText);
    auto* find = new QHBoxLayout(pnlFind);
    find->setContentsMargins(0, 0, 0, 0);
    find->addWidget(findLabel);
    find->addWidget(edtFind, 1);
    find->addWidget(btnFindNext);
    find->addWidget(lblFindResult);
    // Hidden until ShowFind; meanwhile the layout gives its room to the memo.
    pnlFind->setVisible(false);
    connect(btnFindNext, &QPushButton::clicked, this, &TdlgList::FindNext);
    connect(edtFind, &QLineEdit::returnPressed, this, &TdlgList::FindNext);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(mmo, 1);
    layout->addWidget(pnlFind);

    // These shortcuts have window context, so they work whether focus is in the memo or in the
    // find field.
    auto* save = new QShortcut(QKeySequence::Save, this);
    connect(save, &QShortcut::activated, this, &TdlgList::SaveReportAs);
    auto* findKey = new QShortcut(QKeySequence::Find, this);
    connect(findKey, &QShortcut::activated, this, &TdlgList::ShowFind);
    // The find-next key repeats the search with the last text in edtFind, even while the find bar
    // is hidden.
    auto* findAgain = new QShortcut(QKeySequence::FindNext, this);
    connect(findAgain, &QShortcut::activated, this, &TdlgList::FindNext);

    resize(611, 420);
    FormCreate();
}

void TdlgList::FormCreate() {
    ScaleForDpi(this, 96);
}

void TdlgList::SetLines(const QStringList& lines) {
    // The lines are joined by "\n" with no trailing break; an empty list gives an empty memo.
    mmo->setPlainText(lines.join(QLatin1Char('\n')));
}

void TdlgList::SaveReport(const QString& fileName) const {
    QString text = mmo->toPlainText();
    // A non-empty report gets one final line break, e.g. lines "a" and "b" are saved as "a\nb\n".
    // An empty report is saved as an empty file.
    if (!text.isEmpty())
        text.append(QLatin1Char('\n'));
    SaveFileOrThrow(fileName, text.toUtf8());
}

void TdlgList::SaveReportAs() {
    // The suggested name is the settings folder plus the window title plus ".txt", e.g. a window
    // titled Compare suggests Compare.txt in the settings folder.
    QFileDialog dialog(this, rslistsaveas(),
                       IncludeTrailingPathDelimiter(GetSettingsPath()) + windowTitle() +
                           QStringLiteral(".txt"));
    dialog.setObjectName(QStringLiteral("dlgSaveReport"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(rslisttextfiles());
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    // Cancel or an empty selection leaves without writing anything.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString fileName = dialog.selectedFiles().first();
    RunGuarded(this, [&] { SaveReport(fileName); });
}

void TdlgList::ShowFind() {
    pnlFind->setVisible(true);
    edtFind->setFocus();
    // Selecting the old text lets a new search be typed over it at once.
    edtFind->selectAll();
}

bool TdlgList::FindNext() {
    const QString text = edtFind->text();
    // An empty search text matches nothing, and the result label keeps its previous text.
    if (text.isEmpty())
        return false;
    // QPlainTextEdit::find searches forward from the cursor, selects the match and leaves the
    // cursor after it, so the next call continues past it.
    bool found = mmo->find(text);
    if (!found) {
        // Go on from the start of the report.
        QTextCursor cursor = mmo->textCursor();
        // Wraps around: if the last match ended the document, the second search from the start
        // finds the first occurrence. If the text occurs nowhere, both searches fail and the
        // cursor stays at the start.
        cursor.movePosition(QTextCursor::Start);
        mmo->setTextCursor(cursor);
        found = mmo->find(text);
    }
    // An empty text on success clears an earlier not-found message.
    lblFindResult->setText(found ? QString() : rslistnotfound().arg(text));
    return found;
}

void TdlgList::ShowMemoMenu(const QPoint& position) {
    // createStandardContextMenu hands ownership to the caller; unique_ptr deletes the menu once
    // exec returns.
    std::unique_ptr<QMenu> menu(mmo->createStandardContextMenu());
    menu->addSeparator();
    menu->addAction(rslistsaveas(), QKeySequence::Save, this, &TdlgList::SaveReportAs);
    menu->addAction(rslistfind(), QKeySequence::Find, this, &TdlgList::ShowFind);
    // The request position is in the viewport's coordinates, so it is mapped from the viewport and
    // not from the memo.
    menu->exec(mmo->viewport()->mapToGlobal(position));
}

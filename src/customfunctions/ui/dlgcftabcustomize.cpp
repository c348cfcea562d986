/*
 * Edits the tab layout of one definition file. The user picks a file in the combo box, its tabs
 * fill lbAllTabs, and for the selected tab lbCFAll offers functions while lbCFTab holds the tab's
 * functions in order. Each edit goes at once into m_cfList and sets m_modified; nothing is written
 * until SaveLayout. The Refresh methods refill the lists from m_cfList with their signals blocked,
 * keep each selection by row, and end in UpdateSelectionButtons. Close, Escape and a change of
 * file ask about unsaved changes first.
 */
#include "customfunctions/ui/dlgcftabcustomize.h"

#include "customfunctions/cflist.h"
#include "customfunctions/cftabcustomize.h"
#include "customfunctions/texts.h"
#include "customfunctions/ui/dlgcfcusttabnew.h"
#include "shell/installation.h"
#include "shell/ui/busycursor.h"
#include "shell/ui/commandguard.h"
#include "shell/ui/dlgasksave.h"
#include "shell/ui/modalresult.h"
#include "shell/ui/windowhelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Sizes of the design at 96 DPI.
constexpr int FormWidth = 584;
constexpr int FormHeight = 519;
constexpr int Margin = 16;
constexpr int FileListWidth = 360;
constexpr int TabListHeight = 117;
constexpr int FunctionListWidth = 240;
constexpr int FunctionListHeight = 280;
constexpr int TabButtonWidth = 71;
constexpr int TabButtonHeight = 21;
constexpr int ArrowButtonWidth = 22;
constexpr int MoveButtonWidth = 43;
constexpr int ButtonHeight = 25;
constexpr int SaveButtonWidth = 119;
constexpr int CloseButtonWidth = 87;
// The button columns beside the lists: 3 pixels between the tab buttons, 7 between the
// arrows and between Up and Down.
constexpr int TabButtonSpacing = 3;
constexpr int ListButtonSpacing = 7;
// Without a definition file FindVersion settles on the newest file there is.
constexpr int NoFileVersion = 999;

// The selected row, -1 when no row is selected.
int selectedRow(const QListWidget* list) {
    const QListWidgetItem* item = list->currentItem();
    // A current row that is not selected counts as none, so the buttons that need a selection stay
    // off.
    return item && item->isSelected() ? list->currentRow() : -1;
}

// The selection a list keeps across a refill: the row selected before, the first row when
// none was, the last one when the row selected before is gone.
void restoreSelection(QListWidget* list, int remembered) {
    if (list->count() == 0)
        return;
    // Example: remembered row 5 with three rows left gives row 2; remembered -1 gives row 0. The
    // empty list returns above, so count - 1 never drops below 0.
    const int row = remembered < 0 ? 0 : std::min(remembered, list->count() - 1);
    // Callers run this inside a QSignalBlocker, so the restored selection reaches no handler.
    list->setCurrentRow(row);
}

void selectRow(QListWidget* list, int row) {
    // The blocker keeps the moved row's selection from reaching the handlers; the refresh that
    // follows remembers this row and selects it again.
    const QSignalBlocker quiet(list);
    list->setCurrentRow(row);
}

} // namespace

TdlgCFTabCustomize::TdlgCFTabCustomize(const QString& programFolder, const QString& layoutFolder,
                                       const QString& language, QWidget* parent)
    : QDialog(parent)
    , m_cfFolders(CFSearchPath(programFolder))
    , m_layoutFolder(layoutFolder)
    , m_language(language) {
    setObjectName(QStringLiteral("dlgCFTabCustomize"));
    SetDialogBorder(this);
    setWindowTitle(rscftabcaption());
    // BuildLayout reads the widths that BuildControls gave the buttons, so this order matters.
    // FormCreate runs last and fills the lists with their signals blocked.
    BuildControls();
    BuildLayout();
    ConnectHandlers();
    FormCreate();
}

TdlgCFTabCustomize::~TdlgCFTabCustomize() {
    // The controls outlive the list by a moment: nothing they signal while they go may reach
    // the handlers.
    const QList<QWidget*> controls = findChildren<QWidget*>();
    for (QWidget* control : controls)
        disconnect(control, nullptr, this, nullptr);
}

QPushButton* TdlgCFTabCustomize::AddButton(const QString& objectName, const QString& text,
                                           int designWidth, int designHeight) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(objectName);
    // No button of the dialog is the default: Enter in a list must not add or delete a tab.
    button->setAutoDefault(false);
    // The design sizes, unless the caption needs more room.
    const QFontMetrics metrics = button->fontMetrics();
    // Example: with a design width of 71 and a caption 80 pixels wide, the button becomes max(71,
    // 80 + 12) = 92 wide.
    button->setFixedSize(std::max(designWidth, metrics.horizontalAdvance(text) + 12),
                         std::max(designHeight, metrics.height() + 6));
    return button;
}

QListWidget* TdlgCFTabCustomize::AddList(const QString& objectName) {
    auto* list = new QListWidget(this);
    list->setObjectName(objectName);
    // The handlers and selectedRow take one row per list, which SingleSelection guarantees.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

void TdlgCFTabCustomize::BuildControls() {
    Label3 = new QLabel(rscftabfile(), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    cmbAllCFFiles = new QComboBox(this);
    cmbAllCFFiles->setObjectName(QStringLiteral("cmbAllCFFiles"));
    cmbAllCFFiles->setEditable(false);
    cmbAllCFFiles->setMinimumWidth(FileListWidth);
    Label3->setBuddy(cmbAllCFFiles);

    Label2 = new QLabel(rscftabdefinedtabs(), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    lbAllTabs = AddList(QStringLiteral("lbAllTabs"));
    lbAllTabs->setMinimumSize(FileListWidth, TabListHeight);
    Label2->setBuddy(lbAllTabs);
    btnTabAdd =
        AddButton(QStringLiteral("btnTabAdd"), rscftabadd(), TabButtonWidth, TabButtonHeight);
    btnTabRename =
        AddButton(QStringLiteral("btnTabRename"), rscftabrename(), TabButtonWidth, TabButtonHeight);
    btnTabRemove =
        AddButton(QStringLiteral("btnTabRemove"), rscftabdelete(), TabButtonWidth, TabButtonHeight);
    btnTabUp = AddButton(QStringLiteral("btnTabUp"), rscftabup(), TabButtonWidth, TabButtonHeight);
    btnTabDown =
        AddButton(QStringLiteral("btnTabDown"), rscftabdown(), TabButtonWidth, TabButtonHeight);

    chkShowAll = new QCheckBox(rscftabshowall(), this);
    chkShowAll->setObjectName(QStringLiteral("chkShowAll"));
    lbCFAll = AddList(QStringLiteral("lbCFAll"));
    lbCFAll->setMinimumSize(FunctionListWidth, FunctionListHeight);
    btnCFAdd =
        AddButton(QStringLiteral("btnCFAdd"), rscftabcfadd(), ArrowButtonWidth, ButtonHeight);
    btnCFRemove =
        AddButton(QStringLiteral("btnCFRemove"), rscftabcfremove(), ArrowButtonWidth, ButtonHeight);
    lbCFTab = AddList(QStringLiteral("lbCFTab"));
    lbCFTab->setMinimumSize(FunctionListWidth, FunctionListHeight);
    btnCFUp = AddButton(QStringLiteral("btnCFUp"), rscftabup(), MoveButtonWidth, ButtonHeight);
    btnCFDown =
        AddButton(QStringLiteral("btnCFDown"), rscftabdown(), MoveButtonWidth, ButtonHeight);

    btnSave = AddButton(QStringLiteral("btnSave"), rscftabsave(), SaveButtonWidth, ButtonHeight);
    btnClose = AddButton(QStringLiteral("btnClose"), rscftabexit(), CloseButtonWidth, ButtonHeight);
}

void TdlgCFTabCustomize::BuildLayout() {
    // A column of buttons keeps one width when a translated caption needs more room.
    const auto sameWidth = [](std::initializer_list<QPushButton*> column) {
        int width = 0;
        for (const QPushButton* button : column)
            width = std::max(width, button->width());
        for (QPushButton* button : column)
            button->setFixedWidth(width);
    };
    sameWidth({btnTabAdd, btnTabRename, btnTabRemove, btnTabUp, btnTabDown});
    sameWidth({btnCFUp, btnCFDown});

    auto* tabButtons = new QVBoxLayout;
    tabButtons->setSpacing(TabButtonSpacing);
    for (QPushButton* button : {btnTabAdd, btnTabRename, btnTabRemove, btnTabUp, btnTabDown})
        tabButtons->addWidget(button);
    tabButtons->addStretch(1);

    auto* tabs = new QGridLayout;
    tabs->setHorizontalSpacing(12);
    tabs->setVerticalSpacing(8);
    tabs->addWidget(Label3, 0, 0);
    tabs->addWidget(cmbAllCFFiles, 0, 1);
    tabs->addWidget(Label2, 1, 0, Qt::AlignTop);
    tabs->addWidget(lbAllTabs, 1, 1);
    tabs->addLayout(tabButtons, 1, 2);
    // Only column 1 stretches, so the combo box and the tab list grow with the dialog while the
    // labels and buttons keep their size.
    tabs->setColumnStretch(1, 1);

    // Each pair of buttons stands beside the middle of its list.
    const auto buttonPair = [](QPushButton* first, QPushButton* second) {
        auto* pair = new QVBoxLayout;
        pair->setSpacing(ListButtonSpacing);
        pair->addStretch(1);
        pair->addWidget(first);
        pair->addWidget(second);
        pair->addStretch(1);
        return pair;
    };
    auto* functions = new QHBoxLayout;
    functions->setSpacing(4);
    // Both lists stretch by 1 and share any extra width equally.
    functions->addWidget(lbCFAll, 1);
    functions->addLayout(buttonPair(btnCFAdd, btnCFRemove));
    functions->addWidget(lbCFTab, 1);
    functions->addLayout(buttonPair(btnCFUp, btnCFDown));

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(btnSave);
    bottom->addStretch(1);
    bottom->addWidget(btnClose);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Margin, Margin, 9, 14);
    layout->setSpacing(8);
    layout->addLayout(tabs);
    layout->addWidget(chkShowAll);
    layout->addLayout(functions, 1);
    layout->addLayout(bottom);
    resize(QSize(FormWidth, FormHeight).expandedTo(layout->totalMinimumSize()));
}

void TdlgCFTabCustomize::ConnectHandlers() {
    // Only the user's pick reaches this handler; FillFileList and SelectFileOfList block the
    // signal, so their own changes neither ask nor reload.
    connect(cmbAllCFFiles, &QComboBox::currentIndexChanged, this,
            &TdlgCFTabCustomize::cmbAllCFFilesChange);
    // A tab picked with the mouse or the keyboard.
    connect(lbAllTabs, &QListWidget::itemSelectionChanged, this,
            &TdlgCFTabCustomize::lbAllTabsClick);
    connect(btnTabAdd, &QPushButton::clicked, this, &TdlgCFTabCustomize::btnTabAddClick);
    connect(btnTabRename, &QPushButton::clicked, this, &TdlgCFTabCustomize::btnTabRenameClick);
    connect(btnTabRemove, &QPushButton::clicked, this, &TdlgCFTabCustomize::btnTabRemoveClick);
    connect(btnTabUp, &QPushButton::clicked, this, &TdlgCFTabCustomize::btnTabUpClick);
    connect(btnTabDown, &QPushButton::clicked, this, &TdlgCFTabCustomize::btnTabDownClick);
    connect(chkShowAll, &QCheckBox::toggled, this, &TdlgCFTabCustomize::chkShowAllChange);
    // A double click runs the same handler as the arrow button, and that handler checks itself for
    // a selected tab and row.
    connect(lbCFAll, &QListWidget::itemDoubleClicked, this, &TdlgCFTabCustomize::btnCFAddClick);
    connect(lbCFAll, &QListWidget::itemSelectionChanged, this,
            &TdlgCFTabCustomize::UpdateSelectionButtons);
    connect(btnCFAdd, &QPushButton::clicked, this, &TdlgCFTabCustomize::btnCFAddClick);
    connect(btnCFRemove, &QPushButton::clicked, this, &TdlgCFTabCustomize::btnCFRemoveClick);
    connect(lbCFTab, &QListWidget::itemDoubleClicked, this, &TdlgCFTabCustomize::btnCFRemoveClick);
    connect(lbCFTab, &QListWidget::itemSelectionChanged, this,
            &TdlgCFTabCustomize::UpdateSelectionButtons);
    connect(btnCFUp, &QPushButton::clicked, this, &TdlgCFTabCustomize::btnCFUpClick);
    connect(btnCFDown, &QPushButton::clicked, this, &TdlgCFTabCustomize::btnCFDownClick);
    connect(btnSave, &QPushButton::clicked, this, &TdlgCFTabCustomize::btnSaveClick);
    connect(btnClose, &QPushButton::clicked, this, &TdlgCFTabCustomize::btnCloseClick);
}

void TdlgCFTabCustomize::FormCreate() {
    ScaleForDpi(this, 96);
    m_modified = false;
    FillFileList();
    m_version = cmbAllCFFiles->currentIndex() >= 0
                    ? CFFileVersion(cmbAllCFFiles->currentText(), m_language)
                    : NoFileVersion;
    // MinCount 0: the list holds exactly the functions of the definition file.
    m_cfList = std::make_unique<TCFList>(m_cfFolders, 0, m_language, m_version, m_layoutFolder);
    // RefreshTabList reads the shown file into the new list again, then the function lists follow
    // for the tab it selects.
    RefreshAllLists();
    cmbAllCFFiles->setFocus();
}

void TdlgCFTabCustomize::FillFileList() {
    const QSignalBlocker quiet(cmbAllCFFiles);
    cmbAllCFFiles->clear();
    cmbAllCFFiles->addItems(CFDefinitionFiles(m_cfFolders, m_language));
    // The names are sorted, so the highest version is the last.
    if (cmbAllCFFiles->count() > 0)
        cmbAllCFFiles->setCurrentIndex(cmbAllCFFiles->count() - 1);
    // m_shownFile names the file whose layout m_cfList holds; SelectFileOfList returns the combo
    // box to it when a pick is refused.
    m_shownFile = cmbAllCFFiles->currentText();
}

void TdlgCFTabCustomize::RefreshAllLists() {
    RefreshTabList();
    RefreshAvailableList();
    RefreshTabCFList();
}

void TdlgCFTabCustomize::RefreshTabList() {
    const bool fileSelected = cmbAllCFFiles->currentIndex() >= 0;
    if (fileSelected) {
        // Read first: a file that cannot be read leaves the lists as they were.
        const int version = CFFileVersion(cmbAllCFFiles->currentText(), m_language);
        m_cfList->Reload(version, m_language, 0);
        m_version = version;
    }
    const int remembered = selectedRow(lbAllTabs);
    // All tab buttons are switched off first; btnTabAdd and UpdateSelectionButtons then switch on
    // the ones the refilled list allows.
    for (QPushButton* button : {btnTabAdd, btnTabRemove, btnTabUp, btnTabDown})
        button->setEnabled(false);
    {
        const QSignalBlocker quiet(lbAllTabs);
        lbAllTabs->clear();
        if (fileSelected) {
            for (int t = 0; t < m_cfList->TabCount(); ++t)
                lbAllTabs->addItem(m_cfList->Tab(t).Title());
        }
        restoreSelection(lbAllTabs, remembered);
    }
    btnTabAdd->setEnabled(fileSelected);
    UpdateSelectionButtons();
}

void TdlgCFTabCustomize::RefreshAvailableList() {
    const int remembered = selectedRow(lbCFAll);
    chkShowAll->setEnabled(false);
    {
        const QSignalBlocker quiet(lbCFAll);
        lbCFAll->clear();
        // Functions are offered only while a tab is selected and the definitions have entries;
        // otherwise the list stays empty and the check box stays disabled.
        if (SelectedTab() >= 0 && m_cfList->EntryCount() > 0) {
            const bool showAll = chkShowAll->isChecked();
            for (int i = 0; i < m_cfList->EntryCount(); ++i) {
                const TCFComponentsEntry& entry = std::as_const(*m_cfList).Entry(i);
                // Row i of lbCFAll is the i-th entry taken here; btnCFAddClick maps it back with
                // Entry(i) or UnassignedEntry(i), depending on the same check box.
                if (showAll || !entry.InTab())
                    lbCFAll->addItem(CFListText(entry));
            }
            chkShowAll->setEnabled(true);
        }
        restoreSelection(lbCFAll, remembered);
    }
    lbCFAll->setEnabled(lbCFAll->count() > 0);
    UpdateSelectionButtons();
}

void TdlgCFTabCustomize::RefreshTabCFList() {
    const int remembered = selectedRow(lbCFTab);
    {
        const QSignalBlocker quiet(lbCFTab);
        lbCFTab->clear();
        if (const int t = SelectedTab(); t >= 0) {
            // The tab keeps function numbers, and each one is shown through the const Entry of
            // that number.
            for (int number : m_cfList->Tab(t).CFNumbers())
                lbCFTab->addItem(CFListText(std::as_const(*m_cfList).Entry(number)));
        }
        restoreSelection(lbCFTab, remembered);
    }
    lbCFTab->setEnabled(lbCFTab->count() > 0);
    UpdateSelectionButtons();
}

void TdlgCFTabCustomize::UpdateSelectionButtons() {
    // A tab counts only while a file is selected in the combo box.
    const bool tab = cmbAllCFFiles->currentIndex() >= 0 && SelectedTab() >= 0;
    for (QPushButton* button : {btnTabRename, btnTabRemove, btnTabUp, btnTabDown})
        button->setEnabled(tab);
    btnCFAdd->setEnabled(tab && selectedRow(lbCFAll) >= 0);
    const bool onTab = tab && selectedRow(lbCFTab) >= 0;
    for (QPushButton* button : {btnCFRemove, btnCFUp, btnCFDown})
        button->setEnabled(onTab);
}

int TdlgCFTabCustomize::SelectedTab() const {
    const int row = selectedRow(lbAllTabs);
    // A row past the list's tab count counts as none; no selection (-1) also gives -1, because -1
    // is below any count.
    return row < m_cfList->TabCount() ? row : -1;
}

void TdlgCFTabCustomize::lbAllTabsClick() {
    RefreshAvailableList();
    RefreshTabCFList();
}

void TdlgCFTabCustomize::chkShowAllChange() {
    RefreshAvailableList();
}

bool TdlgCFTabCustomize::AskTab(const QString& caption, QString& name, bool editable) {
    TdlgCFCustTabNew dialog(this);
    dialog.setWindowTitle(caption);
    dialog.edtTabName->setText(name);
    dialog.edtTabName->setEnabled(editable);
    // Any result other than mrOk, including closing the dialog, leaves name unchanged and returns
    // false.
    if (dialog.exec() != mrOk)
        return false;
    name = dialog.edtTabName->text();
    return true;
}

void TdlgCFTabCustomize::btnTabAddClick() {
    if (cmbAllCFFiles->currentIndex() < 0)
        return;
    QString name;
    // A name of blanks only is no name either.
    if (!AskTab(rscftabnewcaption(), name, true) || name.trimmed().isEmpty())
        return;
    // The new tab's number is one past the current count: with three tabs it is 4.
    TCFTab tab(m_cfList->TabCount() + 1);
    tab.SetTitle(name);
    m_cfList->AddTab(std::move(tab));
    RefreshAllLists();
    m_modified = true;
}

void TdlgCFTabCustomize::btnTabRenameClick() {
    const int t = SelectedTab();
    if (t < 0)
        return;
    QString name = m_cfList->Tab(t).Title();
    if (!AskTab(rscftabrenamecaption(), name, true) || name.trimmed().isEmpty())
        return;
    m_cfList->Tab(t).SetTitle(name.trimmed());
    RefreshAllLists();
    m_modified = true;
}

void TdlgCFTabCustomize::btnTabRemoveClick() {
    const int t = SelectedTab();
    if (t < 0)
        return;
    QString name = m_cfList->Tab(t).Title();
    // The delete confirmation reuses the name dialog with the field disabled; OK confirms the
    // deletion.
    if (!AskTab(rscftabdeletecaption(), name, false))
        return;
    // Its functions stay marked only when another tab holds them.
    m_cfList->DeleteTab(t);
    m_modified = true;
    RefreshAllLists();
}

void TdlgCFTabCustomize::btnTabUpClick() {
    const int t = SelectedTab();
    if (t < 0)
        return;
    // MoveTabUp returns the tab's new index; selecting it quietly lets the refresh below keep the
    // moved tab selected.
    selectRow(lbAllTabs, m_cfList->MoveTabUp(t));
    m_modified = true;
    RefreshAllLists();
}

void TdlgCFTabCustomize::btnTabDownClick() {
    const int t = SelectedTab();
    if (t < 0)
        return;
    selectRow(lbAllTabs, m_cfList->MoveTabDown(t));
    m_modified = true;
    RefreshAllLists();
}

void TdlgCFTabCustomize::btnCFAddClick() {
    const int t = SelectedTab();
    const int i = selectedRow(lbCFAll);
    if (t < 0 || i < 0)
        return;
    // With "Show all CF" the list holds every entry, else only those on no tab.
    const TCFComponentsEntry* entry = nullptr;
    // Row i counts in what lbCFAll shows, which depends on the check box, so the entry is looked
    // up the same way the list was filled.
    if (chkShowAll->isChecked())
        entry = i < m_cfList->EntryCount() ? &m_cfList->Entry(i) : nullptr;
    else
        entry = m_cfList->UnassignedEntry(i);
    // A function stands on one tab at most: one already placed is not added again.
    if (entry && !entry->InTab()) {
        m_cfList->AddCFToTab(t, entry->Number());
        m_modified = true;
    }
    // Only the two function lists change; the tab titles stay as they were.
    RefreshAvailableList();
    RefreshTabCFList();
}

void TdlgCFTabCustomize::btnCFRemoveClick() {
    const int t = SelectedTab();
    const int i = selectedRow(lbCFTab);
    if (t < 0 || i < 0)
        return;
    // Also a number the definitions do not have (a layout of other definitions) can go.
    m_cfList->RemoveCFFromTab(t, i);
    m_modified = true;
    RefreshAvailableList();
    RefreshTabCFList();
}

void TdlgCFTabCustomize::btnCFUpClick() {
    const int t = SelectedTab();
    const int i = selectedRow(lbCFTab);
    if (t < 0 || i < 0)
        return;
    // MoveCFUp returns the function's new row; it is selected quietly so that RefreshTabCFList
    // keeps it selected.
    selectRow(lbCFTab, m_cfList->MoveCFUp(t, i));
    m_modified = true;
    RefreshTabCFList();
}

void TdlgCFTabCustomize::btnCFDownClick() {
    const int t = SelectedTab();
    const int i = selectedRow(lbCFTab);
    if (t < 0 || i < 0)
        return;
    selectRow(lbCFTab, m_cfList->MoveCFDown(t, i));
    m_modified = true;
    RefreshTabCFList();
}

bool TdlgCFTabCustomize::SaveLayout() {
    return RunGuarded(this, [this] {
        // The busy cursor lasts for the scope of the lambda, that is, for the save.
        const TBusyCursor busy;
        m_cfList->SaveLayout();
        // m_modified is cleared only when SaveLayout returns normally; after a failure it stays
        // set, and RunGuarded returns false.
        m_modified = false;
    });
}

int TdlgCFTabCustomize::AskSave() {
    TDlgAskSave dialog(this);
    dialog.SetShowCancel(true);
    // The question carries m_cfList's version, which at this point is still that of the layout
    // being edited.
    dialog.SetQuestion(rscftabchanged().arg(m_cfList->Version()));
    return dialog.exec();
}

void TdlgCFTabCustomize::btnSaveClick() {
    // Save with no pending changes does nothing.
    if (m_modified)
        SaveLayout();
}

void TdlgCFTabCustomize::btnCloseClick() {
    if (!m_modified) {
        done(mrCancel);
        return;
    }
    // The question also offers Cancel; Cancel and any result other than Yes or No keep the dialog
    // open with the changes.
    switch (AskSave()) {
    case mrYes:
        // Saved or not, the dialog stays open; a failed save keeps the changes.
        SaveLayout();
        break;
    case mrNo:
        done(mrCancel);
        break;
    default:
        break;
    }
}

void TdlgCFTabCustomize::reject() {
    // Escape, and closing the window, which QDialog routes to reject, take the same path as the
    // Close button, so unsaved changes are asked about first.
    btnCloseClick();
}

void TdlgCFTabCustomize::cmbAllCFFilesChange() {
    if (m_modified) {
        // The question names the version of the changes, the one shown before the pick.
        const int answer = AskSave();
        // Cancel keeps the changes and the file; so does a save that failed.
        if (answer == mrCancel || (answer == mrYes && !SaveLayout())) {
            // The combo box already shows the new pick; this puts it back to the file whose layout
            // is held.
            SelectFileOfList();
            return;
        }
    }
    // The newly picked file is read now; a file that cannot be read leaves everything as it was.
    if (!RunGuarded(this, [this] { RefreshTabList(); })) {
        SelectFileOfList();
        return;
    }
    // After No the changes went with the reload: nothing is left to save.
    m_modified = false;
    m_shownFile = cmbAllCFFiles->currentText();
    // The tab list was refilled by RefreshTabList; these two refill the function lists for the tab
    // now selected.
    RefreshAvailableList();
    RefreshTabCFList();
}

void TdlgCFTabCustomize::SelectFileOfList() {
    const QSignalBlocker quiet(cmbAllCFFiles);
    // findText gives -1 when the file is no longer in the list, which leaves the combo box with no
    // selection.
    cmbAllCFFiles->setCurrentIndex(cmbAllCFFiles->findText(m_shownFile));
}

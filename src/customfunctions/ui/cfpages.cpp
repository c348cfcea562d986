/*
 * Builds and runs the custom function pages: one tab per tab of the loaded TCFList, each a scroll
 * box with one fixed-width group per listed function. A group shows its description and, for
 * functions with storage and a known data type, a value control and a default button. Values go
 * from the TKELP_2N image to the controls through RefreshCF and ShowValue, and back through the
 * controls' signals into StoreValue. m_valueControls maps each function number to all of its
 * controls, since a number may be on several tabs. The event filter turns focus into scrolling and
 * wheel turns into line steps.
 */
#include "customfunctions/ui/cfpages.h"

#include "customfunctions/cfeditformat.h"
#include "customfunctions/cflist.h"
#include "customfunctions/cfvalues.h"
#include "customfunctions/ui/cfdescriptionlabel.h"
#include "customfunctions/ui/cfscrollbox.h"
#include "devicemodel/kelp_2n.h"
#include "devicemodel/kelpconstants.h"
#include "devicemodel/kelperror.h"
#include "shell/installation.h"
#include "shell/ui/dlgerror.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStringListModel>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace {

// Sizes of the design, in logical pixels.
constexpr int GroupLeft = 10;
constexpr int GroupSpacing = 10; // above the first group, between groups and below the last
constexpr int GroupWidth = 600;
constexpr int GroupMargin = 5;
constexpr int GroupBottomMargin = 10;
constexpr int RowSpacing = 5;
constexpr int DescriptionSpacing = 10;
constexpr int EditWidth = 50;
constexpr int ComboWidth = 100;
constexpr int ButtonWidth = 100;
constexpr int ButtonHeight = 25;
// Angle of one wheel notch (QWheelEvent counts eighths of a degree).
constexpr int WheelNotch = 120;

// Zero-padded to three digits, so that numberOfControl can read the number back from the last
// three characters of a control name: 7 gives "007".
QString threeDigits(int number) {
    return QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
}

// Texts of the definition files are shown as written: an "&" is no shortcut.
QString shownAsWritten(QString text) {
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// The definition files break lines with carriage returns; Qt's text layout breaks at "\n".
QString withLineFeeds(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Pairs are replaced first, so "\r\n" becomes one break and not two; a lone "\r" then becomes
    // "\n".
    return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Only functions 0 to 95 have a word in the banks; a layout may name others.
bool hasStorage(int number) {
    return number >= 0 && number < kelp::CustomFunctionCount;
}

bool hasValueControl(const TCFComponentsEntry& entry) {
    if (!hasStorage(entry.Number()))
        return false;
    const int type = entry.DataType();
    // A value control needs storage and a type that has an edit format, is a list or is a colour;
    // any other type code leaves a group with its description only.
    return CFEditFormatFor(type, entry.Is15Bit()).has_value() || type == CFDataType::List ||
           type == CFDataType::Colour;
}

// The custom function number a control's name ends with ("cfsedtA007" is 7).
int numberOfControl(const QObject* control) {
    // Only the last three characters count, so the name must end in threeDigits of the number;
    // text that is no number reads as 0.
    return control->objectName().right(3).toInt();
}

// Walks from widget itself up through its parents and returns the first of type T that match
// accepts, or null when none does.
template <typename T> T* ancestorOf(QWidget* widget, const std::function<bool(T*)>& match) {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (T* found = qobject_cast<T*>(w); found && match(found))
            return found;
    }
    return nullptr;
}

QWidget* groupOf(QWidget* control) {
    // Group boxes are named "grpcf" followed by the unpadded function number.
    return ancestorOf<QWidget>(
        control, [](QWidget* w) { return w->objectName().startsWith(QLatin1String("grpcf")); });
}

QScrollArea* scrollBoxOf(QWidget* control) {
    return ancestorOf<QScrollArea>(control, [](QScrollArea*) { return true; });
}

} // namespace

// The colour list and its model are built once here and shared by the colour boxes of all pages,
// across rebuilds.
TCFPages::TCFPages(TKELP_2N& working, QWidget* parent)
    : QWidget(parent)
    , m_working(working)
    , m_colourList(CFColourList())
    , m_colourModel(new QStringListModel(m_colourList, this)) {
    pcCF = new QTabWidget(this);
    pcCF->setObjectName(QStringLiteral("pcCF"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(pcCF);
}

TCFPages::~TCFPages() = default;

void TCFPages::SetFolders(const QString& programFolder, const QString& appDataFolder) {
    m_cfFolders = CFSearchPath(programFolder);
    m_appDataFolder = appDataFolder;
}

void TCFPages::SetLanguage(const QString& language) {
    m_language = language;
}

void TCFPages::RefreshCFPages() {
    // A firmware version of 0 falls back to the profile's, then to the header's.
    int firmware = m_working.GetFirmwareVersion();
    if (firmware == 0)
        firmware = m_working.GetProfileFirmwareVersion();
    if (firmware == 0)
        firmware = m_working.GetHeaderFirmwareVersion();
    UpdateList(firmware);
    // Building the groups is most of a refresh's time; the values alone are quickly shown.
    if (m_builtLoadCount != m_cfList->LoadCount() || m_builtLayout != LayoutSignature()) {
        RebuildTabs();
    } else {
        // Kept pages are only scrolled back to their top.
        for (QScrollArea* scrollBox : pcCF->findChildren<QScrollArea*>())
            scrollBox->verticalScrollBar()->setValue(0);
    }
    // upper_bound skips the other controls of the same number, so each function is read from the
    // image once even when it is on several tabs.
    for (auto it = m_valueControls.begin(); it != m_valueControls.end();
         it = m_valueControls.upper_bound(it->first))
        RefreshCF(it->first);
}

void TCFPages::BuildCFPages(int firmwareVersion) {
    // Unlike RefreshCFPages, always rebuilds and fills in no values.
    UpdateList(firmwareVersion);
    RebuildTabs();
}

void TCFPages::UpdateList(int firmwareVersion) {
    // The first call creates the list with the folders and language set before, so SetFolders and
    // SetLanguage must come first; later calls reload it for the new version, language and
    // function count.
    if (!m_cfList)
        m_cfList = std::make_unique<TCFList>(m_cfFolders, m_working.GetCFCount(), m_language,
                                             firmwareVersion, m_appDataFolder);
    else
        m_cfList->Reload(firmwareVersion, m_language, m_working.GetCFCount());
}

QStringList TCFPages::LayoutSignature() const {
    // One line per tab: its title, a line feed, then each number followed by a comma, so tab "A"
    // with 1 and 2 gives "A\n1,2,"; a change of title, order or numbers changes the list.
    QStringList signature;
    for (int i = 0; i < m_cfList->TabCount(); ++i) {
        const TCFTab& tab = m_cfList->Tab(i);
        QString line = tab.Title() + QLatin1Char('\n');
        for (const int number : tab.CFNumbers())
            line += QString::number(number) + QLatin1Char(',');
        signature.append(line);
    }
    return signature;
}

void TCFPages::RebuildTabs() {
    // Should destroying the pages take the focus from a field still being typed in, the field
    // corrects its text; that is not the user's change and must not reach the image.
    const QScopedValueRollback<bool> rebuilding(m_showing, true);
    // Taken before the tabs are destroyed, while the index still means a tab of the old layout.
    const int shownTab = pcCF->currentIndex();
    pcCF->hide();
    DestroyTabs();
    for (int i = 0; i < m_cfList->TabCount(); ++i) {
        QScrollArea* scrollBox = BuildTab(i);
        int top = 0;
        for (const int number : m_cfList->Tab(i).CFNumbers()) {
            // Numbers count from 0; a negative one in a layout file names no function.
            if (number < 0)
                continue;
            // Each group goes below the last one; top is the first pixel row under the group built
            // before.
            top = BuildCFGroup(scrollBox, m_cfList->Entry(number), m_cfList->SuggestDescText(),
                               m_cfList->DefaultDescText(), m_cfList->ActualValueText(),
                               m_cfList->DefaultValueText(), top);
        }
        // A page with groups ends GroupSpacing below the last one; a page without any is 0 high.
        // One group 100 high gives 10 + 100 + 10 = 120.
        const int bottom = top > 0 ? top + GroupSpacing : 0;
        // Content width is the group width with GroupLeft on both sides.
        scrollBox->widget()->resize(GroupLeft + GroupWidth + GroupLeft, bottom);
    }
    // A refresh keeps the user on the tab shown before, when the layout still has it.
    if (shownTab >= 0 && shownTab < pcCF->count())
        pcCF->setCurrentIndex(shownTab);
    pcCF->show();
    m_builtLoadCount = m_cfList->LoadCount();
    m_builtLayout = LayoutSignature();
}

void TCFPages::DestroyTabs() {
    // The control pointers are dropped before the widgets are deleted, so no entry points to a
    // destroyed control; the wheel remainder starts again as well.
    m_valueControls.clear();
    m_wheelRemainder = 0;
    while (pcCF->count() > 0) {
        QWidget* sheet = pcCF->widget(0);
        // removeTab does not delete the page, so it is deleted here, and its scroll box, groups
        // and controls go with it.
        pcCF->removeTab(0);
        delete sheet;
    }
}

QScrollArea* TCFPages::BuildTab(int index) {
    auto* sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("tab%1").arg(index));
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scrollBox = new TCFScrollBox(sheet);
    scrollBox->setObjectName(QStringLiteral("sbx%1").arg(index));
    // The content widget keeps the size RebuildTabs gives it and does not follow the viewport;
    // that size sets the scroll range.
    scrollBox->setWidgetResizable(false);
    scrollBox->setWidget(new QWidget);
    // Wheel turns that the page's widgets leave unhandled reach the viewport, where the filter
    // turns them into line steps.
    scrollBox->viewport()->installEventFilter(this);
    // A line of the page is as far as one wheel notch scrolls any other Qt view.
    const int line = QApplication::wheelScrollLines() * fontMetrics().lineSpacing();
    // At least 1, so one step never scrolls 0 pixels.
    scrollBox->verticalScrollBar()->setSingleStep(std::max(1, line));
    layout->addWidget(scrollBox);
    pcCF->addTab(sheet, shownAsWritten(m_cfList->Tab(index).Title()));
    return scrollBox;
}

int TCFPages::BuildCFGroup(QScrollArea* scrollBox, const TCFComponentsEntry& entry,
                           const QString& suggestDescText, const QString& defaultDescText,
                           const QString& actualValueText, const QString& defaultValueText,
                           int top) {
    const QString nnn = threeDigits(entry.Number());
    QFont normalFont = font();
    normalFont.setBold(false);
    QFont boldFont = font();
    boldFont.setBold(true);

    // The group box carries the bold font for its caption; the description, labels, control and
    // button each set the normal font back.
    auto* group = new QGroupBox(shownAsWritten(entry.GroupCaption()), scrollBox->widget());
    group->setObjectName(QStringLiteral("grpcf%1").arg(entry.Number()));
    group->setFont(boldFont);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(GroupMargin, GroupMargin, GroupMargin, GroupBottomMargin);
    layout->setSpacing(DescriptionSpacing);

    auto* description = new TCFDescriptionLabel(
        withLineFeeds(entry.PageDescription(defaultDescText, suggestDescText)),
        GroupWidth - 2 * GroupMargin, group);
    description->setFont(normalFont);
    description->installEventFilter(this);
    layout->addWidget(description);

    if (hasValueControl(entry)) {
        auto* row = new QHBoxLayout;
        row->setSpacing(RowSpacing);
        layout->addLayout(row);
        // Plain labels beside the control, in the normal font, their wheel turns passing through
        // the filter like the description's.
        auto addLabel = [&](const QString& text) {
            auto* label = new QLabel(group);
            label->setFont(normalFont);
            label->setTextFormat(Qt::PlainText);
            label->setText(text);
            label->installEventFilter(this);
            row->addWidget(label);
        };
        const int type = entry.DataType();
        QWidget* control = nullptr;
        if (type == CFDataType::List) {
            // A list function shows its radio group alone, titled with the actual value text.
            control = BuildRadioGroup(group, entry, actualValueText);
            row->addWidget(control, 0, Qt::AlignLeft);
        } else {
            addLabel(actualValueText);
            control = type == CFDataType::Colour
                          ? static_cast<QWidget*>(BuildColourCombo(group, entry))
                          : BuildEdit(group, entry);
            row->addWidget(control);
            // Colours have no unit label.
            if (type != CFDataType::Colour)
                addLabel(entry.Unit());
        }
        control->setFont(normalFont);
        // Registered under the function number; a number on several tabs gets one entry per
        // control.
        m_valueControls.emplace(entry.Number(), control);
        // The stretch pushes the default button to the right end of the row.
        row->addStretch(1);

        auto* button = new QPushButton(shownAsWritten(defaultValueText), group);
        button->setObjectName(QStringLiteral("btnSetDef") + nnn);
        button->setFont(normalFont);
        button->setMinimumSize(ButtonWidth, ButtonHeight);
        // The button's name gives CFDefButton the function number.
        connect(button, &QPushButton::clicked, this, [this, button] { CFDefButton(button); });
        WatchFocus(button);
        // The button's bottom lines up with the value control's.
        row->addWidget(button, 0, Qt::AlignBottom);
    }

    group->setFixedWidth(GroupWidth);
    // The height follows from the description wrapped at the fixed width; when the layout gives no
    // height for a width, the size hint is used.
    const int height = group->heightForWidth(GroupWidth);
    group->setGeometry(GroupLeft, top + GroupSpacing, GroupWidth,
                       height > 0 ? height : group->sizeHint().height());
    // Returns the first pixel row below the group: top 0 and height 80 give 10 + 80 = 90.
    return group->geometry().bottom() + 1;
}

TCFEdit* TCFPages::BuildEdit(QWidget* group, const TCFComponentsEntry& entry) {
    auto* edit = new TCFEdit(group);
    edit->setObjectName(QStringLiteral("cfsedtA") + threeDigits(entry.Number()));
    // hasValueControl has found a format for this type, since lists and colours take the other
    // branches.
    edit->SetCFEditFormat(*CFEditFormatFor(entry.DataType(), entry.Is15Bit()));
    edit->SetForceValidValueOnChange(true);
    edit->SetForceValidValueOnExit(true);
    edit->SetMinValue(entry.MinValue());
    edit->SetMaxValue(entry.MaxValue());
    edit->SetMinWarning(entry.MinWarning());
    edit->SetMaxWarning(entry.MaxWarning());
    // Wide enough for the longest text of the range with a digit to spare.
    const QString widest =
        std::max(edit->FormatText(edit->MaxValue()), edit->FormatText(edit->MinValue()),
                 [](const QString& a, const QString& b) { return a.size() < b.size(); });
    const QFontMetrics metrics = fontMetrics(); // the normal font the edit gets
    // If the longest text is "12.5", the width fits "12.50" plus 14 pixels, and is never less than
    // EditWidth.
    edit->setFixedWidth(std::max(EditWidth, metrics.horizontalAdvance(widest + QLatin1Char('0')) +
                                                2 * GroupMargin + 4));
    connect(edit, &TCFEdit::Change, this, [this, edit] { CFInt_OCActual(edit); });
    WatchFocus(edit);
    return edit;
}

TCFRadioGroup* TCFPages::BuildRadioGroup(QWidget* group, const TCFComponentsEntry& entry,
                                         const QString& actualValueText) {
    auto* radio = new TCFRadioGroup(group);
    radio->setObjectName(QStringLiteral("cfchkA") + threeDigits(entry.Number()));
    radio->setTitle(shownAsWritten(actualValueText));
    QStringList items;
    // Items follow the entry's value order; CFRadio_OCActual maps an item index back to its value.
    for (const TCFListValue& value : entry.Values())
        items.append(value.text);
    radio->SetItems(items);
    connect(radio, &TCFRadioGroup::Click, this, [this, radio] { CFRadio_OCActual(radio); });
    for (int i = 0; i < radio->Count(); ++i)
        WatchFocus(radio->Button(i));
    return radio;
}

TCFColorCombo* TCFPages::BuildColourCombo(QWidget* group, const TCFComponentsEntry& entry) {
    auto* combo = new TCFColorCombo(m_colourModel, group);
    combo->setObjectName(QStringLiteral("cfcedtA") + threeDigits(entry.Number()));
    combo->setFixedWidth(ComboWidth);
    connect(combo, &QComboBox::currentIndexChanged, this,
            [this, combo] { CFColor_OCActual(combo); });
    WatchFocus(combo);
    return combo;
}

void TCFPages::WatchFocus(QWidget* control) {
    // The control's focus and wheel events then pass through eventFilter.
    control->installEventFilter(this);
}

void TCFPages::RefreshCF(int number) {
    if (!m_cfList)
        return;
    // All controls of this number, on any tab.
    const auto [first, last] = m_valueControls.equal_range(number);
    if (first == last)
        return;
    int v = 0;
    try {
        v = m_working.GetCFActual(number);
    } catch (const KelpError&) {
        // A bank too short for this function's word (a set file may carry one): the function
        // cannot be shown or edited.
        for (auto it = first; it != last; ++it) {
            if (it->second)
                it->second->setEnabled(false);
        }
        return;
    }
    // Controls disabled by an earlier failed read are enabled again once the word can be read.
    for (auto it = first; it != last; ++it) {
        if (it->second)
            it->second->setEnabled(true);
    }
    ShowValue(m_cfList->Entry(number), v);
}

void TCFPages::ShowValue(const TCFComponentsEntry& entry, int v, const QWidget* except) {
    // While this is set, the signals the controls send on being set reach StoreValue and are
    // dropped.
    const QScopedValueRollback<bool> showing(m_showing, true);
    const auto [first, last] = m_valueControls.equal_range(entry.Number());
    for (auto it = first; it != last; ++it) {
        QWidget* control = it->second;
        // The control the user changed keeps its own text; the others show the stored value.
        if (!control || control == except)
            continue;
        if (auto* edit = qobject_cast<TCFEdit*>(control)) {
            edit->SetValue(v);
        } else if (auto* radio = qobject_cast<TCFRadioGroup*>(control)) {
            // A value that no item has selects none: an item left selected would show a value
            // that is not stored.
            radio->SetItemIndex(entry.LastIndexOfValue(v));
        } else if (auto* combo = qobject_cast<TCFColorCombo*>(control)) {
            combo->SetColourCode(v);
        }
    }
}

void TCFPages::StoreValue(int number, int value, const QWidget* sender) {
    // Values arriving while controls are being filled or rebuilt are not the user's changes.
    if (m_showing || !m_cfList)
        return;
    Guarded([&] {
        const TCFComponentsEntry& entry = m_cfList->Entry(number);
        m_working.SetCFActual(number, value, entry.Is15Bit());
        // The word is read back, so the other controls show what the image holds after the write
        // and not the value asked for.
        ShowValue(entry, m_working.GetCFActual(number), sender);
    });
}

void TCFPages::CFInt_OCActual(TCFEdit* edit) {
    // A text below the range is still being typed; it is corrected (and stored) on leaving.
    int v = 0;
    // InRange sets v and is false for text out of range, which then stores nothing.
    if (edit->InRange(v))
        StoreValue(numberOfControl(edit), v, edit);
}

void TCFPages::CFRadio_OCActual(TCFRadioGroup* group) {
    const int index = group->ItemIndex();
    // Index -1, with no item selected, stores nothing.
    if (index >= 0 && m_cfList)
        StoreValue(numberOfControl(group),
                   m_cfList->Entry(numberOfControl(group)).ValueAt(index + 1), group);
}

void TCFPages::CFColor_OCActual(TCFColorCombo* combo) {
    // Index -1, with no code selected, stores nothing; the item text is the colour code itself.
    if (combo->currentIndex() >= 0)
        StoreValue(numberOfControl(combo), combo->currentText().toInt(), combo);
}

void TCFPages::CFDefButton(QPushButton* button) {
    if (!m_cfList)
        return;
    // Taking the focus makes a field still being typed in lose it and correct itself before the
    // default is written.
    button->setFocus();
    const int number = numberOfControl(button);
    Guarded([&] {
        const TCFComponentsEntry& entry = m_cfList->Entry(number);
        m_working.SetCFActual(number, entry.DefValueOrZero(), entry.Is15Bit());
        // RefreshCF shows the written value in all controls of this function on every tab.
        RefreshCF(number);
    });
}

void TCFPages::CFGotFocus(QWidget* control) {
    // A control that is not inside both a group and a scroll box is not scrolled to.
    QWidget* group = groupOf(control);
    QScrollArea* scrollBox = scrollBoxOf(control);
    if (!group || !scrollBox)
        return;
    QScrollBar* bar = scrollBox->verticalScrollBar();
    const int top = group->y();
    const int height = group->height();
    // A group above the view is scrolled to with GroupSpacing of room above it.
    if (top < bar->value())
        bar->setValue(top - GroupSpacing);
    const int visible = scrollBox->viewport()->height();
    // A group below the view is scrolled just far enough for its bottom to show: top 500, height
    // 100, value 300 and a viewport 250 high give 600 - 550 = 50 more, so value 350.
    if (top + height > bar->value() + visible)
        bar->setValue(bar->value() + (top + height - bar->value() - visible));
}

void TCFPages::SbxMouseWheelDown(QScrollArea* scrollBox) {
    // One single step, the line length set in BuildTab.
    ScrollLines(scrollBox, 1);
}

void TCFPages::SbxMouseWheelUp(QScrollArea* scrollBox) {
    ScrollLines(scrollBox, -1);
}

void TCFPages::InGroupMouseWheelDown(QWidget* label) {
    if (QScrollArea* scrollBox = scrollBoxOf(label))
        SbxMouseWheelDown(scrollBox);
}

void TCFPages::InGroupMouseWheelUp(QWidget* label) {
    if (QScrollArea* scrollBox = scrollBoxOf(label))
        SbxMouseWheelUp(scrollBox);
}

void TCFPages::ScrollLines(QScrollArea* scrollBox, int lines) {
    QScrollBar* bar = scrollBox->verticalScrollBar();
    const auto action =
        lines > 0 ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub;
    // Each line is one single-step action, which the scroll bar keeps within its range.
    for (int i = 0; i < std::abs(lines); ++i)
        bar->triggerAction(action);
}

bool TCFPages::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    if (event->type() == QEvent::FocusIn) {
        // A click takes the focus on its press: scrolling then would move the control away
        // from under the mouse before the release, and the click would be lost.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
            CFGotFocus(widget);
        return false;
    }
    if (event->type() != QEvent::Wheel)
        return false;
    // Wheel events reach the labels of the groups and, from everything else that leaves them
    // unhandled, the page's viewport.
    auto* label = qobject_cast<QLabel*>(widget);
    // Anything but a label counts only as a scroll area's viewport: its parent must be a
    // QScrollArea whose viewport it is.
    auto* scrollBox = label ? nullptr : qobject_cast<QScrollArea*>(widget->parentWidget());
    if (!label && (!scrollBox || scrollBox->viewport() != widget))
        return false;
    auto* wheel = static_cast<QWheelEvent*>(event);
    // Horizontal turns are left to Qt.
    if (wheel->angleDelta().y() == 0)
        return false;
    // The handlers scroll; the scroll area's own wheel scrolling would double the distance.
    m_wheelRemainder += wheel->angleDelta().y();
    // Partial notches add up: two events of 60 make one notch with remainder 0; -180 gives one
    // notch and keeps -60, as C++ division truncates toward zero.
    const int notches = m_wheelRemainder / WheelNotch;
    m_wheelRemainder %= WheelNotch;
    for (int i = 0; i < std::abs(notches); ++i) {
        // A negative delta is a turn toward the user, which scrolls down.
        const bool down = notches < 0;
        if (label)
            down ? InGroupMouseWheelDown(label) : InGroupMouseWheelUp(label);
        else
            down ? SbxMouseWheelDown(scrollBox) : SbxMouseWheelUp(scrollBox);
    }
    // Consumed even when no full notch has built up yet, so the scroll area never scrolls on its
    // own.
    return true;
}

// Runs command and shows the message of a KelpError or any other std::exception in a modal error
// dialog, so no exception leaves the slot that called it.
void TCFPages::Guarded(const std::function<void()>& command) {
    QString error;
    try {
        command();
    } catch (const KelpError& e) {
        error = e.message();
    } catch (const std::exception& e) {
        error = QString::fromLocal8Bit(e.what());
    }
    if (error.isEmpty())
        return;
    TdlgError dialog(this);
    dialog.SetInfo(error);
    dialog.exec();
}

#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>

// The accelerator of a caption ("&Datei" -> "d"), empty without one ("&&" is a plain "&").
inline QString Mnemonic(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) != QLatin1Char('&'))
            return caption.at(i + 1).toLower();
        ++i;
    }
    return {};
}

// "scope: key (caption, caption)" for every accelerator that two entries of one scope share.
// The scopes are the window's own controls (buttons, labels with a buddy, group boxes, tabs;
// not those of a dialog it holds) and each of its menus and its menu bar.
inline QStringList DuplicateMnemonics(const QWidget& window) {
    QStringList duplicates;
    const auto check = [&](const QString& scope, const QStringList& captions) {
        QMap<QString, QStringList> byKey;
        for (const QString& caption : captions) {
            const QString key = Mnemonic(caption);
            if (!key.isEmpty())
                byKey[key].append(caption);
        }
        for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
            if (it.value().size() > 1) {
                duplicates.append(scope + QStringLiteral(": ") + it.key() + QStringLiteral(" (") +
                                  it.value().join(QStringLiteral(", ")) + QLatin1Char(')'));
            }
        }
    };
    const auto actionTexts = [](const QWidget& owner) {
        QStringList texts;
        for (const QAction* action : owner.actions())
            texts.append(action->text());
        return texts;
    };
    for (const QMenuBar* bar : window.findChildren<QMenuBar*>())
        check(QStringLiteral("menu bar"), actionTexts(*bar));
    for (const QMenu* menu : window.findChildren<QMenu*>())
        check(menu->title(), actionTexts(*menu));
    const auto own = [&](const QWidget* widget) { return widget->window() == &window; };
    QStringList controls;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (own(button))
            controls.append(button->text());
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (own(label) && label->buddy())
            controls.append(label->text());
    }
    for (const QGroupBox* group : window.findChildren<QGroupBox*>()) {
        if (own(group))
            controls.append(group->title());
    }
    for (const QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        for (int i = 0; own(tabs) && i < tabs->count(); ++i)
            controls.append(tabs->tabText(i));
    }
    check(window.objectName(), controls);
    return duplicates;
}

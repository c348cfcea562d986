#pragma once

#include <QLocale>

// Pins a locale for one test and restores the previous default afterwards.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale& locale)
        : m_previous(QLocale()) {
        QLocale::setDefault(locale);
    }
    ~LocaleScope() { QLocale::setDefault(m_previous); }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

private:
    QLocale m_previous;
};

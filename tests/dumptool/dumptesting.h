/*
 * Shared test fixtures: one fixed moment and the dump name it produces, so tests that stamp a dump
 * and tests that look one up agree.
 */
#pragma once

#include "support/files.h"
#include "support/programversionscope.h"
#include "support/scopedenv.h"
#include "support/simdevice.h"

#include "kelpsim/fault.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTime>

#include <gtest/gtest.h>

// Helpers shared by the KELPDump tests.

// 5 March 2024 14:07 names a dump KELP2N_2403051407.
inline QDateTime DumpMoment(int second = 0) {
    return QDateTime(QDate(2024, 3, 5), QTime(14, 7, second));
}
// Kept beside DumpMoment; changing either alone breaks every test that matches them.
inline const QString kDumpName = QStringLiteral("KELP2N_2403051407");

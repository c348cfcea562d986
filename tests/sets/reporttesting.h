#pragma once

#include "customfunctions/cflist.h"
#include "devicemodel/kelp_2n.h"
#include "sets/reportformat.h"
#include "support/tempenv.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

// Compares report lines and, on failure, names the first line that differs with both texts.
inline ::testing::AssertionResult SameLines(const QStringList& actual,
                                            const QStringList& expected) {
    const qsizetype common = std::min(actual.size(), expected.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (actual[i] != expected[i]) {
            return ::testing::AssertionFailure()
                   << "line " << i << " differs:\n  actual:   [" << actual[i].toStdString()
                   << "]\n  expected: [" << expected[i].toStdString() << "]";
        }
    }
    if (actual.size() != expected.size()) {
        const QStringList& longer = actual.size() > expected.size() ? actual : expected;
        return ::testing::AssertionFailure()
               << actual.size() << " lines instead of " << expected.size() << "; first extra "
               << (actual.size() > expected.size() ? "actual" : "expected") << " line: ["
               << longer[common].toStdString() << "]";
    }
    return ::testing::AssertionSuccess();
}

// Images and custom function titles for the report tests. The definition file names three
// functions (the second title breaks its line the way definition files do); the others get
// the default title "Custom function n".
class ReportTest : public TempEnvTest {
protected:
    static void SetFirmware(TKELP_2N& image, int fw) {
        image.Bank1().SetByte(2, fw / 100);
        image.Bank1().SetByte(3, fw % 100);
    }

    static std::unique_ptr<TKELP_2N> ClearedImage() {
        auto image = std::make_unique<TKELP_2N>();
        image->ClearSettings();
        return image;
    }

    // The definitions a report of image gets: the file chosen for its firmware and at least
    // GetCFCount entries.
    TCFList Titles(const TKELP_2N& image) const {
        const QString folder = env.filePath(QStringLiteral("program"));
        QDir().mkpath(folder);
        QFile file(QDir(folder).filePath(QStringLiteral("cf_en_250.cfg")));
        if (!file.exists() && file.open(QIODevice::WriteOnly)) {
            file.write("[CF_GUI]\nCF_NUMBEROFCFS=3\n"
                       "[CF000]\nTitle=Dive start depth\n"
                       "[CF001]\nTitle=Dive end<br/>depth\n"
                       "[CF002]\nTitle=Safety stop\n");
            file.close();
        }
        return TCFList(folder, CFCountOrZero(image), QStringLiteral("en"), FirmwareOrZero(image),
                       env.filePath(QStringLiteral("layouts")));
    }

    // The lines a report builder appends to an empty list.
    template <typename Build> static QStringList Report(Build&& build) {
        QStringList lines;
        build(lines);
        return lines;
    }
};

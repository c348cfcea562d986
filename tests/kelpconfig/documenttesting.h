#pragma once

#include "devicemodel/clock.h"
#include "devicemodel/kelp_2n.h"
#include "kelpconfig/kelpconfigdocument.h"
#include "sets/setfile.h"
#include "support/tempenv.h"

#include <QList>
#include <QSignalSpy>

#include <gtest/gtest.h>

// The banks 0 to 2 of an image, to compare images by their settings.
inline QList<QByteArray> ImageBanks(const TKELP_2N& image) {
    return {image.Bank0().Data(), image.Bank1().Data(), image.Bank2().Data()};
}

// The banks of a cleared image, as a document starts without a set file.
inline QList<QByteArray> ClearedImageBanks() {
    TKELP_2N cleared;
    cleared.ClearSettings();
    return ImageBanks(cleared);
}

// KELPConfig's document without a window: a temporary home with its configuration file and
// user folders, the shipped definition files as the program folder, a fixed clock, and a
// count of the refreshes the document asked for.
class DocumentTest : public TempEnvTest {
protected:
    // A set file in the temporary home whose gas 2 holds o2 % oxygen.
    QString SavedSet(const QString& name, int o2) {
        TKELP_2N image;
        image.ClearSettings();
        image.SetGasO2(2, false, o2);
        const QString file = env.filePath(name);
        SaveSetFileAs(image, file, 250, QStringLiteral("saved"), clock.now());
        return file;
    }

    FixedClock clock{QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))};
    TKELPConfigDocument document{QStringLiteral(KELP_SOURCE_DIR "/data/cf/"), clock};
    QSignalSpy refreshes{&document, &TKELPConfigDocument::RefreshNeeded};
};

#pragma once

#include "kelpconfig/ui/frmmain.h"

#include "documenttesting.h"

#include "devicemodel/kelp_2n.h"
#include "kelpconfig/kelpconfigdocument.h"
#include "shell/config.h"
#include "shell/configkeys.h"
#include "shell/paths.h"
#include "support/files.h"
#include "support/modaldialogs.h"
#include "support/programversionscope.h"
#include "support/scopedenv.h"
#include "support/simdevice.h"
#include "support/tempenv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// The main window's world: a temporary home with its configuration file and user folders, a
// program folder holding the demo definition files, and a virtual device (firmware 2.60,
// unpaced) that the device dialogs offer and preselect.
class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest()
        : ports("KELP_EXTRA_PORTS", sim.port().toUtf8()) {}

    void SetUp() override {
        ASSERT_TRUE(sim.ok()) << sim.error().toStdString();
        ASSERT_TRUE(WriteConfigString(GetConfigFileName(), ConfigKey::Port, sim.port()));
        const QDir definitions(QStringLiteral(KELP_SOURCE_DIR "/data/cf"));
        for (const QString& name :
             definitions.entryList({QStringLiteral("cf_??_???.cfg")}, QDir::Files))
            ASSERT_TRUE(QFile::copy(definitions.filePath(name), programFolder.filePath(name)));
    }

    TMainWindowOptions Options(const QStringList& arguments = {}) const {
        TMainWindowOptions options;
        options.arguments = arguments;
        options.programFolder = programFolder.path() + QLatin1Char('/');
        options.clock = &clock;
        return options;
    }

    std::unique_ptr<TfrmMain> Window(const QStringList& arguments = {}) {
        auto window = std::make_unique<TfrmMain>(Options(arguments));
        window->RefreshAll();
        return window;
    }

    // A cleared image, as the window starts without a set file.
    static QList<QByteArray> ClearedBanks() { return ClearedImageBanks(); }
    static QList<QByteArray> Banks(const TKELP_2N& image) { return ImageBanks(image); }

    QList<QByteArray> DeviceBanks() {
        const kelpsim::DeviceMemory memory = sim.device().memory();
        return {Bytes(memory.bank[0]), Bytes(memory.bank[1]), Bytes(memory.bank[2])};
    }

    TempEnv env;
    ProgramVersion version;
    QTemporaryDir programFolder;
    FixedClock clock{QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))};
    SimDevice sim;
    ScopedEnv ports;
};

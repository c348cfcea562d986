#pragma once

#include "devicelinktesting.h"

#include "shell/config.h"
#include "shell/configkeys.h"
#include "shell/paths.h"
#include "support/modaldialogs.h"
#include "support/scopedenv.h"
#include "support/tempenv.h"

#include "devicelink/ui/portcombobox.h"

#include <gtest/gtest.h>

#include <memory>

// A device dialog's world: a temporary home with its configuration file, a virtual device
// offered in the port list (as KELP_EXTRA_PORTS does for the demo) and stored as the port last
// used, so the dialogs preselect it.
class DeviceDialogTest : public ::testing::Test {
protected:
    explicit DeviceDialogTest(kelpsim::DeviceOptions options = SimDevice::fastOptions())
        : sim(std::move(options))
        , ports("KELP_EXTRA_PORTS", sim.port().toUtf8()) {}

    void SetUp() override {
        ASSERT_TRUE(sim.ok()) << sim.error().toStdString();
        ASSERT_TRUE(WriteConfigString(GetConfigFileName(), ConfigKey::Port, sim.port()));
    }

    QString StoredPort() const { return ReadConfigString(GetConfigFileName(), ConfigKey::Port); }

    // The start of the words a transfer error dialog shows above the log when nothing
    // answered on the virtual device's port.
    QString NoAnswerStart() const {
        return QStringLiteral("Nothing answered on %1. The likely causes, most likely first:\n1. "
                              "the dive computer is not in PC mode or not connected to the "
                              "cable;\n2. another port is the cable (")
            .arg(sim.port());
    }

    TempEnv env;
    SimDevice sim;
    ScopedEnv ports;
};

#pragma once

#include "kelpsim/virtualdevice.h"

#include <QByteArray>

#include <QString>

#include <gtest/gtest.h>

#include <memory>

// The virtual dive computer started in-process for one test: unpaced unless asked, line
// settings checked as a real device would need them.
class SimDevice {
public:
    SimDevice();
    explicit SimDevice(kelpsim::DeviceOptions options);
    ~SimDevice();

    static kelpsim::DeviceOptions fastOptions(int firmwareMajor = 2, int firmwareMinor = 60);

    kelpsim::VirtualDevice& device() { return *m_device; }
    QString port() const { return m_port; }
    bool ok() const { return m_ok; }
    QString error() const { return m_error; }

private:
    std::unique_ptr<kelpsim::VirtualDevice> m_device;
    QString m_port;
    QString m_error;
    bool m_ok = false;
};

// The device's bytes as the core holds them.
QByteArray Bytes(const kelpsim::Bytes& bytes);

// A fault of the virtual device from its command-line spelling ("short:j:200"); a spelling
// the device does not understand fails the test.
kelpsim::Fault FaultOf(const std::string& spec);

// Fixture: a fresh virtual device of firmware 2.60 for every test.
class SimDeviceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(sim.ok()) << sim.error().toStdString(); }
    SimDevice sim;
};

/*
 * Ties a kelpsim::VirtualDevice to the lifetime of the object: the constructor starts it and keeps
 * the outcome, the error text and the port name for the test, and the destructor stops it. Two
 * free helpers convert device bytes and turn fault specs into faults.
 */
#include "support/simdevice.h"

SimDevice::SimDevice()
    : SimDevice(fastOptions()) {}

SimDevice::SimDevice(kelpsim::DeviceOptions options)
    : m_device(std::make_unique<kelpsim::VirtualDevice>(std::move(options))) {
    std::string error;
    // A failed start is kept in m_ok and m_error rather than thrown; SimDeviceTest turns it into a
    // fatal assertion.
    m_ok = m_device->start(&error);
    m_error = QString::fromStdString(error);
    m_port = QString::fromStdString(m_device->portName());
}

SimDevice::~SimDevice() {
    m_device->stop();
}

kelpsim::DeviceOptions SimDevice::fastOptions(int firmwareMajor, int firmwareMinor) {
    kelpsim::DeviceOptions options;
    options.firmwareMajor = firmwareMajor;
    options.firmwareMinor = firmwareMinor;
    options.paced = false;
    return options;
}

QByteArray Bytes(const kelpsim::Bytes& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

kelpsim::Fault FaultOf(const std::string& spec) {
    std::string error;
    const auto fault = kelpsim::Fault::parse(spec, &error);
    EXPECT_TRUE(fault.has_value()) << spec << ": " << error;
    // An unparsable spec yields a default-constructed Fault after a non-fatal failure, so the test
    // runs on.
    return fault.value_or(kelpsim::Fault{});
}

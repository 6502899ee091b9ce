#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Hushlens/Backend/backend_manager.h"
#include "tests/support/backend/FakeBackendComponents.h"

// A backend manager over recording fakes. Every signal is recorded into the same call log as the component
// calls ("signal.<Name>", usages as "usage.<member>"), through direct connections, so one list shows the order.
class BackendManagerFixture : public ::testing::Test
{
protected:
    void make()
    {
        manager = std::make_unique<BackendManager>(TrackingProfile::DESKTOP, "/scratch/calibration.bin", 42,
                                                   orvel_test::make_fake_backend_component_factory(fakes));
        record_signals();
    }

    void make_active()
    {
        make();
        ASSERT_TRUE(manager->activate_drivers({Driver::NETWORK_DEVICE, Driver::V4L2_WEBCAM}));
        fakes->log.clear();
    }

    void request(BackendDataConsumer consumer, bool enabled = true)
    {
        manager->request_data_for_consumer(consumer, enabled);
    }

    std::vector<std::string> calls() const { return fakes->log.calls(); }
    std::vector<std::string> calls_of(const std::vector<std::string>& prefixes) const
    {
        return fakes->log.calls_of(prefixes);
    }

    static const char* usage_name(DeviceUsage usage)
    {
        switch (usage) {
        case DeviceUsage::DevicesClosed: return "usage.DevicesClosed";
        case DeviceUsage::DevicesOpen: return "usage.DevicesOpen";
        case DeviceUsage::DevicesOpenAndUsedForTracking: return "usage.DevicesOpenAndUsedForTracking";
        case DeviceUsage::DevicesClosedAfterWorkingDevicesStartFailure:
            return "usage.DevicesClosedAfterWorkingDevicesStartFailure";
        }
        return "usage.?";
    }

    void record_signals()
    {
        auto& log = fakes->log;
        QObject::connect(manager.get(), &BackendManager::DeviceUsageChanged, manager.get(),
                         [&log](DeviceUsage usage) { log.add(usage_name(usage)); }, Qt::DirectConnection);
        QObject::connect(manager.get(), &BackendManager::TrackingResultUpdate, manager.get(),
                         [&log](const TrackingInfo&) { log.add("signal.TrackingResultUpdate"); }, Qt::DirectConnection);
        QObject::connect(manager.get(), &BackendManager::DevicesHaveUpdated, manager.get(),
                         [this](const DevicesInfo& devices) {
                             fakes->log.add("signal.DevicesHaveUpdated");
                             published_lists.push_back(devices);
                         }, Qt::DirectConnection);
        QObject::connect(manager.get(), &BackendManager::DeviceHasDisconnected, manager.get(),
                         [&log](const DeviceInfo&) { log.add("signal.DeviceHasDisconnected"); }, Qt::DirectConnection);
        QObject::connect(manager.get(), &BackendManager::PreviewDeviceHasDisconnected, manager.get(),
                         [&log](const DeviceInfo&) { log.add("signal.PreviewDeviceHasDisconnected"); },
                         Qt::DirectConnection);
        QObject::connect(manager.get(), &BackendManager::DeviceHasConnected, manager.get(),
                         [&log](const DeviceInfo&) { log.add("signal.DeviceHasConnected"); }, Qt::DirectConnection);
        QObject::connect(manager.get(), &BackendManager::DeviceHasRuntimeFailure, manager.get(),
                         [&log](const DeviceInfo&, DeviceFailureType) { log.add("signal.DeviceHasRuntimeFailure"); },
                         Qt::DirectConnection);
        QObject::connect(manager.get(), &BackendManager::PreviewDeviceHasRuntimeFailure, manager.get(),
                         [&log](const DeviceInfo&, DeviceFailureType) {
                             log.add("signal.PreviewDeviceHasRuntimeFailure");
                         }, Qt::DirectConnection);
        QObject::connect(manager.get(), &BackendManager::remainingTimeBeforeLockBelowThresholdReached, manager.get(),
                         [&log](double, PersonPresenceStatus) { log.add("signal.remainingTimeBeforeLock"); },
                         Qt::DirectConnection);
    }

    std::shared_ptr<orvel_test::FakeBackendComponents> fakes = std::make_shared<orvel_test::FakeBackendComponents>();
    std::unique_ptr<BackendManager> manager;
    std::vector<DevicesInfo> published_lists;   // GUI thread only
};

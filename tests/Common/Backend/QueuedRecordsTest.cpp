#include "Common/Backend/backend_api_definitions.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <QThread>
#include <QTimer>

#include <thread>

#include <gtest/gtest.h>

#include "tests/support/LoadScaledWait.h"

namespace {

class RecordEmitter : public QObject
{
    Q_OBJECT

signals:
    void devicesUpdated(const DevicesInfo& devices);
    void calibrationUpdated(const CalibrationInfo& info);
};

DevicesInfo two_devices()
{
    DeviceDescriptor webcam;
    webcam.device_id = 2;
    webcam.friendly_name = "Webcam";
    webcam.guid = "usb-1";
    DeviceDescriptor phone;
    phone.friendly_name = IOS_APP_DEVICE_FRIENDLY_NAME;
    phone.guid = IOS_DEVICE_KZ_GUID;
    return DevicesInfo({DeviceInfo(webcam, {"1280x720@30", "640x480@30"}), DeviceInfo(phone, {})});
}

CalibrationInfo failed_calibration()
{
    return CalibrationInfo::for_status(
        CalibrationData(3, ScreenCalibrationInput(0, 0, 10, 20), false, CalibrationPointState::UserConfirmed, false, 2,
                        5),
        CalibrationStatus::CalibrationFailed, CalibrationFailureReason::CameraDisconnected);
}

TEST(QueuedRecordsTest, RecordsFromAWorkerThreadArriveEqualOnTheGuiThread)
{
    qRegisterMetaType<DevicesInfo>();
    qRegisterMetaType<CalibrationInfo>();

    RecordEmitter emitter;
    QObject receiver;
    std::optional<DevicesInfo> devices;
    std::optional<CalibrationInfo> calibration;
    QThread* devices_thread = nullptr;
    QThread* calibration_thread = nullptr;
    QEventLoop loop;
    QObject::connect(&emitter, &RecordEmitter::devicesUpdated, &receiver, [&](const DevicesInfo& received) {
        devices = received;
        devices_thread = QThread::currentThread();
    }, Qt::QueuedConnection);
    QObject::connect(&emitter, &RecordEmitter::calibrationUpdated, &receiver, [&](const CalibrationInfo& received) {
        calibration = received;
        calibration_thread = QThread::currentThread();
        loop.quit();
    }, Qt::QueuedConnection);

    // A plain thread, as the camera and engine threads are.
    std::thread worker([&emitter] {
        emit emitter.devicesUpdated(two_devices());
        emit emitter.calibrationUpdated(failed_calibration());
    });
    QTimer::singleShot(orvel_test::load_scaled_ms(10000), &loop, &QEventLoop::quit);
    loop.exec();
    worker.join();

    ASSERT_TRUE(devices.has_value());
    ASSERT_TRUE(calibration.has_value());
    EXPECT_EQ(*devices, two_devices());
    EXPECT_EQ(*calibration, failed_calibration());
    EXPECT_EQ(devices_thread, QCoreApplication::instance()->thread());
    EXPECT_EQ(calibration_thread, QCoreApplication::instance()->thread());
}

TEST(QueuedRecordsTest, RecordsAreKnownToTheMetaTypeSystem)
{
    EXPECT_TRUE(QMetaType::fromType<TrackingInfo>().isValid());
    EXPECT_TRUE(QMetaType::fromType<ScreenInfos>().isValid());
    EXPECT_TRUE(QMetaType::fromType<DeviceInfo>().isValid());
    EXPECT_TRUE(QMetaType::fromType<DeviceUsage>().isValid());
    EXPECT_TRUE(QMetaType::fromType<PreviewRequestFailureReason>().isValid());
    EXPECT_TRUE(QMetaType::fromType<DevicesInfo>().isEqualityComparable());
}

}   // namespace

#include "QueuedRecordsTest.moc"

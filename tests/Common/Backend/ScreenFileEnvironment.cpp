// The program's cases expect the three screens of the screen file that CTest names in QT_QPA_PLATFORM. Run
// directly, with plain offscreen or none, the offscreen platform starts with one screen of its own: every run
// then begins with the file's screens all the same.
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <qpa/qplatformnativeinterface.h>

#include <gtest/gtest.h>

#include "OffscreenScreenFile.h"

void orvel_test::set_offscreen_screens(const QJsonArray& screens)
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    using SetConfiguration = void (*)(const QJsonObject&, QPlatformNativeInterface*);
    auto set_configuration =
        reinterpret_cast<SetConfiguration>(native->nativeResourceForIntegration("setConfiguration"));
    ASSERT_NE(set_configuration, nullptr) << "not the offscreen platform";
    set_configuration(QJsonObject{{"screens", screens}}, native);
    // Geometry changes arrive as window-system events.
    QCoreApplication::processEvents();
}

namespace {

class ScreenFileEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        QFile file(QStringLiteral(THREE_SCREENS_FILE));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << THREE_SCREENS_FILE;
        const QJsonArray screens = QJsonDocument::fromJson(file.readAll()).object().value("screens").toArray();
        ASSERT_FALSE(screens.isEmpty()) << THREE_SCREENS_FILE;
        QStringList wanted;
        for (const QJsonValue& screen : screens)
            wanted.append(screen.toObject().value("name").toString());
        QStringList present;
        for (const QScreen* screen : QGuiApplication::screens())
            present.append(screen->name());
        if (present == wanted)
            return;
        // The first alone, so that it becomes the primary screen and the others follow in the file's order.
        orvel_test::set_offscreen_screens(QJsonArray{screens.at(0)});
        orvel_test::set_offscreen_screens(screens);
    }
};

const auto* const _environment = ::testing::AddGlobalTestEnvironment(new ScreenFileEnvironment);

}   // namespace

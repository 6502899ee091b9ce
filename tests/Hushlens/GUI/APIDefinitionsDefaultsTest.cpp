#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

#include "Hushlens/GUI/APIDefinitionsDefaults.h"
#include "Hushlens/Info.h"
#include "Hushlens/UIStrings.h"

namespace {

const char* const DESCRIPTION =
    "The Default Profile includes cockpit-ready direct game camera control baseline settings to get you started.";

// Translates the default profile description in the context "global", as a German catalogue would.
class GermanDescriptionTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        if (QByteArrayView(context) == "global" && QByteArrayView(source) == DESCRIPTION)
            return QStringLiteral("Das Standardprofil enthält Grundeinstellungen.");
        return {};
    }
};

}   // namespace

// The record is made while no translator is installed; it keeps the source text, and showing it translates.
TEST(APIDefinitionsDefaultsTest, DefaultProfileDescriptionIsTranslatedWhenShown)
{
    Info::initialize({{"app_product_name", QStringLiteral("Orvel Eye Zevarez")}});
    GermanDescriptionTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));

    const InGameCameraProfileMetadata& metadata = DEFAULT_IN_GAME_CAMERA_PROFILE_METADATA();
    EXPECT_EQ(metadata.description(), DESCRIPTION);
    EXPECT_EQ(tr_global(metadata.description()), "Das Standardprofil enthält Grundeinstellungen.");
    EXPECT_EQ(metadata.author(), "");
    EXPECT_TRUE(metadata.games().isEmpty());
    EXPECT_TRUE(metadata.genres().isEmpty());
    QCoreApplication::removeTranslator(&translator);
}

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPushButton>
#include <QRegularExpression>
#include <QResource>
#include <QSvgRenderer>
#include <QtGlobal>

#include <gtest/gtest.h>

#include "Hushlens/Variant/Tandel/Resources/Resources.h"
#include "tests/support_style/AppStyleSheet.h"

namespace {

class ResourcesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { qInitResources(); }
};

QStringList _ourEntries()
{
    QStringList entries;
    for (const char* folder : {":/Icons", ":/Translations", ":/Stylesheets"}) {
        QDirIterator it(QString::fromLatin1(folder), QDir::Files);
        while (it.hasNext())
            entries << it.next();
    }
    entries.sort();
    return entries;
}

QStringList g_messages;
void _collectMessages(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_messages << message;
}

}   // namespace

TEST_F(ResourcesTest, StyleSheetOpensOnlyUnderItsBareName)
{
    EXPECT_TRUE(QFile::exists(":/Stylesheets/stylesheet"));
    EXPECT_FALSE(QFile::exists(":/Stylesheets/stylesheet.qss"));
    EXPECT_FALSE(orvel_test::app_style_sheet().isEmpty());
}

TEST_F(ResourcesTest, StyleSheetIsPlainAsciiWithoutPlaceholders)
{
    QFile file(":/Stylesheets/stylesheet");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    for (const char c : bytes)
        ASSERT_TRUE(static_cast<unsigned char>(c) < 0x80) << "non-ASCII byte in the style sheet";
    EXPECT_FALSE(bytes.contains('@'));
}

TEST_F(ResourcesTest, EveryUrlInTheStyleSheetNamesAnEntry)
{
    const QString sheet = orvel_test::app_style_sheet();
    const QRegularExpression url(QStringLiteral("url\\(\\s*[\"']?([^\"')]+)[\"']?\\s*\\)"));
    int count = 0;
    for (auto it = url.globalMatch(sheet); it.hasNext();) {
        const QString path = it.next().captured(1).trimmed();
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
        ++count;
    }
    EXPECT_GT(count, 0);
}

// Pictures keep their file's suffix, so QIcon chooses its engine without reading the file through the MIME
// database; the sheet and the catalogues are opened by their bare names.
TEST_F(ResourcesTest, PicturesCarryTheirSuffixAndTheOtherEntriesNone)
{
    const QStringList entries = _ourEntries();
    ASSERT_FALSE(entries.isEmpty());
    int pictures = 0;
    for (const QString& entry : entries) {
        const QString name = entry.section('/', -1);
        if (entry.startsWith(":/Icons/")) {
            EXPECT_TRUE(QRegularExpression("^[a-z0-9_]+\\.(svg|png|gif|ico)$").match(name).hasMatch())
                << entry.toStdString();
            ++pictures;
        } else {
            EXPECT_FALSE(name.contains('.')) << entry.toStdString();
        }
    }
    EXPECT_GT(pictures, 0);
}

// The suffix is the one the content has: a reader that goes by the content alone finds the same format.
TEST_F(ResourcesTest, EveryPictureSuffixNamesItsContentsFormat)
{
    for (const QString& entry : _ourEntries()) {
        if (!entry.startsWith(":/Icons/"))
            continue;
        const QString suffix = entry.section('.', -1);
        if (suffix == "svg") {
            QFile file(entry);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_TRUE(file.read(256).contains("<svg")) << entry.toStdString();
            continue;
        }
        QFile file(entry);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QImageReader reader(&file);
        reader.setDecideFormatFromContent(true);
        EXPECT_EQ(QString::fromLatin1(reader.format()), suffix) << entry.toStdString();
    }
}

TEST_F(ResourcesTest, EveryEntryIsStoredPlainOrWithZlib)
{
    for (const QString& entry : _ourEntries()) {
        const QResource resource(entry);
        ASSERT_TRUE(resource.isValid()) << entry.toStdString();
        EXPECT_NE(resource.compressionAlgorithm(), QResource::ZstdCompression) << entry.toStdString();
    }
    // The sheet is text and shrinks well past the threshold.
    EXPECT_EQ(QResource(":/Stylesheets/stylesheet").compressionAlgorithm(), QResource::ZlibCompression);
}

TEST_F(ResourcesTest, EverySvgPictureRenders)
{
    int svgs = 0;
    for (const QString& entry : _ourEntries()) {
        if (!entry.startsWith(":/Icons/"))
            continue;
        QFile file(entry);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray head = file.read(256);
        if (!head.contains("<svg"))
            continue;
        QSvgRenderer renderer(entry);
        EXPECT_TRUE(renderer.isValid()) << entry.toStdString();
        ++svgs;
    }
    EXPECT_GT(svgs, 0);
}

TEST_F(ResourcesTest, SheetParsesAndGivesButtonsTheAccentColour)
{
    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(_collectMessages);
    ASSERT_TRUE(orvel_test::apply_app_style_sheet());
    QPushButton button;
    button.resize(120, 40);
    const QImage image = button.grab().toImage();
    qInstallMessageHandler(previous);
    qApp->setStyleSheet(QString());

    for (const QString& message : g_messages)
        EXPECT_FALSE(message.contains("Could not parse")) << message.toStdString();
    EXPECT_EQ(image.pixelColor(10, 20).name(QColor::HexRgb).toUpper(), QStringLiteral("#7B61FF"));
}

namespace {

enum class Kind { Svg, Png, Gif, Ico };

struct PictureCase {
    const char* name;
    Kind kind;
};

// Every picture that code or the style sheet names by path.
const PictureCase NAMED_PICTURES[] = {
    {"icon_app", Kind::Ico}, {"icon_tray", Kind::Ico},
    {"orvel_in_tray", Kind::Gif}, {"assetto_corsa_gif", Kind::Gif}, {"starcraft_gif", Kind::Gif},
    {"overlay_obs_gif", Kind::Gif},
    {"blur_fade", Kind::Png}, {"blur_intensity", Kind::Png}, {"dim_fade", Kind::Png}, {"dim_intensity", Kind::Png},
    {"circle_diameter", Kind::Png}, {"rectangle_width", Kind::Png}, {"rectangle_height", Kind::Png},
    {"teaser_image", Kind::Png}, {"google_sign_in_button", Kind::Png},
    {"tray_menu_icon", Kind::Svg}, {"icon_corvane", Kind::Svg}, {"icon_info", Kind::Svg}, {"icon_warning", Kind::Svg},
    {"icon_close_svg", Kind::Svg}, {"icon_close_white_svg", Kind::Svg}, {"icon_arrow_left", Kind::Svg},
    {"icon_arrow_right", Kind::Svg}, {"icon_left_arrow", Kind::Svg}, {"icon_right_arrow", Kind::Svg},
    {"icon_key_shortcut_category", Kind::Svg}, {"icon_key_shortcut_plus", Kind::Svg},
    {"camera_and_arrow_tilt_up", Kind::Svg}, {"camera_and_arrow_tilt_zero", Kind::Svg},
    {"camera_and_arrow_tilt_down", Kind::Svg}, {"icon_camera_widget_info", Kind::Svg},
    {"icon_camera_widget_cross", Kind::Svg}, {"icon_calibration_arrow_right", Kind::Svg},
    {"icon_calibration_failed", Kind::Svg}, {"icon_calibration_check", Kind::Svg}, {"copyclipboard", Kind::Svg},
    {"facebook", Kind::Svg}, {"twitter", Kind::Svg}, {"reddit", Kind::Svg}, {"swiss_badge", Kind::Svg},
    {"checked_box_svg", Kind::Svg}, {"checked_box_white_svg", Kind::Svg}, {"unchecked_box_white_svg", Kind::Svg},
    {"icon_radio_indicator_checked", Kind::Svg}, {"icon_radio_indicator_unchecked", Kind::Svg},
    {"icon_combo_arrow_down", Kind::Svg}, {"icon_combo_arrow_up", Kind::Svg}, {"drop_down_active_color_16", Kind::Svg},
    {"drop_up_active_color_16", Kind::Svg}, {"icon_min_svg", Kind::Svg}, {"icon_max_svg", Kind::Svg},
    {"icon_restore_svg", Kind::Svg}, {"icon_cross", Kind::Svg}, {"icon_settings", Kind::Svg},
    {"icon_tray_menu", Kind::Svg}, {"icon_undo", Kind::Svg}, {"icon_privacy", Kind::Svg},
    {"icon_camera_widget_camera", Kind::Svg}, {"icon_camera_widget_camera_disabled", Kind::Svg},
    {"product_app_logo", Kind::Svg}, {"gaming_icon_active", Kind::Svg}, {"gaming_icon_inactive", Kind::Svg},
    {"privacy_icon_active", Kind::Svg}, {"privacy_icon_inactive", Kind::Svg}, {"productivity_icon_active", Kind::Svg},
    {"productivity_icon_inactive", Kind::Svg}, {"plus_add_icon", Kind::Svg}, {"plus_add_icon_white", Kind::Svg},
    {"edit_icon", Kind::Svg}, {"delete_icon", Kind::Svg}, {"duplicate_copy_icon", Kind::Svg},
    {"folder_icon", Kind::Svg}, {"refresh_icon", Kind::Svg}, {"share_social_icon", Kind::Svg},
    {"discord_icon", Kind::Svg}, {"join_discord_qr_code", Kind::Svg}};

class NamedPictureTest : public ResourcesTest, public ::testing::WithParamInterface<PictureCase> {};

QString _suffix(Kind kind)
{
    switch (kind) {
    case Kind::Svg:
        return QStringLiteral(".svg");
    case Kind::Png:
        return QStringLiteral(".png");
    case Kind::Gif:
        return QStringLiteral(".gif");
    case Kind::Ico:
        return QStringLiteral(".ico");
    }
    return QString();
}

}   // namespace

TEST_P(NamedPictureTest, LoadsAsItsKind)
{
    const QString path = QStringLiteral(":/Icons/") + QString::fromLatin1(GetParam().name) + _suffix(GetParam().kind);
    ASSERT_TRUE(QFile::exists(path));
    QImageReader reader(path);
    switch (GetParam().kind) {
    case Kind::Svg:
        EXPECT_TRUE(QSvgRenderer(path).isValid());
        break;
    case Kind::Png:
        EXPECT_EQ(reader.format(), "png");
        EXPECT_FALSE(reader.read().isNull());
        break;
    case Kind::Gif:
        EXPECT_EQ(reader.format(), "gif");
        EXPECT_GT(reader.imageCount(), 1);
        EXPECT_FALSE(reader.read().isNull());
        break;
    case Kind::Ico:
        EXPECT_EQ(reader.format(), "ico");
        EXPECT_FALSE(QIcon(path).isNull());
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, NamedPictureTest, ::testing::ValuesIn(NAMED_PICTURES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResourcesTest, AppIconHoldsFiveImagesAndTheTrayUsesTheSameFile)
{
    QImageReader reader(QStringLiteral(":/Icons/icon_app.ico"));
    ASSERT_EQ(reader.imageCount(), 5);
    std::vector<int> sizes;
    for (int i = 0; i < reader.imageCount(); ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), image.height());
        EXPECT_TRUE(image.hasAlphaChannel());
        sizes.push_back(image.width());
    }
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 256}));
    QFile app(QStringLiteral(":/Icons/icon_app.ico"));
    QFile tray(QStringLiteral(":/Icons/icon_tray.ico"));
    ASSERT_TRUE(app.open(QIODevice::ReadOnly) && tray.open(QIODevice::ReadOnly));
    EXPECT_EQ(app.readAll(), tray.readAll());
}

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QImage>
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

TEST_F(ResourcesTest, EntryNamesCarryNoExtension)
{
    const QStringList entries = _ourEntries();
    ASSERT_FALSE(entries.isEmpty());
    for (const QString& entry : entries)
        EXPECT_FALSE(entry.section('/', -1).contains('.')) << entry.toStdString();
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

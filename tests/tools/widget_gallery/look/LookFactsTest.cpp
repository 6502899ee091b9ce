#include <QDialog>
#include <QGuiApplication>
#include <QJsonArray>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "tools/widget_gallery/look/LookFacts.h"

namespace {

// A window as the application makes one (a dialog: the sheet gives it the dark background), shown at its size.
class LookFactsTest : public ::testing::Test
{
protected:
    LookFactsTest()
    {
        window.setWindowFlags(Qt::Window);
        window.resize(400, 300);
    }

    QJsonObject facts()
    {
        window.show();
        return lookFactsOfWindow(&window);
    }

    static QJsonObject named(const QJsonObject& facts, const QString& name)
    {
        for (const auto& w : facts.value("widgets").toArray())
            if (w.toObject().value("objectName") == name)
                return w.toObject();
        ADD_FAILURE() << "no visible widget " << name.toStdString();
        return {};
    }

    QDialog window;
};

// Paints its whole area in the default palette's window colour, as a widget the sheet does not reach.
class DefaultFill : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), QGuiApplication::palette().color(QPalette::Window));
    }
};

// Paints only its left `width` pixels, as a widget with a wide transparent margin does.
class LeftFill : public QWidget
{
public:
    LeftFill(int width, QWidget* parent) : QWidget(parent), _width(width) {}

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(0, 0, _width, height(), Qt::red); }

private:
    int _width;
};

QRect _painted(const QJsonObject& w)
{
    const QJsonObject p = w.value("painted").toObject();
    return QRect(p.value("x").toInt(), p.value("y").toInt(), p.value("width").toInt(), p.value("height").toInt());
}

TEST_F(LookFactsTest, ListsVisibleWidgetsWithTheirPlaceInTheWindow)
{
    auto* panel = new QWidget(&window);
    panel->setObjectName("Panel");
    panel->setGeometry(10, 20, 200, 100);
    auto* inner = new QLabel("inner", panel);
    inner->setObjectName("Inner");
    inner->setGeometry(5, 6, 50, 20);
    auto* hidden = new QLabel("hidden", panel);
    hidden->setObjectName("Hidden");
    hidden->hide();

    const QJsonObject found = facts();
    EXPECT_EQ(found.value("widgets").toArray().size(), 3);
    const QJsonObject w = named(found, "Inner");
    EXPECT_EQ(w.value("x").toInt(), 15);
    EXPECT_EQ(w.value("y").toInt(), 26);
    EXPECT_EQ(w.value("width").toInt(), 50);
    EXPECT_EQ(w.value("parent").toInt(), named(found, "Panel").value("id").toInt());
    EXPECT_EQ(w.value("class").toString(), "QLabel");
}

TEST_F(LookFactsTest, MarksDeclaredOverlaysAndScrollViewports)
{
    auto* badge = new QLabel("1", &window);
    badge->setObjectName("Badge");
    badge->setProperty("lookOverlay", true);
    auto* area = new QScrollArea(&window);
    area->setGeometry(0, 50, 200, 100);
    area->viewport()->setObjectName("Viewport");

    const QJsonObject found = facts();
    EXPECT_TRUE(named(found, "Badge").value("overlay").toBool());
    EXPECT_TRUE(named(found, "Viewport").value("scrollViewport").toBool());
    EXPECT_FALSE(named(found, "Badge").value("scrollViewport").toBool());
}

TEST_F(LookFactsTest, MeasuresWhatAWidgetDrawsWhereItReachesOutOrOverASibling)
{
    auto* panel = new QWidget(&window);
    panel->setObjectName("Panel");
    panel->setGeometry(10, 10, 100, 50);
    auto* out = new LeftFill(30, panel);
    out->setObjectName("Out");
    out->setGeometry(60, 0, 80, 20);
    auto* blank = new LeftFill(0, panel);
    blank->setObjectName("Blank");
    blank->setGeometry(0, 30, 20, 40);
    auto* over = new LeftFill(5, &window);
    over->setObjectName("Over");
    over->setGeometry(100, 10, 40, 20);
    auto* apart = new LeftFill(5, &window);
    apart->setObjectName("Apart");
    apart->setGeometry(10, 200, 40, 20);

    const QJsonObject found = facts();
    EXPECT_EQ(_painted(named(found, "Out")), QRect(70, 10, 30, 20));
    EXPECT_TRUE(_painted(named(found, "Blank")).isEmpty());
    EXPECT_EQ(_painted(named(found, "Over")), QRect(100, 10, 5, 20));
    EXPECT_EQ(_painted(named(found, "Panel")), QRect(70, 10, 30, 20));   // the panel draws only its child
    EXPECT_FALSE(named(found, "Apart").contains("painted"));
}

struct GlyphCase {
    const char* name;
    const char* text;   // UTF-8
    std::vector<const char*> missing;
};

class LookFactsGlyphTest : public LookFactsTest, public ::testing::WithParamInterface<GlyphCase> {};

TEST_P(LookFactsGlyphTest, NamesCharactersNoFontDraws)
{
    auto* label = new QLabel(QString::fromUtf8(GetParam().text), &window);
    label->setObjectName("Text");
    QJsonArray expected;
    for (const char* c : GetParam().missing)
        expected.append(QString::fromLatin1(c));
    const QJsonArray missing = named(facts(), "Text").value("missing").toArray();
    EXPECT_EQ(missing.isEmpty() ? QJsonArray() : missing.at(0).toObject().value("characters").toArray(), expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, LookFactsGlyphTest, ::testing::Values(
    GlyphCase{"Latin", "Settings Calibrate", {}},
    GlyphCase{"Emoji", "\xE2\x9C\x85 Zevarez Is Ready!", {}},
    GlyphCase{"EmojiWithPresentationSelector", "\xE2\x9D\xA4\xEF\xB8\x8F", {}},
    GlyphCase{"Japanese", "\xE8\xA8\xAD\xE5\xAE\x9A", {}},
    GlyphCase{"PrivateUse", "a \xF4\x8F\xBF\xBD b", {"U+10FFFD"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LookFactsTest, ReadsTheWindowTitleAndTooltips)
{
    window.setWindowTitle(QString::fromUtf8("Title \xF4\x8F\xBF\xBD"));
    auto* label = new QLabel("plain", &window);
    label->setObjectName("Tipped");
    label->setToolTip(QString::fromUtf8("<b>tip \xF4\x8F\xBF\xBC</b>"));
    const QJsonObject found = facts();
    EXPECT_EQ(found.value("widgets").toArray().at(0).toObject().value("missing").toArray().size(), 1);
    const QJsonArray tip = named(found, "Tipped").value("missing").toArray();
    ASSERT_EQ(tip.size(), 1);
    EXPECT_EQ(tip.at(0).toObject().value("text").toString(), QString::fromUtf8("tip \xF4\x8F\xBF\xBC"));
}

TEST_F(LookFactsTest, DescribesWhatAButtonShows)
{
    auto* empty = new QToolButton(&window);
    empty->setObjectName("Empty");
    auto* texted = new QPushButton("Save", &window);
    texted->setObjectName("Texted");
    texted->move(0, 40);
    auto* broken = new QToolButton(&window);
    broken->setObjectName("Broken");
    broken->setIcon(QIcon(":/Icons/no_such_icon"));
    broken->move(0, 80);

    const QJsonObject found = facts();
    const QJsonObject e = named(found, "Empty").value("button").toObject();
    EXPECT_FALSE(e.value("text").toBool());
    EXPECT_FALSE(e.value("icon").toBool());
    EXPECT_LE(e.value("ownColours").toInt(), 1);
    EXPECT_TRUE(named(found, "Texted").value("button").toObject().value("text").toBool());
    EXPECT_FALSE(named(found, "Broken").value("button").toObject().value("iconDrawn").toBool());
}

TEST_F(LookFactsTest, CountsDefaultLightFillsInADarkWindow)
{
    auto* fill = new DefaultFill(&window);
    fill->setObjectName("Fill");
    fill->setGeometry(10, 10, 100, 50);
    auto* text = new QLabel("Light text is no fill", &window);
    text->setObjectName("Text");
    text->move(10, 100);

    const QJsonObject found = facts();
    ASSERT_TRUE(found.value("dark").toBool());
    EXPECT_GE(named(found, "Fill").value("lightPixels").toInt(), 98 * 48);
    EXPECT_LT(named(found, "Text").value("lightPixels").toInt(), 50);
}

}   // namespace

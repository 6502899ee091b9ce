#include "Common/GUI/ElidedTextLabelWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

namespace {

const QString LONG_TEXT = QStringLiteral("A rather long settings title that cannot fit into a narrow row at all");

// The label in a parent of fixed width, as a row holds it.
class ElidedTextLabelWidgetTest : public ::testing::Test
{
protected:
    ElidedTextLabelWidget* makeLabel(const QString& text, int width, QWidget* parent = nullptr)
    {
        if (parent == nullptr)
            parent = &_parent;
        parent->setFixedWidth(width);
        auto* layout = new QHBoxLayout(parent);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* label = new ElidedTextLabelWidget(text, parent);
        layout->addWidget(label);
        parent->show();
        parent->layout()->activate();
        return label;
    }

    QString shown(const ElidedTextLabelWidget* label) const { return label->QLabel::text(); }

    QWidget _parent;
};

TEST_F(ElidedTextLabelWidgetTest, ShowsAFittingTextWholeWithItAsTooltip)
{
    auto* label = makeLabel("Short", 400);
    EXPECT_EQ(shown(label), "Short");
    EXPECT_EQ(label->text(), "Short");
    EXPECT_EQ(label->toolTip(), "Short");
}

TEST_F(ElidedTextLabelWidgetTest, CutsAWideTextWithAnEllipsisAndKeepsTheWholeText)
{
    auto* label = makeLabel(LONG_TEXT, 120);
    ASSERT_EQ(label->width(), 120);
    EXPECT_NE(shown(label), LONG_TEXT);
    EXPECT_TRUE(shown(label).endsWith(QChar(0x2026)));
    EXPECT_LE(label->fontMetrics().horizontalAdvance(shown(label)), 120);
    EXPECT_EQ(label->text(), LONG_TEXT);
    EXPECT_EQ(label->toolTip(), LONG_TEXT);
}

TEST_F(ElidedTextLabelWidgetTest, WideningShowsMoreAndNarrowingCutsAgain)
{
    auto* label = makeLabel(LONG_TEXT, 120);
    const QString narrow = shown(label);
    _parent.setFixedWidth(260);
    _parent.layout()->activate();
    EXPECT_GT(shown(label).size(), narrow.size());
    _parent.setFixedWidth(2000);
    _parent.layout()->activate();
    EXPECT_EQ(shown(label), LONG_TEXT);
    _parent.setFixedWidth(120);
    _parent.layout()->activate();
    EXPECT_EQ(shown(label), narrow);
}

TEST_F(ElidedTextLabelWidgetTest, EmptyTextShowsNothingAndHasNoTooltip)
{
    auto* label = makeLabel("", 120);
    EXPECT_TRUE(shown(label).isEmpty());
    EXPECT_TRUE(label->toolTip().isEmpty());
    EXPECT_TRUE(label->text().isEmpty());
}

TEST_F(ElidedTextLabelWidgetTest, TextGivenLaterEndsLikeTextGivenAtConstruction)
{
    auto* later = makeLabel("", 120);
    later->setText(LONG_TEXT);
    QWidget other_parent;
    auto* direct = makeLabel(LONG_TEXT, 120, &other_parent);
    EXPECT_EQ(shown(later), shown(direct));
    EXPECT_EQ(later->toolTip(), direct->toolTip());
}

TEST_F(ElidedTextLabelWidgetTest, FontChangeRecomputesButEnablingDoesNot)
{
    auto* label = makeLabel(LONG_TEXT, 200);
    const QString before = shown(label);
    QFont big = label->font();
    big.setPixelSize(30);
    label->setFont(big);
    EXPECT_LT(shown(label).size(), before.size());

    // A stale shown form survives an enabled change: only font and style changes recompute.
    label->QLabel::setText("stale");
    label->setEnabled(false);
    EXPECT_EQ(shown(label), "stale");
}

TEST_F(ElidedTextLabelWidgetTest, AStyleChangeLeavingEverythingEqualKeepsTheShownFormAndRepairsAStaleOne)
{
    auto* label = makeLabel(LONG_TEXT, 200);
    const QString before = shown(label);
    ASSERT_NE(before, LONG_TEXT);
    QEvent style_change(QEvent::StyleChange);
    QCoreApplication::sendEvent(label, &style_change);
    EXPECT_EQ(shown(label), before);
    label->setFont(label->font());
    EXPECT_EQ(shown(label), before);

    label->QLabel::setText("stale");
    QCoreApplication::sendEvent(label, &style_change);
    EXPECT_EQ(shown(label), before);
}

TEST_F(ElidedTextLabelWidgetTest, HoldsTheWholeTextUntilPolishedThenCutsItToItsWidth)
{
    // Before polish the label has not its shown font yet: cutting the text then would be thrown away.
    _parent.setFixedWidth(120);
    auto* layout = new QHBoxLayout(&_parent);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new ElidedTextLabelWidget(LONG_TEXT, &_parent);
    layout->addWidget(label);
    EXPECT_EQ(shown(label), LONG_TEXT);
    QWidget other_parent;
    label->setParent(&other_parent);   // a style change, as reparenting sends
    label->setParent(&_parent);
    layout->addWidget(label);
    label->setText(LONG_TEXT + " again");
    EXPECT_EQ(shown(label), LONG_TEXT + " again");

    _parent.show();
    _parent.layout()->activate();
    ASSERT_EQ(label->width(), 120);
    EXPECT_TRUE(shown(label).endsWith(QChar(0x2026)));
    EXPECT_LE(label->fontMetrics().horizontalAdvance(shown(label)), 120);
    EXPECT_EQ(label->text(), LONG_TEXT + " again");
}

TEST_F(ElidedTextLabelWidgetTest, KeepsExpandingPreferredPolicy)
{
    ElidedTextLabelWidget label("x");
    EXPECT_EQ(label.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(label.sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    EXPECT_TRUE(label.objectName().isEmpty());
}

// A style sheet's padding, margin or border takes room from the text: the cut text must end inside what is left.
struct InsetCase {
    const char* name;
    const char* style;
};

class ElidedTextLabelInsetTest : public ElidedTextLabelWidgetTest, public ::testing::WithParamInterface<InsetCase>
{
};

TEST_P(ElidedTextLabelInsetTest, CutsTheTextToTheRoomInsideTheStyledInsets)
{
    _parent.setStyleSheet(QString::fromLatin1(GetParam().style));
    auto* label = makeLabel(LONG_TEXT, 200);
    ASSERT_LT(label->contentsRect().width(), label->width());
    EXPECT_TRUE(shown(label).endsWith(QChar(0x2026)));
    EXPECT_LE(label->fontMetrics().horizontalAdvance(shown(label)), label->contentsRect().width());
    EXPECT_EQ(label->text(), LONG_TEXT);
    EXPECT_EQ(label->toolTip(), LONG_TEXT);
}

INSTANTIATE_TEST_SUITE_P(Cases, ElidedTextLabelInsetTest, ::testing::Values(
    InsetCase{"Padding", "QLabel { padding: 6px 8px; }"},
    InsetCase{"Margin", "QLabel { margin-right: 8px; }"},
    InsetCase{"Border", "QLabel { border: 3px solid white; }"}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace

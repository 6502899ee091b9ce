#include "Common/GUI/SimpleInfoBoxWidget.h"

#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "Common/GUI/BoxShadowPushButton.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/QtPrinters.h"

namespace {

// A page that counts its adjustSize calls through the resizes they cause.
class SimpleInfoBoxTest : public ::testing::Test
{
protected:
    SimpleInfoBoxWidget* makeBox(bool close = true, bool auto_hide = true,
                                 std::optional<QString> button = std::nullopt)
    {
        auto* layout = new QVBoxLayout(&_page);
        auto* box = new SimpleInfoBoxWidget("Some notice", close, auto_hide, button, &_page);
        layout->addWidget(box);
        _page.show();
        return box;
    }

    QPushButton* closeButton(SimpleInfoBoxWidget* box)
    {
        for (auto* button : box->findChildren<QPushButton*>())
            if (button->objectName() != "CTAButton")
                return button;
        return nullptr;
    }

    QPropertyAnimation* collapse(SimpleInfoBoxWidget* box) { return box->findChild<QPropertyAnimation*>(); }

    QWidget _page;
};

TEST_F(SimpleInfoBoxTest, CollapseEndsHiddenThenEmitsClosed)
{
    auto* box = makeBox();
    bool hidden_at_closed = false;
    int closed = 0;
    QObject::connect(box, &SimpleInfoBoxWidget::closed, [&] {
        hidden_at_closed = box->isHidden();
        ++closed;
    });
    const int h = box->height();
    closeButton(box)->click();
    auto* animation = collapse(box);
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->duration(), 400);
    EXPECT_EQ(animation->startValue().toInt(), h);
    EXPECT_EQ(closed, 0);
    animation->setCurrentTime(400);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(hidden_at_closed);
    EXPECT_EQ(box->maximumHeight(), 0);
}

TEST_F(SimpleInfoBoxTest, TwoQuickClicksCollapseOnce)
{
    auto* box = makeBox();
    QSignalSpy closed(box, &SimpleInfoBoxWidget::closed);
    closeButton(box)->click();
    closeButton(box)->click();
    EXPECT_EQ(box->findChildren<QPropertyAnimation*>().size(), 1);
    ASSERT_TRUE(closed.wait(orvel_test::load_scaled_ms(2000)));
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(SimpleInfoBoxTest, WithoutAutoHideEveryClickEmitsAndTheBoxStays)
{
    auto* box = makeBox(true, false);
    QSignalSpy closed(box, &SimpleInfoBoxWidget::closed);
    const int h = box->height();
    closeButton(box)->click();
    closeButton(box)->click();
    EXPECT_EQ(closed.count(), 2);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->height(), h);
    EXPECT_EQ(collapse(box), nullptr);
}

TEST_F(SimpleInfoBoxTest, ParentRefitsAtEveryStep)
{
    auto* box = makeBox();
    const int page_height = _page.height();
    closeButton(box)->click();
    auto* animation = collapse(box);
    animation->setCurrentTime(200);
    const int midway = _page.height();
    EXPECT_LT(midway, page_height);
    animation->setCurrentTime(300);
    EXPECT_LT(_page.height(), midway);
}

TEST_F(SimpleInfoBoxTest, ClosedBoxShownAgainStaysCollapsedAndInert)
{
    auto* box = makeBox();
    QSignalSpy closed(box, &SimpleInfoBoxWidget::closed);
    closeButton(box)->click();
    collapse(box)->setCurrentTime(400);
    box->show();
    EXPECT_EQ(box->maximumHeight(), 0);
    box->setInfoText("Changed");
    EXPECT_EQ(box->findChild<QLabel*>("InfoLabel")->text(), "Changed");
    EXPECT_EQ(box->maximumHeight(), 0);
    closeButton(box)->click();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(box->findChildren<QPropertyAnimation*>().size(), 1);
}

TEST_F(SimpleInfoBoxTest, OptionalButtons)
{
    auto* without_close = new SimpleInfoBoxWidget("x", false);
    auto* with_empty_cta = new SimpleInfoBoxWidget("x", true, true, QString(""));
    EXPECT_EQ(without_close->findChildren<QPushButton*>().size(), 0);
    auto* cta = with_empty_cta->findChild<BoxShadowPushButton*>("CTAButton");
    ASSERT_NE(cta, nullptr);
    EXPECT_TRUE(cta->text().isEmpty());
    QSignalSpy clicked(with_empty_cta, &SimpleInfoBoxWidget::buttonClicked);
    cta->click();
    EXPECT_EQ(clicked.count(), 1);
    delete without_close;
    delete with_empty_cta;
}

TEST_F(SimpleInfoBoxTest, LinksAreForwarded)
{
    SimpleInfoBoxWidget box("See <a href=\"orvel://profiles\">profiles</a>", true, true, std::nullopt, nullptr,
                            Qt::RichText, false);
    auto* label = box.findChild<QLabel*>("InfoLabel");
    EXPECT_FALSE(label->openExternalLinks());
    EXPECT_EQ(label->textFormat(), Qt::RichText);
    QSignalSpy links(&box, &SimpleInfoBoxWidget::linkActivated);
    emit label->linkActivated("orvel://profiles");
    ASSERT_EQ(links.count(), 1);
    EXPECT_EQ(links.at(0).at(0).toString(), "orvel://profiles");
}

TEST_F(SimpleInfoBoxTest, ParentlessCollapseStillEnds)
{
    SimpleInfoBoxWidget box("x");
    box.show();
    QSignalSpy closed(&box, &SimpleInfoBoxWidget::closed);
    closeButton(&box)->click();
    collapse(&box)->setCurrentTime(400);
    EXPECT_EQ(closed.count(), 1);
}

}   // namespace

#include <QButtonGroup>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "Common/GUI/IconPushButton.h"
#include "tests/Common/GUI/PolishRecorder.h"

namespace {

const QStringList LABELS_REPOLISHED{"unpolish Icon", "polish Icon", "unpolish Text", "polish Text"};

class IconPushButtonTest : public ::testing::Test
{
protected:
    IconPushButtonTest()
    {
        button.resize(80, 80);
        button.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&button));
    }

    void watchLabels(IconPushButton& watched)
    {
        recorder.watch(watched.findChild<QLabel*>("Icon"));
        recorder.watch(watched.findChild<QLabel*>("Text"));
    }

    PolishRecorder recorder;   // outlives the labels it styles
    IconPushButton button{"Gaming"};
};

TEST_F(IconPushButtonTest, ANewButtonShowsItsTextUnderAnEmptyIcon)
{
    auto* icon = button.findChild<QLabel*>("Icon");
    auto* text = button.findChild<QLabel*>("Text");
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(icon->text().isEmpty());
    EXPECT_TRUE(icon->pixmap().isNull());
    EXPECT_EQ(text->text(), "Gaming");
    EXPECT_EQ(text->alignment(), Qt::AlignCenter);
    EXPECT_LE(icon->geometry().bottom(), text->geometry().top());
    EXPECT_TRUE(button.text().isEmpty());
    EXPECT_FALSE(button.isCheckable());
}

TEST_F(IconPushButtonTest, ANonCheckableButtonClicksWithoutToggling)
{
    watchLabels(button);
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    QSignalSpy toggled(&button, &QAbstractButton::toggled);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(toggled.count(), 0);
    EXPECT_TRUE(recorder.log.isEmpty());
}

TEST_F(IconPushButtonTest, EachChangeOfTheCheckedStateRepolishesBothLabels)
{
    button.setCheckable(true);
    watchLabels(button);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(recorder.log, LABELS_REPOLISHED);
    recorder.log.clear();
    button.setChecked(false);
    EXPECT_EQ(recorder.log, LABELS_REPOLISHED);
    recorder.log.clear();
    button.setChecked(false);
    EXPECT_TRUE(recorder.log.isEmpty());
}

TEST_F(IconPushButtonTest, AnExclusiveGroupRepolishesBothButtons)
{
    IconPushButton other("Privacy");
    button.setCheckable(true);
    other.setCheckable(true);
    QButtonGroup group;
    group.setExclusive(true);
    group.addButton(&button);
    group.addButton(&other);
    button.setChecked(true);
    PolishRecorder other_recorder;
    watchLabels(button);
    other_recorder.watch(other.findChild<QLabel*>("Icon"));
    other_recorder.watch(other.findChild<QLabel*>("Text"));
    // Labels not polished yet are left to their first polish.
    button.ensurePolished();
    other.ensurePolished();
    recorder.log.clear();
    other_recorder.log.clear();
    other.setChecked(true);
    EXPECT_FALSE(button.isChecked());
    EXPECT_EQ(recorder.log, LABELS_REPOLISHED);
    EXPECT_EQ(other_recorder.log, LABELS_REPOLISHED);
}

TEST_F(IconPushButtonTest, AClickOnALabelClicksTheButton)
{
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    QTest::mouseClick(button.findChild<QLabel*>("Text"), Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
}

}  // namespace

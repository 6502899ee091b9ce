#include "Common/GUI/InfoBoxWidget.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSvgWidget>
#include <gtest/gtest.h>

#include "Common/GUI/BoxShadowPushButton.h"
#include "tests/support/QtPrinters.h"

namespace {

QPushButton* closeButton(InfoBoxWidget& box)
{
    for (auto* button : box.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        if (button->objectName() != "CTAButton")
            return button;
    return nullptr;
}

struct OptionalCase {
    const char* name;
    bool close;
    std::optional<QString> checkbox;
    std::optional<QString> button;
};

class InfoBoxOptionalChildrenTest : public ::testing::TestWithParam<OptionalCase> {};

TEST_P(InfoBoxOptionalChildrenTest, CreatesExactlyTheRequestedControls)
{
    const OptionalCase& c = GetParam();
    InfoBoxWidget box("Title", "Description", c.close, c.checkbox, c.button);
    EXPECT_EQ(closeButton(box) != nullptr, c.close);
    auto* checkbox = box.findChild<QCheckBox*>();
    ASSERT_EQ(checkbox != nullptr, c.checkbox.has_value());
    if (checkbox != nullptr) {
        EXPECT_EQ(checkbox->text(), *c.checkbox);
        EXPECT_FALSE(checkbox->isChecked());
    }
    auto* cta = box.findChild<BoxShadowPushButton*>("CTAButton");
    ASSERT_EQ(cta != nullptr, c.button.has_value());
    if (cta != nullptr) {
        EXPECT_EQ(cta->text(), *c.button);
        EXPECT_EQ(cta->sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
    }
    EXPECT_FALSE(box.dontShowAgainChecked());
}

INSTANTIATE_TEST_SUITE_P(Cases, InfoBoxOptionalChildrenTest, ::testing::Values(
    OptionalCase{"Plain", false, std::nullopt, std::nullopt},
    OptionalCase{"EmptyTextsStillCreate", false, QString(""), QString("")},
    OptionalCase{"CloseAndCheckBox", true, QString("Don't show again"), std::nullopt},
    OptionalCase{"CallToAction", false, std::nullopt, QString("Try it")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InfoBoxWidgetTest, CloseClickEmitsOnceAndTheBoxStays)
{
    InfoBoxWidget box("Title", "Description", true, QString("Don't show again"), QString("Go"));
    box.show();
    QSignalSpy closed(&box, &InfoBoxWidget::closeClicked);
    QSignalSpy clicked(&box, &InfoBoxWidget::buttonClicked);
    closeButton(box)->click();
    box.findChild<BoxShadowPushButton*>("CTAButton")->click();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_TRUE(box.isVisible());
}

TEST(InfoBoxWidgetTest, DontShowAgainIsReadLive)
{
    InfoBoxWidget box("Title", "Description", true, QString("Don't show again"));
    box.findChild<QCheckBox*>()->setChecked(true);
    EXPECT_TRUE(box.dontShowAgainChecked());
    box.findChild<QCheckBox*>()->setChecked(false);
    EXPECT_FALSE(box.dontShowAgainChecked());
}

TEST(InfoBoxWidgetTest, TitleStaysOnOneLineAndTheDescriptionWraps)
{
    InfoBoxWidget box("A title", "A description");
    EXPECT_FALSE(box.findChild<QLabel*>("TitleLabel")->wordWrap());
    EXPECT_TRUE(box.findChild<QLabel*>("DescriptionLabel")->wordWrap());
}

TEST(InfoBoxWidgetTest, StyleSheetMakesAFixedCardWithAnEmptyIconPlace)
{
    InfoBoxWidget box("A rather long title that would need more than one line", "Description");
    box.show();
    EXPECT_EQ(box.size(), QSize(270, 120));
    EXPECT_EQ(box.contentsRect(), QRect(12, 12, 246, 96));
    auto* icon = box.findChild<QSvgWidget*>();
    EXPECT_EQ(icon->size(), QSize(16, 16));
    EXPECT_EQ(box.findChild<QLabel*>("TitleLabel")->height(), box.findChild<QLabel*>("TitleLabel")->sizeHint().height());
}

}   // namespace

#include "Hushlens/GUI/PrivacyInfoOverlayWidget.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "Common/GUI/InfoBoxWidget.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"

namespace {

class PrivacyInfoOverlayWidgetTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }
    QWidget owner;
    PrivacyInfoOverlayWidget overlay{&owner};
};

TEST_F(PrivacyInfoOverlayWidgetTest, TheCheckBoxAnswersAtEachCallAndOnlyCloseEmits)
{
    QSignalSpy closes(&overlay, &PrivacyInfoOverlayWidget::closeClicked);
    auto* checkbox = overlay.findChild<QCheckBox*>();
    ASSERT_NE(checkbox, nullptr);
    EXPECT_EQ(checkbox->text(), "Don't show this again");
    EXPECT_FALSE(overlay.dontShowAgainChecked());
    checkbox->setChecked(true);
    EXPECT_TRUE(overlay.dontShowAgainChecked());
    checkbox->setChecked(false);
    EXPECT_FALSE(overlay.dontShowAgainChecked());
    EXPECT_EQ(closes.count(), 0);
    emit overlay._privacy_info_box_widget->closeClicked();
    EXPECT_EQ(closes.count(), 1);
    EXPECT_FALSE(overlay.isHidden() && overlay.parentWidget() == nullptr) << "the owner removes it";
    EXPECT_EQ(overlay._privacy_info_box_widget->findChild<QLabel*>("TitleLabel")->text(), "Privacy");
}

}   // namespace

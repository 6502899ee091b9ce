#include "Hushlens/GUI/CameraPlacementTooltipWidget.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTranslator>
#include <gtest/gtest.h>

#include "tests/Hushlens/GUI/ThinWindowsInfo.h"

namespace {

// Marks every "global" text it is asked for, so an untranslated text shows unmarked.
class MarkingPlacementTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QLatin1String(context) != QLatin1String("global"))
            return {};
        return "T:" + QString::fromUtf8(source);
    }
};

class CameraPlacementTooltipWidgetTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }
};

QLabel* label_named(QWidget& widget, const char* name)
{
    return widget.findChild<QLabel*>(name);
}

TEST_F(CameraPlacementTooltipWidgetTest, IdentifiersAndTitleChoice)
{
    CameraPlacementTooltipWidget placement;
    CameraPlacementLimitedSupportDisplayTooltipWidget limited;
    EXPECT_EQ(placement.uniqueIdentifier(), "CAMERA_PLACEMENT_CUSTOM_TOOLTIP_IDENTIFIER");
    EXPECT_EQ(CameraPlacementTooltipWidget::CAMERA_PLACEMENT_TOOLTIP_IDENTIFIER,
              "CAMERA_PLACEMENT_CUSTOM_TOOLTIP_IDENTIFIER");
    EXPECT_FALSE(placement.hideDefaultTitle());
    EXPECT_EQ(limited.uniqueIdentifier(), "CAMERA_BETA_TITLE_CUSTOM_TOOLTIP_IDENTIFIER");
    EXPECT_EQ(CameraPlacementLimitedSupportDisplayTooltipWidget::CAMERA_BETA_TITLE_TOOLTIP_IDENTIFIER,
              "CAMERA_BETA_TITLE_CUSTOM_TOOLTIP_IDENTIFIER");
    EXPECT_TRUE(limited.hideDefaultTitle());
}

TEST_F(CameraPlacementTooltipWidgetTest, LimitedSupportShowsTitleAndBadgeOnOneLineAboveTheNote)
{
    CameraPlacementLimitedSupportDisplayTooltipWidget limited;
    QLabel* title = label_named(limited, "SettingsTitle");
    QLabel* badge = label_named(limited, "BetaLabelOnSectionHeader");
    QLabel* note = label_named(limited, "SettingsNote");
    ASSERT_TRUE(title && badge && note);
    EXPECT_EQ(title->text(), "Limited support display");
    EXPECT_EQ(badge->text(), "Beta");
    EXPECT_EQ(badge->alignment() & Qt::AlignVertical_Mask, Qt::AlignTop);
    EXPECT_EQ(note->text(), "This screen's support is limited due to the distant placement to the webcam, or because "
                            "its size is larger than 30'', which may cause unreliable tracking.");
    EXPECT_TRUE(note->wordWrap());

    QLayout* layout = limited.layout();
    ASSERT_NE(layout, nullptr);
    QLayout* title_line = layout->itemAt(0)->layout();
    ASSERT_NE(title_line, nullptr);
    EXPECT_EQ(title_line->itemAt(0)->widget(), title);
    EXPECT_EQ(title_line->itemAt(1)->widget(), badge);
    EXPECT_EQ(layout->itemAt(1)->widget(), note);
    EXPECT_NE(layout->itemAt(2)->spacerItem(), nullptr) << "a stretch at the end";
}

TEST_F(CameraPlacementTooltipWidgetTest, PlacementShowsTheDescriptionThenTheInfoNoteWithItsIcon)
{
    CameraPlacementTooltipWidget placement;
    QLabel* description = label_named(placement, "SettingsNote");
    QLabel* info = label_named(placement, "InfoNote");
    ASSERT_TRUE(description && info);
    EXPECT_EQ(description->text(), "Click on the correct camera icon to indicate where your device is positioned "
                                   "within the available displays.");
    EXPECT_EQ(info->text(), "Your camera must be placed on the center of the monitor (top/bottom) for Orvel Eye "
                            "Zevarez to work best.");
    EXPECT_TRUE(info->wordWrap());
    EXPECT_EQ(info->parent(), &placement);

    QLayout* info_line = placement.layout()->itemAt(1)->layout();
    ASSERT_NE(info_line, nullptr);
    QLayout* icon_column = info_line->itemAt(0)->layout();
    ASSERT_NE(icon_column, nullptr);
    ASSERT_NE(icon_column->itemAt(0)->spacerItem(), nullptr);
    EXPECT_EQ(icon_column->itemAt(0)->spacerItem()->sizeHint().height(), 4);
    auto* icon = qobject_cast<QSvgWidget*>(icon_column->itemAt(1)->widget());
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->renderer()->isValid());
    EXPECT_EQ(info_line->itemAt(1)->widget(), info);
    EXPECT_EQ(placement.sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    EXPECT_EQ(placement.sizePolicy().verticalPolicy(), QSizePolicy::Maximum);
}

TEST_F(CameraPlacementTooltipWidgetTest, OnlyThePlacementTextsAreTranslated)
{
    MarkingPlacementTranslator translator;
    QCoreApplication::installTranslator(&translator);
    CameraPlacementTooltipWidget placement;
    CameraPlacementLimitedSupportDisplayTooltipWidget limited;
    QCoreApplication::removeTranslator(&translator);

    EXPECT_TRUE(label_named(placement, "SettingsNote")->text().startsWith("T:Click on"));
    EXPECT_TRUE(label_named(placement, "InfoNote")->text().startsWith("T:Your camera"));
    EXPECT_EQ(label_named(limited, "SettingsTitle")->text(), "Limited support display");
    EXPECT_EQ(label_named(limited, "BetaLabelOnSectionHeader")->text(), "Beta");
    EXPECT_FALSE(label_named(limited, "SettingsNote")->text().startsWith("T:"));
}

}   // namespace

#include "Hushlens/GUI/CameraTiltSelectionWidget.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTranslator>
#include <gtest/gtest.h>

#include "Common/GUI/ConnectedSwitch.h"
#include "Hushlens/GUI/SettingsConstants.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"

namespace {

// Translates the tilt texts of the "global" context with a marker.
class TiltTextTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QLatin1String(context) != QLatin1String("global"))
            return {};
        const QString text = QString::fromUtf8(source);
        if (text == "Camera Tilt" || text == "Camera Tilt (degrees)" || text == "degrees"
            || text == "Select the tilt of your camera:")
            return "T:" + text;
        return {};
    }
};

class CameraTiltSelectionWidgetTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }

    QWidget parent;
};

void enter(QWidget& widget)
{
    QEnterEvent event(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(&widget, &event);
}

void leave(QWidget& widget)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(&widget, &event);
}

QStringList button_texts(ConnectedSwitch* connected_switch)
{
    QStringList texts;
    for (QPushButton* button : connected_switch->findChildren<QPushButton*>())
        texts.append(button->text());
    return texts;
}

TEST_F(CameraTiltSelectionWidgetTest, SwitchOffersTheThreeTiltsStartingDown)
{
    CameraTiltSelectionWidget row(&parent);
    ConnectedSwitch* tilt = row.getConnectedSwitch();
    ASSERT_NE(tilt, nullptr);
    EXPECT_EQ(row.getConnectedSwitch(), tilt) << "the same switch on every call";
    EXPECT_EQ(tilt->parent(), &row);
    EXPECT_EQ(button_texts(tilt), QStringList({"-20", "0", "+20"}));
    EXPECT_EQ(tilt->selectedId(), 0);
    EXPECT_EQ(row.rowType(), toInt(RowBoxType::STANDALONE));
    EXPECT_EQ(row.parent(), &parent);
}

TEST_F(CameraTiltSelectionWidgetTest, SelectingThePlusButtonReadsBackAsTwentyDegrees)
{
    CameraTiltSelectionWidget row(&parent);
    QSignalSpy changes(row.getConnectedSwitch(), &ConnectedSwitch::selectedChanged);
    row.getConnectedSwitch()->select(2);
    ASSERT_EQ(changes.count(), 1);
    const auto& values = SettingsConstants::live().CAMERA_TILT_SUPPORTED_VALUES();
    EXPECT_EQ(values.at(static_cast<std::size_t>(row.getConnectedSwitch()->selectedId())), 20);
    EXPECT_EQ(CameraTiltSelectionTooltipWidget::CAMERA_TILT_ICON_PER_VALUE().at("+20"),
              ":/Icons/camera_and_arrow_tilt_up.svg");
}

TEST_F(CameraTiltSelectionWidgetTest, HoverAsksForTheTiltTooltipAndNeverReportsHovered)
{
    CameraTiltSelectionWidget row(&parent);
    QSignalSpy updates(&row, &CameraTiltSelectionWidget::toolTipNeedsUpdate);
    QSignalSpy hovered(&row, &RowBoxWidget::hovered);
    enter(row);
    leave(row);
    ASSERT_EQ(updates.count(), 2);
    EXPECT_EQ(updates.at(0).at(0).toString(), "Camera Tilt");
    EXPECT_EQ(updates.at(0).at(1).toString(), "CAMERA_TILT_IDENTIFIER_FOR_TOOLTIP");
    EXPECT_EQ(updates.at(1).at(0).toString(), "");
    EXPECT_EQ(updates.at(1).at(1).toString(), "");
    EXPECT_EQ(hovered.count(), 0);
}

TEST_F(CameraTiltSelectionWidgetTest, RowShowsItsTitle)
{
    CameraTiltSelectionWidget row(&parent);
    bool found = false;
    for (QLabel* label : row.findChildren<QLabel*>())
        found = found || label->text() == "Camera Tilt (degrees)" || label->toolTip() == "Camera Tilt (degrees)";
    EXPECT_TRUE(found);
}

TEST_F(CameraTiltSelectionWidgetTest, EveryCallMakesANewTooltipOwnedByTheRow)
{
    CameraTiltSelectionWidget row(&parent);
    CustomTooltipWidget* first = row.createCustomTooltipWidget();
    CustomTooltipWidget* second = row.createCustomTooltipWidget();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->parent(), &row);
    EXPECT_NE(dynamic_cast<CameraTiltSelectionTooltipWidget*>(first), nullptr);
    EXPECT_EQ(first->uniqueIdentifier(), CAMERA_TILT_IDENTIFIER_FOR_TOOLTIP);
    EXPECT_EQ(first->uniqueIdentifier(), "CAMERA_TILT_IDENTIFIER_FOR_TOOLTIP");
    EXPECT_FALSE(first->hideDefaultTitle());
}

TEST_F(CameraTiltSelectionWidgetTest, TooltipListsEachTiltWithItsPictureTopToBottom)
{
    CameraTiltSelectionTooltipWidget tooltip;
    auto* layout = qobject_cast<QVBoxLayout*>(tooltip.layout());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(layout->spacing(), 0);
    // Instruction, then spacer and tilt line three times.
    ASSERT_EQ(layout->count(), 7);
    auto* note = qobject_cast<QLabel*>(layout->itemAt(0)->widget());
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->objectName(), "SettingsNote");
    EXPECT_EQ(note->text(), "Select the tilt of your camera:");
    EXPECT_TRUE(note->wordWrap());

    const QStringList lines{"-20 degrees", "0 degrees", "+20 degrees"};
    const QStringList icons{":/Icons/camera_and_arrow_tilt_down.svg", ":/Icons/camera_and_arrow_tilt_zero.svg",
                            ":/Icons/camera_and_arrow_tilt_up.svg"};
    for (int i = 0; i < 3; ++i) {
        QWidget* spacer = layout->itemAt(1 + 2 * i)->widget();
        ASSERT_NE(spacer, nullptr);
        EXPECT_STREQ(spacer->metaObject()->className(), "QFrame");
        QLayout* line = layout->itemAt(2 + 2 * i)->layout();
        ASSERT_NE(line, nullptr);
        auto* icon = qobject_cast<QSvgWidget*>(line->itemAt(0)->widget());
        auto* degrees = qobject_cast<QLabel*>(line->itemAt(1)->widget());
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(degrees, nullptr);
        EXPECT_EQ(icon->objectName(), "CameraTiltIcon");
        EXPECT_TRUE(icon->renderer()->isValid()) << icons[i].toStdString();
        EXPECT_EQ(CameraTiltSelectionTooltipWidget::CAMERA_TILT_ICON_PER_VALUE().at(lines[i].section(' ', 0, 0)),
                  icons[i]);
        EXPECT_EQ(degrees->text(), lines[i]);
        EXPECT_EQ(degrees->objectName(), "DegreesLabel");
        EXPECT_EQ(degrees->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    }
}

TEST_F(CameraTiltSelectionWidgetTest, TextsGoThroughTheTranslator)
{
    TiltTextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    CameraTiltSelectionWidget row(&parent);
    QSignalSpy updates(&row, &CameraTiltSelectionWidget::toolTipNeedsUpdate);
    enter(row);
    CameraTiltSelectionTooltipWidget tooltip;
    QCoreApplication::removeTranslator(&translator);

    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.at(0).at(0).toString(), "T:Camera Tilt");
    EXPECT_EQ(updates.at(0).at(1).toString(), "CAMERA_TILT_IDENTIFIER_FOR_TOOLTIP") << "the identifier is never translated";
    QStringList texts;
    for (QLabel* label : tooltip.findChildren<QLabel*>())
        texts.append(label->text());
    EXPECT_TRUE(texts.contains("T:Select the tilt of your camera:"));
    EXPECT_TRUE(texts.contains("+20 T:degrees"));
}

}   // namespace

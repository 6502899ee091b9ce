#include "Hushlens/GUI/HotkeyActionBoxWidget.h"

#include <QEnterEvent>
#include <QLayout>
#include <QSignalSpy>
#include <QStyle>
#include <gtest/gtest.h>

#include "Common/GUI/ElidedTextLabelWidget.h"

namespace {

// Counts the resizes the row asks of its parent.
class HotkeyActionBoxTestParent : public QWidget
{
public:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize)
            ++resizes;
        return QWidget::event(event);
    }
    int resizes = 0;
};

struct CountCase {
    const char* name;
    int written;
    int stored;
};

class HotkeyActionBoxCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(HotkeyActionBoxCountTest, StoresAtLeastOne)
{
    HotkeyActionBoxWidget box("Open Tray Window");
    box.setProperty("visibleHotkeysCount", GetParam().written);
    EXPECT_EQ(box.visibleHotkeysCount(), GetParam().stored);
    EXPECT_EQ(box.property("visibleHotkeysCount").toInt(), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Cases, HotkeyActionBoxCountTest, ::testing::Values(
    CountCase{"Zero", 0, 1},
    CountCase{"Negative", -3, 1},
    CountCase{"Two", 2, 2},
    CountCase{"FourHasNoFixedHeight", 4, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HotkeyActionBoxWidgetTest, BuildsNameThenEditorAndRegistersItsClassName)
{
    auto* editor = new QWidget();
    HotkeyActionBoxWidget box("Zevarez", editor, "title", "description");
    EXPECT_STREQ(box.metaObject()->className(), "HotkeyActionBoxWidget");
    EXPECT_EQ(box._title_label->objectName(), "TitleLabel");
    EXPECT_EQ(box._title_label->text(), "Zevarez");
    EXPECT_EQ(editor->parentWidget(), &box);
    ASSERT_EQ(box.layout()->count(), 2);
    EXPECT_EQ(box.layout()->itemAt(1)->widget(), editor);
    EXPECT_EQ(box.layout()->contentsMargins(), QMargins(0, 0, 0, 0));
    HotkeyActionBoxWidget bare("Alone");
    EXPECT_EQ(bare.layout()->count(), 1);
}

TEST(HotkeyActionBoxWidgetTest, HoverReportsTheTextsAndLeavingClearsThem)
{
    HotkeyActionBoxWidget box("Zevarez", nullptr, "title", "description");
    HotkeyActionBoxWidget empty("Other");
    QSignalSpy spy(&box, &HotkeyActionBoxWidget::toolTipNeedsUpdate);
    QSignalSpy empty_spy(&empty, &HotkeyActionBoxWidget::toolTipNeedsUpdate);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&box, &enter);
    QCoreApplication::sendEvent(&box, &leave);
    QCoreApplication::sendEvent(&empty, &enter);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy[0][0].toString(), "title");
    EXPECT_EQ(spy[0][1].toString(), "description");
    EXPECT_EQ(spy[1][0].toString(), "");
    EXPECT_EQ(spy[1][1].toString(), "");
    ASSERT_EQ(empty_spy.count(), 1);
    EXPECT_EQ(empty_spy[0][0].toString(), "");
}

TEST(HotkeyActionBoxWidgetTest, AChangeAsksTheParentToAdjustAndTheSameCountDoesNot)
{
    HotkeyActionBoxTestParent parent;
    auto* box = new HotkeyActionBoxWidget("Zevarez", nullptr, "", "", &parent);
    parent.show();
    QCoreApplication::processEvents();
    const QSize before = parent.size();
    parent.resize(10, 10);
    QCoreApplication::processEvents();
    box->setVisibleBindingCount(1);
    EXPECT_EQ(parent.size(), QSize(10, 10));
    box->setVisibleBindingCount(3);
    EXPECT_NE(parent.size(), QSize(10, 10));
    (void)before;
}

}   // namespace

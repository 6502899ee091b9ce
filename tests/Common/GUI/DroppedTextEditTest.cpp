#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "Common/GUI/ColorEditWidget.h"
#include "Common/GUI/IPEditWidget.h"
#include "Common/GUI/LabeledHorizontalSlider.h"
#include "tests/Common/GUI/WidgetEvents.h"
#include "tests/support/QtPrinters.h"

namespace {

// Let go at the field's left end: the drop lands before the text.
void dropText(QLineEdit* field, const QString& text)
{
    widget_events::dropText(field, text, QPoint(1, field->height() / 2));
}

// The editors take a field's text when its editing finishes; the focus stays in another field throughout.
class DroppedTextEditTest : public ::testing::Test
{
public:
    DroppedTextEditTest()
    {
        auto* layout = new QVBoxLayout(&window);
        ip = new IPEditWidget;
        layout->addWidget(ip);
        color = new ColorEditWidget;
        layout->addWidget(color);
        slider = new LabeledHorizontalSlider(0, 100, 50, "%");
        layout->addWidget(slider);
        other = new QLineEdit;
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        QCoreApplication::processEvents();
    }

    static QLineEdit* field(QWidget* editor, int index)
    {
        return editor->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly).at(index);
    }

    QWidget window;
    IPEditWidget* ip = nullptr;
    ColorEditWidget* color = nullptr;
    LabeledHorizontalSlider* slider = nullptr;
    QLineEdit* other = nullptr;
};

TEST_F(DroppedTextEditTest, AnOctetDroppedIntoTheAddressIsAnnouncedOnceAndARefusedOneNot)
{
    ip->setIPAddress("192.168.0.2");
    QSignalSpy changed(ip, &IPEditWidget::valueChanged);
    dropText(field(ip, 3), "abc");
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(ip->getIPAddress(), "192.168.0.2");

    dropText(field(ip, 3), "1");
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(ip->getIPAddress(), "192.168.0.12");
    EXPECT_TRUE(other->hasFocus());
}

struct DropCase {
    const char* name;
    QLineEdit* (*target)(DroppedTextEditTest&);
    QString dropped;
    QString shown;   // the finished field
    QString (*read)(DroppedTextEditTest&);
    QString value;   // what the editor hands out afterwards
};

class DroppedTextFinishTest : public DroppedTextEditTest, public ::testing::WithParamInterface<DropCase>
{
public:
    static QLineEdit* octet(DroppedTextEditTest& t) { return field(t.ip, 3); }
    static QLineEdit* rgb(DroppedTextEditTest& t) { return field(t.color, 0); }
    static QLineEdit* opacity(DroppedTextEditTest& t) { return field(t.color, 1); }
    static QLineEdit* number(DroppedTextEditTest& t) { return t.slider->findChild<QLineEdit*>(); }
    static QString address(DroppedTextEditTest& t) { return t.ip->getIPAddress(); }
    static QString argb(DroppedTextEditTest& t) { return t.color->getColor().name(QColor::HexArgb); }
    static QString position(DroppedTextEditTest& t) { return QString::number(t.slider->slider->value()); }
};

// A dropped text is finished as if the user had typed it and left the field: repaired, then taken, once.
TEST_P(DroppedTextFinishTest, TheEditorTakesTheFinishedText)
{
    const DropCase& c = GetParam();
    ip->setIPAddress("192.168.0.2");
    color->setColor(QColor(255, 255, 255, 0));
    slider->setValue(5);
    QSignalSpy ip_changed(ip, &IPEditWidget::valueChanged);
    QSignalSpy color_changed(color, &ColorEditWidget::valueChanged);
    QSignalSpy slider_moved(slider->slider, &QSlider::valueChanged);
    QLineEdit* target = c.target(*this);
    dropText(target, c.dropped);
    QCoreApplication::processEvents();

    EXPECT_EQ(target->text(), c.shown);
    EXPECT_EQ(c.read(*this), c.value);
    EXPECT_EQ(ip_changed.count() + color_changed.count() + slider_moved.count(), 1);
    EXPECT_TRUE(other->hasFocus());
}

using F = DroppedTextFinishTest;
INSTANTIATE_TEST_SUITE_P(Fields, DroppedTextFinishTest,
    ::testing::Values(DropCase { "OctetAboveTheRange", &F::octet, "99", "255", &F::address, "192.168.0.255" },
        DropCase { "Colour", &F::rgb, "0000", "0000FF", &F::argb, "#000000ff" },
        DropCase { "Opacity", &F::opacity, "5", "50%", &F::argb, "#80ffffff" },
        DropCase { "SliderValue", &F::number, "2", "25%", &F::position, "25" },
        DropCase { "SliderValueAboveTheRange", &F::number, "20", "100%", &F::position, "100" }),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace

#include "Hushlens/GUI/FeatureGuidanceDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QMovie>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>
#include <string>

#include "Common/GUI/InfoBoxWidget.h"
#include "tests/Common/GUI/AddedTestScreen.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScratchFolder.h"

namespace {

const QList<QRgb> FRAME_COLOURS = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};

// A looping GIF of three solid 4 x 4 frames (red, green, blue), 100 ms each. The pixel codes are written with a
// clear code before every pair, so the code width stays at three bits.
QByteArray three_frame_gif()
{
    QByteArray gif("GIF89a");
    gif += QByteArray("\x04\x00\x04\x00\x81\x00\x00", 7);   // 4 x 4, global table of 4 colours
    for (QRgb colour : FRAME_COLOURS + QList<QRgb>{qRgb(0, 0, 0)})
        for (int channel : {qRed(colour), qGreen(colour), qBlue(colour)})
            gif += char(channel);
    gif += QByteArray("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (int frame = 0; frame < 3; ++frame) {
        gif += QByteArray("\x21\xF9\x04\x00\x0A\x00\x00\x00", 8);   // 100 ms
        gif += QByteArray("\x2C\x00\x00\x00\x00\x04\x00\x04\x00\x00", 10);
        QList<int> codes;
        for (int pair = 0; pair < 8; ++pair)
            codes << 4 << frame << frame;
        codes << 5;
        QByteArray data;
        quint32 bits = 0;
        int count = 0;
        for (int code : codes) {
            bits |= static_cast<quint32>(code) << count;
            count += 3;
            while (count >= 8) {
                data += char(bits & 0xFF);
                bits >>= 8;
                count -= 8;
            }
        }
        if (count > 0)
            data += char(bits & 0xFF);
        gif += char(2);   // LZW minimum code size
        gif += char(data.size());
        gif += data;
        gif += char(0);
    }
    gif += char(0x3B);
    return gif;
}

class GIFPlayerLabelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QFile file(QString::fromStdString(_path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(three_frame_gif());
    }

    static QRgb shown_colour(const GIFPlayerLabel& label)
    {
        const QImage image = label.movie_for_testing()->currentImage();
        return image.isNull() ? 0 : image.pixel(image.width() / 2, image.height() / 2) | 0xFF000000;
    }

    orvel_test::ScratchFolder _scratch;
    std::string _path = (_scratch / "clip.gif").string();
};

TEST_F(GIFPlayerLabelTest, NotStartedShowsNothingAndTheFirstFrameAfterSetVideoAtFirstFrame)
{
    GIFPlayerLabel label(QString::fromStdString(_path));
    EXPECT_TRUE(label.hasScaledContents());
    EXPECT_EQ(label.movie(), label.movie_for_testing());
    EXPECT_TRUE(label.movie_for_testing()->currentPixmap().isNull());
    EXPECT_EQ(label.movie_for_testing()->state(), QMovie::NotRunning);
    label.setVideoAtFirstFrame();
    EXPECT_EQ(label.movie_for_testing()->state(), QMovie::NotRunning);
    EXPECT_EQ(label.movie_for_testing()->currentFrameNumber(), 0);
    EXPECT_EQ(shown_colour(label), FRAME_COLOURS[0]);
}

TEST_F(GIFPlayerLabelTest, StartingTwicePlaysOnce)
{
    GIFPlayerLabel label(QString::fromStdString(_path));
    QSignalSpy started(label.movie_for_testing(), &QMovie::started);
    label.start();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return label.movie_for_testing()->currentFrameNumber() >= 1; }, orvel_test::load_scaled_ms(3000)));
    const int frame = label.movie_for_testing()->currentFrameNumber();
    label.start();
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(label.movie_for_testing()->currentFrameNumber(), frame);
    EXPECT_EQ(label.movie_for_testing()->state(), QMovie::Running);
}

TEST_F(GIFPlayerLabelTest, StopFreezesAndTheNextStartBeginsAtTheFirstFrame)
{
    GIFPlayerLabel label(QString::fromStdString(_path));
    label.start();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return label.movie_for_testing()->currentFrameNumber() >= 1; }, orvel_test::load_scaled_ms(3000)));
    label.stop();
    const QRgb frozen = shown_colour(label);
    EXPECT_NE(frozen, FRAME_COLOURS[0]);
    label.stop();
    EXPECT_EQ(shown_colour(label), frozen);
    label.start();
    EXPECT_EQ(label.movie_for_testing()->currentFrameNumber(), 0);
    EXPECT_EQ(shown_colour(label), FRAME_COLOURS[0]);
}

TEST_F(GIFPlayerLabelTest, SetVideoAtFirstFrameWhilePlayingEndsStoppedAtTheFirstFrame)
{
    GIFPlayerLabel label(QString::fromStdString(_path));
    label.start();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return label.movie_for_testing()->currentFrameNumber() >= 1; }, orvel_test::load_scaled_ms(3000)));
    label.setVideoAtFirstFrame();
    EXPECT_EQ(label.movie_for_testing()->state(), QMovie::NotRunning);
    EXPECT_EQ(shown_colour(label), FRAME_COLOURS[0]);
}

TEST_F(GIFPlayerLabelTest, FramesTakeTheLabelsSizeWithoutKeepingProportions)
{
    GIFPlayerLabel label(QString::fromStdString(_path));
    label.resize(400, 225);
    label.show();
    label.resize(300, 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(label.movie_for_testing()->scaledSize(), QSize(300, 100));
    label.setVideoAtFirstFrame();
    EXPECT_EQ(label.movie_for_testing()->currentImage().size(), QSize(300, 100));
}

TEST_F(GIFPlayerLabelTest, AMissingFileGivesAnEmptyLabelAndNoError)
{
    GIFPlayerLabel label(QString::fromStdString((_scratch / "missing.gif").string()));
    label.setVideoAtFirstFrame();
    label.start();
    label.stop();
    EXPECT_FALSE(label.movie_for_testing()->isValid());
    EXPECT_TRUE(label.movie_for_testing()->currentPixmap().isNull());
}


class FeatureGuidanceDialogTest : public GIFPlayerLabelTest
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }

    std::vector<QString> card_titles(const FeatureGuidanceDialog& dialog) const
    {
        std::vector<QString> titles;
        for (int i = 0; i < dialog._cards_layout->count(); ++i)
            if (auto* card = qobject_cast<FeatureGuidanceCardWidget*>(dialog._cards_layout->itemAt(i)->widget()))
                titles.push_back(card->findChild<QLabel*>("Title")->text());
        return titles;
    }
};

TEST_F(FeatureGuidanceDialogTest, CardsStandNewestFirstUnderTheHeadingAndTheWindowTitleIsFixed)
{
    FeatureGuidanceDialog dialog("Eye Tracking Overlay");
    EXPECT_EQ(dialog.windowTitle(), "Setup Guide");
    EXPECT_EQ(dialog.findChild<QLabel*>("MainTitle")->text(), "Eye Tracking Overlay");
    EXPECT_TRUE(card_titles(dialog).empty());
    for (const char* title : {"A", "B", "C"})
        dialog.addFeatureCardToTop(title, "text", "Go", QString::fromStdString(_path));
    EXPECT_EQ(card_titles(dialog), (std::vector<QString>{"C", "B", "A"}));
    EXPECT_EQ(dialog._cards_layout->itemAt(0)->widget()->objectName(), "MainTitle");
    EXPECT_NE(dialog._cards_layout->itemAt(dialog._cards_layout->count() - 1)->spacerItem(), nullptr);
}

TEST_F(FeatureGuidanceDialogTest, PictureFirstPutsTheClipLeftAndTheButtonCallsItsFunction)
{
    FeatureGuidanceDialog dialog("T");
    int calls = 0;
    dialog.addFeatureCardToTop("Text first", "d", "Go", QString::fromStdString(_path), [&] { ++calls; });
    dialog.addFeatureCardToTop("Clip first", "d", "Go", QString::fromStdString(_path), {}, true);
    const auto cards = dialog.findChildren<FeatureGuidanceCardWidget*>();
    ASSERT_EQ(cards.size(), 2);
    for (FeatureGuidanceCardWidget* card : cards) {
        auto* row = qobject_cast<QHBoxLayout*>(card->layout());
        const bool clip_first = row->itemAt(0)->layout()->indexOf(card->_gif_player_label) >= 0;
        EXPECT_EQ(clip_first, card->findChild<QLabel*>("Title")->text() == "Clip first");
        card->findChild<QPushButton*>()->click();
    }
    EXPECT_EQ(calls, 1) << "a card without a function does nothing";
}

TEST_F(FeatureGuidanceDialogTest, TheClipPlaysWhileThePointerIsOverItsCard)
{
    FeatureGuidanceDialog dialog("T");
    dialog.addFeatureCardToTop("A", "d", "Go", QString::fromStdString(_path));
    auto* card = dialog.findChild<FeatureGuidanceCardWidget*>();
    QMovie* movie = card->_gif_player_label->movie_for_testing();
    EXPECT_EQ(movie->state(), QMovie::NotRunning);
    EXPECT_EQ(shown_colour(*card->_gif_player_label), FRAME_COLOURS[0]);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(card, &enter);
    EXPECT_EQ(movie->state(), QMovie::Running);
    EXPECT_TRUE(QTest::qWaitFor([&] { return movie->currentFrameNumber() > 0; }, orvel_test::load_scaled_ms(2000)));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(card, &leave);
    EXPECT_EQ(movie->state(), QMovie::NotRunning);
    EXPECT_EQ(shown_colour(*card->_gif_player_label), FRAME_COLOURS[0]);
}

struct GuidanceCloseCase {
    const char* name;
    bool with_box;
    bool checked;
    std::vector<std::string> emitted;
};

class FeatureGuidanceCloseTest : public FeatureGuidanceDialogTest,
                                 public ::testing::WithParamInterface<GuidanceCloseCase> {};

// The frame's close and Escape, the keyboard's way out, end the guide alike: the box is reported before the close.
TEST_P(FeatureGuidanceCloseTest, ReportsTheBoxBeforeTheClose)
{
    for (const bool by_escape : {false, true}) {
        SCOPED_TRACE(by_escape ? "Escape" : "close");
        FeatureGuidanceDialog dialog("T", GetParam().with_box);
        EXPECT_EQ(dialog._dont_show_again_checkbox != nullptr, GetParam().with_box);
        if (dialog._dont_show_again_checkbox != nullptr) {
            EXPECT_EQ(dialog._dont_show_again_checkbox->text(), "Don't show this again");
            dialog._dont_show_again_checkbox->setChecked(GetParam().checked);
        }
        std::vector<std::string> order;
        QObject::connect(&dialog, &FeatureGuidanceDialog::aboutToCloseWithDontShowThisAgain,
                         [&] { order.push_back("dont-show-again"); });
        QObject::connect(&dialog, &FramelessCustomWindow::aboutToClose, [&] { order.push_back("close"); });
        dialog.show();
        if (by_escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(order, GetParam().emitted);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FeatureGuidanceCloseTest, ::testing::Values(
    GuidanceCloseCase{"Checked", true, true, {"dont-show-again", "close"}},
    GuidanceCloseCase{"Unchecked", true, false, {"close"}},
    GuidanceCloseCase{"NoBox", false, false, {"close"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Enter that reaches the guide itself, from the box or with the focus on nothing, opens no card's page.
TEST_F(FeatureGuidanceDialogTest, EnterOutsideACardsButtonPressesNone)
{
    for (const bool in_box : {true, false}) {
        SCOPED_TRACE(in_box ? "the box" : "the window");
        FeatureGuidanceDialog dialog("T", true);
        int calls = 0;
        for (const char* title : {"A", "B"})
            dialog.addFeatureCardToTop(title, "d", "Go", QString::fromStdString(_path), [&] { ++calls; });
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QWidget* target = in_box ? static_cast<QWidget*>(dialog._dont_show_again_checkbox) : &dialog;
        target->setFocus(Qt::MouseFocusReason);

        QTest::keyClick(target, Qt::Key_Return);
        QTest::keyClick(target, Qt::Key_Enter, Qt::KeypadModifier);
        QCoreApplication::processEvents();

        EXPECT_EQ(calls, 0);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(dialog._dont_show_again_checkbox->isChecked());
    }
}

TEST_F(FeatureGuidanceDialogTest, TheOverlayCoversTheCentralAreaAfterAResizeAndItsButtonRemovesIt)
{
    FeatureGuidanceDialog dialog("T");
    dialog.addBlockingOverlay("Locked", "Switch it on first", QString("Got it"));
    FeatureGuidanceOverlayWidget* overlay = dialog._feature_activated_overlay_widget;
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->parentWidget(), &dialog);
    dialog.addBlockingOverlay("Other", "ignored", std::nullopt);
    EXPECT_EQ(dialog._feature_activated_overlay_widget, overlay) << "the first one stays";
    dialog.resize(1280, 790);
    dialog.show();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return overlay->geometry() == dialog.centralWidgetGeometry(); }, orvel_test::load_scaled_ms(2000)));
    const QRect box = overlay->_info_box_widget->geometry();
    EXPECT_NEAR(box.center().x(), overlay->width() / 2, 2);
    EXPECT_NEAR(box.center().y(), overlay->height() / 2, 2);
    QPointer<FeatureGuidanceOverlayWidget> watched(overlay);
    overlay->_info_box_widget->findChild<QPushButton*>("CTAButton")->click();
    EXPECT_EQ(dialog._feature_activated_overlay_widget, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
    dialog.addBlockingOverlay("Again", "at once", std::nullopt);
    EXPECT_NE(dialog._feature_activated_overlay_widget, nullptr);
}

struct GuidanceScreenCase {
    const char* name;
    QRect screen;
    QRect available;
};

class FeatureGuidanceScreenTest : public FeatureGuidanceDialogTest,
                                  public ::testing::WithParamInterface<GuidanceScreenCase> {};

// Shown as the main window shows it: the box under the cards stays within reach above a panel and on a small screen.
TEST_P(FeatureGuidanceScreenTest, TheBoxIsInsideTheAvailableArea)
{
    const AddedTestScreen primary(GetParam().screen, GetParam().available);
    FeatureGuidanceDialog dialog("Eye Tracking Overlay");
    dialog.addFeatureCardToTop("Hide", "d", "Try A", QString::fromStdString(_path), {}, true);
    dialog.addFeatureCardToTop("Customize", "d", "Try B", QString::fromStdString(_path));
    dialog.attemptShowNormalOnPrimary(1280, 790);
    dialog.layout()->activate();
    QCheckBox* box = dialog._dont_show_again_checkbox;
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    const QRect box_on_screen(box->mapToGlobal(QPoint(0, 0)), box->size());
    EXPECT_TRUE(GetParam().available.contains(box_on_screen)) << ::testing::PrintToString(box_on_screen);
    const QRect window = dialog.frameGeometry();
    EXPECT_TRUE(GetParam().available.contains(window)) << ::testing::PrintToString(window);
}

INSTANTIATE_TEST_SUITE_P(Cases, FeatureGuidanceScreenTest, ::testing::Values(
    GuidanceScreenCase{"FullHdWithABottomPanel", {0, 0, 1920, 1080}, {0, 0, 1920, 1040}},
    GuidanceScreenCase{"LaptopWithABottomPanel", {0, 0, 1366, 768}, {0, 0, 1366, 728}},
    GuidanceScreenCase{"Hd", {0, 0, 1280, 720}, {0, 0, 1280, 720}},
    GuidanceScreenCase{"Netbook", {0, 0, 1024, 600}, {0, 0, 1024, 600}},
    GuidanceScreenCase{"ScaledHandheldUnderATopPanel", {0, 0, 853, 533}, {0, 24, 853, 509}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FeatureGuidanceDialogTest, TheVerticalBarIsAlwaysShownAtTheRightWithoutAMenuAndNoHorizontalBar)
{
    FeatureGuidanceDialog dialog("T");
    EXPECT_EQ(dialog._scroll_area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(dialog._scroll_area->verticalScrollBar(), dialog._scroll_bar);
    EXPECT_EQ(dialog._scroll_bar->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_FALSE(dialog._scroll_area->widgetResizable());
    // At the size its owner gives it the cards fit: the sideways bar is for narrower windows only.
    dialog.addFeatureCardToTop("A", "d", "Go", QString::fromStdString(_path));
    dialog.resize(1280, 790);
    dialog.show();
    dialog.layout()->activate();
    EXPECT_FALSE(dialog._scroll_area->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(dialog._scroll_bar->isVisible());
}

// ---- in a tile: a tiling window manager gives the window less width than its cards --------------------------------

struct GuidanceTileCase {
    const char* name;
    QSize size;
    bool sideways;   // whether the cards need the horizontal bar
};

class FeatureGuidanceTileTest : public FeatureGuidanceDialogTest,
                                public ::testing::WithParamInterface<GuidanceTileCase> {};

QRect _in_window(const QWidget* widget, const QWidget* window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

std::string _spans(const QRect& rect)
{
    return std::to_string(rect.left()) + ".." + std::to_string(rect.right()) + " x " + std::to_string(rect.top())
           + ".." + std::to_string(rect.bottom());
}

TEST_P(FeatureGuidanceTileTest, EveryCardsButtonCanBeScrolledIntoTheWindow)
{
    FeatureGuidanceDialog dialog("Eye Tracking Overlay");
    dialog.addFeatureCardToTop("Hide", "d", "Try A", QString::fromStdString(_path), {}, true);
    dialog.addFeatureCardToTop("Customize", "d", "Try B", QString::fromStdString(_path));
    dialog.addFeatureCardToTop("Clip first", "d", "Try C", QString::fromStdString(_path), {}, true);
    dialog.resize(1280, 790);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // As the window manager does it: the window's minimum is not asked.
    QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
        dialog.windowHandle(), QRect(dialog.windowHandle()->position(), GetParam().size));
    dialog.layout()->activate();
    ASSERT_EQ(dialog.size(), GetParam().size);
    const QRect window = dialog.rect();
    QWidget* viewport = dialog._scroll_area->viewport();
    const QRect view = _in_window(viewport, &dialog);
    EXPECT_TRUE(window.contains(view)) << "the cards are seen through " << _spans(view);
    EXPECT_TRUE(window.contains(_in_window(dialog._scroll_bar, &dialog)));
    EXPECT_FALSE(view.intersects(_in_window(dialog._scroll_bar, &dialog))) << "the cards run under the bar";
    EXPECT_TRUE(window.contains(_in_window(dialog._dont_show_again_checkbox, &dialog)));

    QScrollBar* sideways = dialog._scroll_area->horizontalScrollBar();
    EXPECT_EQ(sideways->isVisible(), GetParam().sideways);
    if (sideways->isVisible())
        EXPECT_TRUE(window.contains(_in_window(sideways, &dialog)));
    else
        EXPECT_EQ(dialog._scroll_area->width(), 950) << "the cards' column keeps its width";
    for (FeatureGuidanceCardWidget* card : dialog.findChildren<FeatureGuidanceCardWidget*>()) {
        auto* button = card->findChild<QPushButton*>();
        dialog._scroll_area->ensureWidgetVisible(button, 0, 0);
        const QRect shown = _in_window(button, &dialog);
        EXPECT_TRUE(view.contains(shown) && window.contains(shown))
            << button->text().toStdString() << " stays at " << _spans(shown);
    }
}

INSTANTIATE_TEST_SUITE_P(Tiles, FeatureGuidanceTileTest, ::testing::Values(
    GuidanceTileCase{"QuarterOf1920", QSize(480, 1060), true},
    GuidanceTileCase{"ThirdOf1920", QSize(640, 1060), true},
    GuidanceTileCase{"HalfOf1366", QSize(683, 748), true},
    GuidanceTileCase{"HalfOf1920", QSize(960, 1060), true},
    GuidanceTileCase{"OwnSize", QSize(1280, 790), false}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace

namespace {

struct GuidanceKeyCase
{
    const char* name;
    Qt::Key key;
    QSize size;
};

class FeatureGuidanceKeyboardTest : public FeatureGuidanceDialogTest,
                                    public ::testing::WithParamInterface<GuidanceKeyCase> {};

// A keyboard user who tabs onto a card's button must see it: the cards scroll to bring it into the window.
TEST_P(FeatureGuidanceKeyboardTest, TabbingOntoACardsButtonScrollsItIntoView)
{
    FeatureGuidanceDialog dialog("Eye Tracking Overlay");
    dialog.addFeatureCardToTop("Hide", "d", "Try A", QString::fromStdString(_path), {}, true);
    dialog.addFeatureCardToTop("Customize", "d", "Try B", QString::fromStdString(_path));
    dialog.resize(1280, 790);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
        dialog.windowHandle(), QRect(dialog.windowHandle()->position(), GetParam().size));
    dialog.layout()->activate();
    dialog._dont_show_again_checkbox->setFocus(Qt::TabFocusReason);
    QWidget* viewport = dialog._scroll_area->viewport();
    int buttons_seen = 0;
    for (int press = 0; press < 16; ++press) {
        QTest::keyClick(QApplication::focusWidget(), GetParam().key,
                        GetParam().key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
        if (button == nullptr || !button->text().startsWith("Try"))
            continue;
        ++buttons_seen;
        const QRect shown(button->mapTo(viewport, QPoint(0, 0)), button->size());
        EXPECT_TRUE(viewport->rect().contains(shown))
            << button->text().toStdString() << " has the focus at " << _spans(shown) << " outside the view "
            << _spans(viewport->rect());
    }
    EXPECT_GT(buttons_seen, 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, FeatureGuidanceKeyboardTest, ::testing::Values(
    GuidanceKeyCase{"TabOwnSize", Qt::Key_Tab, QSize(1280, 790)},
    GuidanceKeyCase{"BacktabOwnSize", Qt::Key_Backtab, QSize(1280, 790)},
    GuidanceKeyCase{"TabHalfOf1366", Qt::Key_Tab, QSize(683, 748)},
    GuidanceKeyCase{"BacktabHalfOf1366", Qt::Key_Backtab, QSize(683, 748)},
    GuidanceKeyCase{"TabQuarterOf1920", Qt::Key_Tab, QSize(480, 1060)},
    GuidanceKeyCase{"TabShort", Qt::Key_Tab, QSize(1280, 600)}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace

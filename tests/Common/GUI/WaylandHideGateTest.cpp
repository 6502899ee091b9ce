#include "Common/GUI/WaylandHideGate.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include "Common/GUI/FakeMouseCursorWidget.h"
#include "Common/GUI/FramelessCustomWindow.h"
#include "Common/GUI/ShadowedInfoWindow.h"
#include "Common/GUI/SinglePointCalibrationDialog.h"
#include "Common/GUI/TrayWidget.h"
#include "tests/support/LoadScaledWait.h"

namespace {

// The hides, shows and closes a window goes through, in order: "H", "S" and "C".
class ShowsAndHides : public QObject
{
public:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            seen += "H";
        else if (event->type() == QEvent::Show)
            seen += "S";
        else if (event->type() == QEvent::Close)
            seen += "C";
        return false;
    }
    std::string seen;
};

// A compositor that holds the window's frame back: its next update request never comes.
class FrameHeldBack : public QObject
{
public:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
};

// Whether the window still showed as each update request came, before the gate saw it.
class UpdateRequests : public QObject
{
public:
    explicit UpdateRequests(QWidget* window) : _window(window) {}
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            shown_at_each.push_back(_window->isVisible());
        return false;
    }
    std::vector<bool> shown_at_each;

private:
    QWidget* _window;
};

struct OverlayKind {
    const char* name;
    std::function<QWidget*()> make;
    // The class's own hide and show, as its owners call them.
    std::function<void(QWidget*)> hide = [](QWidget* window) { window->hide(); };
    std::function<void(QWidget*)> show = [](QWidget* window) { window->show(); };
};

void PrintTo(const OverlayKind& kind, std::ostream* out)
{
    *out << kind.name;
}

const OverlayKind KINDS[] = {
    { "ShadowedInfoWindow", [] { return new ShadowedInfoWindow(new QLabel("A toast"), nullptr); } },
    { "FakeMouseCursorWidget",
        [] {
            auto* clone = new FakeMouseCursorWidget();
            clone->resize(32, 32);
            return clone;
        } },
    // A full-screen overlay; shown, its calibration begins.
    { "SinglePointCalibrationDialog",
        [] {
            auto* calibration = new SinglePointCalibrationDialog(
                nullptr, true, QColor(255, 255, 255), QColor(155, 255, 155), QColor(155, 155, 155), nullptr);
            calibration->changeScreen(QGuiApplication::primaryScreen());
            return calibration;
        },
        [](QWidget* window) { static_cast<SinglePointCalibrationDialog*>(window)->hide(); },
        [](QWidget* window) { static_cast<SinglePointCalibrationDialog*>(window)->show(); } },
    // Windows a user works with that draw at every pose while tracking: the quick-access window, the settings.
    { "TrayWidget",
        [] {
            auto* popup = new TrayWidget(nullptr);
            popup->resize(200, 100);
            return popup;
        },
        [](QWidget* window) { window->hide(); },
        [](QWidget* window) { static_cast<TrayWidget*>(window)->show(); } },
    { "FramelessCustomWindow",
        [] {
            auto* dialog = new FramelessCustomWindow();
            dialog->resize(400, 300);
            return dialog;
        },
        [](QWidget* window) { window->hide(); },
        [](QWidget* window) { static_cast<FramelessCustomWindow*>(window)->showNormal(); } },
};

class WaylandHideGateTest : public ::testing::TestWithParam<OverlayKind>
{
protected:
    void SetUp() override
    {
        WaylandHideGate::setOnWaylandForTesting(true);
        _window.reset(GetParam().make());
        _window->installEventFilter(&_events);
        _show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(_window.get()));
        _events.seen.clear();
    }

    void TearDown() override
    {
        _window.reset();
        WaylandHideGate::setOnWaylandForTesting(std::nullopt);
    }

    void _hide() { GetParam().hide(_window.get()); }
    void _show() { GetParam().show(_window.get()); }

    std::unique_ptr<QWidget> _window;
    ShowsAndHides _events;
};

TEST_P(WaylandHideGateTest, AHideWaitsForTwoUpdateRequestsAndPaintsNothingMeanwhile)
{
    _hide();
    // Still mapped: its last frame may be on its way.
    EXPECT_TRUE(_window->isVisible());
    EXPECT_FALSE(_window->updatesEnabled());
    EXPECT_EQ(_events.seen, "");
    // Installed after the gate's, it sees each request first.
    UpdateRequests requests(_window.get());
    _window->windowHandle()->installEventFilter(&requests);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !_window->isVisible(); }, orvel_test::load_scaled_ms(5000)));
    // The first may come from a frame done before the wait: the window still shows at the second.
    EXPECT_EQ(requests.shown_at_each, std::vector<bool>({true, true}));
    EXPECT_EQ(_events.seen, "H");
    EXPECT_TRUE(_window->updatesEnabled());
}

TEST_P(WaylandHideGateTest, AShowAskedMeanwhileFollowsTheHideOnANewSurface)
{
    _hide();
    _show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return _events.seen == "HS"; }, orvel_test::load_scaled_ms(5000)))
        << _events.seen;
    EXPECT_TRUE(_window->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(_window.get()));
}

TEST_P(WaylandHideGateTest, AHideAfterThatShowDropsIt)
{
    _hide();
    _show();
    _hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !_window->isVisible(); }, orvel_test::load_scaled_ms(5000)));
    QTest::qWait(WaylandHideGate::MAX_WAIT_MS);
    EXPECT_EQ(_events.seen, "H");
    EXPECT_FALSE(_window->isVisible());
}

TEST_P(WaylandHideGateTest, AFrameTheCompositorHoldsBackIsWaitedForAWhileOnly)
{
    QElapsedTimer since_the_hide;
    since_the_hide.start();
    _hide();
    // Installed after the gate's, it sees the update request first.
    FrameHeldBack held_back;
    _window->windowHandle()->installEventFilter(&held_back);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !_window->isVisible(); }, orvel_test::load_scaled_ms(5000)));
    // Not before the bound: a busy machine only makes the wait longer. The bound's timer may come a little early.
    EXPECT_GE(since_the_hide.elapsed(), WaylandHideGate::MAX_WAIT_MS * 9 / 10);
    EXPECT_EQ(_events.seen, "H");
}

TEST_P(WaylandHideGateTest, ASurfaceDestroyedMeanwhileEndsTheWait)
{
    FrameHeldBack held_back;
    _hide();
    _window->windowHandle()->installEventFilter(&held_back);
    // As when Qt makes a new native window for the widget.
    _window->windowHandle()->destroy();
    QCoreApplication::processEvents();
    EXPECT_FALSE(_window->isVisible());
    EXPECT_EQ(_events.seen, "H");
}

TEST_P(WaylandHideGateTest, ShowsIsFalseWhileTheHideWaits)
{
    EXPECT_TRUE(WaylandHideGate::shows(_window.get()));
    _hide();
    EXPECT_TRUE(_window->isVisible());
    EXPECT_FALSE(WaylandHideGate::shows(_window.get()));
    _show();
    EXPECT_TRUE(WaylandHideGate::shows(_window.get())) << "shown again once hidden";
    EXPECT_TRUE(QTest::qWaitFor([&] { return _events.seen == "HS"; }, orvel_test::load_scaled_ms(5000)));
    EXPECT_TRUE(WaylandHideGate::shows(_window.get()));
}

// Qt's quit closes every window first, through its native window, and gives up at one that refuses; a dialog refuses
// a close that leaves it showing, as one whose hide waits does.
TEST_P(WaylandHideGateTest, QtsQuitClosesAWindowWhoseHideWaits)
{
    EXPECT_TRUE(_window->windowHandle()->close());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !_window->isVisible(); }, orvel_test::load_scaled_ms(5000)));
    EXPECT_EQ(_events.seen, "CH");
}

// A termination signal's quit: Qt's quit closes every window that shows, each native window destroyed at once, so
// every window is hidden first, then closed as Qt's quit would have (what a window keeps at its close is kept), and
// the quit comes after.
TEST_P(WaylandHideGateTest, QtsQuitAfterASignalComesOnceEveryWindowIsHiddenAndClosed)
{
    QWidget plain;   // no gate: hidden at once
    plain.resize(100, 100);
    plain.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain));
    int finished = 0;   // a dialog's: rejected, as Qt's quit's close of a shown one does
    if (auto* dialog = qobject_cast<QDialog*>(_window.get()))
        QObject::connect(dialog, &QDialog::finished, [&](int result) {
            EXPECT_EQ(result, QDialog::Rejected);
            ++finished;
        });
    int quits = 0;
    WaylandHideGate::hideEveryWindowThen([&] {
        EXPECT_EQ(_events.seen, "HC") << "closed before the quit";
        EXPECT_EQ(finished, qobject_cast<QDialog*>(_window.get()) != nullptr ? 1 : 0);
        ++quits;
    });
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(_window->isVisible()) << "hidden while its last frame is on its way";
    EXPECT_FALSE(plain.isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return quits > 0; }, orvel_test::load_scaled_ms(5000)));
    EXPECT_FALSE(_window->isVisible());
    QTest::qWait(50);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(_events.seen, "HC");
}

// The program's end, after its event loop: every window is hidden, its last frame done, before any is destroyed.
TEST_P(WaylandHideGateTest, AtTheEndEveryWindowIsHiddenBeforeItGoes)
{
    // As the program's: its event loop has ended.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    ASSERT_EQ(QCoreApplication::exec(), 0);
    ASSERT_TRUE(_window->isVisible());
    QElapsedTimer waited;
    waited.start();
    WaylandHideGate::hideEveryWindowBeforeTheEnd();
    EXPECT_FALSE(_window->isVisible());
    EXPECT_FALSE(WaylandHideGate::shows(_window.get()));
    EXPECT_EQ(_events.seen, "H");
    EXPECT_LT(waited.elapsed(), orvel_test::load_scaled_ms(5000));
}

TEST(WaylandHideGateEveryWindowOffWaylandTest, NothingIsHiddenAndQtsQuitComesAtOnce)
{
    WaylandHideGate::setOnWaylandForTesting(false);
    const auto off_wayland_after = qScopeGuard([] { WaylandHideGate::setOnWaylandForTesting(std::nullopt); });
    TrayWidget popup(nullptr);
    popup.resize(200, 100);
    popup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
    int quits = 0;
    WaylandHideGate::hideEveryWindowThen([&] { ++quits; });
    EXPECT_EQ(quits, 1);
    WaylandHideGate::hideEveryWindowBeforeTheEnd();
    EXPECT_TRUE(popup.isVisible()) << "Qt's quit closes it, as before";
}

// The program hides its toasts and deletes them later: destroyed at once, the surface would go with its frame.
TEST_P(WaylandHideGateTest, ADeleteLaterWaitsForTheHide)
{
    for (const bool hidden_first : {true, false}) {
        SCOPED_TRACE(hidden_first ? "hidden, then deleted later" : "deleted later while it shows");
        if (_window == nullptr) {
            _window.reset(GetParam().make());
            _window->installEventFilter(&_events);
            _show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(_window.get()));
            _events.seen.clear();
        }
        FrameHeldBack held_back;
        const QPointer<QWidget> window(_window.release());
        if (hidden_first)
            GetParam().hide(window);
        window->deleteLater();
        window->windowHandle()->installEventFilter(&held_back);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(window.isNull()) << "deleted while its hide waits";
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, orvel_test::load_scaled_ms(5000)));
        EXPECT_EQ(_events.seen, "H") << "hidden first";
        _events.seen.clear();
    }
}

TEST_P(WaylandHideGateTest, OffWaylandAHideIsAtOnce)
{
    WaylandHideGate::setOnWaylandForTesting(false);
    _hide();
    EXPECT_FALSE(_window->isVisible());
    EXPECT_EQ(_events.seen, "H");
    _show();
    EXPECT_TRUE(_window->isVisible());
    EXPECT_EQ(_events.seen, "HS");
    const QPointer<QWidget> window(_window.release());
    window->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

INSTANTIATE_TEST_SUITE_P(Overlays, WaylandHideGateTest, ::testing::ValuesIn(KINDS),
    [](const auto& info) { return std::string(info.param.name); });

struct DialogEnd {
    const char* name;
    std::function<void(FramelessCustomWindow*)> end;
    int result;
    bool waits;    // for the hide; else it goes at once
    bool closes;   // through a close event
};

void PrintTo(const DialogEnd& end, std::ostream* out)
{
    *out << end.name;
}

// Qt ends a dialog by closing it, which destroys its native window at once: with the frame on its way, unless the end
// waits for the hide. The close Qt's quit sends goes at once, since Qt's quit gives up at a refused close.
class WaylandHideGateDialogEndTest : public ::testing::TestWithParam<DialogEnd>
{
protected:
    void SetUp() override
    {
        WaylandHideGate::setOnWaylandForTesting(true);
        _dialog = std::make_unique<FramelessCustomWindow>();
        _dialog->resize(400, 300);
        QObject::connect(_dialog.get(), &QDialog::finished, [this](int result) { _finished.push_back(result); });
        QObject::connect(_dialog.get(), &FramelessCustomWindow::aboutToClose, [this] { ++_about_to_close; });
        _dialog->showNormal();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(_dialog.get()));
    }

    void TearDown() override
    {
        _dialog.reset();
        WaylandHideGate::setOnWaylandForTesting(std::nullopt);
    }

    std::unique_ptr<FramelessCustomWindow> _dialog;
    std::vector<int> _finished;
    int _about_to_close = 0;
};

TEST_P(WaylandHideGateDialogEndTest, TheNativeWindowGoesOnlyOnceTheDialogIsHidden)
{
    GetParam().end(_dialog.get());
    if (GetParam().waits) {
        EXPECT_TRUE(_dialog->isVisible());
        EXPECT_NE(_dialog->windowHandle()->handle(), nullptr) << "destroyed while the hide waits";
        EXPECT_TRUE(_finished.empty());
    } else {
        EXPECT_EQ(_finished, std::vector<int>({GetParam().result}));
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !_dialog->isVisible(); }, orvel_test::load_scaled_ms(5000)));
    QCoreApplication::processEvents();
    EXPECT_EQ(_finished, std::vector<int>({GetParam().result}));
    EXPECT_EQ(_dialog->result(), GetParam().result);
    EXPECT_EQ(_dialog->windowHandle()->handle(), nullptr) << "closed, as Qt closes a dialog";
    EXPECT_EQ(_about_to_close, GetParam().closes ? 1 : 0);
    // Shown again, on a new native window.
    _dialog->showNormal();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(_dialog.get()));
}

const DialogEnd DIALOG_ENDS[] = {
    { "TitleBarsClose", [](FramelessCustomWindow* dialog) {
          dialog->findChild<QAbstractButton*>("CloseButton")->click();
      }, QDialog::Rejected, true, true },
    // Clicked twice: one end.
    { "TitleBarsCloseTwice", [](FramelessCustomWindow* dialog) {
          dialog->findChild<QAbstractButton*>("CloseButton")->click();
          dialog->findChild<QAbstractButton*>("CloseButton")->click();
      }, QDialog::Rejected, true, true },
    { "OwnClose", [](FramelessCustomWindow* dialog) { EXPECT_TRUE(dialog->close()); }, QDialog::Rejected, true, true },
    { "Reject", [](FramelessCustomWindow* dialog) { dialog->reject(); }, QDialog::Rejected, true, false },
    { "Accept", [](FramelessCustomWindow* dialog) { dialog->accept(); }, QDialog::Accepted, true, false },
    { "Done", [](FramelessCustomWindow* dialog) { dialog->done(7); }, 7, true, false },
    // The compositor's (its close button, a key of its own): from the window system.
    { "CompositorsClose", [](FramelessCustomWindow* dialog) {
          QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
              dialog->windowHandle());
      }, QDialog::Rejected, true, true },
    // As Qt's quit closes every window: through the native window.
    { "QtsQuitClose", [](FramelessCustomWindow* dialog) {
          EXPECT_TRUE(dialog->windowHandle()->close());
      }, QDialog::Rejected, false, true },
    { "CloseThroughAQWidget", [](FramelessCustomWindow* dialog) {
          EXPECT_TRUE(static_cast<QWidget*>(dialog)->close());
      }, QDialog::Rejected, false, true },
};

INSTANTIATE_TEST_SUITE_P(Ends, WaylandHideGateDialogEndTest, ::testing::ValuesIn(DIALOG_ENDS),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WaylandHideGateDialogEndOffWaylandTest, TheTitleBarsCloseIsAtOnce)
{
    WaylandHideGate::setOnWaylandForTesting(false);
    const auto off_wayland_after = qScopeGuard([] { WaylandHideGate::setOnWaylandForTesting(std::nullopt); });
    FramelessCustomWindow dialog;
    dialog.resize(400, 300);
    std::vector<int> finished;
    QObject::connect(&dialog, &QDialog::finished, [&](int result) { finished.push_back(result); });
    dialog.showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.findChild<QAbstractButton*>("CloseButton")->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(finished, std::vector<int>({QDialog::Rejected}));
    EXPECT_EQ(dialog.windowHandle()->handle(), nullptr);
}

// The quick-access window and the question popups: Esc ends the popup (a reject), and its own close (an answer)
// closes it, both at once in Qt; the compositor's close only hides it.
TEST(WaylandHideGateTrayWidgetEndTest, TheNativeWindowGoesOnlyOnceThePopupIsHidden)
{
    struct End {
        const char* name;
        std::function<void(TrayWidget&)> end;
        bool waits;
        bool closes;   // its native window destroyed at last
        int finished;
    };
    const End ends[] = {
        { "Esc", [](TrayWidget& popup) {
              QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
              QCoreApplication::sendEvent(&popup, &escape);
          }, true, true, 1 },
        { "its own close", [](TrayWidget& popup) { EXPECT_TRUE(popup.close()); }, true, true, 0 },
        { "the compositor's close", [](TrayWidget& popup) {
              QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
                  popup.windowHandle());
          }, true, false, 0 },
        { "Qt's quit", [](TrayWidget& popup) { EXPECT_TRUE(popup.windowHandle()->close()); }, false, true, 0 },
    };
    WaylandHideGate::setOnWaylandForTesting(true);
    const auto off_wayland_after = qScopeGuard([] { WaylandHideGate::setOnWaylandForTesting(std::nullopt); });
    for (const End& row : ends) {
        SCOPED_TRACE(row.name);
        TrayWidget popup(nullptr);
        popup.resize(200, 100);
        int finished = 0;
        QObject::connect(&popup, &QDialog::finished, [&] { ++finished; });
        popup.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
        row.end(popup);
        if (row.waits) {
            EXPECT_TRUE(popup.isVisible());
            EXPECT_NE(popup.windowHandle()->handle(), nullptr) << "destroyed while the hide waits";
            EXPECT_EQ(finished, 0);
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return !popup.isVisible(); }, orvel_test::load_scaled_ms(5000)));
        QCoreApplication::processEvents();
        EXPECT_EQ(finished, row.finished);
        EXPECT_EQ(popup.windowHandle()->handle() == nullptr, row.closes);
    }
}

// A dialog deleted at its close goes once hidden.
TEST(WaylandHideGateDialogEndDeleteTest, ADialogDeletedOnItsCloseGoesOnceHidden)
{
    WaylandHideGate::setOnWaylandForTesting(true);
    const auto off_wayland_after = qScopeGuard([] { WaylandHideGate::setOnWaylandForTesting(std::nullopt); });
    const QPointer<FramelessCustomWindow> dialog(new FramelessCustomWindow());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->resize(400, 300);
    dialog->showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.data()));
    dialog->findChild<QAbstractButton*>("CloseButton")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(dialog.isNull()) << "deleted while its hide waits";
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }, orvel_test::load_scaled_ms(5000)));
}

// A modal popup or dialog run with exec() (Qt closes its native window as the answer comes): its loop ends with the
// answer given.
TEST(WaylandHideGateModalTest, ExecReturnsWithTheAnswer)
{
    WaylandHideGate::setOnWaylandForTesting(true);
    const auto off_wayland_after = qScopeGuard([] { WaylandHideGate::setOnWaylandForTesting(std::nullopt); });
    const std::vector<std::pair<const char*, std::function<QDialog*()>>> dialogs = {
        { "TrayWidget", [] { return new TrayWidget(nullptr); } },
        { "FramelessCustomWindow", [] { return new FramelessCustomWindow(); } },
    };
    for (const auto& [name, make] : dialogs) {
        SCOPED_TRACE(name);
        std::unique_ptr<QDialog> dialog(make());
        dialog->resize(200, 100);
        QTimer::singleShot(0, dialog.get(), [&] {
            if (!QTest::qWaitForWindowExposed(dialog.get()))
                ADD_FAILURE() << "never exposed";
            dialog->accept();
        });
        EXPECT_EQ(dialog->exec(), QDialog::Accepted);
        EXPECT_FALSE(dialog->isVisible());
    }
}

}   // namespace

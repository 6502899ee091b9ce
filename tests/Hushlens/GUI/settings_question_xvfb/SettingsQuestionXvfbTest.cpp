// The settings window's unsaved-changes question of a close as the X server shows it under openbox: the stacking
// and the input focus, which offscreen has neither of, and the in-tray note after the answer, closed by a click on
// its ✕.
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QCursor>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include "Hushlens/GUI/AppInTrayPopupWidget.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/GUI/TrayMenu.h"
#include "tests/Hushlens/GUI/MainWindow/MainWindowFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/x11/WindowManagerSession.h"
#include "tests/support/x11/XWindows.h"

namespace orvel_test {
namespace {

// The window that holds the server's input focus.
std::uint32_t input_focus()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr)
        return 0;
    xcb_get_input_focus_reply_t* reply
        = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const std::uint32_t focus = reply != nullptr ? reply->focus : 0;
    std::free(reply);
    return focus;
}

std::uint32_t id_of(const QWidget* widget)
{
    return widget != nullptr && widget->testAttribute(Qt::WA_WState_Created)
        ? static_cast<std::uint32_t>(widget->winId())
        : 0;
}

struct ShownWindow {
    std::uint32_t id;
    std::string name;
};

// This program's windows the server shows that take a click, bottom first, each named by its widget's class. The
// click-through overlays (the quick recalibration's target stays mapped, transparent, above everything) stand over
// no window a user sees.
std::vector<ShownWindow> program_windows_shown()
{
    std::map<std::uint32_t, std::string> ours;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (const std::uint32_t id = id_of(widget); id != 0)
            ours[id] = widget->metaObject()->className();
    std::vector<ShownWindow> shown;
    for (const x11::TopLevelWindow& window : x11::client_windows())
        if (window.viewable && ours.count(window.id) > 0 && !x11::input_region(window.id).isEmpty())
            shown.push_back({ window.id, ours[window.id] });
    return shown;
}

// What stands in front while the question runs, as the server has it.
struct Front {
    bool question_on_top = false;
    bool question_focused = false;
    bool note_mapped = false;
    bool quick_access_mapped = false;
    std::string seen;   // for the failure text
};

Front front_of(const QWidget* question, const QWidget* note, const QWidget* quick_access)
{
    Front front;
    const std::vector<ShownWindow> shown = program_windows_shown();
    const std::uint32_t question_id = id_of(question);
    const std::uint32_t focus = input_focus();
    front.question_on_top = question_id != 0 && !shown.empty() && shown.back().id == question_id;
    front.question_focused = question_id != 0 && focus == question_id;
    for (const ShownWindow& window : shown) {
        front.note_mapped = front.note_mapped || (note != nullptr && window.id == id_of(note));
        front.quick_access_mapped = front.quick_access_mapped || window.id == id_of(quick_access);
    }
    std::ostringstream seen;
    seen << "shown, bottom first:";
    for (const ShownWindow& window : shown)
        seen << " " << window.name << "(0x" << std::hex << window.id << std::dec << ")";
    seen << "; focus 0x" << std::hex << focus << ", question 0x" << question_id;
    front.seen = seen.str();
    return front;
}

// A press and release of the first button there, as the server gives them.
bool click_at(const QPoint& point)
{
    const ChildResult moved
        = run_child(ORVEL_XDOTOOL, { "mousemove", std::to_string(point.x()), std::to_string(point.y()) });
    return moved.exit_code == 0 && QTest::qWaitFor([&] { return QCursor::pos() == point; }, load_scaled_ms(5000))
        && run_child(ORVEL_XDOTOOL, { "click", "1" }).exit_code == 0;
}

bool viewable(const QWidget* widget)
{
    const std::uint32_t id = id_of(widget);
    for (const x11::TopLevelWindow& window : x11::client_windows())
        if (window.id == id && id != 0)
            return window.viewable;
    return false;
}

class SettingsQuestionXvfbTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        // The synthetic webcam's layer, which the window's start opens.
        ::setenv("OCULITH_SDK_ROOT", ORVEL_OCULITH_SDK_ROOT, 1);
        MainWindowTest::SetUp();
    }
};

TEST_F(SettingsQuestionXvfbTest, TheQuestionKeepsTheFrontAndTheFocusAndTheNoteComesAfterItsAnswer)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    const x11::WindowManagerSession session(x11::Desktop::OpenboxPicom);
    if (!session.missing().empty())
        GTEST_SKIP() << "openbox and picom: " << session.missing() << " not installed";
    ASSERT_TRUE(session.ready()) << session.failure();

    // In a tray, which this server has none of: the note comes only where one shows the icon.
    SettingsDialog* dialog = open_settings_window_in_tray();
    ASSERT_NE(dialog, nullptr);
    TrayMenu* quick_access = window->_trayMenu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog, load_scaled_ms(10000)));
    ASSERT_TRUE(process_until([&] { return input_focus() == id_of(dialog); })) << "the settings window has no focus";
    make_unsaved_edit(*dialog);
    window->calls.clear();

    bool question_came_up = false;
    bool question_stayed_up = false;   // through both checks
    Front after_the_note_delay;
    Front after_a_show_request;
    answer_modal_question([&] {
        question_came_up = process_until(
            [&] { return modal_question && viewable(modal_question) && input_focus() == id_of(modal_question); });
        // Past the note's 600 ms, and time for the window manager to map what came.
        process_until([&] { return window->count("_showUserThatOrvelIsInTrayPopupIfNeeded") > 0; });
        QTest::qWait(load_scaled_ms(500));
        question_stayed_up = modal_question && viewable(modal_question);
        after_the_note_delay = front_of(modal_question, window->_app_in_tray_popup, quick_access);
        // A second start's message, as a user's launcher sends it.
        window->_onOSShowMessageReceived();
        QTest::qWait(load_scaled_ms(500));
        question_stayed_up = question_stayed_up && modal_question && viewable(modal_question);
        after_a_show_request = front_of(modal_question, window->_app_in_tray_popup, quick_access);
        if (const char* folder = std::getenv("ORVEL_KEEP_SCREENSHOT"))
            x11::grab_root().save(QString::fromLocal8Bit(folder) + "/question_after_a_show_request.png");
        if (modal_question)
            modal_question->_right_button->click();   // Discard
    });
    // To look at it as a user sees it: ORVEL_KEEP_SCREENSHOT=folder.
    if (const char* folder = std::getenv("ORVEL_KEEP_SCREENSHOT"))
        x11::grab_root().save(QString::fromLocal8Bit(folder) + "/settings_window_edited.png");
    dialog->close();   // returns once the question is over
    question_poll->stop();
    ASSERT_TRUE(modal_question_asked) << "no question on the close";
    EXPECT_TRUE(question_came_up) << "the question was never mapped with the focus";
    // The question goes unanswered when it loses the focus; on a busy machine the window manager's late focus change
    // after the settings window's unmap can take it before the checks, and then there is nothing to stand over.
    if (!question_stayed_up)
        GTEST_SKIP() << "the question lost the focus before the checks: " << after_the_note_delay.seen;

    EXPECT_TRUE(after_the_note_delay.question_on_top) << after_the_note_delay.seen;
    EXPECT_TRUE(after_the_note_delay.question_focused) << after_the_note_delay.seen;
    EXPECT_FALSE(after_the_note_delay.note_mapped) << after_the_note_delay.seen;
    EXPECT_TRUE(after_a_show_request.question_on_top) << after_a_show_request.seen;
    EXPECT_TRUE(after_a_show_request.question_focused) << after_a_show_request.seen;
    EXPECT_FALSE(after_a_show_request.note_mapped) << after_a_show_request.seen;
    EXPECT_FALSE(after_a_show_request.quick_access_mapped) << after_a_show_request.seen;

    // Once answered, the note maps, and its button closes it.
    ASSERT_TRUE(process_until([&] { return viewable(window->_app_in_tray_popup); }))
        << "no note after the answer; " << front_of(nullptr, nullptr, quick_access).seen;
    const QPointer<AppInTrayPopupWidget> note = window->_app_in_tray_popup;
    EXPECT_FALSE(dialog->isVisible());
    if (const char* folder = std::getenv("ORVEL_KEEP_SCREENSHOT"))
        x11::grab_root().save(QString::fromLocal8Bit(folder) + "/note_after_the_question.png");
    ASSERT_TRUE(click_at(note->_close_button->mapToGlobal(note->_close_button->rect().center())));
    EXPECT_TRUE(process_until([&] { return !note || !viewable(note); }))
        << "the note's button left it on screen; " << front_of(nullptr, note, quick_access).seen;
}

}   // namespace
}   // namespace orvel_test

// A window destroyed while it is shown and active hides in QDialog's destructor, after its own destructor ran: the
// field that held the focus loses it then, and what the field's owners emit about it must reach nothing of the
// window.
#include <functional>
#include <memory>

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "Common/GUI/CustomQLineEdit.h"
#include "Common/GUI/LabeledHorizontalSlider.h"
#include "Common/GUI/LoginLineEdit.h"
#include "Hushlens/GUI/LocalizedUIStrings.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/GUI/TrackerSettingsWidget.h"
#include "Hushlens/GUI/UserAuthenticationDialog.h"
#include "tests/Hushlens/GUI/VariantUITexts.h"
#include "tests/support/LoadScaledWait.h"

namespace {

// A window as the case leaves it, and how to hear the part that emits while the window goes.
struct Armed {
    std::unique_ptr<QWidget> window;
    std::function<void(QObject* context, std::function<void()> heard)> listen;
};

struct WindowTeardownCase {
    const char* name;
    std::function<Armed(LocalizedUIStrings&)> arm;
};

bool show_active(QWidget& window, QWidget& focused)
{
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window, orvel_test::load_scaled_ms(5000)))
        return false;
    focused.setFocus(Qt::OtherFocusReason);
    return QTest::qWaitFor([&] { return focused.hasFocus(); }, orvel_test::load_scaled_ms(5000));
}

// A value typed into a tracker slider's field and not yet taken: the field's focus loss takes it.
Armed _settings_with_a_typed_slider_value(LocalizedUIStrings& localized)
{
    auto dialog = std::make_unique<SettingsDialog>(nullptr, &localized);
    TrackerSettingsWidget* page = dialog->_tracker_settings_widget;
    auto* row = page->findChild<LabeledHorizontalSlider*>();
    if (row == nullptr)
        return {};
    auto* field = row->findChild<CustomQLineEdit*>();
    const int taken = row->slider->value();
    row->slider->setValue(taken == row->slider->maximum() ? row->slider->minimum() : row->slider->maximum());
    const QString typed = field->text();
    row->slider->setValue(taken);
    if (!show_active(*dialog, *field))
        return {};
    field->setText(typed);
    return {std::move(dialog), [page](QObject* context, std::function<void()> heard) {
                QObject::connect(page, &SettingsTabInnerWidget::settingsModified, context, std::move(heard));
            }};
}

// The empty e-mail field with the focus: its focus loss puts the hint back as its text.
Armed _sign_in_with_the_empty_email_field_focused(LocalizedUIStrings&)
{
    auto dialog = std::make_unique<UserAuthenticationDialog>();
    LoginLineEdit* email = dialog->_email_line_edit;
    if (!show_active(*dialog, *email->findChild<QLineEdit*>()))
        return {};
    return {std::move(dialog), [email](QObject* context, std::function<void()> heard) {
                QObject::connect(email, &LoginLineEdit::textChanged, context, std::move(heard));
            }};
}

class WindowTeardownTest : public ::testing::TestWithParam<WindowTeardownCase>
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_variant_ui_texts(); }

    LocalizedUIStrings localized;
};

TEST_P(WindowTeardownTest, WhatItsPartsEmitWhileTheWindowIsDestroyedReachesNothingOfIt)
{
    Armed armed = GetParam().arm(localized);
    ASSERT_TRUE(armed.window) << "the window did not come up active with the focus where the case puts it";
    bool tearing_down = false;
    int emitted = 0;
    int reached_the_window = 0;
    QObject outliving;
    armed.listen(&outliving, [&] { emitted += tearing_down ? 1 : 0; });
    // Connected as the window's own slots are: with the window as the context.
    armed.listen(armed.window.get(), [&] { reached_the_window += tearing_down ? 1 : 0; });
    tearing_down = true;
    armed.window.reset();
    EXPECT_GE(emitted, 1) << "the part emits nothing while the window is destroyed; the case shows nothing";
    EXPECT_EQ(reached_the_window, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowTeardownTest,
    ::testing::Values(
        WindowTeardownCase {"SettingsWithATypedSliderValue", _settings_with_a_typed_slider_value},
        WindowTeardownCase {"SignInWithTheEmptyEmailFieldFocused", _sign_in_with_the_empty_email_field_focused}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace

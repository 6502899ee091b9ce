#include <QApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSvgWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>

#include <gtest/gtest.h>

#include "Hushlens/GUI/ScrollableContentDialog.h"

namespace {

// Counts what the desktop would be asked to open.
class UrlOpenRecorder : public QObject
{
    Q_OBJECT

public:
    int opened = 0;

public slots:
    void open(const QUrl&) { ++opened; }
};

QWidget* _central(ScrollableContentDialog& dialog)
{
    return dialog.findChild<QWidget*>("FramelessCustomWindowCentralWidget");
}

QPushButton* _closeButton(ScrollableContentDialog& dialog)
{
    return dialog.findChild<QPushButton*>("ScrollableContentCloseButton");
}

TEST(ScrollableContentDialogTest, BuildsItsWidgetTreeUnderTheStyleSheetNames)
{
    ScrollableContentDialog dialog("Credits", "Close");
    EXPECT_EQ(dialog.objectName(), "ScrollableContentDialog");
    EXPECT_EQ(dialog.windowTitle(), "Credits");
    EXPECT_FALSE(dialog.windowIcon().isNull());
    EXPECT_TRUE(dialog.isModal());
    EXPECT_FALSE(dialog.shadowEffectEnabled());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.size(), QSize(720, 540));

    auto* frame = dialog.findChild<QFrame*>("FramelessCustomWindowTitleBarAndCentralWidget");
    auto* logo = dialog.findChild<QSvgWidget*>("ScrollableContentProductLogo");
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->parentWidget(), frame);
    EXPECT_EQ(logo->geometry(), QRect(24, 12, 127, 42));
    EXPECT_TRUE(logo->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(frame->children().last(), logo);   // raised above the title bar
    EXPECT_TRUE(logo->property("lookOverlay").toBool());

    ASSERT_NE(dialog.content_browser, nullptr);
    EXPECT_EQ(dialog.content_browser->objectName(), "ScrollableContentBrowser");
    EXPECT_EQ(dialog.content_browser->parentWidget(), _central(dialog));
    EXPECT_TRUE(dialog.content_browser->isReadOnly());
    EXPECT_FALSE(dialog.content_browser->openLinks());
    EXPECT_FALSE(dialog.content_browser->openExternalLinks());
    ASSERT_NE(_closeButton(dialog), nullptr);
    EXPECT_EQ(_closeButton(dialog)->text(), "Close");
    EXPECT_EQ(_closeButton(dialog)->parentWidget(), _central(dialog));

    auto* layout = qobject_cast<QVBoxLayout*>(_central(dialog)->layout());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->contentsMargins(), QMargins(24, 18, 24, 20));
    EXPECT_EQ(layout->spacing(), 10);
    EXPECT_EQ(layout->itemAt(0)->widget(), dialog.content_browser);
    EXPECT_EQ(layout->stretch(0), 1);
}

TEST(ScrollableContentDialogTest, SheetSizesTheLogoAndTheCloseButton)
{
    ScrollableContentDialog dialog("Credits", "Close");
    dialog.show();
    auto* logo = dialog.findChild<QSvgWidget*>("ScrollableContentProductLogo");
    EXPECT_EQ(logo->size(), QSize(127, 42));
    EXPECT_EQ(_closeButton(dialog)->size(), QSize(120, 34));
}

TEST(ScrollableContentDialogTest, PressesOnTheLogoReachTheTitleBar)
{
    ScrollableContentDialog dialog("Credits", "Close");
    dialog.show();
    auto* frame = dialog.findChild<QFrame*>("FramelessCustomWindowTitleBarAndCentralWidget");
    auto* logo = dialog.findChild<QSvgWidget*>("ScrollableContentProductLogo");
    QWidget* under = frame->childAt(logo->geometry().center());
    ASSERT_NE(under, nullptr);
    EXPECT_NE(under, logo);
    QWidget* bar = under;
    while (bar != nullptr && !bar->inherits("FramelessCustomWindowTitleBar"))
        bar = bar->parentWidget();
    EXPECT_NE(bar, nullptr) << under->metaObject()->className();
}

struct ContextCase {
    const char* name;
    std::optional<QString> context;
};

class ScrollableContentFooterTest : public ::testing::TestWithParam<ContextCase> {};

TEST_P(ScrollableContentFooterTest, PutsTheCloseButtonAtTheRightEnd)
{
    ScrollableContentDialog dialog("Notes", "Close", nullptr, GetParam().context);
    dialog.show();
    QWidget* central = _central(dialog);
    auto* footer = qobject_cast<QHBoxLayout*>(qobject_cast<QVBoxLayout*>(central->layout())->itemAt(1)->layout());
    ASSERT_NE(footer, nullptr);
    ASSERT_EQ(footer->count(), 2);
    EXPECT_EQ(footer->itemAt(1)->widget(), _closeButton(dialog));
    EXPECT_EQ(footer->stretch(0), GetParam().context ? 1 : 0);
    if (GetParam().context) {
        ASSERT_NE(dialog.context_label, nullptr);
        EXPECT_EQ(dialog.context_label->objectName(), "ScrollableContentContext");
        EXPECT_EQ(dialog.context_label->text(), *GetParam().context);
        EXPECT_TRUE(dialog.context_label->wordWrap());
        EXPECT_EQ(dialog.context_label->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        EXPECT_EQ(footer->itemAt(0)->widget(), dialog.context_label);
    } else {
        EXPECT_EQ(dialog.context_label, nullptr);
        EXPECT_NE(footer->itemAt(0)->spacerItem(), nullptr);
    }
    EXPECT_EQ(_closeButton(dialog)->geometry().right(), central->width() - 24 - 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollableContentFooterTest, ::testing::Values(
    ContextCase{"NoContext", std::nullopt},
    ContextCase{"EmptyContext", QString()},
    ContextCase{"ContextText", QString("Version 2.6.3")}),
    [](const auto& info) { return std::string(info.param.name); });

class ScrollableContentSmallestTest : public ::testing::TestWithParam<ContextCase> {};

// A tiling window manager shrinks the window to its minimum; the logo over the title bar must still clear the title
// buttons there.
TEST_P(ScrollableContentSmallestTest, AtItsMinimumTheLogoClearsTheTitleButtons)
{
    ScrollableContentDialog dialog("Credits", "Close", nullptr, GetParam().context);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.resize(1, 1);
    QCoreApplication::processEvents();
    ASSERT_EQ(dialog.size(), dialog.minimumSize());

    auto* logo = dialog.findChild<QSvgWidget*>("ScrollableContentProductLogo");
    ASSERT_NE(logo, nullptr);
    const QRect logo_rect(logo->mapTo(&dialog, QPoint(0, 0)), logo->size());
    int shown_buttons = 0;
    for (const QToolButton* button : dialog.findChildren<QToolButton*>()) {
        if (!button->isVisible())
            continue;
        ++shown_buttons;
        const QRect rect(button->mapTo(&dialog, QPoint(0, 0)), button->size());
        EXPECT_FALSE(rect.intersects(logo_rect))
            << button->objectName().toStdString() << " at x " << rect.left() << ", the logo ends at "
            << logo_rect.right() << " in a window " << dialog.width() << " wide";
        EXPECT_TRUE(dialog.rect().contains(rect)) << button->objectName().toStdString();
    }
    EXPECT_GE(shown_buttons, 1);
    const QRect close(_closeButton(dialog)->mapTo(&dialog, QPoint(0, 0)), _closeButton(dialog)->size());
    EXPECT_TRUE(dialog.rect().contains(close));
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollableContentSmallestTest, ::testing::Values(
    ContextCase{"Credits", std::nullopt},
    ContextCase{"ReleaseNotesInstalled", QString("Version 2.6.3 was installed.")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScrollableContentDialogTest, ALinkClickOnlyAnnouncesTheLink)
{
    UrlOpenRecorder recorder;
    QDesktopServices::setUrlHandler("https", &recorder, "open");
    ScrollableContentDialog dialog("Notes", "Close");
    dialog.content_browser->setHtml("<p><a href=\"https://example.org/x\">a link</a> and more text</p>");
    dialog.show();
    QSignalSpy clicked(dialog.content_browser, &QTextBrowser::anchorClicked);
    QTextCursor cursor(dialog.content_browser->document());
    cursor.setPosition(2);
    const QPoint on_link = dialog.content_browser->cursorRect(cursor).center();
    QTest::mouseClick(dialog.content_browser->viewport(), Qt::LeftButton, {}, on_link);
    QDesktopServices::unsetUrlHandler("https");

    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toUrl(), QUrl("https://example.org/x"));
    EXPECT_TRUE(dialog.content_browser->source().isEmpty());
    EXPECT_TRUE(dialog.content_browser->toPlainText().contains("a link and more text"));
    EXPECT_EQ(recorder.opened, 0);
}

TEST(ScrollableContentDialogTest, CloseButtonAcceptsAndFinishes)
{
    ScrollableContentDialog dialog("Notes", "Close");
    dialog.show();
    QSignalSpy finished(&dialog, &QDialog::finished);
    QTest::mouseClick(_closeButton(dialog), Qt::LeftButton);
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.at(0).at(0).toInt(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}

struct ReadingEnterCase {
    const char* name;
    bool on_close_button;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool closes;
};

class ScrollableContentEnterTest : public ::testing::TestWithParam<ReadingEnterCase>
{
};

// Enter while reading the text ends nothing; the focused Close button still takes its own.
TEST_P(ScrollableContentEnterTest, OnlyTheFocusedCloseButtonClosesOnEnter)
{
    ScrollableContentDialog dialog("Notes", "Close");
    dialog.content_browser->setHtml("<p>Line one</p><p>Line two</p>");
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QWidget* target = GetParam().on_close_button ? static_cast<QWidget*>(_closeButton(dialog))
                                                 : static_cast<QWidget*>(dialog.content_browser);
    target->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(target->hasFocus());
    QSignalSpy finished(&dialog, &QDialog::finished);

    QTest::keyClick(target, GetParam().key, GetParam().modifiers);

    EXPECT_EQ(finished.size(), GetParam().closes ? 1 : 0);
    EXPECT_EQ(dialog.isVisible(), !GetParam().closes);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollableContentEnterTest, ::testing::Values(
    ReadingEnterCase{"TextReturn", false, Qt::Key_Return, Qt::NoModifier, false},
    ReadingEnterCase{"TextKeypadEnter", false, Qt::Key_Enter, Qt::KeypadModifier, false},
    ReadingEnterCase{"CloseButtonReturn", true, Qt::Key_Return, Qt::NoModifier, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScrollableContentDialogTest, TitleBarCloseEndsItToo)
{
    ScrollableContentDialog dialog("Notes", "Close");
    dialog.show();
    QSignalSpy finished(&dialog, &QDialog::finished);
    auto* close = dialog.findChild<QToolButton*>("CloseButton");
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_EQ(finished.size(), 1);
    EXPECT_FALSE(dialog.isVisible());
}

struct ProminentCase {
    const char* name;
    Qt::WindowStates state;
    QSize size;
};

class ScrollableContentProminentTest : public ::testing::TestWithParam<ProminentCase> {};

TEST_P(ScrollableContentProminentTest, RestoresCentresAndActivates)
{
    QWidget other;
    other.show();
    other.activateWindow();
    ScrollableContentDialog dialog("Notes", "Close");
    dialog.show();
    dialog.resize(GetParam().size);
    dialog.setWindowState(GetParam().state);
    other.activateWindow();

    dialog.showProminently();
    EXPECT_EQ(dialog.size(), QSize(720, 540));
    EXPECT_FALSE(dialog.isMinimized());
    EXPECT_FALSE(dialog.isMaximized());
    EXPECT_TRUE(dialog.isVisible());
    const QRect available = QGuiApplication::screenAt(QPoint(0, 0))->availableGeometry();
    EXPECT_EQ(dialog.pos(), FramelessCustomWindow::centredTopLeft(available.center(), QSize(720, 540)));
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(QApplication::activeWindow(), &dialog);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollableContentProminentTest, ::testing::Values(
    ProminentCase{"Resized", Qt::WindowNoState, QSize(400, 300)},
    ProminentCase{"Minimised", Qt::WindowMinimized, QSize(720, 540)},
    ProminentCase{"Maximised", Qt::WindowMaximized, QSize(720, 540)}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace

#include "ScrollableContentDialogTest.moc"

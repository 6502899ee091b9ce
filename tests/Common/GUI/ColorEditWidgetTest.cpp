#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "Common/GUI/ColorEditWidget.h"
#include "Common/GUI/ColorPreviewLabel.h"

namespace {

class ColorEditWidgetTest : public ::testing::Test
{
protected:
    ColorEditWidgetTest()
    {
        auto* layout = new QVBoxLayout(&window);
        editor = new ColorEditWidget;
        layout->addWidget(editor);
        other = new QLineEdit;
        layout->addWidget(other);
        const QList<QLineEdit*> fields = editor->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
        rgb = fields.at(0);
        opacity = fields.at(1);
        preview = editor->findChild<ColorPreviewLabel*>("ColorPreviewLabel");
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void focus(QLineEdit* field) { QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(2, field->height() / 2)); }

    QWidget window;
    ColorEditWidget* editor = nullptr;
    QLineEdit* other = nullptr;
    QLineEdit* rgb = nullptr;
    QLineEdit* opacity = nullptr;
    ColorPreviewLabel* preview = nullptr;

    // What the user sees in the middle of the swatch, painted under the application sheet.
    QColor previewCentre()
    {
        return window.grab().toImage().pixelColor(preview->mapTo(&window, preview->rect().center()));
    }
};

TEST_F(ColorEditWidgetTest, ANewEditorIsOpaqueWhiteWithThePlainPreview)
{
    EXPECT_EQ(editor->getColor(), QColor(255, 255, 255, 255));
    EXPECT_EQ(rgb->text(), "FFFFFF");
    EXPECT_EQ(opacity->text(), "100%");
    EXPECT_FALSE(preview->color().has_value());
    EXPECT_EQ(previewCentre(), QColor(0x50, 0x50, 0x50));   // the sheet's plain swatch
    EXPECT_EQ(rgb->size(), QSize(64, 28));
    EXPECT_EQ(preview->size(), QSize(28, 28));
    EXPECT_EQ(rgb->focusPolicy(), Qt::ClickFocus);
}

TEST_F(ColorEditWidgetTest, SetColorShowsItAndEmitsNothing)
{
    QSignalSpy changed(editor, &ColorEditWidget::valueChanged);
    editor->setColor(QColor(255, 128, 0, 128));
    EXPECT_EQ(rgb->text(), "FF8000");
    EXPECT_EQ(opacity->text(), "50%");
    EXPECT_EQ(preview->color(), QColor(255, 128, 0, 128));
    EXPECT_EQ(editor->getColor(), QColor(255, 128, 0, 128));
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(ColorEditWidgetTest, AnAlphaGoesThroughTheWholePercentage)
{
    editor->setColor(QColor(1, 2, 3, 77));
    EXPECT_EQ(opacity->text(), "30%");
    EXPECT_EQ(editor->getColor().alpha(), 76);
    editor->setColor(QColor(1, 2, 3, 5));
    EXPECT_EQ(preview->color(), QColor(1, 2, 3, 5));
}

TEST_F(ColorEditWidgetTest, AClearColourShowsWhatLiesBehindTheSwatch)
{
    editor->setColor(QColor(255, 0, 0, 0));
    const QImage image = window.grab().toImage();
    const QColor behind = image.pixelColor(preview->mapTo(&window, QPoint(preview->width() / 2, -2)));
    EXPECT_EQ(image.pixelColor(preview->mapTo(&window, preview->rect().center())), behind);
    editor->setColor(QColor(255, 0, 0, 255));
    EXPECT_EQ(previewCentre(), QColor(255, 0, 0));
}

struct AlphaCase { const char* name; int percentage; int alpha; };
class PercentageToAlphaTest : public ::testing::TestWithParam<AlphaCase> {};

TEST_P(PercentageToAlphaTest, RoundsHalvesToEven)
{
    EXPECT_EQ(percentageToAlpha(GetParam().percentage), GetParam().alpha);
    EXPECT_EQ(alphaToPercentage(GetParam().alpha), GetParam().percentage);
}

INSTANTIATE_TEST_SUITE_P(Cases, PercentageToAlphaTest, ::testing::Values(
    AlphaCase{"Ten", 10, 26}, AlphaCase{"Thirty", 30, 76}, AlphaCase{"Fifty", 50, 128},
    AlphaCase{"Seventy", 70, 178}, AlphaCase{"Ninety", 90, 230}, AlphaCase{"One", 1, 3},
    AlphaCase{"Zero", 0, 0}, AlphaCase{"Hundred", 100, 255}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PercentageRoundTripTest, EveryWholePercentageComesBack)
{
    for (int p = 0; p <= 100; ++p)
        EXPECT_EQ(alphaToPercentage(percentageToAlpha(p)), p) << p;
}

TEST_F(ColorEditWidgetTest, TypedLettersShowInUpperCase)
{
    focus(rgb);
    rgb->selectAll();
    QTest::keyClicks(rgb, "ab");
    EXPECT_EQ(rgb->text(), "AB");
    EXPECT_EQ(rgb->displayText().left(2), "AB");
}

TEST_F(ColorEditWidgetTest, AnUnfinishedColourIsFilledWithZerosAndAnnouncedLater)
{
    QSignalSpy changed(editor, &ColorEditWidget::valueChanged);
    focus(rgb);
    rgb->selectAll();
    QTest::keyClicks(rgb, "ab");
    other->setFocus();
    EXPECT_EQ(rgb->text(), "AB0000");
    EXPECT_EQ(changed.count(), 0);   // queued
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(editor->getColor(), QColor(0xAB, 0, 0, 255));
    EXPECT_EQ(preview->color(), QColor(0xAB, 0, 0, 255));
    EXPECT_EQ(previewCentre(), QColor(0xAB, 0, 0));   // painted instead of the plain swatch
}

TEST_F(ColorEditWidgetTest, AnOpacityAboveTheRangeIsClampedOnReturn)
{
    QSignalSpy changed(editor, &ColorEditWidget::valueChanged);
    focus(opacity);
    opacity->selectAll();
    QTest::keyClicks(opacity, "150");
    EXPECT_EQ(opacity->text(), "150%");
    QTest::keyClick(opacity, Qt::Key_Return);
    EXPECT_EQ(opacity->text(), "100%");
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(ColorEditWidgetTest, TheSignComesBackAndAnEmptiedFieldBecomesHundred)
{
    editor->setColor(QColor(0, 0, 0, 128));
    focus(opacity);
    opacity->setCursorPosition(3);
    QTest::keyClick(opacity, Qt::Key_Backspace);
    EXPECT_EQ(opacity->text(), "50%");
    EXPECT_EQ(opacity->cursorPosition(), 2);
    opacity->selectAll();
    QTest::keyClick(opacity, Qt::Key_Delete);
    EXPECT_EQ(opacity->text(), "%");
    EXPECT_EQ(editor->getColor().alpha(), 255);   // mid-edit: no number reads as opaque
    other->setFocus();
    EXPECT_EQ(opacity->text(), "100%");
}

TEST_F(ColorEditWidgetTest, ReturnWithoutAChangeStillAnnounces)
{
    QSignalSpy changed(editor, &ColorEditWidget::valueChanged);
    focus(rgb);
    QTest::keyClick(rgb, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
}

struct PercentValidateCase { const char* name; const char* in; int pos; const char* out; QValidator::State state; };
class PercentageValidatorTest : public ::testing::TestWithParam<PercentValidateCase> {};

TEST_P(PercentageValidatorTest, KeepsOneSignAfterTheNumber)
{
    const PercentageValidator validator(0, 100, nullptr);
    QString text = GetParam().in;
    int pos = GetParam().pos;
    EXPECT_EQ(validator.validate(text, pos), GetParam().state);
    if (GetParam().state != QValidator::Invalid) {
        EXPECT_EQ(text, GetParam().out);
    }
    EXPECT_LE(pos, text.size() - 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, PercentageValidatorTest, ::testing::Values(
    PercentValidateCase{"WithSign", "50%", 3, "50%", QValidator::Acceptable},
    PercentValidateCase{"SignDeleted", "50", 2, "50%", QValidator::Acceptable},
    PercentValidateCase{"Emptied", "", 0, "%", QValidator::Intermediate},
    PercentValidateCase{"TypedIntoSign", "7%", 1, "7%", QValidator::Acceptable},
    PercentValidateCase{"LoneSign", "%", 1, "%", QValidator::Invalid},
    PercentValidateCase{"TextAfterSign", "50%5", 4, "", QValidator::Invalid},
    PercentValidateCase{"GroupSeparator", "1,0%", 3, "", QValidator::Invalid}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PercentageValidatorFixupTest, RepairsToAWholePercentageInRange)
{
    const PercentageValidator validator(0, 100, nullptr);
    for (const auto& [in, out] : std::initializer_list<std::pair<const char*, const char*>>{
             {"150%", "100%"}, {"%", "100%"}, {"", "100%"}, {"-5%", "0%"}, {"abc", "100%"}, {"+20%", "20%"}}) {
        QString text = in;
        validator.fixup(text);
        EXPECT_EQ(text, out) << in;
    }
}

TEST(HexRGBColorValidatorTest, UpperCasesAndFillsBlanks)
{
    const HexRGBColorValidator validator(nullptr);
    QString text = "ab12";
    int pos = 4;
    EXPECT_EQ(validator.validate(text, pos), QValidator::Intermediate);
    EXPECT_EQ(text, "AB12");
    EXPECT_EQ(pos, 4);
    text = "abcdef";
    EXPECT_EQ(validator.validate(text, pos), QValidator::Acceptable);
    text = "ab    ";
    validator.fixup(text);
    EXPECT_EQ(text, "AB0000");
}

}  // namespace

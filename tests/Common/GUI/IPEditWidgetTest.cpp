#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "Common/GUI/IPEditWidget.h"

namespace {

class IPEditWidgetTest : public ::testing::Test
{
protected:
    IPEditWidgetTest()
    {
        auto* layout = new QVBoxLayout(&window);
        editor = new IPEditWidget;
        layout->addWidget(editor);
        other = new QLineEdit;
        layout->addWidget(other);
        fields = editor->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        // The first field takes the focus at activation; its focus loss would announce the texts set at start.
        other->setFocus();
        QCoreApplication::processEvents();
    }

    // Text of any script, one key event per character.
    static void typeText(QLineEdit* field, const QString& text)
    {
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(field, &press);
        }
    }

    QStringList texts() const
    {
        QStringList out;
        for (auto* field : fields)
            out << field->text();
        return out;
    }

    void retype(int index, const QString& text)
    {
        fields[index]->setFocus();
        fields[index]->selectAll();
        QTest::keyClick(fields[index], Qt::Key_Delete);
        typeText(fields[index], text);
    }

    QWidget window;
    IPEditWidget* editor = nullptr;
    QLineEdit* other = nullptr;
    QList<QLineEdit*> fields;
};

TEST_F(IPEditWidgetTest, ANewEditorShowsTheDefaultSilently)
{
    QSignalSpy changed(editor, &IPEditWidget::valueChanged);
    ASSERT_EQ(fields.size(), 4);
    EXPECT_EQ(texts(), (QStringList{"192", "168", "0", "0"}));
    EXPECT_EQ(editor->getIPAddress(), "192.168.0.0");
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(fields[0]->size(), QSize(48, 28));
}

struct SetCase { const char* name; QString address; QStringList shown; QString read_back; };
class IPEditSetTest : public IPEditWidgetTest, public ::testing::WithParamInterface<SetCase> {};

TEST_P(IPEditSetTest, ShowsAProperAddressOrTheDefault)
{
    QSignalSpy changed(editor, &IPEditWidget::valueChanged);
    editor->setIPAddress("1.2.3.4");
    editor->setIPAddress(GetParam().address);
    EXPECT_EQ(texts(), GetParam().shown);
    EXPECT_EQ(editor->getIPAddress(), GetParam().read_back);
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 0);
}

const QStringList DEFAULT_PIECES{"192", "168", "0", "0"};

INSTANTIATE_TEST_SUITE_P(Addresses, IPEditSetTest, ::testing::Values(
    SetCase{"Proper", "10.0.0.1", {"10", "0", "0", "1"}, "10.0.0.1"},
    SetCase{"ThreePieces", "10.0.0", DEFAULT_PIECES, "192.168.0.0"},
    SetCase{"FivePieces", "10.0.0.1.5", DEFAULT_PIECES, "192.168.0.0"},
    SetCase{"TrailingDot", "10.0.0.1.", DEFAULT_PIECES, "192.168.0.0"},
    SetCase{"Empty", "", DEFAULT_PIECES, "192.168.0.0"},
    SetCase{"OneOctetTooBig", "10.0.300.1", DEFAULT_PIECES, "192.168.0.0"},
    SetCase{"EmptyPiece", "10..0.1", DEFAULT_PIECES, "192.168.0.0"},
    SetCase{"Letter", "10.a.0.1", DEFAULT_PIECES, "192.168.0.0"},
    SetCase{"LeadingSpace", " 10.0.0.1", DEFAULT_PIECES, "192.168.0.0"},
    SetCase{"MinusSign", "10.-1.0.1", DEFAULT_PIECES, "192.168.0.0"},
    SetCase{"SuperscriptDigit", QString::fromUtf8("10.\u00B2.0.1"), DEFAULT_PIECES, "192.168.0.0"},
    SetCase{"LeadingZerosShownReadAsValues", "010.000.1.2", {"010", "000", "1", "2"}, "10.0.1.2"},
    SetCase{"FourZeros", "0000.1.2.3", {"0000", "1", "2", "3"}, "0.1.2.3"},
    SetCase{"FullWidthDigits", QString::fromUtf8("\uFF11\uFF19\uFF12.168.0.1"),
            {QString::fromUtf8("\uFF11\uFF19\uFF12"), "168", "0", "1"}, "192.168.0.1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IPEditWidgetTest, RefusesKeystrokesAndPastesThatAreNoOctet)
{
    editor->setIPAddress("10.0.0.1");
    retype(0, "12");
    QTest::keyClicks(fields[0], "a.- 3");
    EXPECT_EQ(fields[0]->text(), "123");
    QTest::keyClicks(fields[0], "4");
    EXPECT_EQ(fields[0]->text(), "123");
    QGuiApplication::clipboard()->setText("192.168.1.20");
    fields[1]->setFocus();
    fields[1]->selectAll();
    fields[1]->paste();
    EXPECT_EQ(fields[1]->text(), "0");
}

TEST_F(IPEditWidgetTest, AClearedFieldBecomesZeroWithOneLaterSignal)
{
    QSignalSpy changed(editor, &IPEditWidget::valueChanged);
    int seen_inside = -1;
    QObject::connect(editor, &IPEditWidget::valueChanged, [&] { seen_inside = changed.count(); });
    retype(1, "");
    EXPECT_EQ(editor->getIPAddress(), "192..0.0");
    QTest::keyClick(fields[1], Qt::Key_Enter);
    EXPECT_EQ(fields[1]->text(), "0");
    EXPECT_EQ(changed.count(), 0);   // not inside the key handling
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(seen_inside, 1);
}

TEST_F(IPEditWidgetTest, AValueAboveTheRangeBecomes255OnFocusLoss)
{
    QSignalSpy changed(editor, &IPEditWidget::valueChanged);
    retype(2, "300");
    EXPECT_EQ(editor->getIPAddress(), "192.168.300.0");
    other->setFocus();
    EXPECT_EQ(fields[2]->text(), "255");
    EXPECT_EQ(changed.count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(editor->getIPAddress(), "192.168.255.0");
}

TEST_F(IPEditWidgetTest, TypedLeadingZerosStayInTheFieldButNotInTheAddress)
{
    QSignalSpy changed(editor, &IPEditWidget::valueChanged);
    retype(3, "007");
    other->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(fields[3]->text(), "007");
    EXPECT_EQ(editor->getIPAddress(), "192.168.0.7");
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(IPEditWidgetTest, FullWidthDigitsAreTypedAndCountByValue)
{
    retype(0, QString::fromUtf8("\uFF11\uFF10"));
    EXPECT_EQ(fields[0]->text(), QString::fromUtf8("\uFF11\uFF10"));
    other->setFocus();
    EXPECT_EQ(editor->getIPAddress(), "10.168.0.0");
}

struct OctetCase { const char* name; QString text; QValidator::State state; };
class IPNumberValidatorTest : public ::testing::TestWithParam<OctetCase> {};

TEST_P(IPNumberValidatorTest, JudgesAnOctetWithoutChangingIt)
{
    const IPNumberValidator validator(nullptr);
    QString text = GetParam().text;
    int pos = 1;
    EXPECT_EQ(validator.validate(text, pos), GetParam().state);
    EXPECT_EQ(text, GetParam().text);
    EXPECT_EQ(pos, 1);
}

INSTANTIATE_TEST_SUITE_P(Octets, IPNumberValidatorTest, ::testing::Values(
    OctetCase{"Empty", "", QValidator::Intermediate},
    OctetCase{"Letter", "1a", QValidator::Invalid},
    OctetCase{"FourDigits", "1234", QValidator::Invalid},
    OctetCase{"Zero", "0", QValidator::Acceptable},
    OctetCase{"LeadingZeros", "007", QValidator::Acceptable},
    OctetCase{"Top", "255", QValidator::Acceptable},
    OctetCase{"AboveTop", "256", QValidator::Intermediate},
    OctetCase{"Vulgar", QString::fromUtf8("\u00BD"), QValidator::Invalid},
    OctetCase{"Roman", QString::fromUtf8("\u2163"), QValidator::Invalid}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IPNumberValidatorFixupTest, RepairsToZeroOr255)
{
    const IPNumberValidator validator(nullptr);
    for (const auto& [in, out] : std::initializer_list<std::pair<QString, QString>>{
             {"", "0"}, {"x", "0"}, {"300", "255"}, {"999", "255"}, {QString::fromUtf8("\uFF13\uFF10\uFF10"), "255"}}) {
        QString text = in;
        validator.fixup(text);
        EXPECT_EQ(text, out) << in.toStdString();
    }
}

}  // namespace

#include <QLocale>

#include <gtest/gtest.h>

#include "Common/GUI/UnitsAwareValidators.h"

namespace {

struct ValidateCase { const char* name; const char* input; QValidator::State state; };

QValidator::State validateUnchanged(const QValidator& validator, const char* text)
{
    QString input = QString::fromUtf8(text);
    const QString before = input;
    int pos = static_cast<int>(input.size());
    const int pos_before = pos;
    const QValidator::State state = validator.validate(input, pos);
    EXPECT_EQ(input, before);
    EXPECT_EQ(pos, pos_before);
    return state;
}

class MillimetreDoubleTest : public ::testing::TestWithParam<ValidateCase> {};

TEST_P(MillimetreDoubleTest, JudgesTheNumberAndTheUnitsLeavingTheInputAlone)
{
    const UnitsAwareDoubleValidator validator(0.0, 100.0, 1, "mm");
    EXPECT_EQ(validateUnchanged(validator, GetParam().input), GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(Cases, MillimetreDoubleTest, ::testing::Values(
    ValidateCase{"NumberAlone", "12.3", QValidator::Acceptable},
    ValidateCase{"NumberWithUnits", "12.3mm", QValidator::Acceptable},
    ValidateCase{"BlankBeforeUnits", "12.3 mm", QValidator::Acceptable},
    ValidateCase{"UnitsBegun", "12m", QValidator::Intermediate},
    ValidateCase{"UnitsBegunAlone", "m", QValidator::Intermediate},
    ValidateCase{"UnitsAlone", "mm", QValidator::Intermediate},
    ValidateCase{"Empty", "", QValidator::Intermediate},
    ValidateCase{"OtherSuffix", "12x", QValidator::Invalid},
    ValidateCase{"UnitsTwice", "12mmmm", QValidator::Invalid},
    ValidateCase{"TwoDecimals", "12.34", QValidator::Invalid},
    ValidateCase{"TwoDecimalsWithUnits", "12.34mm", QValidator::Invalid}),
    [](const auto& info) { return std::string(info.param.name); });

class CentimetreIntTest : public ::testing::TestWithParam<ValidateCase> {};

TEST_P(CentimetreIntTest, JudgesTheNumberAndTheUnitsLeavingTheInputAlone)
{
    const UnitsAwareIntValidator validator(0, 50, "cm");
    EXPECT_EQ(validateUnchanged(validator, GetParam().input), GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(Cases, CentimetreIntTest, ::testing::Values(
    ValidateCase{"Number", "12", QValidator::Acceptable},
    ValidateCase{"NumberWithUnits", "12cm", QValidator::Acceptable},
    ValidateCase{"DecimalPoint", "12.5", QValidator::Invalid},
    ValidateCase{"DecimalPointWithUnits", "12.5cm", QValidator::Invalid},
    ValidateCase{"AboveTop", "60", QValidator::Intermediate},
    ValidateCase{"AboveTopWithUnits", "60cm", QValidator::Intermediate},
    ValidateCase{"AboveTopUnitsBegun", "60c", QValidator::Intermediate},
    ValidateCase{"GroupSeparator", "1,0", QValidator::Invalid}),
    [](const auto& info) { return std::string(info.param.name); });

class OneCharacterUnitsTest : public ::testing::TestWithParam<ValidateCase> {};

TEST_P(OneCharacterUnitsTest, UnitsAreAbsentOrWhole)
{
    const UnitsAwareIntValidator percent(0, 100, "%");
    const UnitsAwareDoubleValidator degrees(0.0, 180.0, 1, QString::fromUtf8("\u00B0"));
    const QString text = QString::fromUtf8(GetParam().input);
    const QValidator& validator = text.contains(u'%') ? static_cast<const QValidator&>(percent) : degrees;
    EXPECT_EQ(validateUnchanged(validator, GetParam().input), GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(Cases, OneCharacterUnitsTest, ::testing::Values(
    ValidateCase{"PercentWhole", "15%", QValidator::Acceptable},
    ValidateCase{"PercentAlone", "%", QValidator::Intermediate},
    ValidateCase{"DegreesWhole", "50.0\u00B0", QValidator::Acceptable},
    ValidateCase{"DegreesAbsent", "50.0", QValidator::Acceptable}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UnitsAwareValidatorsTest, WithoutUnitsTheBaseJudgesTheTrimmedText)
{
    const UnitsAwareDoubleValidator with_units(0.0, 100.0, 2, "");
    QDoubleValidator base(0.0, 100.0, 2);
    base.setLocale(valueFieldLocale());   // the field's, whatever the user's locale
    for (const char* text : {"12.34", "12.34  ", "12.345", "", "abc", "150"}) {
        QString trimmed = QString::fromUtf8(text).trimmed();
        int pos = static_cast<int>(trimmed.size());
        EXPECT_EQ(validateUnchanged(with_units, text), base.validate(trimmed, pos)) << text;
    }
}

class ValueFieldLocaleTest : public ::testing::Test
{
protected:
    ValueFieldLocaleTest() { QLocale::setDefault(QLocale(QLocale::German)); }
    ~ValueFieldLocaleTest() override { QLocale::setDefault(_previous); }

private:
    const QLocale _previous;
};

TEST_F(ValueFieldLocaleTest, AcceptsExactlyWhatTheFieldReadsBackUnderACommaLocale)
{
    const UnitsAwareDoubleValidator degrees(0.0, 180.0, 1, QString::fromUtf8("\u00B0"));
    const UnitsAwareIntValidator plain(0, 5000, "");
    EXPECT_EQ(validateUnchanged(degrees, "50.0\u00B0"), QValidator::Acceptable);
    EXPECT_EQ(validateUnchanged(degrees, "12.5"), QValidator::Acceptable);
    EXPECT_EQ(validateUnchanged(degrees, "12,5"), QValidator::Invalid);
    EXPECT_EQ(validateUnchanged(degrees, "1e1"), QValidator::Invalid);
    EXPECT_EQ(validateUnchanged(plain, "1,000"), QValidator::Invalid);
    EXPECT_EQ(validateUnchanged(plain, "1.000"), QValidator::Invalid);
    EXPECT_EQ(validateUnchanged(plain, "1000"), QValidator::Acceptable);
}

}  // namespace

#include "Hushlens/GUI/SettingsTabHeader.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSvgWidget>
#include <gtest/gtest.h>

#include "tests/Hushlens/GUI/ThinWindowsInfo.h"

namespace {

class SettingsTabSectionHeaderTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }
};

// The names of the layout's items from left to right, "stretch" for a spacer.
QStringList _items(const SettingsTabSectionHeader& header)
{
    QStringList names;
    QLayout* layout = header.layout();
    for (int i = 0; i < layout->count(); ++i) {
        QWidget* widget = layout->itemAt(i)->widget();
        names << (widget == nullptr ? QString("stretch") : widget->objectName().isEmpty() ? QString("logo") : widget->objectName());
    }
    return names;
}

struct HeaderCase {
    const char* name;
    bool beta, powered_by, icon;
    QStringList items;
};

class SettingsTabSectionHeaderFlagsTest : public SettingsTabSectionHeaderTest,
                                          public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(SettingsTabSectionHeaderFlagsTest, PlacesItsPartsInOrder)
{
    QWidget page;
    const SettingsTabSectionHeader header("Section", &page, GetParam().beta, GetParam().powered_by, GetParam().icon);
    EXPECT_EQ(_items(header), GetParam().items);
    EXPECT_EQ(header.findChild<QLabel*>("SettingsTabSectionHeaderTittle")->text(), "Section");
    if (GetParam().beta) {
        EXPECT_EQ(header.findChild<QLabel*>("BetaLabelOnSectionHeader")->text(), "Beta");
    }
    if (GetParam().powered_by) {
        EXPECT_EQ(header.findChild<QLabel*>("SettingsTabPoweredBy")->text(), "powered by");
    }
}

INSTANTIATE_TEST_SUITE_P(Flags, SettingsTabSectionHeaderFlagsTest, ::testing::Values(
    HeaderCase{"TitleOnly", false, false, false, {"SettingsTabSectionHeaderTittle", "stretch"}},
    HeaderCase{"BetaAndIcon", true, false, true,
               {"SettingsTabSectionHeaderTittle", "BetaLabelOnSectionHeader", "TitleIcon", "stretch"}},
    HeaderCase{"PoweredBy", false, true, false,
               {"SettingsTabSectionHeaderTittle", "stretch", "SettingsTabPoweredBy", "logo"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTabSectionHeaderTest, TheLogoKeepsItsSizeAndAnEmptyTitleItsHeight)
{
    QWidget page;
    SettingsTabSectionHeader header("", &page, false, true);
    header.resize(900, 36);
    header.ensurePolished();
    page.show();
    QSvgWidget* logo = nullptr;
    for (QSvgWidget* svg : header.findChildren<QSvgWidget*>())
        logo = svg;
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->size(), QSize(128, 28));
    // 36 px of content under the 22 px top margin.
    EXPECT_EQ(header.minimumHeight(), 36 + 22);
    EXPECT_EQ(header.maximumHeight(), 36 + 22);
    EXPECT_TRUE(header.testAttribute(Qt::WA_StyledBackground));
    EXPECT_EQ(header.layout()->contentsMargins(), QMargins(0, 0, 0, 0));
}

}   // namespace

// The System tab of the settings window as users see it: the power-plan rows stand joined one below the other and
// the page holds its bottom room, however often the page measured itself while another tab was shown.
#include <functional>
#include <memory>

#include <QCoreApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include "Hushlens/GUI/LocalizedUIStrings.h"
#include "Hushlens/GUI/PowerPlanWidget.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/Info.h"
#include "Hushlens/Variant/Tandel/GUI/StandaloneSystemSettingsWidget.h"

namespace {

struct SystemTabCase {
    const char* name;
    bool standalone;   // the variant's page with its Software Update section, else the library's own
    std::function<void(SystemSettingsWidget* page)> while_hidden;
};

void _offerUpdate(SystemSettingsWidget* page)
{
    auto* standalone = static_cast<StandaloneSystemSettingsWidget*>(page);
    standalone->initializeSoftwareUpdates(false, std::nullopt);
    standalone->softwareUpdateCheckStarted("stable");
    standalone->softwareUpdateCheckFinished(
        UpdateCheckResult("stable", Info::BUILD_ID().toStdString(), "53200", "2.07.0001", "", "<p>New</p>", "", true,
                          "", {}),
        true, std::nullopt);
}

class SystemTabLayoutTest : public ::testing::TestWithParam<SystemTabCase> {};

TEST_P(SystemTabLayoutTest, PowerPlanRowsStandJoinedAndTheBottomRoomFits)
{
    LocalizedUIStrings texts;
    SystemSettingsWidget* page = nullptr;
    SystemSettingsWidgetType factory = [&page](QWidget* parent) -> SystemSettingsWidget* {
        page = GetParam().standalone
                   ? static_cast<SystemSettingsWidget*>(makeSettingsPage<StandaloneSystemSettingsWidget>(parent))
                   : makeSettingsPage<SystemSettingsWidget>(parent);
        return page;
    };
    auto dialog = std::make_unique<SettingsDialog>(nullptr, &texts, false, false, factory);
    ASSERT_NE(page, nullptr);
    dialog->resize(1280, 720);
    dialog->show();   // on its first tab: the System page is hidden
    QCoreApplication::processEvents();
    GetParam().while_hidden(page);
    dialog->setCurrentTab(SettingsContentTabEnum::System);
    QCoreApplication::processEvents();

    const PowerPlanWidget* plan = page->_power_radio_buttons;
    const std::array rows{plan->_power_plan_default_option_widget, plan->_power_plan_balanced_option_widget,
                          plan->_power_plan_power_saving_option_widget,
                          plan->_power_plan_high_performance_option_widget};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->height(), i == 0 ? 57 : 56) << "row " << i;   // the first with its 1 px top margin
        if (i > 0) {
            EXPECT_EQ(rows[i]->y(), rows[i - 1]->geometry().bottom() + 1) << "row " << i;
        }
    }
    const auto* bottom_room = page->findChild<QWidget*>("SettingsTabBottomSpacing");
    ASSERT_NE(bottom_room, nullptr);
    EXPECT_EQ(bottom_room->height(), 200);
    EXPECT_LE(bottom_room->geometry().bottom(), page->height() - 1) << "the bottom room reaches past the page";
}

INSTANTIATE_TEST_SUITE_P(
    Pages, SystemTabLayoutTest,
    ::testing::Values(SystemTabCase{"OwnPage", false, [](SystemSettingsWidget*) {}},
                      SystemTabCase{"OwnPageMeasuredWhileHidden", false,
                                    [](SystemSettingsWidget* page) { page->adjustSize(); }},
                      SystemTabCase{"OwnPageFilledWhileHidden", false,
                                    [](SystemSettingsWidget* page) {
                                        page->updateWithUserSettings(SystemSettingsConfig(
                                            PowerMode::Balanced, "", false, true, "System Default"));
                                    }},
                      SystemTabCase{"UpdateSectionIdle", true,
                                    [](SystemSettingsWidget* page) {
                                        static_cast<StandaloneSystemSettingsWidget*>(page)->initializeSoftwareUpdates(
                                            false, std::nullopt);
                                    }},
                      SystemTabCase{"UpdateSectionOnOffer", true, _offerUpdate}),
    [](const auto& info) { return std::string(info.param.name); });

// The row buttons of the Software Update section as the settings window shows them: each text keeps room from its
// button's edges.
TEST(SystemTabButtonsTest, EachSoftwareUpdateButtonsTextKeepsRoomFromItsEdges)
{
    LocalizedUIStrings texts;
    StandaloneSystemSettingsWidget* page = nullptr;
    SystemSettingsWidgetType factory = [&page](QWidget* parent) -> SystemSettingsWidget* {
        page = makeSettingsPage<StandaloneSystemSettingsWidget>(parent);
        return page;
    };
    auto dialog = std::make_unique<SettingsDialog>(nullptr, &texts, false, false, factory);
    ASSERT_NE(page, nullptr);
    page->initializeSoftwareUpdates(false, std::nullopt);
    dialog->resize(1280, 720);
    dialog->show();
    dialog->setCurrentTab(SettingsContentTabEnum::System);
    QCoreApplication::processEvents();
    for (QPushButton* button : {page->_software_update_primary_button, page->_software_update_release_notes_button}) {
        if (button->isHidden())
            continue;
        const int text_width = button->fontMetrics().horizontalAdvance(button->text());
        EXPECT_GE(button->width() - text_width, 2 * 8) << button->text().toStdString() << ": " << button->width()
                                                       << " px for " << text_width << " px of text";
    }
    EXPECT_EQ(page->_software_update_primary_button->text(), "Check for Updates");
}

}   // namespace

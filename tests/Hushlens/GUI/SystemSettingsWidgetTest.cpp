#include "Hushlens/GUI/SystemSettingsWidget.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "Common/GUI/ConnectedSwitch.h"
#include "Common/GUI/CustomComboBox.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/animated_toggle.h"
#include "Hushlens/GUI/PowerPlanWidget.h"
#include "Hushlens/GUI/SettingsTabHeader.h"

#include <corvane/oculith_utils/gpu_enumeration.h>

#include "tests/Common/GUI/RealWheel.h"
#include "tests/Common/Utils/Template/LogCapture.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"

namespace {

using corvane::oculith_utils::CoreProcessingGpuInfo;
namespace stand_in = corvane::oculith_utils::stand_in;

CoreProcessingGpuInfo gpu(const char* guid, bool integrated)
{
    return CoreProcessingGpuInfo{guid, integrated, 0};
}

class GraphicsDeviceSelectionTest : public ::testing::Test
{
protected:
    // The entry labels come from the UI strings table, which needs the product facts.
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }
    void TearDown() override { stand_in::reset(); }
};

struct EntriesCase {
    const char* name;
    std::vector<CoreProcessingGpuInfo> gpus;
    std::vector<GraphicsDeviceSelectionUIMapping::UIEntry> entries;
    int preferred_entry;   // the entry the empty identifier shows; the CPU entry without a GPU
};

class GraphicsDeviceEntriesTest : public GraphicsDeviceSelectionTest,
                                  public ::testing::WithParamInterface<EntriesCase> {};

TEST_P(GraphicsDeviceEntriesTest, NumbersEachKindOnItsOwnWithTheCpuLast)
{
    stand_in::set_gpu_infos(GetParam().gpus);
    const GraphicsDeviceSelectionUIMapping mapping;
    EXPECT_EQ(mapping.getUIStringArray(), GetParam().entries);
    EXPECT_EQ(mapping.getNumShownProcessingDevices(), static_cast<int>(GetParam().entries.size()));
    const int cpu_entry = static_cast<int>(GetParam().entries.size()) - 1;
    EXPECT_EQ(mapping.getUIArrayIndexFromGuid(""), GetParam().preferred_entry == -1 ? cpu_entry : GetParam().preferred_entry);
    EXPECT_EQ(mapping.getUIArrayIndexFromGuid("CPU"), cpu_entry);
    if (GetParam().preferred_entry >= 0) {
        EXPECT_EQ(mapping.getGuidFromUIArrayIndex(GetParam().preferred_entry), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GraphicsDeviceEntriesTest, ::testing::Values(
    EntriesCase{"NoGpu", {}, {{"CPU", 0}}, -1},
    EntriesCase{"OneApu", {gpu("A", true)}, {{"APU", 0}, {"CPU", 0}}, 0},
    EntriesCase{"OneGpu", {gpu("g1", false)}, {{"GPU", 0}, {"CPU", 0}}, 0},
    EntriesCase{"ApuThenDgpu", {gpu("A", true), gpu("B", false)}, {{"APU", 0}, {"dGPU", 0}, {"CPU", 0}}, 0},
    EntriesCase{"ApuAndDgpu", {gpu("d1", false), gpu("a1", true)}, {{"dGPU", 0}, {"APU", 0}, {"CPU", 0}}, 1},
    EntriesCase{"TwoGpus", {gpu("g1", false), gpu("g2", false)}, {{"GPU", 1}, {"GPU", 2}, {"CPU", 0}}, 0},
    EntriesCase{"TwoApusOneDgpu", {gpu("a1", true), gpu("a2", true), gpu("d1", false)},
                {{"APU", 1}, {"APU", 2}, {"dGPU", 0}, {"CPU", 0}}, 0},
    EntriesCase{"DgpuApuDgpu", {gpu("b1", false), gpu("a", true), gpu("b2", false)},
                {{"dGPU", 1}, {"APU", 0}, {"dGPU", 2}, {"CPU", 0}}, 1},
    EntriesCase{"ApuDgpuApu", {gpu("a1", true), gpu("d1", false), gpu("a2", true)},
                {{"APU", 1}, {"dGPU", 0}, {"APU", 2}, {"CPU", 0}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct RoundTripCase {
    const char* name;
    std::vector<CoreProcessingGpuInfo> gpus;
    std::string stored;
    std::string normalised;
};

class GraphicsDeviceRoundTripTest : public GraphicsDeviceSelectionTest,
                                    public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(GraphicsDeviceRoundTripTest, CleansTheStoredDevice)
{
    stand_in::set_gpu_infos(GetParam().gpus);
    const GraphicsDeviceSelectionUIMapping mapping;
    const std::string once = mapping.getGuidFromUIArrayIndex(mapping.getUIArrayIndexFromGuid(GetParam().stored));
    EXPECT_EQ(once, GetParam().normalised);
    EXPECT_EQ(mapping.getGuidFromUIArrayIndex(mapping.getUIArrayIndexFromGuid(once)), once);
}

// Preferred GPU: the first integrated one, else the first.
const std::vector<CoreProcessingGpuInfo> TWO_GPUS = {gpu("dgpu", false), gpu("apu", true)};

INSTANTIATE_TEST_SUITE_P(Cases, GraphicsDeviceRoundTripTest, ::testing::Values(
    RoundTripCase{"Cpu", TWO_GPUS, "CPU", "CPU"},
    RoundTripCase{"DefaultWithGpus", TWO_GPUS, "", ""},
    RoundTripCase{"DefaultWithoutGpu", {}, "", "CPU"},
    RoundTripCase{"PreferredGpuBecomesDefault", TWO_GPUS, "apu", ""},
    RoundTripCase{"OtherGpuKept", TWO_GPUS, "dgpu", "dgpu"},
    RoundTripCase{"UnknownWithGpus", TWO_GPUS, "gone", ""},
    RoundTripCase{"UnknownWithoutGpu", {}, "gone", "CPU"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphicsDeviceSelectionTest, OutOfRangeIndexesAreTheCpuAndTheListIsTakenOnce)
{
    stand_in::set_gpu_infos(TWO_GPUS);
    const int before = stand_in::enumeration_count();
    const GraphicsDeviceSelectionUIMapping mapping;
    EXPECT_EQ(mapping.getGuidFromUIArrayIndex(-1), "CPU");
    EXPECT_EQ(mapping.getGuidFromUIArrayIndex(7), "CPU");
    EXPECT_EQ(mapping.getUIArrayIndexFromGuid("CPU"), 2);
    stand_in::set_gpu_infos({});
    EXPECT_EQ(mapping.getNumShownProcessingDevices(), 3);
    EXPECT_EQ(stand_in::enumeration_count() - before, 1);
}

TEST_F(GraphicsDeviceSelectionTest, AFailingEnumerationReachesTheCreator)
{
    stand_in::fail_next_enumerations(1);
    EXPECT_THROW(GraphicsDeviceSelectionUIMapping(), std::runtime_error);
}

TEST_F(GraphicsDeviceSelectionTest, IndexesAndIdentifiersOfAnApuBeforeADgpu)
{
    stand_in::set_gpu_infos({gpu("A", true), gpu("B", false)});
    const GraphicsDeviceSelectionUIMapping mapping;
    EXPECT_EQ(mapping.getGuidFromUIArrayIndex(0), "");
    EXPECT_EQ(mapping.getGuidFromUIArrayIndex(1), "B");
    EXPECT_EQ(mapping.getGuidFromUIArrayIndex(2), "CPU");
    EXPECT_EQ(mapping.getGuidFromUIArrayIndex(-1), "CPU");
    EXPECT_EQ(mapping.getUIArrayIndexFromGuid("A"), 0);
    EXPECT_EQ(mapping.getUIArrayIndexFromGuid("B"), 1);
    EXPECT_EQ(mapping.getUIArrayIndexFromGuid("no-such-gpu"), 0);
}

TEST_F(GraphicsDeviceSelectionTest, TwoGpusOfOneGuidResolveToTheFirst)
{
    stand_in::set_gpu_infos({gpu("B", false), gpu("X", false), gpu("X", false)});
    const GraphicsDeviceSelectionUIMapping mapping;
    EXPECT_EQ(mapping.getUIArrayIndexFromGuid("X"), 1);
}

// ---- The page ----

class SystemSettingsPageTest : public GraphicsDeviceSelectionTest
{
protected:
    std::unique_ptr<SystemSettingsWidget> build(std::vector<CoreProcessingGpuInfo> gpus)
    {
        stand_in::set_gpu_infos(std::move(gpus));
        std::unique_ptr<SystemSettingsWidget> page(makeSettingsPage<SystemSettingsWidget>(nullptr));
        page->show();
        return page;
    }

    static SystemSettingsConfig stored(const std::string& locale = "pl_PL", const std::string& device = "CPU")
    {
        return SystemSettingsConfig(PowerMode::PowerSaver, device, true, false, locale);
    }
};

TEST_F(SystemSettingsPageTest, OffersTwelveLanguagesWithTheSystemDefaultFirst)
{
    auto page = build({});
    ASSERT_EQ(page->_language_selection_combo->count(), 12);
    EXPECT_EQ(page->_language_selection_combo->itemText(0), "System Default");
    EXPECT_EQ(page->_language_selection_combo->itemText(1), "English");
    EXPECT_EQ(page->_language_selection_combo->itemText(11), "Polski");
    EXPECT_EQ(LANGUAGE_TO_LOCALE_MAP_LOCALES().value(4), "pt_BR");
}

struct LanguageCase
{
    const char* name;
    const char* stored_locale;
    int item;
    const char* read_back;
};

class SystemLanguageTest : public SystemSettingsPageTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(SystemLanguageTest, MapsTheStoredLocaleToItsItemAndBack)
{
    auto page = build({});
    page->updateWithUserSettings(stored(GetParam().stored_locale));
    EXPECT_EQ(page->_language_selection_combo->currentIndex(), GetParam().item);
    EXPECT_EQ(page->getUserSettingsConfig().language_locale(), GetParam().read_back);
}

INSTANTIATE_TEST_SUITE_P(Cases, SystemLanguageTest, ::testing::Values(
    LanguageCase{"Polish", "pl_PL", 11, "pl_PL"}, LanguageCase{"English", "en_US", 1, "en_US"},
    LanguageCase{"Default", "System Default", 0, "System Default"}, LanguageCase{"Unknown", "xx_XX", 0, "System Default"}),
    [](const auto& info) { return std::string(info.param.name); });

// Shows every "global" text in another language.
class SystemPageOtherLanguage : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return QLatin1String(context) == QLatin1String("global") ? "X:" + QString::fromUtf8(source) : QString();
    }
};

TEST_F(SystemSettingsPageTest, DefaultItemStoresTheUntranslatedTextInAnyLanguage)
{
    SystemPageOtherLanguage translator;
    QCoreApplication::installTranslator(&translator);
    auto page = build({});
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(page->_language_selection_combo->itemText(0), "X:System Default");
    EXPECT_EQ(page->getUserSettingsConfig().language_locale(), "System Default");
}

TEST_F(SystemSettingsPageTest, FillThenReadGivesTheRecordAndReportsNothing)
{
    auto page = build({gpu("A", true), gpu("B", false)});
    QSignalSpy modified(page.get(), &SettingsTabInnerWidget::settingsModified);
    QSignalSpy changed(page.get(), &SystemSettingsWidget::settingsChanged);
    const SystemSettingsConfig record = stored("de_DE", "B");
    page->updateWithUserSettings(record);
    EXPECT_EQ(page->getUserSettingsConfig(), record);
    EXPECT_EQ(modified.size(), 0);
    EXPECT_EQ(changed.size(), 0);
    EXPECT_FALSE(page->signalsBlocked());
    page->blockSignals(true);
    page->updateWithUserSettings(record);
    EXPECT_TRUE(page->signalsBlocked());
    page->blockSignals(false);
}

TEST_F(SystemSettingsPageTest, UserEditsReportModifiedThenChanged)
{
    auto page = build({gpu("A", true), gpu("B", false)});
    page->updateWithUserSettings(stored());
    int modified = 0;
    int changed_inside_modified = 0;
    int changed = 0;
    // The page passes each report on as settingsChanged while it emits settingsModified.
    QObject::connect(page.get(), &SystemSettingsWidget::settingsChanged, [&] { ++changed; });
    QObject::connect(page.get(), &SettingsTabInnerWidget::settingsModified, [&] {
        ++modified;
        changed_inside_modified += changed == modified ? 1 : 0;
    });
    page->_run_at_startup_toggle->setChecked(false);
    page->_language_selection_combo->setCurrentIndex(3);
    page->_power_radio_buttons->setPowerMode(PowerMode::Balanced);
    page->_graphics_device_connected_switch->select(0);
    EXPECT_EQ(modified, 4);
    EXPECT_EQ(changed, 4);
    EXPECT_EQ(changed_inside_modified, 4);
}

struct SelectorCase
{
    const char* name;
    std::vector<CoreProcessingGpuInfo> gpus;
    bool is_switch;
    bool shown_after_fill;
};

class SystemSelectorTest : public SystemSettingsPageTest, public ::testing::WithParamInterface<SelectorCase> {};

TEST_P(SystemSelectorTest, ChoosesTheSelectorByTheNumberOfEntries)
{
    auto page = build(GetParam().gpus);
    EXPECT_EQ(page->_graphics_device_connected_switch != nullptr, GetParam().is_switch);
    EXPECT_EQ(page->_graphics_device_connected_dropdown != nullptr, !GetParam().is_switch);
    EXPECT_TRUE(page->_row_graphics_device_widget->isVisible());   // until the first fill
    page->updateWithUserSettings(stored());
    EXPECT_EQ(page->_section_graphics_device->isVisible(), GetParam().shown_after_fill);
    EXPECT_EQ(page->_row_graphics_device_widget->isVisible(), GetParam().shown_after_fill);
}

INSTANTIATE_TEST_SUITE_P(Cases, SystemSelectorTest, ::testing::Values(
    SelectorCase{"CpuOnly", {}, true, false},
    SelectorCase{"OneGpu", {gpu("B", false)}, true, true},
    SelectorCase{"TwoGpus", {gpu("A", true), gpu("B", false)}, true, true},
    SelectorCase{"ThreeGpus", {gpu("A1", true), gpu("A2", true), gpu("B", false)}, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SystemSettingsPageTest, APageBuiltWhileTheGpusCannotBeListedOffersOnlyTheProcessor)
{
    const orvel_test::LogCapture log;
    stand_in::fail_next_enumerations(1);
    std::unique_ptr<SystemSettingsWidget> page;
    EXPECT_NO_THROW(page = build({gpu("A", true), gpu("B", false)}));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(log.count("SystemSettingsWidget: the graphics devices cannot be listed: GPU enumeration failed"), 1);
    page->updateWithUserSettings(stored("en_US", "CPU"));
    EXPECT_FALSE(page->_section_graphics_device->isVisible());
    EXPECT_EQ(page->getUserSettingsConfig().graphics_device(), "CPU");
}

struct UnlistedCase {
    const char* name;
    const char* stored;
};

class SystemUnlistedDevicesTest : public SystemSettingsPageTest, public ::testing::WithParamInterface<UnlistedCase> {};

// Without the list every entry would read as the processor: the page gives back the stored choice, whatever else
// the user changes on it.
TEST_P(SystemUnlistedDevicesTest, GivesBackTheStoredDeviceWhenAnotherSettingChanges)
{
    stand_in::fail_next_enumerations(1);
    auto page = build({gpu("A", true), gpu("B", false)});
    page->updateWithUserSettings(stored("en_US", GetParam().stored));
    page->_run_at_startup_toggle->setChecked(false);
    page->_power_radio_buttons->setPowerMode(PowerMode::Balanced);
    const SystemSettingsConfig read = page->getUserSettingsConfig();
    EXPECT_EQ(read.graphics_device(), GetParam().stored);
    EXPECT_FALSE(read.run_at_startup());
    EXPECT_EQ(read.power_mode(), PowerMode::Balanced);
}

INSTANTIATE_TEST_SUITE_P(Cases, SystemUnlistedDevicesTest, ::testing::Values(
    UnlistedCase{"DefaultGpu", ""},
    UnlistedCase{"ChosenGpu", "B"},
    UnlistedCase{"Processor", "CPU"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SystemSettingsPageTest, SelectorTextsNumberOnlyKindsWithSeveralMembers)
{
    auto page = build({gpu("A1", true), gpu("A2", true), gpu("B", false)});
    ASSERT_NE(page->_graphics_device_connected_dropdown, nullptr);
    EXPECT_EQ(page->_graphics_device_connected_dropdown->itemText(1), "APU 2");
    EXPECT_EQ(page->_graphics_device_connected_dropdown->itemText(2), "dGPU");
    page->updateWithUserSettings(stored("en_US", "B"));
    EXPECT_EQ(page->_graphics_device_connected_dropdown->currentIndex(), 2);
    EXPECT_EQ(page->getUserSettingsConfig().graphics_device(), "B");
}

TEST_F(SystemSettingsPageTest, TheWheelLeavesTheLanguageAlone)
{
    auto page = build({});
    page->_language_selection_combo->setCurrentIndex(2);
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(page->_language_selection_combo, &wheel);
    EXPECT_EQ(page->_language_selection_combo->currentIndex(), 2);
}

// Wheels and touchpads as they report themselves, turned over the processing-device drop-down.
struct DeviceWheelCase {
    const char* name;
    std::vector<QPoint> angle_deltas;
    QPoint pixel_delta;
    Qt::KeyboardModifiers modifiers;
    bool inverted;
};

void PrintTo(const DeviceWheelCase& c, std::ostream* os)
{
    *os << c.name;
}

class SystemSettingsDeviceWheelTest : public SystemSettingsPageTest,
                                      public ::testing::WithParamInterface<DeviceWheelCase> {};

TEST_P(SystemSettingsDeviceWheelTest, ScrollsThePageAndLeavesTheProcessingDeviceAlone)
{
    stand_in::set_gpu_infos({gpu("A", true), gpu("B", false), gpu("C", false), gpu("D", false)});
    QScrollArea area;
    auto* page = makeSettingsPage<SystemSettingsWidget>(nullptr);
    page->setMinimumHeight(3000);
    area.setWidget(page);
    area.setWidgetResizable(true);
    area.resize(900, 500);
    area.show();
    page->updateWithUserSettings(stored("en_US", "B"));
    QComboBox* dropdown = page->_graphics_device_connected_dropdown;
    ASSERT_NE(dropdown, nullptr);
    area.ensureWidgetVisible(dropdown);
    QCoreApplication::processEvents();
    const int scrolled_to = area.verticalScrollBar()->value();
    QSignalSpy modified(page, &SettingsTabInnerWidget::settingsModified);

    for (const QPoint& angle : GetParam().angle_deltas)
        turnWheelOver(dropdown, GetParam().pixel_delta, angle, GetParam().modifiers, GetParam().inverted);
    EXPECT_EQ(dropdown->currentIndex(), 1);
    EXPECT_EQ(modified.count(), 0);
    EXPECT_NE(area.verticalScrollBar()->value(), scrolled_to) << "the page scrolls instead";
}

INSTANTIATE_TEST_SUITE_P(Cases, SystemSettingsDeviceWheelTest, ::testing::Values(
    DeviceWheelCase{"NotchDown", {{0, -120}}, {}, Qt::NoModifier, false},
    DeviceWheelCase{"NotchUp", {{0, 120}}, {}, Qt::NoModifier, false},
    DeviceWheelCase{"TouchpadSmallSteps", {{0, -15}, {0, -15}, {0, -15}}, {0, -4}, Qt::NoModifier, false},
    DeviceWheelCase{"NaturalScrolling", {{0, 120}}, {0, 12}, Qt::NoModifier, true},
    DeviceWheelCase{"WithControlHeld", {{0, -120}}, {}, Qt::ControlModifier, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SystemSettingsPageTest, LaysTheSectionsOutWithTheHookBetweenGeneralAndPerformance)
{
    auto page = build({});
    QLayout* layout = page->layout();
    ASSERT_EQ(layout->count(), 11);
    EXPECT_EQ(layout->itemAt(0)->widget(), page->_tab_title_widget);
    EXPECT_EQ(layout->itemAt(1)->widget(), page->_section_system);
    EXPECT_EQ(layout->itemAt(4)->widget(), page->_language_options_row_widget);
    EXPECT_EQ(layout->itemAt(5)->widget(), page->_section_performance);
    EXPECT_EQ(layout->itemAt(7)->widget(), page->_power_radio_buttons);
    EXPECT_EQ(layout->itemAt(9)->widget(), page->_row_graphics_device_widget);
    EXPECT_EQ(layout->itemAt(10)->widget()->objectName(), "SettingsTabBottomSpacing");
    EXPECT_EQ(page->_section_system->objectName(), "TopSettingsTabSectionHeader");
    EXPECT_EQ(page->_section_graphics_device->objectName(), "SettingsTabSectionHeaderGraphicsDevice");
    EXPECT_EQ(page->_run_at_startup_row_widget->rowType(), toInt(RowBoxType::TOP));
    EXPECT_EQ(page->_start_tracker_at_app_launch_row_widget->rowType(), toInt(RowBoxType::MIDDLE));
    EXPECT_EQ(page->_language_options_row_widget->rowType(), toInt(RowBoxType::BOTTOM));
    EXPECT_NE(page->_section_performance->findChild<QWidget*>("SettingsTabPoweredBy"), nullptr);
    EXPECT_EQ(page->_section_system->findChild<QWidget*>("SettingsTabPoweredBy"), nullptr);
}

// A product edition's page: its rows land between the general and the performance sections.
class SystemSettingsTestEditionPage : public SystemSettingsWidget
{
public:
    using SystemSettingsWidget::SystemSettingsWidget;
    bool everything_built_when_called = false;
    bool layout_installed_when_called = true;

protected:
    void _addWidgetsBetweenGeneralAndPerformance(QVBoxLayout* layout) override
    {
        everything_built_when_called = _row_graphics_device_widget != nullptr && _power_radio_buttons != nullptr;
        layout_installed_when_called = this->layout() != nullptr;
        auto* marker = new QWidget(this);
        marker->setObjectName("EditionRow");
        layout->addWidget(marker);
    }
};

TEST_F(SystemSettingsPageTest, HookRunsOnceInItsPlace)
{
    stand_in::set_gpu_infos({});
    std::unique_ptr<SystemSettingsTestEditionPage> page(makeSettingsPage<SystemSettingsTestEditionPage>(nullptr));
    EXPECT_TRUE(page->everything_built_when_called);
    EXPECT_FALSE(page->layout_installed_when_called);
    EXPECT_EQ(page->layout()->itemAt(5)->widget()->objectName(), "EditionRow");
    EXPECT_EQ(page->layout()->itemAt(6)->widget(), page->_section_performance);
}

}   // namespace

#include "Hushlens/GUI/TagsSetWidget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// ---- flow arithmetic -----------------------------------------------------------------------------------------

struct FlowCase {
    const char* name;
    std::vector<int> widths;
    int available;
    std::vector<std::vector<int>> rows;
};

class TagFlowTest : public ::testing::TestWithParam<FlowCase>
{
};

TEST_P(TagFlowTest, WrapsOnlyWhenARowWouldGrowPastTheWidth)
{
    EXPECT_EQ(tagRowsForWidths(GetParam().widths, GetParam().available, 6), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Cases, TagFlowTest, ::testing::Values(
    FlowCase{"ThirdChipWraps", {40, 40, 30}, 100, {{0, 1}, {2}}},
    FlowCase{"ExactlyFullStays", {47, 47}, 100, {{0, 1}}},
    FlowCase{"WideChipStandsAlone", {30, 150, 30}, 100, {{0}, {1}, {2}}},
    FlowCase{"WideFirstChip", {150, 30}, 100, {{0}, {1}}},
    FlowCase{"OneByOne", {60, 60, 60}, 100, {{0}, {1}, {2}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the widget ----------------------------------------------------------------------------------------------

QStringList row_texts(QLayout* row)
{
    QStringList texts;
    for (int i = 0; i < row->count(); ++i)
        if (auto* chip = qobject_cast<TagWidget*>(row->itemAt(i)->widget()))
            texts << (chip->is_add_tag() ? QString("+") : chip->text());
    return texts;
}

std::vector<QStringList> rows_of(TagsSetWidget& set)
{
    auto* rows_layout = set.findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly)->layout();
    std::vector<QStringList> rows;
    for (int i = 0; i < rows_layout->count(); ++i)
        rows.push_back(row_texts(rows_layout->itemAt(i)->layout()));
    return rows;
}

const QStringList AVAILABLE{"Bus Sim", "Flight Sim", "Racing Sim", "Truck Sim", "Simulator", "Puzzle", "Other"};

TEST(TagsSetWidgetTest, AnEditableSetWithoutTagsShowsOnlyTheAddChip)
{
    TagsSetWidget set({}, AVAILABLE, true);
    EXPECT_EQ(rows_of(set), (std::vector<QStringList>{{"+"}}));
    ASSERT_NE(set._add_tag_widget, nullptr);
    EXPECT_TRUE(set._add_tag_widget->_remove_button->isEnabled());
    EXPECT_TRUE(set._add_tag_widget->property("addTag").toBool());
    EXPECT_TRUE(set._add_tag_widget->property("editable").toBool());
}

TEST(TagsSetWidgetTest, WithNothingAvailableTheAddChipIsDisabledAndEveryTagRefused)
{
    TagsSetWidget set({}, {}, true);
    QSignalSpy changed(&set, &TagsSetWidget::tags_changed);
    EXPECT_FALSE(set._add_tag_widget->_remove_button->isEnabled());
    EXPECT_FALSE(set.add_tag("Puzzle"));
    EXPECT_EQ(changed.count(), 0);
}

TEST(TagsSetWidgetTest, AReadOnlySetWithoutTagsHasNoRowsAndNoHeight)
{
    TagsSetWidget set({}, AVAILABLE, false);
    EXPECT_TRUE(rows_of(set).empty());
    EXPECT_EQ(set.sizeHint().height(), 0);
    EXPECT_EQ(set._add_tag_widget, nullptr);
}

TEST(TagsSetWidgetTest, ReadOnlyChipsHaveNoButtonAndTheirOwnLook)
{
    TagsSetWidget set({"Puzzle"}, AVAILABLE, false);
    ASSERT_EQ(set._tag_widgets.size(), 1u);
    EXPECT_EQ(set._tag_widgets[0]->_remove_button, nullptr);
    EXPECT_FALSE(set._tag_widgets[0]->property("editable").toBool());
    EXPECT_STREQ(set._tag_widgets[0]->metaObject()->className(), "TagWidget");
}

TEST(TagsSetWidgetTest, AnAddedTagIsTrimmedAppendedAndAnnouncedOnce)
{
    TagsSetWidget set({"Puzzle"}, AVAILABLE, true);
    QSignalSpy changed(&set, &TagsSetWidget::tags_changed);
    EXPECT_TRUE(set.add_tag("  Racing Sim  "));
    EXPECT_EQ(set.get_tags(), (QStringList{"Puzzle", "Racing Sim"}));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(rows_of(set).back().back(), "+") << "the add chip stays last";
}

struct RefusedCase {
    const char* name;
    bool editable;
    QString tag;
};

class TagsSetRefusalTest : public ::testing::TestWithParam<RefusedCase>
{
};

TEST_P(TagsSetRefusalTest, ChangesNothing)
{
    TagsSetWidget set({"Puzzle"}, AVAILABLE, GetParam().editable);
    QSignalSpy changed(&set, &TagsSetWidget::tags_changed);
    EXPECT_FALSE(set.add_tag(GetParam().tag));
    EXPECT_EQ(set.get_tags(), QStringList{"Puzzle"});
    EXPECT_EQ(changed.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TagsSetRefusalTest, ::testing::Values(
    RefusedCase{"Empty", true, ""},
    RefusedCase{"Blank", true, "   "},
    RefusedCase{"AlreadyChosen", true, "Puzzle"},
    RefusedCase{"AlreadyChosenReadOnly", false, " Puzzle "},
    RefusedCase{"OtherCase", true, "racing sim"},
    RefusedCase{"NotAvailable", true, "Chess"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TagsSetWidgetTest, AReadOnlySetTakesATagOutsideTheAvailableOnes)
{
    TagsSetWidget set({}, AVAILABLE, false);
    EXPECT_TRUE(set.add_tag("Chess"));
    EXPECT_EQ(set.get_tags(), QStringList{"Chess"});
}

TEST(TagsSetWidgetTest, RemovingAChipDropsExactlyThatEntry)
{
    TagsSetWidget set({"Flight Sim", "Racing Sim", "Truck Sim"}, AVAILABLE, true);
    QSignalSpy changed(&set, &TagsSetWidget::tags_changed);
    set._tag_widgets[1]->_remove_button->click();
    EXPECT_EQ(set.get_tags(), (QStringList{"Flight Sim", "Truck Sim"}));
    EXPECT_EQ(changed.count(), 1);

    TagsSetWidget twice({"Flight Sim", "Flight Sim"}, AVAILABLE, true);
    TagWidget* second = twice._tag_widgets[1];
    second->_remove_button->click();
    EXPECT_EQ(twice.get_tags(), QStringList{"Flight Sim"});
    // The replaced chip is released later; a late click of it changes nothing.
    QSignalSpy late(&twice, &TagsSetWidget::tags_changed);
    twice._on_remove_requested(second);
    EXPECT_EQ(late.count(), 0);
    EXPECT_EQ(twice.get_tags(), QStringList{"Flight Sim"});
}

TEST(TagsSetWidgetTest, TheReturnedListIsACopy)
{
    TagsSetWidget set({"Puzzle"}, AVAILABLE, true);
    QStringList tags = set.get_tags();
    tags << "Chess";
    EXPECT_EQ(set.get_tags(), QStringList{"Puzzle"});
}

TEST(TagsSetWidgetTest, ChipsReflowWhenTheWidthChangesAndTheHeightFollowsTheRows)
{
    QWidget window;
    auto* set_ptr = new TagsSetWidget({"Flight Sim", "Racing Sim", "Truck Sim"}, AVAILABLE, false, &window);
    TagsSetWidget& set = *set_ptr;
    window.show();
    set.resize(2000, 100);
    EXPECT_EQ(rows_of(set).size(), 1u);
    const int one_row = set.sizeHint().height();
    const int chip = set._tag_widgets[0]->sizeHint().width();
    set.resize(chip + 2, 100);
    EXPECT_EQ(rows_of(set).size(), 3u);
    EXPECT_GT(set.sizeHint().height(), one_row * 2);
    set.resize(2000, 100);
    EXPECT_EQ(rows_of(set).size(), 1u);
    EXPECT_EQ(set.sizeHint().height(), one_row);
}

TEST(TagsSetWidgetTest, WithoutARealWidthEveryChipStandsInOneRow)
{
    TagsSetWidget set({"Flight Sim", "Racing Sim", "Truck Sim", "Bus Sim"}, AVAILABLE, true);
    set.resize(1, 10);
    EXPECT_EQ(rows_of(set).size(), 1u);
}

// ---- the picker ----------------------------------------------------------------------------------------------

struct Picker {
    QMenu* menu = nullptr;
    QLineEdit* search = nullptr;
    QListWidget* list = nullptr;
};

Picker open_picker(TagsSetWidget& set)
{
    set._add_tag_widget->_remove_button->click();
    Picker picker;
    picker.menu = set._picker_menu;
    if (picker.menu != nullptr) {
        picker.search = picker.menu->findChild<QLineEdit*>("TagPickerSearchEdit");
        picker.list = picker.menu->findChild<QListWidget*>("TagPickerList");
    }
    return picker;
}

QStringList visible_items(QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        if (!list->item(i)->isHidden())
            texts << list->item(i)->text();
    return texts;
}

TEST(TagPickerTest, OffersTheUnchosenTagsInOrderWithTheFirstSelected)
{
    TagsSetWidget set({"Flight Sim"}, AVAILABLE, true);
    set.show();
    const Picker picker = open_picker(set);
    ASSERT_NE(picker.menu, nullptr);
    EXPECT_EQ(picker.menu->objectName(), "TagPickerMenu");
    EXPECT_EQ(picker.menu->parent(), &set);
    EXPECT_EQ(visible_items(picker.list),
              (QStringList{"Bus Sim", "Racing Sim", "Truck Sim", "Simulator", "Puzzle", "Other"}));
    EXPECT_EQ(picker.list->currentItem()->text(), "Bus Sim");
    EXPECT_TRUE(picker.list->currentItem()->isSelected());
    EXPECT_EQ(picker.search->placeholderText(), "Type to search. Select 'Other' if missing.");
    EXPECT_EQ(picker.menu->findChild<QWidget*>("TagPickerContainer")->size(), QSize(360, 260));
}

TEST(TagPickerTest, ReturnAddsTheSelectedTagAndCloses)
{
    TagsSetWidget set({}, AVAILABLE, true);
    set.show();
    const Picker picker = open_picker(set);
    QSignalSpy changed(&set, &TagsSetWidget::tags_changed);
    QTest::keyClick(picker.search, Qt::Key_Return);
    EXPECT_EQ(set.get_tags(), QStringList{"Bus Sim"});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(picker.menu->isVisible());
}

TEST(TagPickerTest, TheFilterIsTrimmedCaseBlindAndSelectsTheFirstMatch)
{
    TagsSetWidget set({}, AVAILABLE, true);
    set.show();
    const Picker picker = open_picker(set);
    picker.list->setCurrentRow(3);
    picker.search->setText("  SIM ");
    EXPECT_EQ(visible_items(picker.list), (QStringList{"Bus Sim", "Flight Sim", "Racing Sim", "Truck Sim", "Simulator"}));
    EXPECT_EQ(picker.list->currentItem()->text(), "Bus Sim");

    picker.search->setText("zzz");
    EXPECT_TRUE(visible_items(picker.list).isEmpty());
    EXPECT_EQ(picker.list->currentItem(), nullptr);
    QTest::keyClick(picker.search, Qt::Key_Return);
    EXPECT_TRUE(set.get_tags().isEmpty());
    EXPECT_TRUE(picker.menu->isVisible());

    picker.search->clear();
    EXPECT_EQ(visible_items(picker.list).size(), AVAILABLE.size());
    EXPECT_EQ(picker.list->currentItem()->text(), "Bus Sim");
}

TEST(TagPickerTest, OneGestureAddsOnce)
{
    TagsSetWidget set({}, AVAILABLE, true);
    set.show();
    const Picker picker = open_picker(set);
    QSignalSpy changed(&set, &TagsSetWidget::tags_changed);
    QListWidgetItem* item = picker.list->item(2);
    emit picker.list->itemClicked(item);
    emit picker.list->itemActivated(item);
    emit picker.list->itemDoubleClicked(item);
    EXPECT_EQ(set.get_tags(), QStringList{"Racing Sim"});
    EXPECT_EQ(changed.count(), 1);
}

TEST(TagPickerTest, ANewOpeningStartsEmptyAndLeavesOutTheEarlierPick)
{
    TagsSetWidget set({"racing sim"}, AVAILABLE, true);
    set.show();
    Picker first = open_picker(set);
    EXPECT_TRUE(visible_items(first.list).contains("Racing Sim")) << "a chosen tag in other case hides nothing";
    first.search->setText("bus");
    QTest::keyClick(first.search, Qt::Key_Return);
    QApplication::processEvents();
    const Picker second = open_picker(set);
    ASSERT_NE(second.menu, nullptr);
    EXPECT_TRUE(second.search->text().isEmpty());
    EXPECT_FALSE(visible_items(second.list).contains("Bus Sim"));
}

TEST(TagPickerTest, NothingLeftToOfferShowsNothing)
{
    TagsSetWidget set({"Puzzle"}, {"Puzzle"}, true);
    set.show();
    EXPECT_TRUE(set._add_tag_widget->_remove_button->isEnabled());
    EXPECT_EQ(open_picker(set).menu, nullptr);
}

}   // namespace

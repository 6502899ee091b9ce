#include <QJsonArray>
#include <QJsonObject>
#include <QRect>
#include <gtest/gtest.h>

#include "tests/look/LookRules.h"

namespace {

QJsonObject _widget(int id, int parent, QRect r, QJsonObject more = {})
{
    more.insert("id", id);
    more.insert("parent", parent);
    more.insert("class", "QWidget");
    more.insert("objectName", QStringLiteral("w%1").arg(id));
    more.insert("x", r.x());
    more.insert("y", r.y());
    more.insert("width", r.width());
    more.insert("height", r.height());
    return more;
}

// A 400 x 300 window holding a 200 x 100 panel at 10,10, and the given widgets after them.
QJsonDocument _window(std::vector<QJsonObject> more, bool dark = true, QJsonObject panel = {})
{
    QJsonArray widgets{_widget(0, -1, QRect(0, 0, 400, 300)), _widget(1, 0, QRect(10, 10, 200, 100), panel)};
    for (const QJsonObject& w : more)
        widgets.append(w);
    return QJsonDocument(QJsonArray{QJsonObject{
        {"title", "Gallery: fixture"}, {"width", 400}, {"height", 300}, {"dark", dark}, {"widgets", widgets}}});
}

QJsonObject _button(bool text, bool icon, bool drawn, int colours)
{
    return QJsonObject{{"button", QJsonObject{{"text", text}, {"icon", icon}, {"iconWidth", drawn ? 16 : 0},
                                              {"iconHeight", drawn ? 16 : 0}, {"iconDrawn", drawn},
                                              {"ownColours", colours}}}};
}

// The box of what a widget draws, in window coordinates, as the gallery measures it.
QJsonObject _painted(QRect r)
{
    return QJsonObject{
        {"painted", QJsonObject{{"x", r.x()}, {"y", r.y()}, {"width", r.width()}, {"height", r.height()}}}};
}

struct RuleCase {
    const char* name;
    QJsonDocument facts;
    std::vector<QString> rules;   // what the check reports, in order
};

class LookRulesTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(LookRulesTest, ReportsWhatTheUserWouldSee)
{
    std::vector<QString> rules;
    for (const LookFinding& finding : lookFindings(GetParam().facts))
        rules.push_back(finding.rule);
    EXPECT_EQ(rules, GetParam().rules);
}

const QJsonObject OVERLAY{{"overlay", true}};
const QJsonObject VIEWPORT{{"scrollViewport", true}};

INSTANTIATE_TEST_SUITE_P(Cases, LookRulesTest, ::testing::Values(
    RuleCase{"ChildInsideItsParent", _window({_widget(2, 1, QRect(20, 20, 50, 20))}), {}},
    RuleCase{"ChildReachingOutOfItsParent", _window({_widget(2, 1, QRect(180, 20, 50, 20))}), {"clipped"}},
    RuleCase{"ContentReachingOutOfAScrollViewport",
             _window({_widget(2, 1, QRect(10, 10, 200, 600))}, true, VIEWPORT), {}},
    RuleCase{"SiblingsSideBySide", _window({_widget(2, 0, QRect(210, 10, 50, 50))}), {}},
    RuleCase{"SiblingsOverEachOther", _window({_widget(2, 0, QRect(200, 10, 50, 50))}), {"overlap"}},
    RuleCase{"DeclaredOverlayOverASibling", _window({_widget(2, 0, QRect(200, 10, 50, 50), OVERLAY)}), {}},
    RuleCase{"EmptyWidgetOverASibling", _window({_widget(2, 0, QRect(20, 20, 0, 0))}), {}},
    RuleCase{"TransparentMarginReachingOutOfItsParent",
             _window({_widget(2, 1, QRect(180, 20, 50, 20), _painted(QRect(180, 20, 30, 20)))}), {}},
    RuleCase{"DrawingReachingOutOfItsParent",
             _window({_widget(2, 1, QRect(180, 20, 50, 20), _painted(QRect(200, 20, 30, 20)))}), {"clipped"}},
    RuleCase{"NothingDrawnOutsideItsParent",
             _window({_widget(2, 1, QRect(180, 20, 50, 20), _painted(QRect()))}), {}},
    RuleCase{"SiblingsOverlappingInATransparentMargin",
             _window({_widget(2, 0, QRect(200, 10, 50, 50), _painted(QRect(215, 10, 35, 50)))}), {}},
    RuleCase{"SiblingsDrawnOverEachOther",
             _window({_widget(2, 0, QRect(200, 10, 50, 50), _painted(QRect(205, 10, 45, 50)))}), {"overlap"}},
    RuleCase{"TextWithABox",
             _window({_widget(2, 1, QRect(20, 20, 50, 20),
                              QJsonObject{{"missing", QJsonArray{QJsonObject{
                                                          {"text", "x"}, {"characters", QJsonArray{"U+E000"}}}}}})}),
             {"missing glyph"}},
    RuleCase{"ButtonWithText", _window({_widget(2, 1, QRect(20, 20, 50, 20), _button(true, false, false, 1))}), {}},
    RuleCase{"ButtonWithIcon", _window({_widget(2, 1, QRect(20, 20, 50, 20), _button(false, true, true, 3))}), {}},
    RuleCase{"ButtonShowingNothing",
             _window({_widget(2, 1, QRect(20, 20, 50, 20), _button(false, false, false, 1))}), {"button"}},
    RuleCase{"ButtonDrawnByTheStyleSheet",
             _window({_widget(2, 1, QRect(20, 20, 50, 20), _button(false, false, false, 6))}), {}},
    RuleCase{"ButtonWithAZeroSizedIcon",
             _window({_widget(2, 1, QRect(20, 20, 50, 20), _button(true, true, false, 3))}), {"button"}},
    RuleCase{"SmallLightFillInADarkWindow", _window({}, true, QJsonObject{{"lightPixels", 2400}}), {}},
    RuleCase{"LargeLightFillInADarkWindow", _window({}, true, QJsonObject{{"lightPixels", 2401}}), {"light fill"}},
    RuleCase{"LargeLightFillInALightWindow", _window({}, false, QJsonObject{{"lightPixels", 20000}}), {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LookRulesTest, AFindingNamesWindowWidgetAndClass)
{
    const std::vector<LookFinding> found = lookFindings(_window({_widget(2, 1, QRect(180, 20, 50, 20))}));
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found[0].object_name, "w2");
    EXPECT_EQ(found[0].class_name, "QWidget");
    EXPECT_EQ(found[0].text,
              "window \"Gallery: fixture\": clipped: w2 (QWidget) (50x20 at 180,20) reaches outside w1 (QWidget) "
              "(200x100 at 10,10)");
}

}   // namespace

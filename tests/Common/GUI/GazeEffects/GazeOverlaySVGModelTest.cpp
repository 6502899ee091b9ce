#include "Common/GUI/GazeEffects/GazeOverlaySVGModel.h"

#include <QFile>
#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using corvane::oculith::Vector2D;

// The text of attribute `name` of the element opening that matches `element_pattern` (the n-th one).
std::string _attribute(const QByteArray& xml, const QString& element_pattern, const QString& name, int n = 0)
{
    const QRegularExpression element("<" + element_pattern + "[^>]*>");
    QRegularExpressionMatchIterator matches = element.globalMatch(QString::fromUtf8(xml));
    QRegularExpressionMatch match;
    for (int i = 0; i <= n && matches.hasNext(); ++i)
        match = matches.next();
    if (!match.hasMatch())
        return "<no element>";
    const QRegularExpression attribute(" " + name + "=\"([^\"]*)\"");
    const QRegularExpressionMatch value = attribute.match(match.captured(0));
    return value.hasMatch() ? value.captured(1).toStdString() : "<no attribute>";
}

double _number(const QByteArray& xml, const QString& element_pattern, const QString& name)
{
    return std::stod(_attribute(xml, element_pattern, name));
}

const char* SKELETON =
    "<svg width=\"200.0mm\" height=\"200.0mm\" viewBox=\"0 0 200.0 200.0\" version=\"1.1\" id=\"svg5\" "
    "xmlns=\"http://www.w3.org/2000/svg\"><defs><linearGradient id=\"linearGradientConnect\" x1=\"0\" x2=\"0\" "
    "y1=\"-2.5\" y2=\"2.5\" gradientUnits=\"userSpaceOnUse\"><stop style=\"stop-color:#7b61ff;stop-opacity:1;\" "
    "offset=\"0\" /><stop style=\"stop-color:#7b61ff;stop-opacity:0;\" offset=\"1.0\" /></linearGradient><line "
    "id=\"line-connect\" style=\"fill:none;stroke:url(#linearGradientConnect);stroke-width:5.0;stroke-dasharray:none\" "
    "x1=\"-0.03\" x2=\"10.03\" /><radialGradient id=\"radialGradientR1\" cx=\"0.0\" cy=\"0.0\" r=\"42.5\" "
    "gradientUnits=\"userSpaceOnUse\"><stop style=\"stop-color:#7b61ff;stop-opacity:1;\" "
    "offset=\"0.8823529411764706\" /><stop style=\"stop-color:#7b61ff;stop-opacity:0;\" offset=\"1\" "
    "/></radialGradient><radialGradient id=\"radialGradientR2\" cx=\"0.0\" cy=\"0.0\" r=\"42.5\" "
    "gradientUnits=\"userSpaceOnUse\"><stop style=\"stop-color:#7b61ff;stop-opacity:1;\" "
    "offset=\"0.8823529411764706\" /><stop style=\"stop-color:#7b61ff;stop-opacity:0;\" offset=\"1\" "
    "/></radialGradient></defs></svg>";

TEST(GazeOverlaySVGModelTest, ConstructionGivesTheSkeletonThatDrawsNothing)
{
    GazeOverlaySVGModel model;
    EXPECT_EQ(model.get_xml_string().toStdString(), SKELETON);
}

TEST(GazeOverlaySVGModelTest, TheWorkedExampleSerialisesToTheFixtureBytes)
{
    QFile fixture(QStringLiteral(GAZE_EFFECTS_FIXTURES) + "/gaze_bubble_worked_example.svg");
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    GazeOverlaySVGModel model;
    model.update_colors("#ff0010", 0.5);
    model.update(Vector2D{100.0, 80.0}, Vector2D{130.0, 120.0}, 20.0, 600.0, 340.0);
    EXPECT_EQ(model.get_xml_string().toStdString(), fixture.readAll().toStdString());
}

TEST(GazeOverlaySVGModelTest, TheWorkedExampleHasTheTangentGeometry)
{
    GazeOverlaySVGModel model;
    const auto viewport = model.update(Vector2D{100.0, 80.0}, Vector2D{130.0, 120.0}, 20.0, 600.0, 340.0);
    EXPECT_DOUBLE_EQ(viewport[0], 77.5);
    EXPECT_DOUBLE_EQ(viewport[1], 57.5);
    EXPECT_NEAR(viewport[2], 65.705229, 1e-6);
    EXPECT_NEAR(viewport[3], 75.705229, 1e-6);
    const QByteArray xml = model.get_xml_string();
    EXPECT_NEAR(_number(xml, "linearGradient", "x2"), 0.235964, 1e-6);
    EXPECT_NEAR(_number(xml, "linearGradient", "y2"), 2.488839, 1e-6);
    EXPECT_NEAR(_number(xml, "line ", "x2"), 49.158477, 1e-6);
    EXPECT_NEAR(_number(xml, "radialGradient id=\"radialGradientR2\"", "r"), 13.205229, 1e-6);
    EXPECT_EQ(_attribute(xml, "radialGradient id=\"radialGradientR2\"", "cx"), "50.0");
    EXPECT_NEAR(_number(xml, "radialGradient id=\"radialGradientR1\"[^>]*><stop", "offset"), 0.777778, 1e-6);
    EXPECT_EQ(_attribute(xml, "g", "transform").substr(0, 35), "translate(100.0, 80.0) rotate(53.13");
    EXPECT_NE(_attribute(xml, "path", "d").find("m 3.71790"), std::string::npos);
}

TEST(GazeOverlaySVGModelTest, EqualPointsDrawOneRingWithSignedZeroRotation)
{
    GazeOverlaySVGModel model;
    model.update(Vector2D{50.0, 60.0}, Vector2D{50.0, 60.0}, 20.0, 600.0, 340.0);
    const QByteArray xml = model.get_xml_string();
    EXPECT_EQ(_attribute(xml, "linearGradient", "x2"), "0.0");
    EXPECT_EQ(_attribute(xml, "linearGradient", "y2"), "2.5");
    EXPECT_EQ(_attribute(xml, "line ", "x2"), "0.03");
    EXPECT_EQ(_attribute(xml, "radialGradient id=\"radialGradientR2\"[^>]*><stop", "style"),
              "stop-color:#7b61ff;stop-opacity:1.0;");
    EXPECT_EQ(_attribute(xml, "g", "transform"), "translate(50.0, 60.0) rotate(0.0) ");
    EXPECT_EQ(_attribute(xml, "path", "d"), "m 1.2246467991473533e-15,20.0 a 20.0,20.0 0 1 1 0,-40.0");
    EXPECT_EQ(_attribute(xml, "use", "transform"), "translate(1.2246467991473533e-15, 20.0) rotate(-0.0)");
    EXPECT_EQ(_attribute(xml, "use", "transform", 1),
              "translate(1.2246467991473533e-15, -20.0) rotate(180.0) scale(-1, 1)");
}

TEST(GazeOverlaySVGModelTest, ABubbleAtTheTopLeftEdgeClampsTheViewportToTheIntegerZero)
{
    GazeOverlaySVGModel model;
    const auto viewport = model.update(Vector2D{10.0, 8.0}, Vector2D{100.0, 8.0}, 20.0, 600.0, 340.0);
    EXPECT_EQ(viewport[0], 0.0);
    EXPECT_EQ(viewport[1], 0.0);
    EXPECT_NEAR(viewport[2], 108.993049, 1e-6);
    EXPECT_DOUBLE_EQ(viewport[3], 30.5);
    EXPECT_EQ(_attribute(model.get_xml_string(), "svg", "viewBox"), "0 0 108.99304934716699 30.5");
}

TEST(GazeOverlaySVGModelTest, NearTheFarEdgesTheViewportEndsAtTheScreen)
{
    GazeOverlaySVGModel model;
    const auto viewport = model.update(Vector2D{590.0, 330.0}, Vector2D{590.0, 330.0}, 20.0, 600.0, 340.0);
    EXPECT_DOUBLE_EQ(viewport[0] + viewport[2], 600.0);
    EXPECT_DOUBLE_EQ(viewport[1] + viewport[3], 340.0);
}

TEST(GazeOverlaySVGModelTest, ColoursSetBeforeTheFirstUpdateReachTheTrailingRingScaled)
{
    GazeOverlaySVGModel model;
    model.update_colors("#112233", 0.5);
    const QByteArray skeleton = model.get_xml_string();
    EXPECT_EQ(skeleton.count("stop-color:#112233"), 5);
    EXPECT_EQ(skeleton.count("stop-opacity:0.5;"), 2);
    // A factor of 0.5: distance = 4 r ln 2.
    const double r = 20.0;
    model.update(Vector2D{100.0, 100.0}, Vector2D{100.0 + 4 * r * std::log(2.0), 100.0}, r, 600.0, 340.0);
    const std::string style = _attribute(model.get_xml_string(), "radialGradient id=\"radialGradientR2\"[^>]*><stop", "style");
    EXPECT_EQ(style.substr(0, 35), "stop-color:#112233;stop-opacity:0.2");
    EXPECT_NEAR(std::stod(style.substr(32)), 0.25, 1e-12);
}

TEST(GazeOverlaySVGModelTest, TwoUpdatesLeaveOneDrawingGroup)
{
    GazeOverlaySVGModel model;
    model.update(Vector2D{100.0, 80.0}, Vector2D{130.0, 120.0}, 20.0, 600.0, 340.0);
    model.update(Vector2D{200.0, 80.0}, Vector2D{230.0, 120.0}, 20.0, 600.0, 340.0);
    const QByteArray xml = model.get_xml_string();
    EXPECT_EQ(xml.count("<g "), 1);
    EXPECT_EQ(_attribute(xml, "g", "transform").substr(0, 23), "translate(200.0, 80.0) ");
}

TEST(GazeOverlaySVGModelTest, AZeroRadiusFailsBeforeAnythingChanges)
{
    GazeOverlaySVGModel model;
    model.update(Vector2D{100.0, 80.0}, Vector2D{130.0, 120.0}, 20.0, 600.0, 340.0);
    const QByteArray before = model.get_xml_string();
    EXPECT_THROW(model.update(Vector2D{1.0, 1.0}, Vector2D{1.0, 1.0}, 0.0), std::invalid_argument);
    EXPECT_EQ(model.get_xml_string(), before);
}

TEST(GazeOverlaySVGModelTest, ARadiusNotAboveHalfTheLineWidthKeepsBothRingsEqual)
{
    GazeOverlaySVGModel model;
    model.update(Vector2D{100.0, 80.0}, Vector2D{300.0, 80.0}, 2.0, 600.0, 340.0);
    const QByteArray xml = model.get_xml_string();
    EXPECT_EQ(_attribute(xml, "radialGradient id=\"radialGradientR2\"", "r"), "4.5");
    EXPECT_EQ(_attribute(xml, "use", "transform").substr(_attribute(xml, "use", "transform").find("rotate")),
              "rotate(-0.0)");
}

}   // namespace

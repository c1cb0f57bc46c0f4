/*
 * Tests how `DiagramScene` lays out and draws the construction sketch, the vapour pressure diagram
 * and the water content diagram. Helpers collect scene items by type, pen or visibility, so the
 * checks work on what the scene holds rather than on pixels, except where two renderings are
 * compared. The tests cover the plot geometry and when `setup()` rebuilds its items. They also
 * cover switching paint devices, labels and ticks, the temperature and pressure lines against
 * hand-calculated values, and finite output from damaged results or unusable resolutions.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include <QTextDocument>

#include <QAbstractTextDocumentLayout>

#include <cmath>
#include <functional>
#include <map>
#include <set>

#include <QGraphicsItem>
#include <QGraphicsLineItem>
#include <QGraphicsTextItem>
#include <QSignalSpy>

#include "DiagramTestFixtures.h"
#include "T2_CondensateAssessment.h"
#include "Loom_GraphicsRectItemWithHatch.h"

namespace {

// Item pointers, so comparing two sets shows whether `setup()` replaced items or kept them.
std::set<QGraphicsItem*> itemSet(DiagramScene& scene)
{
    const QList<QGraphicsItem*> items = scene.items();
    return std::set<QGraphicsItem*>(items.begin(), items.end());
}

// Hidden text items are left out, and the text is trimmed before it is compared with labels.
QStringList visibleTexts(DiagramScene& scene)
{
    QStringList texts;
    for (QGraphicsItem* item : scene.items()) {
        if (auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item))
            if (text->isVisible())
                texts << text->toPlainText().trimmed();
    }
    return texts;
}

// Line items drawn with a pen of this colour and width.
std::vector<QLineF> linesWithPen(DiagramScene& scene, const QColor& color, double width)
{
    // Colour must match exactly; width within 1e-9.
    std::vector<QLineF> lines;
    for (QGraphicsItem* item : scene.items()) {
        if (auto* line = qgraphicsitem_cast<QGraphicsLineItem*>(item))
            if (line->pen().color() == color && std::abs(line->pen().widthF() - width) < 1e-9)
                lines.push_back(line->line());
    }
    return lines;
}

// The temperature profile's lines: the temperature pen, starting at a layer boundary.
std::vector<QLineF> temperatureLines(DiagramScene& scene)
{
    // Lines drawn with the temperature pen that do not start exactly at a boundary position are
    // left out.
    std::vector<QLineF> lines;
    for (const QLineF& l : linesWithPen(scene, QColor(139, 0, 0), 1.5)) {
        const std::vector<double>& p = scene.positions();
        if (std::find(p.begin(), p.end(), l.x1()) != p.end())
            lines.push_back(l);
    }
    return lines;
}

// No item may carry a coordinate that is not a finite number.
bool allItemsFinite(DiagramScene& scene)
{
    // Checks the scene bounding rectangle of every item; a NaN or infinity in any of its four
    // values fails.
    for (QGraphicsItem* item : scene.items()) {
        const QRectF r = item->sceneBoundingRect();
        if (!std::isfinite(r.x()) || !std::isfinite(r.y()) || !std::isfinite(r.width()) || !std::isfinite(r.height()))
            return false;
    }
    return true;
}

// Colour of the vapour pressure lines, at width 1.8 for the real pressure and 1.0 for saturation.
const QColor darkBlue("darkblue");

struct SceneOnImage {
    // Declared before the scene, so the image exists when the scene is built with its address.
    QImage image = whiteImage(QSize(800, 520), 96);
    DiagramScene scene{"SansSerif", true, &image, nullptr};

    void setup(const Results& r, const InputData& in, Settings::DiagramType type, QRect rect = QRect(0, 0, 800, 520))
    {
        scene.setup(rect, &image, 1.0, r, in, type);
    }
};

// Widths are in metres, and every layer is brick.
InputData layersOf(const std::vector<double>& widths)
{
    std::vector<MaterialLayer> layers;
    for (double w : widths)
        layers.emplace_back(brick(), w);
    return makeInput(layers);
}

} // namespace


// Worked example for the print case: at 4 px/mm the margins are 5 × 4 = 20, so the wall runs from
// 20 to 980. Its 960 px give 3 % = 28.8, below 10 × 4 = 40, so the inset is 40 and the boundaries
// sit at 60 and 940.
TEST(DiagramSceneLayout, PlotAreaWallEdgesAndBoundaries)
{
    struct Case {
        const char* name;
        bool screen;
        QRect rect;
        double res;
        std::vector<double> widths;
        double top, left, right;
        int wallLeft, wallRight;
        std::vector<double> positions;
    };
    // Sketches reserve no caption space. Screen: margins 40 / 50, inset 3 % but at least 10;
    // print: margins 5 res, inset 3 % but at least 10 res. Each layer is truncated on its own.
    const std::vector<Case> cases = {
        {"screen, right edge from the width alone", true, QRect(5, 5, 400, 300), 1, {1.0},
         10, 5, 400, 45, 350, {56, 339}},
        {"print at 4 px/mm", false, QRect(0, 0, 1000, 600), 4, {1.0},
         20, 0, 1000, 20, 980, {60, 940}},
        {"three layers on 400 px", false, QRect(0, 0, 436, 300), 1, {0.25, 0.5, 0.25},
         5, 0, 436, 5, 431, {18, 118, 318, 418}},
        {"three layers on 403 px", false, QRect(0, 0, 439, 300), 1, {0.25, 0.5, 0.25},
         5, 0, 439, 5, 434, {18, 118, 319, 419}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image = whiteImage(QSize(1000, 600), 96);
        DiagramScene scene("SansSerif", c.screen, &image, nullptr);
        scene.setup(c.rect, &image, c.res, Results(), layersOf(c.widths), Settings::DT_ConstructionSketch);
        // Exact comparisons: the layout yields whole pixel values here.
        EXPECT_EQ(scene.plotArea().top(), c.top);
        EXPECT_EQ(scene.plotArea().left(), c.left);
        EXPECT_EQ(scene.plotArea().right(), c.right);
        EXPECT_EQ(scene.wallLeft(), c.wallLeft);
        EXPECT_EQ(scene.wallRight(), c.wallRight);
        EXPECT_EQ(scene.positions(), c.positions);
        EXPECT_EQ(scene.sceneRect(), QRectF(c.rect));
    }
}

TEST(DiagramSceneLayout, DiagramsReserveCaptionSpace)
{
    DiagramCase zone = diagramCase("zone", timberWallZone(), Results::RC_OneCondensationZone);
    QImage image = whiteImage(QSize(800, 520), 96);
    QFont caption;
    caption.setPointSize(10);
    // Height of a 10 pt caption line measured on the image, against which the left reserve is
    // checked.
    const double captionHeight = QFontMetricsF(caption, &image).height();

    // Builds a new scene for each call, so earlier calls leave nothing behind.
    auto plotFor = [&](QRect rect, int code) {
        Results r = zone.results;
        r.m_resultCode = code;
        DiagramScene scene("SansSerif", true, &image, nullptr);
        scene.setup(rect, &image, 1.0, r, zone.input, Settings::DT_VapourPressure);
        return scene.plotArea();
    };
    const QRectF atZero = plotFor(QRect(0, 5, 600, 400), Results::RC_OneCondensationZone);
    const QRectF shifted = plotFor(QRect(5, 5, 600, 400), Results::RC_OneCondensationZone);
    // the left reserve holds the turned temperature caption and 10 pixels
    EXPECT_NEAR(atZero.left(), captionHeight + 10, 2);
    // Moving the rectangle 5 px right moves the plot's left edge by 5 while the right edge stays
    // where it was.
    EXPECT_EQ(shifted.left(), atZero.left() + 5);
    EXPECT_EQ(shifted.right(), atZero.right());
    // below code 3 only a label height is kept on the right, from code 3 on the caption's; a
    // failed run whose verdict rests on the Glaser method draws its pressures and keeps it too
    const QRectF glaserCaption = plotFor(QRect(0, 5, 600, 400), Results::RC_AlgorithmFailure);
    zone.results.m_glaserResultCode = Results::RC_CondensationInsideSurface;
    const QRectF noCaption = plotFor(QRect(0, 5, 600, 400), Results::RC_AlgorithmFailure);
    const QRectF withCaption = plotFor(QRect(0, 5, 600, 400), Results::RC_InvalidCondensationInterfaces);
    EXPECT_EQ(withCaption.right(), atZero.right());
    EXPECT_EQ(glaserCaption.right(), atZero.right());
    // Without the caption the plot reaches further right.
    EXPECT_GT(noCaption.right(), withCaption.right());
}

TEST(DiagramScene, RebuildsOnlyWhenRectangleDataOrTypeChange)
{
    const DiagramCase base = diagramCase("zone", timberWallZone(), Results::RC_OneCondensationZone);
    const QRect rect(0, 0, 600, 400);
    struct Case {
        const char* name;
        std::function<void(QRect&, Results&, InputData&, Settings::DiagramType&, double&)> change;
        bool rebuilds;
    };
    // The resolution and type `DT_None` cases leave the items untouched. Any change of the
    // rectangle, of one result value, of one layer width or of the diagram type rebuilds them.
    const std::vector<Case> cases = {
        {"identical call", [](QRect&, Results&, InputData&, Settings::DiagramType&, double&) {}, false},
        {"resolution only", [](QRect&, Results&, InputData&, Settings::DiagramType&, double& res) { res = 3; }, false},
        {"type none keeps the drawing", [](QRect&, Results&, InputData&, Settings::DiagramType& t, double&) {
             t = Settings::DT_None; }, false},
        {"one pixel wider", [](QRect& r, Results&, InputData&, Settings::DiagramType&, double&) {
             r.setWidth(r.width() + 1); }, true},
        {"moved", [](QRect& r, Results&, InputData&, Settings::DiagramType&, double&) { r.translate(1, 0); }, true},
        {"one temperature", [](QRect&, Results& res, InputData&, Settings::DiagramType&, double&) {
             res.m_temperatures[2] += 1e-6; }, true},
        {"one layer width", [](QRect&, Results&, InputData& in, Settings::DiagramType&, double&) {
             in.m_layers[1].m_width += 0.001; }, true},
        {"other type", [](QRect&, Results&, InputData&, Settings::DiagramType& t, double&) {
             t = Settings::DT_WaterContent; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image = whiteImage(QSize(800, 520), 96);
        DiagramScene scene("SansSerif", true, &image, nullptr);
        scene.setup(rect, &image, 1.0, base.results, base.input, Settings::DT_VapourPressure);
        const std::set<QGraphicsItem*> before = itemSet(scene);
        // Counts `changed` emissions, expected once for a rebuild and never otherwise.
        QSignalSpy changed(&scene, &QGraphicsScene::changed);

        QRect r = rect;
        Results results = base.results;
        InputData input = base.input;
        Settings::DiagramType type = Settings::DT_VapourPressure;
        double res = 1.0;
        c.change(r, results, input, type, res);
        scene.setup(r, &image, res, results, input, type);
        EXPECT_EQ(changed.count(), c.rebuilds ? 1 : 0);
        EXPECT_EQ(itemSet(scene) != before, c.rebuilds);
        // a second identical call never rebuilds
        const std::set<QGraphicsItem*> after = itemSet(scene);
        // Same arguments except the resolution, which does not trigger a rebuild on its own.
        scene.setup(r, &image, 2.0, results, input, type);
        EXPECT_EQ(itemSet(scene), after);
    }
}

// The report draws one scene on the preview, then on a printer made for one
// PDF and destroyed: the texts must never lay out on a device that is gone.
TEST(DiagramScene, AnotherPaintDeviceMakesTheTextsAnew)
{
    const DiagramCase base = diagramCase("zone", timberWallZone(), Results::RC_OneCondensationZone);
    const QRect rect(0, 0, 600, 400);
    // No device at construction; each `setup()` supplies one.
    DiagramScene scene("SansSerif", false, nullptr, nullptr);
    {
        // This image is destroyed at the end of the block, while the scene lives on.
        QImage first = whiteImage(QSize(800, 520), 96);
        scene.setup(rect, &first, 1.0, base.results, base.input, Settings::DT_VapourPressure);
    }
    QImage second = whiteImage(QSize(800, 520), 300);
    scene.setup(rect, &second, 1.0, base.results, base.input, Settings::DT_VapourPressure);
    int texts = 0;
    for (QGraphicsItem* item : scene.items())
        if (QGraphicsTextItem* text = qgraphicsitem_cast<QGraphicsTextItem*>(item)) {
            // Every text item must now lay out on the second image, none on the destroyed first.
            EXPECT_EQ(text->document()->documentLayout()->paintDevice(), &second);
            ++texts;
        }
    EXPECT_GT(texts, 5);
    QPainter painter(&second);
    // Renders after the first device is gone.
    scene.render(&painter);
}

// Text items are used again from one drawing to the next: a redrawn diagram must
// look exactly as one drawn on a new scene, whatever the drawing before showed and
// on whichever device it was drawn.
TEST(DiagramScene, ARedrawLooksLikeAFreshDrawing)
{
    const std::vector<DiagramCase> cases = realisticDiagramCases();
    const QRect rect(0, 0, 800, 520);
    const Settings::DiagramType types[] = {
        Settings::DT_WaterContent, Settings::DT_VapourPressure, Settings::DT_ConstructionSketch };
    for (double dpi : {96.0, 300.0}) {
        for (Settings::DiagramType type : types) {
            for (size_t i = 0; i < cases.size(); ++i) {
                // each drawing follows another construction drawn in another diagram on another device
                const DiagramCase& before = cases[(i + 1) % cases.size()];
                const DiagramCase& now = cases[i];
                SCOPED_TRACE(std::string(now.name) + " after " + before.name + " in diagram "
                             + std::to_string(type) + " at " + std::to_string(int(dpi)) + " dpi");
                DiagramScene reused("SansSerif", dpi < 100, nullptr, nullptr);
                {
                    QImage earlier = whiteImage(rect.size(), 396 - dpi);
                    reused.setup(rect, &earlier, 1.0, before.results, before.input,
                                 type == Settings::DT_WaterContent ? Settings::DT_VapourPressure : Settings::DT_WaterContent);
                }
                QImage redrawn = whiteImage(rect.size(), dpi);
                reused.setup(rect, &redrawn, 1.0, now.results, now.input, type);
                renderScene(reused, &redrawn, rect);

                QImage fresh = whiteImage(rect.size(), dpi);
                DiagramScene scene("SansSerif", dpi < 100, nullptr, nullptr);
                scene.setup(rect, &fresh, 1.0, now.results, now.input, type);
                renderScene(scene, &fresh, rect);
                // Pixel-for-pixel comparison of the reused scene against a new one.
                EXPECT_TRUE(redrawn == fresh);
            }
        }
    }
}

TEST(DiagramScene, InvalidInputOrUnusableLayersLeaveOnlyTheHiddenCaptions)
{
    const DiagramCase zone = diagramCase("zone", timberWallZone(), Results::RC_OneCondensationZone);
    Results invalid = zone.results;
    invalid.m_resultCode = Results::RC_InvalidInput;
    InputData zeroWidth = zone.input;
    zeroWidth.m_layers[2].m_width = 0;
    struct Case { const char* name; Results results; InputData input; };
    const std::vector<Case> cases = {
        {"invalid input", invalid, zone.input},
        {"no layers", Results(), InputData()},
        {"a layer of width 0", zone.results, zeroWidth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneOnImage s;
        // A full drawing first, so the test sees what the refused input clears away.
        s.setup(zone.results, zone.input, Settings::DT_WaterContent);
        QSignalSpy changed(&s.scene, &QGraphicsScene::changed);
        s.setup(c.results, c.input, Settings::DT_WaterContent);
        // No `changed` emission is expected on the switch to refused input.
        EXPECT_EQ(changed.count(), 0);
        // Four items remain, and none of them is a visible text.
        EXPECT_EQ(s.scene.items().size(), 4);
        EXPECT_TRUE(visibleTexts(s.scene).isEmpty());
        const std::set<QGraphicsItem*> cleared = itemSet(s.scene);
        // Repeating the refused call keeps those same four items.
        s.setup(c.results, c.input, Settings::DT_WaterContent);
        EXPECT_EQ(itemSet(s.scene), cleared);
    }
    // the layers of refused input can still be sketched, with their widths
    SceneOnImage sketch;
    sketch.setup(invalid, zone.input, Settings::DT_ConstructionSketch);
    // More items than the four captions plus one per layer, and visible texts too.
    EXPECT_GT(sketch.scene.items().size(), 4 + zone.input.m_layers.size());
    EXPECT_FALSE(visibleTexts(sketch.scene).isEmpty());
}

// The dimension chain writes the decimal separator of the interface, as every other number.
TEST(DiagramScene, DimensionLabelsInMillimetresWithTheLocalesSeparator)
{
    // Switches to a comma decimal separator for the labels below.
    GermanLocale german;
    SceneOnImage s;
    // 240 + 12.5 + 20.05 + 99.9 + 27.55 = 400 mm
    s.setup(Results(), layersOf({0.24, 0.0125, 0.02005, 0.0999, 0.02755}), Settings::DT_ConstructionSketch);
    const QStringList texts = visibleTexts(s.scene);
    for (const char* label : {"240", "12,5", "20", "99,9", "27,6", "400", "Layer widths in [mm]"})
        EXPECT_TRUE(texts.contains(label)) << label << " in " << texts.join(" | ").toStdString();
}

TEST(DiagramScene, SingleLayerShowsTheTotalOnlyOnce)
{
    SceneOnImage s;
    s.setup(Results(), layersOf({0.24}), Settings::DT_ConstructionSketch);
    // With one layer its width equals the total; 240 appears only once.
    EXPECT_EQ(visibleTexts(s.scene).count("240"), 1);
}

TEST(DiagramScene, NarrowLayersHangTheirLabelsSideBySide)
{
    SceneOnImage s;
    // Three 1 mm layers between two 300 mm ones, each labelled "1".
    s.setup(Results(), layersOf({0.3, 0.001, 0.001, 0.001, 0.3}), Settings::DT_ConstructionSketch);
    std::vector<QRectF> hanging;
    for (QGraphicsItem* item : s.scene.items()) {
        auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item);
        if (text && text->toPlainText() == "1")
            hanging.push_back(text->sceneBoundingRect());
    }
    ASSERT_EQ(hanging.size(), 3u);
    // Sorted left to right; each label must start at or after the right edge of the one before it,
    // allowing 1e-9.
    std::sort(hanging.begin(), hanging.end(), [](const QRectF& a, const QRectF& b) { return a.x() < b.x(); });
    for (size_t i = 1; i < hanging.size(); ++i)
        EXPECT_GE(hanging[i].left(), hanging[i - 1].right() - 1e-9);
}

TEST(DiagramScene, TemperatureProfileFollowsTheLayerResistances)
{
    GermanLocale german;
    const InputData input = masonryExteriorInsulation();
    SceneOnImage s;
    s.setup(calculated(input), input, Settings::DT_VapourPressure);

    // steady state by hand: Rsi 0.25, Rse 0.04, layers d / lambda; 20 C inside, -5 C outside
    const double R[] = {0.015 / 0.7, 0.24 / 0.6, 0.14 / 0.035, 0.01 / 0.87};
    // RT ≈ 0.25 + 0.0214 + 0.4 + 4.0 + 0.0115 + 0.04 ≈ 4.723 m²K/W. The inner surface therefore
    // sits at 20 − 25 × 0.25 / 4.723 ≈ 18.68 °C, and each layer's drop is 25 × R / RT.
    const double RT = 0.25 + R[0] + R[1] + R[2] + R[3] + 0.04;
    std::vector<double> T = {20 - 25 * 0.25 / RT};
    for (double r : R)
        T.push_back(T.back() - 25 * r / RT);

    const QRectF plot = s.scene.plotArea();
    const double topI = std::trunc(plot.top()), bottomI = std::trunc(plot.bottom());
    // Pixel rows are truncated as in the scene, so the expected mapping hits the same pixels.
    const double yIn = std::trunc(topI + 0.05 * (bottomI - topI));      // 20 C: 5 % below the top
    const double yOut = std::trunc(bottomI - 0.25 * (bottomI - topI));  // -5 C: 25 % above the bottom
    // Linear mapping from y back to °C between the 20 °C and −5 °C rows.
    auto temperatureAt = [&](double y) { return 20 - (y - yIn) * 25 / (yOut - yIn); };
    // One pixel expressed in degrees.
    const double tolerance = 25 / (yOut - yIn);    // one pixel

    const std::vector<QLineF> lines = temperatureLines(s.scene);
    ASSERT_EQ(lines.size(), 4u);
    for (const QLineF& line : lines) {
        // Index of the boundary where the line starts; the line runs to boundary j + 1.
        const auto j = std::find(s.scene.positions().begin(), s.scene.positions().end(), line.x1())
                       - s.scene.positions().begin();
        ASSERT_LT(j, 4);
        EXPECT_NEAR(temperatureAt(line.y1()), T[j], tolerance);
        EXPECT_NEAR(temperatureAt(line.y2()), T[j + 1], tolerance);
    }
    const QStringList texts = visibleTexts(s.scene);
    // Ticks every 5 K, written with one decimal and a comma.
    for (const char* label : {"20,0", "15,0", "10,0", "5,0", "0,0", "-5,0"})
        EXPECT_TRUE(texts.contains(label)) << label;
}

TEST(DiagramScene, TemperatureTicksForLevelAndReversedClimates)
{
    GermanLocale german;
    struct Case { const char* name; double Ti, Te; QStringList labels; };
    const std::vector<Case> cases = {
        {"level: one label for both ends", 20, 20, {"20,0"}},
        {"ticks close to the ends skipped", 20.05, -4.95, {"20,1", "-5,0", "15,0", "10,0", "5,0", "0,0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The inner call sets the inside temperature, the outer one the outside.
        InputData input = withClimate(withClimate(makeInput({{brick(), 0.24}}), VT_Temperature, true, c.Ti),
                                      VT_Temperature, false, c.Te);
        SceneOnImage s;
        s.setup(calculated(input), input, Settings::DT_WaterContent);
        const QStringList texts = visibleTexts(s.scene);
        for (const QString& label : c.labels)
            EXPECT_EQ(texts.count(label), c.labels.count(label)) << label.toStdString();
        EXPECT_TRUE(allItemsFinite(s.scene));
    }
    // a winter outside warmer than the inside is refused: no profile, none of its ticks
    const InputData reversed = withClimate(withClimate(makeInput({{brick(), 0.24}}), VT_Temperature, true, 5),
                                           VT_Temperature, false, 25);
    // Precondition: the reversed climate is marked invalid before anything is drawn.
    ASSERT_EQ(reversed.m_status, InputData::S_InvalidClimate);
    SceneOnImage s;
    s.setup(calculated(reversed), reversed, Settings::DT_WaterContent);
    EXPECT_FALSE(visibleTexts(s.scene).contains("25,0"));
    EXPECT_TRUE(allItemsFinite(s.scene));
}

TEST(DiagramScene, SaturationStaysAboveTheRealVapourPressure)
{
    for (const DiagramCase& c : realisticDiagramCases()) {
        SCOPED_TRACE(c.name);
        SceneOnImage s;
        s.setup(c.results, c.input, Settings::DT_VapourPressure);
        const std::vector<QLineF> real = linesWithPen(s.scene, darkBlue, 1.8);
        // without figures of the extended model the Glaser pressures are drawn, under saturation too
        const bool glaser = CondensateAssessment::verdictFor(c.results).m_basis == CondensateAssessment::GlaserMethod;
        if (c.code < Results::RC_CondensationInsideSurface && !glaser) {
            EXPECT_TRUE(real.empty());
            continue;
        }
        // saturation y at each boundary (two where a foil is thinner than a pixel)
        std::map<double, std::vector<double>> psatY;
        // Saturation lines, grouped by the x of each end point.
        for (const QLineF& l : linesWithPen(s.scene, darkBlue, 1.0)) {
            if (l.x1() == l.x2())
                continue;   // the axis
            for (const QPointF& p : {l.p1(), l.p2()})
                psatY[p.x()].push_back(p.y());
        }
        int touching = 0;
        for (double x : s.scene.positions()) {
            ASSERT_TRUE(psatY.count(x));
            // Screen y grows downward, so the smallest y is the highest saturation at that
            // boundary.
            const double highestSaturation = *std::min_element(psatY[x].begin(), psatY[x].end());
            for (const QLineF& l : real) {
                for (const QPointF& p : {l.p1(), l.p2()}) {
                    if (p.x() != x)
                        continue;
                    EXPECT_GE(p.y(), highestSaturation) << "real pressure above saturation at x = " << x;
                    for (double y : psatY[x])
                        touching += std::abs(p.y() - y) <= 1;
                }
            }
        }
        // Contact is demanded only when condensation is reported at a plane or beyond, or when the
        // verdict rests on the Glaser method.
        if (c.code >= Results::RC_OneCondensationPlane || glaser) {
            EXPECT_GT(touching, 0) << "the real pressure reaches saturation at the plane";
        }
    }
}

TEST(DiagramScene, LegendAndCaptionsOfTheVapourPressureDiagram)
{
    const DiagramCase c = diagramCase("plane", withCondensationDays(flatRoof(), 270), Results::RC_OneCondensationPlane);
    GermanLocale german;
    SceneOnImage s;
    s.setup(c.results, c.input, Settings::DT_VapourPressure);
    const QStringList texts = visibleTexts(s.scene);
    for (const char* label : {"Temperature", "Sat. vapour pressure", "Vapour pressure (real)",
                              "Vapour pressure p in [Pa]", "Layer widths in [mm]"})
        EXPECT_TRUE(texts.contains(label)) << label;
    // the extended model's pressures never rise above saturation: no calculated line to list
    EXPECT_FALSE(texts.contains("Vapour pressure (calc.)"));
    // The θ and ° characters are built from their code points.
    EXPECT_TRUE(texts.contains(QString("Temperature %1 in [%2C]").arg(QChar(0x03B8)).arg(QChar(0x00B0))));
    // top: pvsat(20 C) = 288.68 * 1.298^8.02 = 2338 Pa; bottom: the outside vapour pressure
    // 0.8 * 4.689 * 1.436^12.3 = 321.5 Pa
    EXPECT_TRUE(texts.contains("2338"));
    // 321.5 Pa may round either way.
    EXPECT_TRUE(texts.contains("321") || texts.contains("322"));
    for (const char* tick : {"500", "1000", "1500", "2000"})
        EXPECT_TRUE(texts.contains(tick)) << tick << " in " << texts.join(" | ").toStdString();
}

// The legend lists the calculated vapour pressure only where it shows: the Glaser method's straight
// line above saturation, not the extended model's pressures, which stay at or below it.
TEST(DiagramScene, LegendListsTheCalculatedPressureOnlyWhereItIsDrawn)
{
    struct Case { const char* name; InputData input; HeatFlowDirection heatFlow; bool calculated; };
    const Case cases[] = {
        {"flat roof, Glaser", workedExampleFlatRoof(), HeatFlowUpwards, true},
        {"calcium silicate on brick, extended model", calciumSilicateOnBrick(), HeatFlowHorizontal, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Calculation calc;
        calc.calculate(c.input, c.heatFlow);
        SceneOnImage s;
        s.setup(calc.m_results, c.input, Settings::DT_VapourPressure);
        const QStringList texts = visibleTexts(s.scene);
        EXPECT_TRUE(texts.contains("Vapour pressure (real)"));
        // The calculated pressure appears in the legend only for the Glaser case.
        EXPECT_EQ(texts.contains("Vapour pressure (calc.)"), c.calculated) << texts.join(" | ").toStdString();
    }
}

TEST(DiagramScene, WaterContentLevelsAndTicks)
{
    GermanLocale german;
    const DiagramCase c = diagramCase("zone", timberWallZone(), Results::RC_OneCondensationZone);
    SceneOnImage s;
    s.setup(c.results, c.input, Settings::DT_WaterContent);
    const QStringList texts = visibleTexts(s.scene);
    EXPECT_TRUE(texts.contains("0,000"));
    // Zero is written without a minus sign.
    EXPECT_FALSE(texts.contains("-0,000"));
    EXPECT_TRUE(texts.contains("Moisture content w in [m3/m3]"));

    // the OSB's hygroscopic limit: w95 = 0.07 * 0.95 / 0.8 = 0.083125 m3/m3
    const QRectF plot = s.scene.plotArea();
    const double topI = std::trunc(plot.top()), bottomI = std::trunc(plot.bottom());
    const double yTop = std::trunc(topI + 0.05 * (bottomI - topI));
    double wmax = 0;
    for (size_t i = 0; i < c.input.m_layers.size(); ++i)
        wmax = std::max({wmax, c.results.m_innerMoistureContents[i], c.results.m_outerMoistureContents[i]});
    // The water content axis runs from 0 at `bottomI` up to wmax at `yTop`. The limit 0.083125
    // therefore sits 0.083125 / wmax of that span above the bottom.
    const double yOsb = bottomI - 0.083125 * (bottomI - yTop) / wmax;
    const std::vector<QLineF> levels = linesWithPen(s.scene, QColor("dodgerblue"), 0.5);
    // Left boundary of layer index 4, where the level line starts.
    const double osbLeft = s.scene.positions()[4];
    const bool found = std::any_of(levels.begin(), levels.end(), [&](const QLineF& l) {
        // Exact x, y within 1e-6.
        return l.x1() == osbLeft && std::abs(l.y1() - yOsb) < 1e-6;
    });
    EXPECT_TRUE(found);
}

// Results that a damaged file or a failed run could hand over: the drawing stays finite and ends.
TEST(DiagramScene, DamagedResultsDrawAFiniteDiagram)
{
    const DiagramCase zone = diagramCase("zone", timberWallZone(), Results::RC_OneCondensationZone);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        std::function<void(Results&, InputData&)> damage;
        bool temperatureDrawn;
    };
    const std::vector<Case> cases = {
        {"empty vectors of a failed run", [](Results& r, InputData&) {
             // Empty vectors, while the code still claims a condensation plane and carries a
             // Glaser code.
             r = Results(); r.m_resultCode = Results::RC_OneCondensationPlane; r.m_glaserResultCode = 9; }, false},
        {"short boundary vectors", [](Results& r, InputData&) {
             r.m_temperatures.pop_back(); r.m_vaporPressures.pop_back(); r.m_saturationPressures.resize(2); }, false},
        {"short layer vectors", [](Results& r, InputData&) {
             r.m_innerMoistureContents.pop_back(); r.sk_Tavo.clear(); }, true},
        {"NaN temperature", [nan](Results& r, InputData&) { r.m_temperatures[3] = nan; }, false},
        {"infinite pressure", [inf](Results& r, InputData&) { r.m_vaporPressures[0] = inf; }, true},
        {"NaN water content", [nan](Results& r, InputData&) { r.m_outerMoistureContents[2] = nan; }, true},
        {"huge water content", [](Results& r, InputData&) { r.m_outerMoistureContents[2] = 1e300; }, true},
        {"largest double", [](Results& r, InputData&) {
             r.m_innerMoistureContents[1] = std::numeric_limits<double>::max(); }, true},
        {"no water at all", [](Results& r, InputData& in) {
             std::fill(r.m_innerMoistureContents.begin(), r.m_innerMoistureContents.end(), 0.0);
             std::fill(r.m_outerMoistureContents.begin(), r.m_outerMoistureContents.end(), 0.0);
             for (MaterialLayer& l : in.m_layers) l.material.w_80 = 0; }, true},
        {"negative zone width", [](Results& r, InputData&) { r.sk_Tavo[1] = -0.01; }, true},
        {"infinite climate", [inf](Results&, InputData& in) {
             in.m_assessmentConditions.setSingleValue(VT_Temperature, PT_Condensation, true, inf); }, false},
    };
    for (const Case& c : cases) {
        for (Settings::DiagramType type : {Settings::DT_VapourPressure, Settings::DT_WaterContent}) {
            SCOPED_TRACE(std::string(c.name) + (type == Settings::DT_VapourPressure ? " (pv)" : " (w)"));
            Results results = zone.results;
            InputData input = zone.input;
            c.damage(results, input);
            SceneOnImage s;
            s.setup(results, input, type);
            // Every case and both types must give finite item geometry.
            EXPECT_TRUE(allItemsFinite(s.scene));
            // A bound on item count catches runaway ticks or hatching from huge or non-finite
            // values.
            EXPECT_LT(s.scene.items().size(), 3000);
            // The wall and its boundaries are drawn whatever the results hold.
            EXPECT_EQ(s.scene.positions().size(), input.m_layers.size() + 1);   // the wall is drawn
            // The temperature profile is drawn layer by layer only where its data is usable.
            EXPECT_EQ(temperatureLines(s.scene).size(), c.temperatureDrawn ? input.m_layers.size() : 0u);
            QImage image = whiteImage(QSize(800, 520), 96);
            renderScene(s.scene, &image, QRect(0, 0, 800, 520));
        }
    }
}

TEST(DiagramScene, WaterContentAxisTooShortForTicksKeepsItsTopLabel)
{
    GermanLocale german;
    const DiagramCase zone = diagramCase("zone", timberWallZone(), Results::RC_OneCondensationZone);
    SceneOnImage s;
    // A 95 px high rectangle leaves the axis too short for ticks.
    s.setup(zone.results, zone.input, Settings::DT_WaterContent, QRect(0, 0, 800, 95));
    int moistureLabels = 0;
    for (const QString& t : visibleTexts(s.scene))
        moistureLabels += t.startsWith("0,") && t.size() == 5;
    EXPECT_EQ(moistureLabels, 1);
}

TEST(DiagramScene, UnusableResolutionDrawsAsOnScreen)
{
    const DiagramCase zone = diagramCase("zone", timberWallZone(), Results::RC_OneCondensationZone);
    // Each unusable resolution falls back to 1.0.
    for (double res : {std::numeric_limits<double>::quiet_NaN(), 0.0, -3.0}) {
        SCOPED_TRACE(res);
        QImage image = whiteImage(QSize(800, 520), 96);
        DiagramScene scene("SansSerif", false, &image, nullptr);
        scene.setup(QRect(0, 0, 800, 520), &image, res, zone.results, zone.input, Settings::DT_WaterContent);
        EXPECT_TRUE(allItemsFinite(scene));
        // Print margin 5 × 1.0: the wall starts 5 px right of the plot edge, truncated.
        EXPECT_EQ(scene.wallLeft(), std::trunc(scene.plotArea().left() + 5));   // margin 5 * 1.0
    }
}

TEST(DiagramScene, HatchedRectangleGetsABlackHatchUnlessOneIsGiven)
{
    SceneOnImage s;
    // The arguments after the spacing are the hatch pen, the outline pen and the brush, as the
    // checks below show. A default `QPen` as hatch pen yields a black hatch of width 4.
    auto* plain = s.scene.addHatchedRect(10, 20, 100, 50, Loom::HatchingType(1), 8, QPen(), QPen(Qt::red), QBrush());
    EXPECT_EQ(plain->rect(), QRectF(10, 20, 100, 50));
    EXPECT_EQ(plain->hatchPen().color(), QColor(Qt::black));
    EXPECT_EQ(plain->hatchPen().width(), 4);
    EXPECT_EQ(plain->pen().color(), QColor(Qt::red));
    EXPECT_EQ(plain->brush(), QBrush());
    // A given hatch pen is kept, as is the brush colour, and the item belongs to the scene.
    auto* blue = s.scene.addHatchedRect(0, 0, 10, 10, Loom::HatchingType(1), 8, QPen(Qt::blue), QPen(),
                                        QBrush(Qt::yellow));
    EXPECT_EQ(blue->hatchPen().color(), QColor(Qt::blue));
    EXPECT_EQ(blue->brush().color(), QColor(Qt::yellow));
    EXPECT_EQ(blue->scene(), &s.scene);
}

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <QApplication>
#include <QBuffer>
#include <QTextDocumentFragment>
#include <QPainter>
#include <QSvgGenerator>

#include "DiagramTestFixtures.h"
#include "LanguageScope.h"
#include "T2_ResultsWidget.h"
#include "WindowTestHarness.h"

namespace {

const QString red = "<font color=\"#FF0000\">%1</font>";
const QString blue = "<font color=\"#0000FF\">%1</font>";

Results withCode(int code, std::vector<Results::Zone> zones = {}, QStringList messages = {})
{
    Results r;
    r.m_resultCode = code;
    r.m_condensationZones = zones;
    r.m_messages = messages;
    return r;
}

Results fillingTime(double seconds)
{
    Results r = withCode(Results::RC_FillingTimeExceedsPeriod);
    r.m_hygroscopicFillingTime = seconds;
    return r;
}

QString plainText(const QString& html)
{
    return withoutWordJoiners(QTextDocumentFragment::fromHtml(html).toPlainText());
}

const unsigned int DRYING_ROW = 7;

// Caption, value and unit of a row of the summary as last painted.
QStringList summaryRow(T2_ResultsWidget& widget, unsigned int row)
{
    const Loom::Table& table = widget.summaryTable();
    return {plainText(table.cell(0, row).text()), plainText(table.cell(1, row).text()),
            plainText(table.cell(2, row).text())};
}

// The texts a summary of the usual size paints for the input and its results.
QStringList paintedTexts(const InputData& input, const Results& results)
{
    T2_ResultsWidget widget;
    widget.resize(420, 300);
    widget.setData(input, results);
    return paintedTexts(widget);
}

} // namespace


TEST(ResultsWidget, StatusTextForEveryResultCode)
{
    struct Case { const char* name; Results results; QString text; };
    const std::vector<Case> cases = {
        {"no layers", withCode(0), red.arg("No input!")},
        {"invalid input: the error frame instead", withCode(1, {}, {"Layer 1"}), ""},
        {"algorithm failure, two messages", withCode(2, {}, {"First fault.", "Second fault."}),
         red.arg("First fault.") + "<br/>" + red.arg("Second fault.")},
        {"algorithm failure without messages", withCode(2), ""},
        {"more than two planes", withCode(3), red.arg("There is no algorithm for this problem.")},
        {"surface, warm side", withCode(4), red.arg("Condensation on the surface (warm side). No calculation possible.")},
        {"surface, cold side", withCode(5), red.arg("Condensation on the surface (cold side). No calculation possible.")},
        {"one layer", withCode(6), blue.arg("Only one layer. No condensate possible!")},
        {"no condensate", withCode(7), blue.arg("No condensate forms!")},
        {"filling time: 249 d of 90 d", fillingTime(249 * 86400.0),
         blue.arg("The hygroscopic filling time (249 d) is longer than the condensation period (90 d): "
                  "the extended model finds no condensate.")},
        {"one plane", withCode(9, {{2, 3}}), blue.arg("Condensation plane between layers 3 and 4.")},
        {"one zone: the layers between its first and last plane", withCode(10, {{1, 4}}),
         blue.arg("Condensation zone in layers 3 and 4.")},
        {"zone over one layer", withCode(10, {{1, 3}}), blue.arg("Condensation zone in layer 3.")},
        {"zone over three layers", withCode(10, {{0, 4}}), blue.arg("Condensation zone in layers 2 to 4.")},
        {"two planes", withCode(11, {{1, 2}, {3, 4}}),
         blue.arg("Condensation plane between layers 2 and 3; condensation plane between layers 4 and 5.")},
        {"plane and zone", withCode(11, {{0, 1}, {2, 5}}),
         blue.arg("Condensation plane between layers 1 and 2; condensation zone in layers 4 and 5.")},
        {"plane without zone list", withCode(9), blue.arg("Condensation within the construction!")},
        {"zone without zone list", withCode(10), blue.arg("Condensation within the construction!")},
        {"zones without zone list", withCode(11), blue.arg("Condensation within the construction!")},
        {"code 12", withCode(12), red.arg("Unknown result!")},
        {"negative code", withCode(-1), red.arg("Unknown result!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(T2_ResultsWidget::statusText(c.results, 90 * 86400.0), c.text);
    }
}

TEST(ResultsWidget, BeforeAnyDataShowsTheEmptyProjectInGermanNumbers)
{
    GermanLocale german;
    T2_ResultsWidget widget;
    widget.resize(420, 300);
    const QStringList texts = paintedTexts(widget);
    // U-value by ISO 6946 of no layers: 1 / (0.04 + 0.13) = 5.882
    for (const char* text : {"Construction thickness", "0,000", "5,882", "No input!"})
        EXPECT_TRUE(texts.contains(text)) << text << " not in " << texts.join(" | ").toStdString();
    // no condensate, so no drying time: a dash without a unit, never "0,00 d"
    EXPECT_EQ(summaryRow(widget, DRYING_ROW), QStringList({"Drying time", QString::fromUtf8("\u2013"), ""}));
    EXPECT_FALSE(texts.contains("0,00"));
}

// The drying-time row for every kind of outcome: days with the two decimals the verdict is judged
// on, "No drying" for a condensate that does not dry out, a dash where no condensate was computed.
TEST(ResultsWidget, DryingTimeRow)
{
    GermanLocale german;
    const QString dash = QString::fromUtf8("\u2013");
    struct Case { const char* name; int code; double seconds; QString value; QString unit; };
    const Case cases[] = {
        {"zone drying in 44.5 d", Results::RC_OneCondensationZone, 44.5 * 86400, "44,50", "d"},
        {"plane drying in 89.996 d", Results::RC_OneCondensationPlane, 89.996 * 86400, "90,00", "d"},
        {"zones that do not dry out", Results::RC_SeveralPlanesOrZones, -172800, "No drying", ""},
        {"no condensate", Results::RC_NoCondensate, 0, dash, ""},
        {"one layer", Results::RC_OneLayer, 0, dash, ""},
        {"no free water after the filling time", Results::RC_FillingTimeExceedsPeriod, 0, dash, ""},
        {"no solution of the extended model", Results::RC_AlgorithmFailure, Calculation::NO_DRYING, dash, ""},
        {"surface condensation", Results::RC_CondensationInsideSurface, 0, dash, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Results results = withCode(c.code, {{1, 2}});
        results.m_condensateMass = c.code >= Results::RC_OneCondensationPlane ? 0.2 : 0;
        results.m_dryingTime = c.seconds;
        T2_ResultsWidget widget;
        widget.resize(420, 300);
        widget.setData(makeInput({{brick(), 0.24}, {mineralWool(), 0.1}, {render(), 0.01}}), results);
        paintedTexts(widget);
        EXPECT_EQ(summaryRow(widget, DRYING_ROW), QStringList({"Drying time", c.value, c.unit}));
    }
}

TEST(ResultsWidget, TimberFrameWallFiguresCheckedByHand)
{
    struct Case { const char* name; QLocale locale; QStringList numbers; };
    QLocale german(QLocale::German, QLocale::Germany);
    german.setNumberOptions(QLocale::OmitGroupSeparator);
    // thickness 12.5 + 0.2 + 160 + 15 + 60 mm = 0.2477 m; R = 0.0125/0.25 + 0.0002/0.4 + 0.16/0.035
    // + 0.015/0.13 + 0.06/0.045 = 6.0706 m2K/W; U = 1 / (0.17 + 6.0706) = 0.1602 W/(m2K)
    const std::vector<Case> cases = {
        {"German", german, {"0,248", "6,071", "0,160", "0,000"}},
        {"English", QLocale::c(), {"0.248", "6.071", "0.160", "0.000"}},
    };
    const InputData input = timberFrameWall(true);
    const Results results = calculated(input);
    ASSERT_EQ(results.m_resultCode, Results::RC_NoCondensate);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QLocale previous;
        QLocale::setDefault(c.locale);
        const QStringList texts = paintedTexts(input, results);
        QLocale::setDefault(previous);
        for (const QString& n : c.numbers)
            EXPECT_TRUE(texts.contains(n)) << n.toStdString() << " not in " << texts.join(" | ").toStdString();
        EXPECT_TRUE(texts.contains("No condensate forms!"));
        // nothing condenses, nothing dries: the dash, not a drying time of 0.00 days
        EXPECT_TRUE(texts.contains(QString::fromUtf8("\u2013")));
        EXPECT_FALSE(texts.contains(QLocale(c.locale).toString(0.0, 'f', 2)));
    }
}

// A negative drying time says the condensate does not dry out, and a failed
// calculation leaves infinite masses: neither is shown as a number.
TEST(ResultsWidget, NoDryingAndMissingFiguresAreNotShownAsNumbers)
{
    GermanLocale german;
    const InputData input = timberWallZone();
    Results results = calculated(input);
    results.m_dryingTime = -172800;
    results.m_condensateMass = 0.0456;
    QStringList texts = paintedTexts(input, results);
    EXPECT_TRUE(texts.contains("No drying")) << texts.join(" | ").toStdString();
    EXPECT_FALSE(texts.contains("-2,00"));
    EXPECT_TRUE(texts.contains("0,046"));
    EXPECT_TRUE(texts.join(" ").contains("Condensation zone in layers 3 and 4.")) << texts.join(" | ").toStdString();

    results.m_condensateMass = std::numeric_limits<double>::infinity();
    texts = paintedTexts(input, results);
    EXPECT_TRUE(texts.contains(QString::fromUtf8("\u2013"))) << texts.join(" | ").toStdString();
    EXPECT_FALSE(texts.join(" ").contains("inf"));
}

TEST(ResultsWidget, InvalidInputListsTheErrorsInsteadOfTheTable)
{
    const InputData input = makeInput({{brick(), 0.24}, {calcMaterial("Wet", 0.5, 10, 0.09, 0.1, 0.01), 0.02}});
    const Results results = calculated(input);
    ASSERT_EQ(results.m_resultCode, Results::RC_InvalidInput);
    ASSERT_FALSE(results.m_messages.isEmpty());
    EXPECT_EQ(T2_ResultsWidget::inputErrorText(results),
              red.arg("Invalid input!") + "<br/>" + results.m_messages.join("<br/>"));

    const QStringList texts = paintedTexts(input, results);
    EXPECT_TRUE(texts.contains("Invalid input!"));
    EXPECT_FALSE(texts.contains("Construction thickness"));
    EXPECT_TRUE(texts.join(" ").contains("layer 2"));

    // a value outside its range: the check's line names the layer's material as typed, not read as markup
    const InputData refused = makeInput({{brick(), 0.24}, {calcMaterial("Foil <PE>", 1e300, 10, 0.01, 0.1, 0.01), 0.02}});
    const QString all = paintedTexts(refused, calculated(refused)).join(" ");
    EXPECT_TRUE(all.contains("Layer 2 'Foil <PE>': the thermal conductivity")) << all.toStdString();
}

// A summer that wets the construction: the planes at 5 C (872 Pa at saturation) under outside
// air of 30 C and 90 % (0.9 * 4246 = 3821 Pa) take up vapour instead of giving it off. Nothing
// evaporates and the condensate never dries: no figure below zero, and the verdict fails.
TEST(ResultsWidget, ASummerThatWetsTheConstructionDriesNothing)
{
    InputData input = timberWallTwoPlanes();
    for (bool inside : {true, false}) {
        input.m_assessmentConditions.setSingleValue(VT_Temperature, PT_Evaporation, inside, inside ? 5 : 30);
        input.m_assessmentConditions.setSingleValue(VT_RelativeHumidity, PT_Evaporation, inside, 90);
    }
    input.check();
    const Results results = calculated(input);
    ASSERT_NE(results.m_resultCode, Results::RC_InvalidInput) << results.m_messages.join(" ").toStdString();
    EXPECT_GT(results.m_glaserCondensateMass, 0);
    EXPECT_EQ(results.m_glaserEvaporableMass, 0);
    EXPECT_EQ(results.m_glaserDryingTime, Calculation::NO_DRYING);
    T2_ResultsWidget widget;
    widget.resize(460, 600);
    widget.setData(input, results);
    T2Test::grabToPng(&widget, "results_summer_wets_the_construction");
    const QStringList texts = paintedTexts(widget);
    const int row = texts.indexOf("Evaporable mass (Glaser)");
    ASSERT_GE(row, 0) << texts.join(" | ").toStdString();
    EXPECT_EQ(texts.value(row + 1), "0.000") << texts.join(" | ").toStdString();
    EXPECT_EQ(texts.value(texts.indexOf("Drying time (Glaser)") + 1), "No drying");
    // the Glaser verdict is the last row; its label is broken over two lines
    EXPECT_EQ(texts.last(), "not fulfilled") << texts.join(" | ").toStdString();
}

TEST(ResultsWidget, PicturesForEveryKindOfOutcome)
{
    GermanLocale german;
    for (const DiagramCase& c : realisticDiagramCases()) {
        SCOPED_TRACE(c.name);
        T2_ResultsWidget widget;
        widget.setData(c.input, c.results);
        // as tall as it asks to be: the main window scrolls it when the room is smaller
        widget.resize(460, widget.heightForWidth(460));
        EXPECT_FALSE(T2Test::grabToPng(&widget, QString("results_%1").arg(c.name)).isEmpty());
        // what a planner must see: every row with its caption, and nothing cut at the edges
        const QStringList texts = paintedTexts(widget);
        const bool invalid = c.results.m_resultCode == Results::RC_InvalidInput;
        const QStringList captions = invalid ? QStringList{"Invalid input!"}
            : QStringList{"Construction thickness", "U-value (ISO 6946)", "Drying time"};
        for (const QString& caption : captions)
            EXPECT_TRUE(texts.contains(caption)) << caption.toStdString() << ": " << texts.join(" | ").toStdString();
        const QImage image = widget.grab().toImage();
        const QColor background = image.pixelColor(image.width() - 1, image.height() - 1);
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixelColor(x, image.height() - 2), background) << "cut at the bottom, x " << x;
        for (int y = 0; y < image.height(); ++y)
            ASSERT_EQ(image.pixelColor(image.width() - 2, y), background) << "cut at the right, y " << y;
    }
}

// The DIN 4108-3 flat roof: the extended model has no solution, so the panel shows the Glaser
// result beside it (0.032 kg/m2 condensate, 0.022 kg/m2 evaporable, checked by hand in the core
// tests) and the one line on which method the verdict rests.
TEST(ResultsWidget, FlatRoofShowsTheGlaserResultAndTheBasisOfTheVerdict)
{
    const InputData input = workedExampleFlatRoof();
    Calculation calc;
    calc.calculate(input, HeatFlowUpwards);
    const Results& results = calc.m_results;
    ASSERT_EQ(results.m_resultCode, Results::RC_AlgorithmFailure);
    T2_ResultsWidget widget;
    widget.resize(460, 480);
    widget.setData(input, results);
    const QStringList texts = paintedTexts(widget);
    const QString all = texts.join(" ");   // wrapped lines are separate texts
    for (const char* text : {"0.032", "0.022", "not fulfilled"})
        EXPECT_TRUE(texts.contains(text)) << text << " not in " << all.toStdString();
    for (const char* text : {"Glaser method: condensation plane between layers 3 and 4.", "DIN 4108-3 by the Glaser method",
                             "Not fulfilled: drying time 127.", "d > 90\u00a0d."})
        EXPECT_TRUE(all.contains(text)) << text << " not in " << all.toStdString();
    EXPECT_TRUE(all.contains("DIN 4108-3 verdict on the Glaser method:")) << all.toStdString();
    EXPECT_TRUE(all.contains("no liquid water")) << all.toStdString();
    EXPECT_FALSE(all.contains("Unspecific"));
    // the extended model computed no condensate mass and no drying time: dashes, not 0.000 and 0.00
    EXPECT_FALSE(texts.contains("0.000"));
    EXPECT_FALSE(texts.contains("0.00"));
    EXPECT_FALSE(all.contains("No drying"));
    T2Test::grabToPng(&widget, "results_flat_roof_worked_example");
    // at the size the main window gives the panel (1280 x 800 screen)
    widget.resize(397, 360);
    T2Test::grabToPng(&widget, "results_flat_roof_worked_example_main_window_size");
}

TEST(ResultsWidget, FloorWithLongFillingTimeIsJudgedOnTheModel)
{
    const InputData input = floorOverCellar();
    Calculation calc;
    calc.calculate(input, HeatFlowDownwards);
    ASSERT_EQ(calc.m_results.m_resultCode, Results::RC_FillingTimeExceedsPeriod);
    T2_ResultsWidget widget;
    widget.resize(460, 480);
    widget.setData(input, calc.m_results);
    const QString all = paintedTexts(widget).join(" ");
    EXPECT_TRUE(all.contains("is longer than the condensation period (90 d): the extended model finds no condensate."))
        << all.toStdString();
    EXPECT_TRUE(all.contains("DIN 4108-3 verdict on the extended model.")) << all.toStdString();
    EXPECT_TRUE(all.contains(QString("%1").arg(calc.m_results.m_glaserCondensateMass, 0, 'f', 3)));
    T2Test::grabToPng(&widget, "results_floor_over_cellar");
}

// Surface condensation and failed runs computed no condensate and no drying time: a dash for both,
// in the extended model's rows and in the Glaser rows alike.
TEST(ResultsWidget, OutcomesWithoutFiguresShowDashes)
{
    const QString dash = QString::fromUtf8("\u2013");
    for (int code : {Results::RC_AlgorithmFailure, Results::RC_CondensationInsideSurface,
                     Results::RC_CondensationOutsideSurface}) {
        SCOPED_TRACE(code);
        Results results = withCode(code);
        results.m_glaserResultCode = code == Results::RC_AlgorithmFailure ? Results::RC_InvalidInput : code;
        const QStringList texts = paintedTexts(makeInput({{brick(), 0.24}}), results);
        // condensate, drying time and verdict of both methods, evaporable mass of the Glaser method
        EXPECT_EQ(texts.count(dash), 7) << texts.join(" | ").toStdString();
        EXPECT_FALSE(texts.contains("0.00"));
        EXPECT_FALSE(texts.contains("No drying"));
    }
}

// The summary tells the scroll area around it how tall it is for a width, and how narrow
// it may get: at that width no caption word is broken, in every language; the error list
// of invalid input is measured too.
TEST(ResultsWidget, MeasuresItsHeightAndNarrowestWidth)
{
    const InputData input = timberWallZone();
    const Results results = calculated(input);
    for (const char* language : {"en", "de", "pl"}) {
        SCOPED_TRACE(language);
        LanguageScope scope(language);
        T2_ResultsWidget widget;
        widget.setData(input, results);
        EXPECT_TRUE(widget.sizePolicy().hasHeightForWidth());
        const int narrowest = widget.minimumSizeHint().width();
        widget.resize(narrowest, widget.heightForWidth(narrowest));
        widget.show();
        QApplication::processEvents();
        T2Test::grabToPng(&widget, QString("results_narrowest_%1").arg(language));
        EXPECT_EQ(brokenCaptionWords(widget), QStringList());
        const Loom::Table& table = widget.summaryTable();
        // wherever its lines break, also in a panel squeezed below its hint, a figure keeps its unit
        for (int width = narrowest / 2; width < 2 * narrowest; width += 5) {
            widget.resize(width, widget.heightForWidth(width));
            const QStringList parted = figuresPartedFromTheirUnits(table, paintedTexts(widget));
            EXPECT_TRUE(parted.isEmpty()) << width << ": " << parted.join(" | ").toStdString();
        }
        widget.resize(narrowest, widget.heightForWidth(narrowest));
        EXPECT_EQ(widget.height(), int(std::ceil(table.tableSize().height())));
        // narrower means taller, wider never taller
        EXPECT_GT(widget.heightForWidth(narrowest), widget.heightForWidth(3 * narrowest));
    }
    Results invalid = results;
    invalid.m_resultCode = Results::RC_InvalidInput;
    for (int i = 0; i < 12; ++i)
        invalid.m_messages << "Layer #2: the moisture content at 80 % RH is higher than at saturation.";
    T2_ResultsWidget widget;
    widget.setData(input, invalid);
    EXPECT_GT(widget.heightForWidth(300), 12 * widget.fontMetrics().height());
}

// The layouts around the summary ask for its narrowest width several times per change: the
// texts are measured once, and again after new results, another font or another language,
// each time to what a summary made for that state measures.
TEST(ResultsWidget, MeasuresItsNarrowestWidthOncePerChange)
{
    const InputData input = timberWallZone();
    Results results = calculated(input);
    T2_ResultsWidget widget;
    widget.setData(input, results);
    auto freshHint = [&input, &results](const QFont& font) {
        T2_ResultsWidget fresh;
        fresh.setFont(font);
        fresh.setData(input, results);
        return fresh.minimumSizeHint();
    };
    int measured = widget.measureCount();
    QSize previous = widget.minimumSizeHint();
    EXPECT_EQ(widget.measureCount(), measured + 1);
    EXPECT_EQ(widget.minimumSizeHint(), previous);
    EXPECT_EQ(widget.minimumSizeHint(), previous);
    EXPECT_EQ(widget.measureCount(), measured + 1);

    // each change widens the summary; asked twice, it is measured once
    auto expectOneMeasurement = [&](const char* change) {
        SCOPED_TRACE(change);
        const QSize hint = widget.minimumSizeHint();
        EXPECT_EQ(widget.minimumSizeHint(), hint);
        EXPECT_EQ(widget.measureCount(), ++measured + 1);
        EXPECT_GT(hint.width(), previous.width());
        EXPECT_EQ(hint, freshHint(widget.font()));
        previous = hint;
    };
    results.m_condensateMass = 123456789.0;
    widget.setData(input, results);
    expectOneMeasurement("a wider figure");

    QFont font = widget.font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    widget.setFont(font);
    expectOneMeasurement("a larger font");

    // a long word glued onto every text: a language whose captions need a wider summary, whatever the font
    AffixTranslator translator(QString(), "Wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww");
    LanguageScope language("en", &translator);
    QApplication::processEvents();	// the language change reaches the widgets as a posted event
    expectOneMeasurement("another language");
}

// The panel shows the program's DIN 4108-3 verdict with its basis, as the report's summary does,
// why a verdict fails, and the one line where the Glaser method disagrees; the Glaser method's own
// verdict stays labelled as such. Figures checked by hand in the core tests.
TEST(ResultsWidget, ShowsTheProgramsVerdictItsBasisAndTheDisagreement)
{
    Results osbAndSpruce;     // the plane between OSB and spruce holds 0.25 kg/m2; the spruce allows 0.225
    osbAndSpruce.m_resultCode = Results::RC_AlgorithmFailure;
    osbAndSpruce.m_glaserResultCode = Results::RC_OneCondensationPlane;
    osbAndSpruce.m_glaserZones = {{2, 2}};
    osbAndSpruce.m_glaserPlaneMasses = {0, 0, 0.25, 0};
    osbAndSpruce.m_glaserCondensateMass = 0.25;
    osbAndSpruce.m_glaserEvaporableMass = 0.5;
    osbAndSpruce.m_glaserDryingTime = 30 * 86400.0;
    const InputData osbSpruceInput = makeInput({{gypsumBoard(), 0.0125},
        {timberMaterial("OSB", 600, 0.13, 200, 0.07, 0.55, 0.001, false, true), 0.015},
        {timberMaterial("Spruce", 450, 0.13, 50, 0.07, 0.6, 0.001, true, false), 0.01}});
    struct Case { const char* name; InputData input; Results results; QString verdict; QStringList lines; };
    const QString sq = QString(QChar(0x00B2));
    const std::vector<Case> cases = {
        {"masonry_interior_insulation", makeInput({{limePlaster(), 0.01}, {calcMaterial("Calcium silicate", 0.06, 6, 0.005, 0.9, 0.008), 0.06},
                       {brick(), 0.24}, {render(), 0.02}}), Results(), "fulfilled",
         {"DIN 4108-3 verdict on the extended model.",
          QString("The methods disagree: extended model 0.892 kg/m%1: fulfilled; Glaser method 1.404 kg/m%1: "
                    "not fulfilled (condensate 1.404 kg/m%1 > 1.0 kg/m%1).").arg(sq)}},
        {"timber_frame_wall_12_layers", timberFrameWallTwelveLayers(), Results(), "fulfilled",
         {"DIN 4108-3 verdict on the Glaser method: the extended model has no solution for this construction."}},
        {"concrete_interior_insulation_w80_0.045", concreteInteriorInsulation(0.045), Results(), "fulfilled",
         {"The methods disagree: extended model 0.000 kg/m"}},
        {"osb_and_spruce", osbSpruceInput, osbAndSpruce, "not fulfilled",
         {QString("Not fulfilled: Spruce (layer 3): 0.250 kg/m%1 > 0.225 kg/m%1.").arg(sq)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Results results = c.results.m_resultCode == Results::RC_NoLayers ? calculated(c.input) : c.results;
        T2_ResultsWidget widget;
        widget.resize(460, 560);
        widget.setData(c.input, results);
        const QStringList texts = paintedTexts(widget);
        const QString all = texts.join(" ");
        EXPECT_EQ(plainText(T2_ResultsWidget::verdictText(c.input, results)), c.verdict);
        for (const QString& line : c.lines)
            EXPECT_TRUE(plainText(T2_ResultsWidget::explanationText(c.input, results)).contains(line))
                << line.toStdString() << "\n" << plainText(T2_ResultsWidget::explanationText(c.input, results)).toStdString();
        EXPECT_TRUE(all.contains("DIN 4108-3 by the Glaser method")) << all.toStdString();
        T2Test::grabToPng(&widget, QString("results_verdict_%1").arg(c.name));
    }
}

#ifndef DiagramTestFixturesH
#define DiagramTestFixturesH

#include <algorithm>
#include <vector>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QSvgGenerator>
#include <QTextDocumentFragment>
#include <QWidget>
#include <QXmlStreamReader>

#include "../T2/CalculationFixtures.h"
#include "T2_Calculation.h"
#include "T2_DiagramScene.h"
#include "T2_DiagramView.h"
#include "T2_Results.h"
#include "T2_ResultsWidget.h"
#include "WindowTestHarness.h"

// Results of the core for an input, as the project computes them.
inline Results calculated(const InputData& input)
{
    Calculation calc;
    calc.calculate(input, HeatFlowHorizontal);
    return calc.m_results;
}

// A construction with the results the core computes for it and the codes it must give.
struct DiagramCase {
    const char* name;       // also the file name of its pictures
    InputData input;
    Results results;
    int code;               // extended model
};

inline DiagramCase diagramCase(const char* name, const InputData& input, int code)
{
    return {name, input, calculated(input), code};
}

// One realistic construction per outcome a building physicist meets.
inline std::vector<DiagramCase> realisticDiagramCases()
{
    const InputData brickWall = makeInput({{brick(), 0.24}});
    return {
        diagramCase("no_condensation", timberFrameWall(true), Results::RC_NoCondensate),
        diagramCase("one_plane", withCondensationDays(flatRoof(), 270), Results::RC_OneCondensationPlane),
        // the verdict rests on the Glaser method: its pressures are drawn
        diagramCase("filling_time", flatRoof(), Results::RC_FillingTimeExceedsPeriod),
        diagramCase("one_zone", timberWallZone(), Results::RC_OneCondensationZone),
        diagramCase("two_zones", timberWallTwoPlanes(), Results::RC_SeveralPlanesOrZones),
        diagramCase("surface_condensation", withClimate(brickWall, VT_RelativeHumidity, true, 95),
                    Results::RC_CondensationInsideSurface),
        diagramCase("failed_three_planes", wallWithFoils({0.12, 0.04, 0.04}, 3.0), Results::RC_AlgorithmFailure),
        diagramCase("invalid_input", makeInput({{brick(), 0.24}, {calcMaterial("Wet", 0.5, 10, 0.09, 0.1, 0.01), 0.02}}),
                    Results::RC_InvalidInput),
    };
}

// Folder for pictures the tests write; looked at by people, compared by nobody.
inline QString diagramImageDir()
{
    return T2Test::imageDir();
}

// A white image of the given size at the given resolution in dots per inch.
inline QImage whiteImage(QSize size, double dpi)
{
    QImage image(size, QImage::Format_ARGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    return image;
}

// Draws a scene's picture as a report or the view does: set up for the device, then rendered.
inline void renderScene(DiagramScene& scene, QPaintDevice* device, QRect rect)
{
    QPainter painter(device);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(rect), scene.sceneRect(), Qt::KeepAspectRatio);
}

// The parts of an SVG file a test reads back.
struct SvgContent {
    QString title;
    QString description;
    QStringList texts;      // every <text> element, trimmed
};

inline SvgContent readSvg(const QByteArray& svg)
{
    SvgContent content;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("title"))
            content.title = xml.readElementText();
        else if (xml.name() == QLatin1String("desc"))
            content.description = xml.readElementText();
        else if (xml.name() == QLatin1String("text"))
            content.texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    }
    return content;
}

// German number format as the program sets it: decimal comma, no group separators.
struct GermanLocale {
    QLocale previous;
    GermanLocale() {
        QLocale german(QLocale::German, QLocale::Germany);
        german.setNumberOptions(QLocale::OmitGroupSeparator);
        QLocale::setDefault(german);
    }
    ~GermanLocale() { QLocale::setDefault(previous); }
};

// The diagram of that type for the data, shown at that size on screen.
inline void showDiagram(DiagramView& view, const QSize& size, Settings::DiagramType type,
						const InputData& input, const Results& results) {
	view.resize(size);
	view.setDiagramType(type);
	view.show();
	view.setData(&view, input, results, 1.0);
	QCoreApplication::processEvents();
}

// The texts the widget paints, read back from an SVG rendering.
inline QStringList paintedTexts(QWidget& widget) {
	QBuffer buffer;
	buffer.open(QIODevice::WriteOnly);
	QSvgGenerator svg;
	svg.setOutputDevice(&buffer);
	svg.setSize(widget.size());
	{
		QPainter painter(&svg);
		widget.render(&painter);
	}
	return readSvg(buffer.data()).texts;
}

// Text without the invisible word joiners that keep a unit whole.
inline QString withoutWordJoiners(QString text) {
	return text.remove(QChar(0x2060));
}

// The words of the summary's captions that are not painted whole on one line.
inline QStringList brokenCaptionWords(T2_ResultsWidget& summary) {
	const QStringList painted = paintedTexts(summary);
	const Loom::Table& table = summary.summaryTable();
	QStringList broken;
	for (unsigned int row = 0; row < table.rowCount(); ++row) {
		const QString caption = QTextDocumentFragment::fromHtml(withoutWordJoiners(table.cell(0, row).text())).toPlainText();
		for (const QString& word : caption.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
			const bool whole = std::any_of(painted.begin(), painted.end(), [&word](const QString& line) {
				return withoutWordJoiners(line).split(QRegularExpression("[\\s\\x{00A0}]+")).contains(word);
			});
			if (!whole)
				broken << word;
		}
	}
	return broken;
}

// The figures with a unit (a mass per area, a drying reserve) in the table's cells that are not
// painted on one line with their unit, or whose unit is broken; each one found is added to found.
inline QStringList figuresPartedFromTheirUnits(const Loom::Table& table, const QStringList& painted,
											   QSet<QString>* found = nullptr) {
	const QString lines = withoutWordJoiners(painted.join('\n')).replace(QChar::Nbsp, ' ');
	// a limit written kg/m<sup>2</sup> is painted as two runs: its figure and unit up to the exponent
	static const QRegularExpression figureAndUnit(QString::fromUtf8("\\d+(?:[.,]\\d+)? (kg/m\u00b2(?!\\w)|kg/m(?=2(?!\\w))|g/\\(m\u00b2a\\))"));
	QStringList parted;
	for (unsigned int row = 0; row < table.rowCount(); ++row)
		for (unsigned int col = 0; col < table.columnCount(); ++col) {
			const QString cell = withoutWordJoiners(QTextDocumentFragment::fromHtml(table.cell(col, row).text())
				.toPlainText()).replace(QChar::Nbsp, ' ');
			for (auto m = figureAndUnit.globalMatch(cell); m.hasNext();) {
				const QRegularExpressionMatch match = m.next();
				if (found != nullptr)
					*found << match.captured();
				if (!lines.contains(match.captured()))
					parted << match.captured();
			}
		}
	return parted;
}

#endif // DiagramTestFixturesH

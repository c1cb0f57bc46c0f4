#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <QImage>

#include "ReportTestFixtures.h"

namespace {

const QSize PAGE(718, 1047);	// A4 less 20 mm margins at 96 dpi

// Every page of the report, each drawn on the same image of the page size at the resolution.
std::vector<QImage> drawnPages(Report& report, QImage& device) {
	std::vector<QImage> pages;
	for (int page = 1; page == 1 || page <= report.m_pageCount; ++page) {
		device.fill(Qt::white);
		report.printPage(&device, unsigned(page));
		pages.push_back(device.copy());
	}
	return pages;
}

} // namespace

// A report drawn again keeps what it measured only while nothing the measures depend
// on changed: after every change it draws exactly what a new report draws.
TEST(ReportRedraw, DrawnAgainEqualsANewReport) {
	struct Case {
		const char*								name;
		std::function<void(ReportProject&)>		change;
		int										pointSize;
		double									dpi;
	};
	const Case cases[] = {
		{"nothing changed", [](ReportProject&) {}, 10, 96},
		{"larger font", [](ReportProject&) {}, 14, 96},
		{"coarser device", [](ReportProject&) {}, 10, 72},
		{"layer renamed and thicker", [](ReportProject& p) {
			p.input.m_layers[1].material.name = "Calcium silicate board, capillary active";
			p.input.m_layers[1].m_width = 0.08;
			p.results = calculated(p.input);
		}, 10, 96},
	};
	ReportSettingsScope scope;
	// the text sections and tables; the diagram scenes keep their items for a new device
	scope.settings().m_activatedFrames = allFrames();
	for (ReportFrame drawing : {FrameSketch, FrameWaterContentDiagram, FrameVapourPressureDiagram})
		scope.settings().m_activatedFrames.remove(drawing);
	QFont& reportFont = Settings::instance().m_reportFont;
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		ReportProject project = realisticReportProjects()[1];
		Report kept(Settings::instance().m_fontFamily);
		kept.set(project.input, project.results, project.info, scope.settings());
		reportFont.setPointSize(10);
		QImage first = whiteImage(PAGE, 96);
		drawnPages(kept, first);
		c.change(project);
		reportFont.setPointSize(c.pointSize);
		QImage device = whiteImage(PAGE, c.dpi);
		const std::vector<QImage> again = drawnPages(kept, device);

		Report fresh(Settings::instance().m_fontFamily);
		reportFont.setPointSize(c.pointSize);	// a new report resets the report font
		fresh.set(project.input, project.results, project.info, scope.settings());
		const std::vector<QImage> expected = drawnPages(fresh, device);
		ASSERT_EQ(again.size(), expected.size());
		for (size_t i = 0; i < again.size(); ++i)
			EXPECT_TRUE(again[i] == expected[i]) << "page " << i + 1;
	}
}

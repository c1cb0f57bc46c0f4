/*
 * Shows the report preview at a desktop size and checks its title, that at least three pages are
 * rendered, the default zoom and that the first settings page is open, then grabs one picture per
 * settings page.
 */
#include "ReportPreviewFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QToolBox>

TEST_F(ReportPreviewTest, ShowsTheRenderedFirstPageBesideTheSettings) {
	preview().resize(1400, 900);	// a planner's screen, not the small offscreen one
	ReportPreview& dialog = shown();
	EXPECT_EQ(dialog.windowTitle(), "Report Preview Dialog");
	EXPECT_GE(pageView()->pageCount(), 3);
	EXPECT_EQ(child<QComboBox>("comboBoxZoomOptions")->currentText(), "Fit to Page Width");
	EXPECT_EQ(child<QToolBox>("toolBox")->currentIndex(), 0);
	T2Test::grabToPng(&dialog, "report_preview_general");
	QToolBox* pages = child<QToolBox>("toolBox");
	const char* const names[] = {"general", "input", "diagrams", "results", "remarks"};
	// Starts at 1 because page 0 was grabbed above as "general"; names is indexed by page, so the
	// tool box may have at most five pages.
	for (int i = 1; i < pages->count(); ++i) {
		pages->setCurrentIndex(i);
		T2Test::grabToPng(&dialog, QString("report_preview_%1").arg(names[i]));
	}
}

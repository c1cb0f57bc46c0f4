#include "ReportPreviewFixture.h"

#include <algorithm>

namespace {

// Number of renderings the spy saw: the dialog emits progress 0 after each.
int renderings(const QSignalSpy& spy) {
	return int(std::count(spy.cbegin(), spy.cend(), QVariantList{0}));
}

} // namespace

// Edits in one event-loop turn return at once and cost one rendering, which shows the
// state after the last of them.
TEST_F(ReportPreviewTest, BurstOfUpdatesRendersOnceWithTheLastState) {
	shown();
	ASSERT_GE(pageView()->pageCount(), 3);
	QSignalSpy rendered(&preview(), &ReportPreview::progress);
	// switching the sections off one by one, down to a report of one page
	for (int f = FrameSketch; f < NUM_REPORT_FRAMES; ++f) {
		reportSettings().m_activatedFrames.remove(ReportFrame(f));
		Project::instance().setModified(Project::MT_Data);
		preview().updatePreview();
		EXPECT_EQ(renderings(rendered), 0) << "the edit waited for a rendering";
	}
	QApplication::processEvents();
	EXPECT_EQ(renderings(rendered), 1);
	EXPECT_EQ(pageView()->pageCount(), 1);
	QApplication::processEvents();
	EXPECT_EQ(renderings(rendered), 1);
}

// A request made while the pages are drawn draws nothing: no rendering follows
// it, and the preview does not keep itself busy.
TEST_F(ReportPreviewTest, RequestFromInsideTheDrawingDrawsNothing) {
	shown();
	QSignalSpy rendered(&preview(), &ReportPreview::progress);
	const QMetaObject::Connection echo = QObject::connect(&preview(), &ReportPreview::progress,
		[this](int value) { if (value == FrameDisclaimer + 1) preview().updatePreview(); });
	preview().updatePreview();
	QApplication::processEvents();
	QApplication::processEvents();
	QObject::disconnect(echo);
	EXPECT_EQ(renderings(rendered), 1);
}

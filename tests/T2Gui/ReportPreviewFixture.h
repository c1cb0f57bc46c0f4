#ifndef ReportPreviewFixtureH
#define ReportPreviewFixtureH

#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrintPreviewWidget>
#include <QSignalSpy>

#include "ReportTestFixtures.h"
#include "T2_Project.h"
#include "T2_ReportPreview.h"
#include "T2_Settings.h"
#include "WindowTestHarness.h"

// A report preview on the project of a brick wall with interior insulation
// (condensate that dries out); settings, font and undo stack restored afterwards.
class ReportPreviewTest : public ::testing::Test {
protected:
	void SetUp() override {
		Settings& settings = Settings::instance();
		m_savedFont = settings.m_reportFont;
		m_savedLastExport = settings.m_lastExportFile;
		m_savedLastProject = settings.m_lastProjectFile;
		settings.m_reportSettings.m_activatedFrames = allFrames();
		Project::instance().create();
		Document& doc = *Project::instance().document();
		doc.m_inputData = brickWallInteriorInsulation();
		doc.m_projectInformation = projectInformation("Refurbishment Hafenstrasse 12",
													  "AW-02 brick wall, calcium silicate inside");
		Project::instance().setModified(Project::MT_Data);
		Project::instance().clearModified();
		settings.m_undoStack.clear();
	}
	void TearDown() override {
		m_preview.reset();
		Project::instance().destroy();
		Project::instance().clearModified();
		Settings& settings = Settings::instance();
		settings.m_undoStack.clear();
		settings.m_reportFont = m_savedFont;
		settings.m_lastExportFile = m_savedLastExport;
		settings.m_lastProjectFile = m_savedLastProject;
	}

	// The dialog, made on first use as the main window does.
	ReportPreview& preview() {
		if (!m_preview)
			m_preview.reset(new ReportPreview(nullptr));
		return *m_preview;
	}
	// Shows the dialog and waits until its pages are rendered.
	ReportPreview& shown() {
		QSignalSpy rendered(&preview(), &ReportPreview::progress);
		preview().show();
		waitForRendering(rendered);
		return preview();
	}
	template <class T> T* child(const char* name) {
		T* widget = preview().findChild<T*>(name);
		EXPECT_NE(widget, nullptr) << name;
		return widget;
	}
	QPrintPreviewWidget* pageView() { return preview().findChild<QPrintPreviewWidget*>(); }

	// True when the report was drawn (progress 0) since the spy was made.
	static bool waitForRendering(QSignalSpy& spy, int timeoutMs = 10000) {
		QElapsedTimer clock;
		clock.start();
		while (!spy.contains(QVariantList{0}) && clock.elapsed() < timeoutMs)
			QApplication::processEvents(QEventLoop::AllEvents, 20);
		return spy.contains(QVariantList{0});
	}

	static ReportSettings& reportSettings() { return Settings::instance().m_reportSettings; }
	static Document& document() { return *Project::instance().document(); }
	static QUndoStack& undoStack() { return Settings::instance().m_undoStack; }

	// A fresh folder under the build folder for the files of one test.
	static QString outputDir(const QString& name) {
		QDir dir(reportOutputDir() + "/preview/" + name);
		dir.removeRecursively();
		QDir().mkpath(dir.path());
		return dir.path();
	}

	ReportSettingsScope				m_scope;
	std::unique_ptr<ReportPreview>	m_preview;
	QFont							m_savedFont;
	QString							m_savedLastExport;
	QString							m_savedLastProject;
};

#endif // ReportPreviewFixtureH

#ifndef MainWindowTestFixtureH
#define MainWindowTestFixtureH

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

#include "T2_Constants.h"
#include "T2_MainWindow.h"
#include "T2_Material.h"
#include "T2_MaterialLayer.h"
#include "T2_Project.h"
#include "T2_Settings.h"

// Materials with the values the calculation reads; Aw in kg/(m2 s^0.5).
inline Material windowTestMaterial(const char* name, double lambda, double mu, double w80, double wsat, double Aw) {
	return Material(name, MaterialCategory(MaterialCategory::Miscellaneous), "", "", "", "",
					500, lambda, mu, w80, wsat, Aw, 0);
}
inline Material windowTestGypsum()	{ return windowTestMaterial("Gypsum board", 0.25, 8, 0.004, 0.4, 0.005); }
inline Material windowTestWool()	{ return windowTestMaterial("Mineral wool", 0.035, 1, 0.0005, 0.9, 0); }
inline Material windowTestOsb()		{ return windowTestMaterial("OSB", 0.13, 200, 0.07, 0.55, 0.001); }

// A timber-frame wall of three layers, inside first.
inline std::vector<MaterialLayer> windowTestWall() {
	return {{windowTestGypsum(), 0.0125}, {windowTestWool(), 0.16}, {windowTestOsb(), 0.015}};
}

/*! Chooses the entry a list shows as a user does: a click opens the list, a click on the entry chooses it. */
inline void chooseShownEntry(QComboBox* box) {
	ASSERT_TRUE(box->isEnabled());
	QTest::mouseClick(box, Qt::LeftButton);
	QAbstractItemView* view = box->view();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
	// a release too soon after the opening press counts as part of it
	QTest::qWait(QApplication::doubleClickInterval() + 50);
	const QPoint entry = view->visualRect(view->model()->index(box->currentIndex(), 0)).center();
	QTest::mouseMove(view->viewport(), entry);
	QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, entry);
	EXPECT_FALSE(view->isVisible());
}

/*! No project open, no file name, nothing modified. */
inline void resetWindowTestProject() {
	Project& project = Project::instance();
	project.destroy();
	project.m_projectFile.clear();
	project.clearModified();
}

/*! A main window on a clean project and settings state, with a folder for files. */
class MainWindowFixture : public ::testing::Test {
protected:
	void SetUp() override {
		Settings& settings = Settings::instance();
		settings.m_recentProjects.clear();
		settings.m_lastProjectFile.clear();
		settings.m_initialProjectFile.clear();
		settings.m_initialProjectFromCmdLine = false;
		settings.m_lastExportFile.clear();
		settings.m_defaultRestartMode = 0;
		QSettings(ORGANIZATION_NAME, PROGRAM_VERSION_NAME).clear();
		resetProject();
		m_window.reset(new MainWindow(nullptr));
		m_window->resize(1280, 800);
		m_window->show();
	}

	void TearDown() override {
		m_window.reset();
		resetProject();
	}

	static void resetProject() { resetWindowTestProject(); }

	/*! Opens an unnamed, modified project with these layers, as New leaves it. */
	void openProject(const std::vector<MaterialLayer>& layers = windowTestWall()) {
		m_window->createNewProject();
		Document document;
		document.m_inputData.m_layers = layers;
		Project::instance().setDocument(document);
		Project::instance().setModified(Project::MT_Data);
	}

	/*! Writes a project file with these layers, leaving no project open. */
	QString writeProjectFile(const QString& name, const std::vector<MaterialLayer>& layers = windowTestWall()) {
		openProject(layers);
		const QString fileName = path(name);
		EXPECT_TRUE(Project::instance().write(fileName));
		resetProject();
		m_window->updateActions();
		return fileName;
	}

	QAction* action(const char* name) const {
		QAction* a = m_window->findChild<QAction*>(name);
		EXPECT_NE(a, nullptr) << name;
		return a;
	}

	QString path(const QString& name) const { return m_dir.path() + "/" + name; }

	static QByteArray fileContent(const QString& fileName) {
		QFile file(fileName);
		return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
	}

	QTemporaryDir					m_dir;
	std::unique_ptr<MainWindow>		m_window;
};

#endif // MainWindowTestFixtureH

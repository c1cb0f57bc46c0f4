#ifndef DatabaseDialogFixturesH
#define DatabaseDialogFixturesH

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QLocale>
#include <QMainWindow>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <functional>
#include <vector>

#include <Loom_MaterialDatabaseSelectionWidget.h>

#include "T2_Constants.h"
#include "T2_ConstructionList.h"
#include "T2_Globals.h"
#include "T2_MaterialConstructionTabWidget.h"
#include "T2_MaterialDatabaseWidget.h"
#include "T2_MaterialList.h"
#include "T2_Settings.h"
#include "WindowTestHarness.h"

// Fresh material and construction databases in the Globals singleton for one
// test, with the user folder in a temporary folder. The built-in materials are
// either the shipped database of the build or none (only the air material).
class DatabaseSandbox {
public:
	enum Builtin { NoBuiltinFiles, ShippedDatabase };

	explicit DatabaseSandbox(Builtin builtin = NoBuiltinFiles) :
		m_previousUserDir(Settings::instance().m_userMaterialsDir),
		m_previousLanguage(Settings::instance().m_languageID),
		m_previousProject(Settings::instance().m_lastProjectFile)
	{
		// file dialogs open in the folder of the import files
		Settings::instance().m_lastProjectFile = file("project.t2p");
		QSettings s(ORGANIZATION_NAME, PROGRAM_VERSION_NAME);
		if (builtin == NoBuiltinFiles) {
			QDir(m_root.path()).mkpath("DB_materials");
			s.setValue("DatabaseRoot", m_root.path());
		}
		else {
			s.remove("DatabaseRoot");	// the build's resources beside the test program
		}
		Settings::instance().setUserMaterialsDir(m_user.path());
		Settings::instance().m_languageID = "en";
		dropDatabases();
		Globals::instance().materialList();
		Globals::instance().constructionList();
	}
	~DatabaseSandbox() {
		dropDatabases();	// they save into the temporary folder, which must still exist
		QSettings(ORGANIZATION_NAME, PROGRAM_VERSION_NAME).remove("DatabaseRoot");
		Settings::instance().setUserMaterialsDir(m_previousUserDir);
		Settings::instance().m_languageID = m_previousLanguage;
		Settings::instance().m_lastProjectFile = m_previousProject;
	}

	static MaterialList& materials() { return *Globals::instance().materialList(); }
	static ConstructionList& constructions() { return *Globals::instance().constructionList(); }
	QString userDir() const { return m_user.path(); }
	QString file(const QString& name) const { return m_files.path() + "/" + name; }

	// Ids of the user materials, in database order.
	static std::vector<unsigned int> userIds() {
		std::vector<unsigned int> ids;
		const MaterialList& list = materials();
		for (int i = 0; i < list.userMaterialCount(); ++i)
			ids.push_back(list.get(static_cast<unsigned int>(list.databaseMaterialCount() + i))->materialId);
		return ids;
	}
	static std::vector<QString> constructionNames() {
		std::vector<QString> names;
		for (int i = 0; i < constructions().count(); ++i)
			names.push_back(constructions().construction(static_cast<unsigned int>(i)).name());
		return names;
	}

private:
	static void dropDatabases() {
		Globals::instance().m_materialList.reset();
		Globals::instance().m_constructionList.reset();
	}

	QTemporaryDir	m_root;
	QTemporaryDir	m_user;
	QTemporaryDir	m_files;
	QString			m_previousUserDir;
	QString			m_previousLanguage;
	QString			m_previousProject;
};

/*! Answers the material database dialog by choosing the material with the id on its material page. */
inline void chooseMaterialInDialog(T2Test::DialogScript& script, unsigned int id) {
	script.dialog("MaterialDatabaseDialog", [id](QWidget* dialog) {
		MaterialConstructionTabWidget* tabs = dialog->findChild<MaterialConstructionTabWidget*>();
		tabs->findChild<QTabWidget*>("tabWidget")->setCurrentIndex(0);
		tabs->widgetMaterials()->findChild<Loom::MaterialDatabaseSelectionWidget*>()->selectMaterial(int(id));
		QTimer::singleShot(0, dialog, [dialog]() {
			dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
		});
	});
}

// Replaces the material of the window's current layer by the database material of the id,
// as a user does: the toolbar's Select Material, the material picked in the dialog, OK.
inline void chooseMaterialForCurrentLayer(QMainWindow* window, unsigned int id) {
	T2Test::DialogScript script;
	chooseMaterialInDialog(script, id);
	QToolBar* toolbar = window->findChild<QToolBar*>("toolBarMain");
	QTest::mouseClick(toolbar->widgetForAction(window->findChild<QAction*>("actionSelectMaterial")), Qt::LeftButton);
	script.verify();
}

// A valid user material with every field the edit dialog does not show set as well.
inline Material sampleUserMaterial(const QString& name = "Clay board") {
	Material m(name, MaterialCategory(MaterialCategory::BuildingBoards), "self-made", "CB 22", "Own workshop",
			   "Lab", 800, 0.25, 8, 0.02, 0.4, 0.05, 0);
	m.color = QColor(120, 80, 40);
	m.mu_min = 6;
	m.mu_max = 8;
	m.sd_value = 0.16;
	m.measuringDate = QDate(2019, 3, 15);
	m.samplingDate = QDate(2018, 11, 2);
	m.productionDate = QDate(2018, 6, 30);
	return m;
}

// A construction of the given layers (name, width in m), the materials plain and valid.
inline Construction sampleConstruction(const QString& name, const std::vector<std::pair<QString, double>>& layers) {
	std::vector<MaterialLayer> result;
	for (const auto& layer : layers) {
		Material m(layer.first, MaterialCategory(MaterialCategory::Concrete), "", "", "", "",
				   2000, 1.0, 50, 0.02, 0.2, 0.01, 7);
		m.color = QColor(200, 200, 200);
		result.emplace_back(m, layer.second);
	}
	return Construction(name, result);
}

// Sets the application's default locale for one scope.
class ScopedDefaultLocale {
public:
	explicit ScopedDefaultLocale(const QLocale& locale) : m_previous(QLocale()) { QLocale::setDefault(locale); }
	~ScopedDefaultLocale() { QLocale::setDefault(m_previous); }
private:
	QLocale m_previous;
};

#endif // DatabaseDialogFixturesH

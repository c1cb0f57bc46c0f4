/*
 * Runs one dialog in two modes over the material and construction databases.
 * selectedMaterialOrConstruction() shows OK and Cancel and reports what was picked on the current
 * tab, while editDatabase() shows only Close. Both first warn of damaged database files, then run
 * the dialog modally. Once a selection run has connected them, double clicks accept the dialog.
 * takeSelection() then checks the item before storing a pointer to it in m_selectedMaterial or
 * m_selectedConstruction.
 */
#include "T2_MaterialDatabaseDialog.h"
#include "ui_T2_MaterialDatabaseDialog.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>

#include "T2_Construction.h"
#include "T2_ConstructionDatabaseWidget.h"
#include "T2_DatabaseFile.h"
#include "T2_Globals.h"
#include "T2_Material.h"
#include "T2_MaterialDatabaseWidget.h"

// Example: a 1920 by 1080 screen gives margin 50 and the rectangle (50, 50, 1820, 980); a 1366 by
// 768 screen gives margin 10 and (10, 50, 1346, 668).
QRect MaterialDatabaseDialog::openingGeometry(const QSize& screen) {
	// a margin of 50 pixels, except on narrow screens, where the material table needs the width
	const int sideMargin = screen.width() < 1600 ? 10 : 50;
	return QRect(sideMargin, 50, screen.width() - 2 * sideMargin, screen.height() - 100);
}

MaterialDatabaseDialog::MaterialDatabaseDialog(QWidget* parent) :
	QDialog(parent),
	m_ui(new Ui::MaterialDatabaseDialog)
{
	setWindowFlags(windowFlags() | Qt::Window);
	m_ui->setupUi(this);
	m_ui->widgetMaterialConstructionTab->init();

	setGeometry(openingGeometry(QGuiApplication::primaryScreen()->geometry().size()));

	m_ui->widgetMaterialConstructionTab->widgetMaterials()->setEditButtonsVisible(true);
	m_ui->widgetMaterialConstructionTab->widgetConstructions()->setEditButtonsVisible(true);

	m_helpShortcut = new QShortcut(QKeySequence(Qt::Key_F1), this);
	connect(m_helpShortcut, &QShortcut::activated, this, &MaterialDatabaseDialog::showHelp);
}

MaterialDatabaseDialog::~MaterialDatabaseDialog() {
	delete m_ui;
}

int MaterialDatabaseDialog::selectedMaterialOrConstruction() {
	m_ui->buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
	MaterialConstructionTabWidget* tabs = m_ui->widgetMaterialConstructionTab;
	// unique: the dialog is reused, and each run would otherwise add a connection
	connect(tabs->widgetConstructions(), &ConstructionDatabaseWidget::doubleClicked,
			this, &MaterialDatabaseDialog::doubleClick, Qt::UniqueConnection);
	connect(tabs->widgetMaterials(), qOverload<>(&MaterialDatabaseWidget::doubleClicked),
			this, &MaterialDatabaseDialog::doubleClick, Qt::UniqueConnection);
	// Cleared before each run, so a cancelled or unusable choice leaves both null, as the return
	// value 2 promises.
	m_selectedConstruction = nullptr;
	m_selectedMaterial = nullptr;
	showDatabaseNotices(parentWidget());
	if (exec() != QDialog::Accepted)
		return 2;
	return takeSelection();
}

int MaterialDatabaseDialog::takeSelection() {
	MaterialConstructionTabWidget* tabs = m_ui->widgetMaterialConstructionTab;
	switch (tabs->selectedTab()) {
		case 0: {
			Material* material = tabs->widgetMaterials()->selectedMaterial();
			// A material is refused when its conductivity or diffusion factor is not positive; the
			// negated comparisons also refuse NaN.
			if (material == nullptr || !(material->lambda(0.0, HeatFlowHorizontal) > 0) || !(material->mu(0.0) > 0))
				return 2;
			m_selectedMaterial = material;
			return 0;
		}
		case 1: {
			Construction* construction = tabs->widgetConstructions()->m_selectedConstruction;
			// A construction without layers counts as no choice, just like no selection at all.
			if (construction == nullptr || construction->layers.empty())
				return 2;
			m_selectedConstruction = construction;
			return 1;
		}
		default:
			return 2;
	}
}

void MaterialDatabaseDialog::editDatabase() {
	m_ui->buttonBox->setStandardButtons(QDialogButtonBox::Close);
	showDatabaseNotices(parentWidget());
	exec();
}

void MaterialDatabaseDialog::showDatabaseNotices(QWidget* parent) {
	// the databases are read when first used; a damaged one is told before they are shown
	for (const QString& notice : DatabaseFile::takeNotices())
		QMessageBox::warning(parent, tr("Problem with a database file"), notice);
}

void MaterialDatabaseDialog::on_buttonBox_accepted() {
	accept();
}

void MaterialDatabaseDialog::on_buttonBox_rejected() {
	reject();
}

// A double click on either tab ends the run as if OK were pressed; takeSelection() still checks
// what was clicked.
void MaterialDatabaseDialog::doubleClick() {
	accept();
}

void MaterialDatabaseDialog::on_pushButtonInformation_clicked() {
	Globals::instance().showHelpPage(Globals::HT_MaterialProperties);
}

void MaterialDatabaseDialog::showHelp() {
	Globals::instance().showHelpPage(Globals::HT_MaterialDatabase);
}

void MaterialDatabaseDialog::changeEvent(QEvent* event) {
	QDialog::changeEvent(event);
	if (event->type() == QEvent::LanguageChange)
		m_ui->retranslateUi(this);
}

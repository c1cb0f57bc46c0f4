/*
 * Shows the whole material list, built-in part first and user part after, in a Loom selection
 * browser, with actions to add, edit, copy, remove and import user materials. The browser reports
 * only ids: onMaterialSelected() keeps the id, and selectedMaterial() looks it up in the global
 * list on each call. Every change goes through the list and is followed by init(), which rebuilds
 * the browser's rows. The list's own added and removed signals also trigger init().
 */
#include "T2_MaterialDatabaseWidget.h"
#include "ui_T2_MaterialDatabaseWidget.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <ZEB_Exception.h>

#include <Loom_MaterialDatabaseSelectionWidget.h>

#include "T2_Constants.h"
#include "T2_Globals.h"
#include "T2_MaterialEditDialog.h"
#include "T2_MaterialList.h"
#include "T2_MaterialTransfer.h"
#include "T2_Settings.h"

namespace {

using P = Loom::MaterialBase::parameter_t;

MaterialList* database() {
	return Globals::instance().materialList();
}

void showReadError(const QString& text) {
	QMessageBox::warning(nullptr, MaterialDatabaseWidget::tr("Material read error."), text);
}

} // namespace

const QSet<Loom::MaterialBase::parameter_t> MaterialDatabaseWidget::VisibleParameters = {
	P::ID, P::Name, P::Category, P::ProductID, P::Producer, P::Rho, P::Lambda, P::Mew, P::W80, P::WSat, P::Aw
};

MaterialDatabaseWidget::MaterialDatabaseWidget(QWidget* parent) :
	QWidget(parent),
	m_ui(new Ui::MaterialDatabaseWidget)
{
	m_ui->setupUi(this);
	m_selectionWidget = new Loom::MaterialDatabaseSelectionWidget(VisibleParameters, ORGANIZATION_NAME,
																  PROGRAM_VERSION_NAME, "MaterialDatabase", this);
	m_selectionWidget->setUserColor(QColor("palegreen"));
	m_selectionWidget->setUserDefinedColors(Qt::white, QColor(225, 224, 223));
	m_selectionWidget->setAlternatingColors(true);
	// the table's columns need every pixel of the width: no margins inside the tab page
	m_selectionWidget->layout()->setContentsMargins(0, 0, 0, 0);
	m_ui->horizontalLayout->setContentsMargins(0, 0, 0, 0);
	m_ui->verticalLayout->setContentsMargins(0, 0, 0, 0);
	// Swaps the placeholder from the form for the browser: replaceWidget returns the layout item
	// that held the placeholder, which is deleted, then the placeholder widget is deleted and its
	// pointer cleared.
	delete m_ui->horizontalLayout->replaceWidget(m_ui->widget, m_selectionWidget, Qt::FindChildrenRecursively);
	delete m_ui->widget;
	m_ui->widget = nullptr;

	// Two connections on one signal: the first updates the stored id and the buttons, the second
	// passes the id on through this widget's own materialSelected signal.
	connect(m_selectionWidget, &Loom::MaterialDatabaseSelectionWidget::materialSelected,
			this, &MaterialDatabaseWidget::onMaterialSelected);
	connect(m_selectionWidget, &Loom::MaterialDatabaseSelectionWidget::materialSelected,
			this, &MaterialDatabaseWidget::materialSelected);
	connect(m_selectionWidget, &Loom::MaterialDatabaseSelectionWidget::doubleClickMaterials,
			this, qOverload<int>(&MaterialDatabaseWidget::doubleClicked));

	m_ui->buttonCopy->setEnabled(false);
	enableEditButtons(false);

	// a save that took in what another copy of the program saved changes the list under the table
	connect(database(), &MaterialList::materialAdded, this, &MaterialDatabaseWidget::init);
	connect(database(), &MaterialList::materialRemoved, this, &MaterialDatabaseWidget::init);

	// The tool buttons only trigger the actions, whose slots setupUi connects by name.
	connect(m_ui->buttonAdd, &QToolButton::clicked, m_ui->actionAddMaterial, &QAction::trigger);
	connect(m_ui->buttonEdit, &QToolButton::clicked, m_ui->actionEditMaterial, &QAction::trigger);
	connect(m_ui->buttonRemove, &QToolButton::clicked, m_ui->actionRemoveMaterial, &QAction::trigger);

	init();
}

MaterialDatabaseWidget::~MaterialDatabaseWidget() {
	delete m_ui;
}

void MaterialDatabaseWidget::init() {
	const MaterialList* materials = database();
	// Example: 300 built-in and 5 user materials give count 305; the third argument of each
	// transfer is false for indexes 0 to 299 and true for 300 to 304.
	const int builtinCount = materials->databaseMaterialCount();
	const int count = builtinCount + materials->userMaterialCount();
	std::vector<Loom::MaterialBase*> transfers;
	transfers.reserve(static_cast<size_t>(count));
	for (int i = 0; i < count; ++i)
		transfers.push_back(new MaterialTransfer(*materials->get(static_cast<unsigned int>(i)), i, i >= builtinCount));
	m_selectionWidget->setMaterials(transfers);
}

void MaterialDatabaseWidget::setEditButtonsVisible(bool visible) {
	m_ui->widgetButtons->setVisible(visible);
}

void MaterialDatabaseWidget::enableEditButtons(bool enable) {
	m_ui->buttonEdit->setEnabled(enable);
	m_ui->buttonRemove->setEnabled(enable);
}

Material* MaterialDatabaseWidget::selectedMaterial() const {
	if (m_selectedMaterialId < 0)
		return nullptr;
	// A negative id means no selection; otherwise the id is looked up anew on each call rather
	// than cached, so the pointer matches the list as it is now.
	return database()->getFromId(static_cast<unsigned int>(m_selectedMaterialId));
}

void MaterialDatabaseWidget::onMaterialSelected(int id) {
	m_selectedMaterialId = id;
	// Edit and remove are offered only for user materials, copy for any material; ids of 0 or
	// below enable neither.
	enableEditButtons(id > 0 && database()->isUserMaterial(static_cast<unsigned int>(id)));
	m_ui->buttonCopy->setEnabled(id > 0);
	emit selectionChanged();
}

void MaterialDatabaseWidget::doubleClicked(int id) {
	m_selectedMaterialId = id;
	emit doubleClicked();
}

void MaterialDatabaseWidget::changeEvent(QEvent* event) {
	QWidget::changeEvent(event);
	if (event->type() == QEvent::LanguageChange)
		m_ui->retranslateUi(this);
}

bool MaterialDatabaseWidget::editMaterial(Material& material) {
	MaterialEditDialog dialog(material, this);
	if (dialog.exec() != QDialog::Accepted)
		return false;
	material = dialog.material();
	return true;
}

void MaterialDatabaseWidget::addAndSelect(const Material& material) {
	const unsigned int id = database()->add(material);
	init();
	m_selectionWidget->selectMaterial(static_cast<int>(id));
}

void MaterialDatabaseWidget::on_actionAddMaterial_triggered() {
	Material material;
	if (editMaterial(material))
		addAndSelect(material);
}

void MaterialDatabaseWidget::on_actionEditMaterial_triggered() {
	const Material* selected = selectedMaterial();
	if (selected == nullptr)
		return;
	// Edited as a copy; the list replaces the stored user material only if changeUserMaterial
	// accepts it, and the rows are rebuilt only then.
	Material material = *selected;
	if (editMaterial(material) && database()->changeUserMaterial(material))
		init();
}

void MaterialDatabaseWidget::on_buttonCopy_clicked() {
	const Material* selected = selectedMaterial();
	if (selected == nullptr)
		return;
	// Any material, built-in ones included, can be copied; the copy is stored as a new user
	// material under the id that add returns.
	Material material = *selected;
	if (editMaterial(material))
		addAndSelect(material);
}

void MaterialDatabaseWidget::on_actionRemoveMaterial_triggered() {
	const Material* selected = selectedMaterial();
	// Only user materials can be removed, even if this action is reached while the button is
	// disabled; the user must confirm, with No as the default.
	if (selected == nullptr || !database()->isUserMaterial(selected->materialId))
		return;
	const QString text = tr("Remove the user material '%1 - %2' from the database?\n"
							"Projects that use it keep their own copy.").arg(selected->materialId).arg(selected->name);
	if (QMessageBox::question(this, tr("Remove material"), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
			!= QMessageBox::Yes)
		return;
	if (database()->erase(selected->materialId))
		init();
}

void MaterialDatabaseWidget::on_toolButtonImport_clicked() {
	const QString lastProject = Settings::instance().m_lastProjectFile;
	const QString start = lastProject.isEmpty() ? QDir::toNativeSeparators(QDir::homePath()) : lastProject;
	const QString fileName = QFileDialog::getOpenFileName(this, tr("Select file with user material database."), start,
		tr("Material list 1.9 (*.txt)") + tr(";;User material database (*.vmat)"));
	if (fileName.isEmpty())
		return;

	const QString extension = QFileInfo(fileName).suffix().toLower();
	const auto cannotImport = [&fileName](const QString& reason) {
		showReadError(tr("Cannot import the material database '%1'.\n%2").arg(fileName, reason));
	};
	MaterialList::Materials materials;
	// The chosen filter plays no part: the extension in lower case picks the reader, so TXT and
	// txt both take the 1.9 path.
	if (extension == "txt") {
		try {
			materials = MaterialList::read_1_9_list(fileName.toStdString());
		}
		catch (const ZEB::Exception& ex) {
			cannotImport(QString::fromStdString(ex.what()));
			return;
		}
	}
	else if (extension == "vmat") {
		bool complete = true;
		QString problem;
		// Any text in problem refuses the whole file, and so does an incomplete read, so a damaged
		// file adds no material at all.
		materials = MaterialList::readUserMaterials(fileName, &complete, &problem);
		if (!problem.isEmpty()) {
			cannotImport(problem);
			return;
		}
		if (!complete) {
			showReadError(tr("The file '%1' is damaged or is not a material database.\n"
							 "No material was added.").arg(fileName));
			return;
		}
	}
	else {
		showReadError(tr("No valid material file '%1'\n Extension should be 'txt' or 'vmat'").arg(fileName));
		return;
	}
	if (materials.empty()) {
		showReadError(tr("No materials found in file '%1'").arg(fileName));
		return;
	}

	MaterialList* list = database();
	// Each material is added as a new user material; the rows are rebuilt once after all of them
	// rather than after each one.
	for (const auto& material : materials)
		list->add(*material);
	init();
	QMessageBox::information(nullptr, tr("Materials added."),
							 tr("%Ln materials found in file '%1'", nullptr, int(materials.size())).arg(fileName));
}

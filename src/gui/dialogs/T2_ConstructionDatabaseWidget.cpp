/*
 * Shows a table view over ConstructionDatabaseTableModel with a sketch and notes preview of the
 * selected construction. init() must run before use: it creates the model, wires the view, model
 * and buttons together, and hides the copy and add buttons. The selected row and a pointer to its
 * construction are kept in two fields, which updateSelection rewrites on every selection change. A
 * model reset clears both fields, and the model's selectConstruction signal then selects a row
 * again. The edit and delete actions work on these fields, and importing hands the constructions
 * read from a file to the model, which adds them to the database.
 */
#include "T2_ConstructionDatabaseWidget.h"
#include "ui_T2_ConstructionDatabaseWidget.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include "T2_ConstructionDatabaseTableModel.h"
#include "T2_ConstructionList.h"
#include "T2_ConstructionNameInputDialog.h"
#include "T2_FileAccess.h"
#include "T2_Settings.h"

ConstructionDatabaseWidget::ConstructionDatabaseWidget(QWidget* parent) :
	QWidget(parent),
	m_ui(new Ui::ConstructionDatabaseWidget)
{
	m_ui->setupUi(this);
}

ConstructionDatabaseWidget::~ConstructionDatabaseWidget() {
	delete m_ui;
}

void ConstructionDatabaseWidget::init() {
	// Repeated calls return here, so the connections are never made twice.
	if (m_model != nullptr)
		return;		// the model follows the database by itself
	m_model = new ConstructionDatabaseTableModel(this);
	QTableView* view = m_ui->tableView;
	view->setModel(m_model);
	view->setSortingEnabled(true);
	view->sortByColumn(0, Qt::AscendingOrder);
	// Widths fit the contents once here; onModelReset fits them again whenever the columns may
	// have changed.
	view->resizeColumnsToContents();
	view->verticalHeader()->setDefaultSectionSize(20);
	view->verticalHeader()->setVisible(false);
	view->horizontalHeader()->setHighlightSections(false);
	view->horizontalHeader()->setMinimumSectionSize(50);
	// The name column takes any spare width.
	view->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);

	connect(view->selectionModel(), &QItemSelectionModel::selectionChanged,
			this, &ConstructionDatabaseWidget::updateSelection);
	// Double clicks go through the model, which turns the index into a construction and a layer,
	// and come back as this widget's doubleClicked signal.
	connect(view, &QTableView::doubleClicked,
			m_model, qOverload<const QModelIndex&>(&ConstructionDatabaseTableModel::doubleClick));
	connect(m_model, qOverload<Construction*, int>(&ConstructionDatabaseTableModel::doubleClick),
			this, &ConstructionDatabaseWidget::doubleClick);
	connect(m_model, &ConstructionDatabaseTableModel::selectConstruction,
			this, &ConstructionDatabaseWidget::selectConstruction);
	connect(m_model, &ConstructionDatabaseTableModel::modelReset, this, &ConstructionDatabaseWidget::onModelReset);
	// The buttons only trigger their actions, so the actions' slots do all the work.
	connect(m_ui->buttonAdd, &QToolButton::clicked, m_ui->actionAddConstruction, &QAction::trigger);
	connect(m_ui->buttonEdit, &QToolButton::clicked, m_ui->actionEditConstruction, &QAction::trigger);
	connect(m_ui->buttonRemove, &QToolButton::clicked, m_ui->actionDeleteConstruction, &QAction::trigger);

	// Nothing is selected yet, so edit and remove start disabled.
	enableEditButtons(false);
	m_ui->buttonCopy->setVisible(false);
	m_ui->buttonAdd->setVisible(false);
	m_ui->labelSelectedConstruction->setText(tr("None"));
	// a read-only preview: the sketch's editing tools would only show disabled
	m_ui->widgetConstructionView->setToolbarVisible(false);
	// Hidden until a construction is selected.
	m_ui->widgetConstructionView->setVisible(false);
}

void ConstructionDatabaseWidget::setEditButtonsVisible(bool visible) {
	m_ui->buttonEdit->setVisible(visible);
	m_ui->buttonRemove->setVisible(visible);
}

void ConstructionDatabaseWidget::enableEditButtons(bool enabled) {
	m_ui->buttonEdit->setEnabled(enabled);
	m_ui->buttonRemove->setEnabled(enabled);
}

void ConstructionDatabaseWidget::selectConstruction(const Construction* c) {
	if (c == nullptr) {
		m_ui->tableView->clearSelection();
		return;
	}
	// Selection goes by equality: if an equal construction sits in an earlier row, that row is
	// selected.
	const int row = m_model->getRow(c);
	// An unknown construction leaves the selection as it is.
	if (row >= 0)
		m_ui->tableView->selectRow(row);
}

void ConstructionDatabaseWidget::updateSelection(const QItemSelection& selected, const QItemSelection& /*deselected*/) {
	if (selected.isEmpty()) {
		m_selectedRow = -1;
		m_selectedConstruction = nullptr;
	}
	else {
		// Any selected cell gives the row, and the first one is taken.
		const QModelIndex index = selected.indexes().first();
		m_selectedRow = index.row();
		// The pointer is fetched at selection time and dropped by onModelReset, so it never
		// outlives a reset.
		m_selectedConstruction = m_model->construction(index);
	}
	emit selectionChanged();
	m_ui->buttonCopy->setEnabled(m_selectedConstruction != nullptr);
	enableEditButtons(m_selectedConstruction != nullptr);
	updatePreview();
}

void ConstructionDatabaseWidget::updatePreview() {
	m_ui->plainTextEdit->clear();
	if (m_selectedConstruction == nullptr) {
		m_ui->widgetConstructionView->clear();
		m_ui->widgetConstructionView->setVisible(false);
		m_ui->labelSelectedConstruction->setText(tr("None"));
		return;
	}
	m_ui->plainTextEdit->setText(m_selectedConstruction->notes());
	QVector<Loom::ConstructionLayer> layers;
	for (const MaterialLayer& layer : m_selectedConstruction->layers) {
		Loom::ConstructionLayer sketchLayer;
		// Widths go to the sketch in metres, while the table cells show millimetres.
		sketchLayer.m_width = layer.width(LengthUnit::Metre);
		sketchLayer.m_name = layer.material.name;
		sketchLayer.m_color = layer.material.color;
		sketchLayer.m_id = static_cast<int>(layer.material.materialId);
		layers.append(sketchLayer);
	}
	m_ui->widgetConstructionView->setData(layers, true, tr("Inside"), tr("Outside"), 7, true);
	m_ui->widgetConstructionView->setVisible(true);
	m_ui->labelSelectedConstruction->setText(m_selectedConstruction->name());
}

void ConstructionDatabaseWidget::onModelReset() {
	// A model reset clears the view's selection without emitting selectionChanged, so the stored
	// row and pointer are cleared here.
	updateSelection(QItemSelection(), QItemSelection());
	m_ui->tableView->resizeColumnsToContents();
}

void ConstructionDatabaseWidget::doubleClick(Construction* /*c*/, int /*layer*/) {
	emit doubleClicked();
}

void ConstructionDatabaseWidget::changeEvent(QEvent* event) {
	QWidget::changeEvent(event);
	if (event->type() == QEvent::LanguageChange) {
		m_ui->retranslateUi(this);
		// Before init() there is no model and nothing has been shown; afterwards this applies the
		// translated None, Inside and Outside texts again.
		if (m_model != nullptr)
			updatePreview();
	}
}

void ConstructionDatabaseWidget::on_actionAddConstruction_triggered() {
}

void ConstructionDatabaseWidget::on_actionCopyConstruction_triggered() {
}

void ConstructionDatabaseWidget::on_actionDeleteConstruction_triggered() {
	if (m_selectedConstruction == nullptr)
		return;
	// Copied first because the removal resets the model, and the reset rewrites m_selectedRow.
	const int removed = m_selectedRow;
	m_selectedConstruction = nullptr;
	// by its row: another construction may equal it; the model resets and selects the first one
	m_model->removeConstruction(removed);
}

void ConstructionDatabaseWidget::on_actionEditConstruction_triggered() {
	if (m_selectedConstruction == nullptr)
		return;
	// A modal dialog filled from the selected construction; cancelling it changes nothing.
	ConstructionNameInputDialog dialog(nullptr);
	if (dialog.show(*m_selectedConstruction) != QDialog::Accepted)
		return;
	m_selectedConstruction->setNotes(dialog.notes());
	m_selectedConstruction->setName(dialog.name());
	// the name cell and the preview show the new texts
	const QModelIndex nameIndex = m_model->index(m_selectedRow, 0);
	emit m_model->dataChanged(nameIndex, nameIndex);
	updatePreview();
}

void ConstructionDatabaseWidget::on_toolButtonImport_clicked() {
	const QString lastProject = Settings::instance().m_lastProjectFile;
	// The file dialog starts at the last project file, or at the home folder when none is
	// recorded.
	const QString start = lastProject.isEmpty() ? QDir::toNativeSeparators(QDir::homePath()) : lastProject;
	const QString fileName = QFileDialog::getOpenFileName(this, tr("Select file with construction database."), start,
														  tr("Construction database (*.constr)"));
	if (fileName.isEmpty())
		return;
	QString problem;
	const std::vector<Construction> constructions =
		ConstructionList::readConstructions(fileName, Settings::instance().m_languageID, &problem);
	if (constructions.empty()) {
		// the true reason when the file cannot be read at all
		QMessageBox::warning(nullptr, tr("Construction read error."), problem.isEmpty()
			? tr("No constructions could be read from file '%1'.\n"
				 "The file is empty, damaged or not a construction database.").arg(fileName)
			: FileAccess::withReason(tr("No constructions could be read from file '%1'.").arg(fileName), problem));
		return;
	}
	// Each construction the database adds resets the model and selects itself, so the last one
	// added stays selected.
	m_model->addConstructions(constructions);
}

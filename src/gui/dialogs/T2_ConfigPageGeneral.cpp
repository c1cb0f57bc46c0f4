/*
 * Lets the user edit the general preferences held in the Settings singleton. updateUi copies the
 * settings into the controls and storeConfig copies them back, and both translate combo-box
 * indexes through the fixed item order that fillComboBoxes builds. The user-database folder is
 * checked by checkUserMaterialFolder, which creates a missing folder and writes a probe file in
 * it. userMaterialDatabaseCheck turns a failed check into a message box, and storing a changed
 * folder also goes through UserDatabaseFolder::change. A language change rebuilds the combo texts
 * and keeps their selections.
 */
#include "T2_ConfigPageGeneral.h"
#include "ui_T2_ConfigPageGeneral.h"

#include <algorithm>
#include <iterator>

#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryFile>

#include "ZEB_Path.h"

#include "T2_Settings.h"
#include "T2_UserDatabaseFolder.h"

namespace {

/*! Layer-width units in the order of the combo box, as parts per metre. */
const int LAYER_WIDTH_UNITS[] = { 1000, 100, 10, 1 };

} // namespace

ConfigPageGeneral::ConfigPageGeneral(QWidget* parent) :
	QWidget(parent),
	m_ui(new Ui::ConfigPageGeneral)
{
	m_ui->setupUi(this);
	fillComboBoxes();
}

ConfigPageGeneral::~ConfigPageGeneral() {
	delete m_ui;
}

void ConfigPageGeneral::fillComboBoxes() {
	// The superscript two and the one-half sign are passed as arguments, so the translatable texts
	// hold only placeholders; the first entry then reads kg/m²s½.
	const QString squared(QChar(0x00B2));
	const QString half(QChar(0x00BD));
	// Item order is the contract with updateUi and storeConfig: Aw index 0 means seconds, restart
	// index 0 means no project, and the width entries follow LAYER_WIDTH_UNITS.
	m_ui->comboBoxAwUnit->clear();
	m_ui->comboBoxAwUnit->addItem(tr("Use kg/m%1s%2 as unit for Aw").arg(squared, half));
	m_ui->comboBoxAwUnit->addItem(tr("Use kg/m%1h%2 as unit for Aw").arg(squared, half));
	m_ui->comboBoxRestartMode->clear();
	m_ui->comboBoxRestartMode->addItem(tr("Start Program without project"));
	m_ui->comboBoxRestartMode->addItem(tr("Start Program with last recent project"));
	m_ui->comboBoxLayerWidthUnit->clear();
	m_ui->comboBoxLayerWidthUnit->addItem(tr("Construction layer width in [mm]"));
	m_ui->comboBoxLayerWidthUnit->addItem(tr("Construction layer width in [cm]"));
	m_ui->comboBoxLayerWidthUnit->addItem(tr("Construction layer width in [dm]"));
	m_ui->comboBoxLayerWidthUnit->addItem(tr("Construction layer width in [m]"));
}

void ConfigPageGeneral::updateUi() {
	const Settings& s = Settings::instance();
	const QString dir = s.userMaterialsDir();
	m_ui->lineEditUserMaterialDir->setText(dir);
	m_ui->lineEditUserMaterialDir->setToolTip(dir);
	m_ui->comboBoxAwUnit->setCurrentIndex(s.m_awInSeconds ? 0 : 1);
	m_ui->comboBoxRestartMode->setCurrentIndex(s.m_defaultRestartMode != 0 ? 1 : 0);
	// Maps the stored parts-per-metre value to its combo position: 10 is found at position 2 and
	// shows decimetres, while 5 is not found and yields index 0.
	const int* unit = std::find(std::begin(LAYER_WIDTH_UNITS), std::end(LAYER_WIDTH_UNITS), s.m_defaultLayerWidthUnit);
	// any value not offered shows millimetres, the default
	m_ui->comboBoxLayerWidthUnit->setCurrentIndex(unit == std::end(LAYER_WIDTH_UNITS)
												  ? 0 : int(unit - std::begin(LAYER_WIDTH_UNITS)));
}

bool ConfigPageGeneral::storeConfig() {
	const QString dir = m_ui->lineEditUserMaterialDir->text();
	// a rejected folder is reported and the rest stored; a cancelled change stores nothing of this page
	if (userMaterialDatabaseCheck(dir) && !UserDatabaseFolder::change(this, dir))
		return false;
	Settings& s = Settings::instance();
	// Only index 1 selects hours, so an empty combo with index -1 counts as seconds.
	s.m_awInSeconds = m_ui->comboBoxAwUnit->currentIndex() != 1;
	s.m_defaultRestartMode = m_ui->comboBoxRestartMode->currentIndex() == 0 ? 0 : 1;
	const int index = m_ui->comboBoxLayerWidthUnit->currentIndex();
	// Index 1 stores 100, which is centimetres; an out-of-range index, such as -1 for an empty
	// combo, falls back to 1000.
	s.m_defaultLayerWidthUnit = index >= 0 && index < int(std::size(LAYER_WIDTH_UNITS))
								? LAYER_WIDTH_UNITS[index] : 1000;
	return true;
}

ConfigPageGeneral::FolderCheck ConfigPageGeneral::checkUserMaterialFolder(const QString& directory) {
	const ZEB::Path path(directory.toUtf8().toStdString());
	// The order of the tests decides which reason is reported: an existing file wins over an
	// invalid name.
	if (path.isFile())
		return FolderIsAFile;
	if (!path.isValid())
		return FolderNameEmpty;
	if (!path.exists())
		ZEB::Path::makePath(path);	// the probe tells whether it worked
	// a probe of its own name, so that no file of the user's is touched
	QTemporaryFile probe(QString::fromStdString(path.str()) + "/text-XXXXXX.tst");
	// Auto-removal is off so that remove() is called explicitly and its result decides; a folder
	// where files can be created but not deleted counts as not writable.
	probe.setAutoRemove(false);
	if (!probe.open())
		return FolderNotWritable;
	probe.close();
	return probe.remove() ? FolderUsable : FolderNotWritable;
}

bool ConfigPageGeneral::userMaterialDatabaseCheck(QString directory) const {
	QString title;
	QString text;
	// All four results are handled, and only FolderUsable returns without a message.
	switch (checkUserMaterialFolder(directory)) {
	case FolderUsable:
		return true;
	case FolderIsAFile:
		title = tr("Directory not valid.");
		text = tr("A file with this name exists.");
		break;
	case FolderNameEmpty:
		title = tr("Directory not valid.");
		text = tr("The given text cannot be used as directory.");
		break;
	case FolderNotWritable:
		title = tr("Directory not writable.");
		text = tr("The material database cannot be stored here.");
		break;
	}
	// No parent widget is given, so the box is not tied to this page's window.
	QMessageBox::critical(nullptr, title, text, QMessageBox::Ok);
	return false;
}

void ConfigPageGeneral::on_toolButtonUserMaterialDir_clicked() {
	const QString dir = QFileDialog::getExistingDirectory(nullptr, tr("User material directory"),
		Settings::instance().userMaterialsDir(), QFileDialog::ShowDirsOnly);
	// An empty name means the file dialog was cancelled.
	if (dir.isEmpty())
		return;
	// The check may already create the folder; a rejected choice leaves the line edit as it was.
	if (userMaterialDatabaseCheck(dir))
		m_ui->lineEditUserMaterialDir->setText(dir);
}

void ConfigPageGeneral::changeEvent(QEvent* event) {
	QWidget::changeEvent(event);
	if (event->type() == QEvent::LanguageChange) {
		m_ui->retranslateUi(this);
		// fillComboBoxes clears the combos, which loses their selection, so the indexes are saved
		// before the refill and restored after it.
		const int aw = m_ui->comboBoxAwUnit->currentIndex();
		const int restart = m_ui->comboBoxRestartMode->currentIndex();
		const int width = m_ui->comboBoxLayerWidthUnit->currentIndex();
		fillComboBoxes();
		m_ui->comboBoxAwUnit->setCurrentIndex(aw);
		m_ui->comboBoxRestartMode->setCurrentIndex(restart);
		m_ui->comboBoxLayerWidthUnit->setCurrentIndex(width);
	}
}

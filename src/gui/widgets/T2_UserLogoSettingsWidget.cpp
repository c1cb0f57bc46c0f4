/*
 * Binds a UserLogoSettings value to a form with a position combo box, a file button with a name
 * label, and width and height spin boxes whose radio buttons choose which size drives. Every
 * change, whether from set() or from a control, goes into m_settings first. update() then rewrites
 * all controls from m_settings with their signals blocked, so only real user edits reach the
 * slots. The picture's pixel size is read into m_imageSize on each update, and otherDimension uses
 * it to derive the following dimension from the driving one. The combo box, file button and spin
 * box slots emit changed(); set() and the radio buttons do not.
 */
#include "T2_UserLogoSettingsWidget.h"
#include "ui_T2_UserLogoSettingsWidget.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QSignalBlocker>

namespace {

/*! Pixel size of the picture in the file; empty when it cannot be read.
	The header is enough where the format tells the size there. */
QSize imageSize(const QString& path) {
	// An empty path returns an invalid size at once, without opening a reader.
	if (path.isEmpty())
		return QSize();
	QImageReader reader(path);
	// A missing, unreadable or unsupported file all give the same empty result.
	if (!reader.canRead())
		return QSize();
	const QSize size = reader.size();
	// Some formats give no size in their header and report an invalid QSize; only then is the
	// whole picture decoded. A failed decode yields a null image of 0 x 0, which callers treat as
	// empty.
	return size.isValid() ? size : reader.read().size();
}

} // namespace

UserLogoSettingsWidget::UserLogoSettingsWidget(QWidget* parent) :
	QWidget(parent),
	m_ui(new Ui::UserLogoSettingsWidget)
{
	m_ui->setupUi(this);
	// Adding the first item makes index 0 current; the blocker keeps that from reaching
	// on_comboBoxPosition_currentIndexChanged before the settings are shown.
	const QSignalBlocker blocker(m_ui->comboBoxPosition);
	// Each item carries its position value as data, which update() looks up with findData.
	// setPositionTexts addresses the three items by index, so it relies on this order.
	for (int position : { UserLogoSettings::NoLogo, UserLogoSettings::InPageHeader,
			UserLogoSettings::RightOfProjectInformation })
		m_ui->comboBoxPosition->addItem(QString(), position);
	setPositionTexts();
	// Shows the default-constructed m_settings, normalising it where update() requires.
	update();
}

void UserLogoSettingsWidget::setPositionTexts() {
	// Indexes 0 to 2 must match the order in which the constructor adds the positions.
	m_ui->comboBoxPosition->setItemText(0, tr("No user logo"));
	m_ui->comboBoxPosition->setItemText(1, tr("Logo in page header"));
	m_ui->comboBoxPosition->setItemText(2, tr("Logo right from project informations"));
}

void UserLogoSettingsWidget::changeEvent(QEvent* event) {
	QWidget::changeEvent(event);
	if (event->type() == QEvent::LanguageChange) {
		// retranslateUi resets the texts that come from the form; the combo box item texts are set
		// in code and are set again next.
		m_ui->retranslateUi(this);
		setPositionTexts();
		update();	// the form's texts include the file name label
	}
}

UserLogoSettingsWidget::~UserLogoSettingsWidget() {
	delete m_ui;
}

void UserLogoSettingsWidget::set(const UserLogoSettings& settings) {
	// The new value may still be changed by update(): an unknown position becomes NoLogo, and a
	// size below 1 becomes the picture's width.
	m_settings = settings;
	update();
}

void UserLogoSettingsWidget::update() {
	// only the user's edits of the controls change the value
	const QSignalBlocker blockPosition(m_ui->comboBoxPosition);
	const QSignalBlocker blockWidth(m_ui->spinBoxWidth);
	const QSignalBlocker blockHeight(m_ui->spinBoxHeight);

	// findData returns -1 for a position that is none of the three items. The value is then
	// corrected in m_settings as well, so settings() returns what is shown.
	int index = m_ui->comboBoxPosition->findData(m_settings.m_position);
	if (index < 0) {
		m_settings.m_position = UserLogoSettings::NoLogo;
		index = 0;
	}
	m_ui->comboBoxPosition->setCurrentIndex(index);

	m_ui->labelLogoPath->setText(QFileInfo(m_settings.m_path).fileName());
	m_ui->labelLogoPath->setToolTip(m_settings.m_path);

	// The file is read again on every update, so a picture that has become reachable is picked up
	// by the next call.
	m_imageSize = imageSize(m_settings.m_path);
	if (m_imageSize.isEmpty()) {
		// the stored size is kept: the file may only be out of reach for now
		m_ui->spinBoxWidth->setValue(0);
		m_ui->spinBoxHeight->setValue(0);
	}
	else {
		// With a readable picture, a size below 1 is taken as unset and replaced by the picture's
		// own width. Example: a 640 x 480 picture with size 0 gets width 640, and the height box
		// shows 480.
		if (m_settings.m_size < 1) {
			m_settings.m_scaleToWidth = true;
			m_settings.m_size = m_imageSize.width();
		}
		const int other = otherDimension(m_settings.m_scaleToWidth, m_settings.m_size);
		m_ui->spinBoxWidth->setValue(m_settings.m_scaleToWidth ? m_settings.m_size : other);
		m_ui->spinBoxHeight->setValue(m_settings.m_scaleToWidth ? other : m_settings.m_size);
	}
	// setChecked does not emit clicked(), so the radio button slots react only to the user's
	// clicks.
	m_ui->radioButtonWidth->setChecked(m_settings.m_scaleToWidth);
	m_ui->radioButtonHeight->setChecked(!m_settings.m_scaleToWidth);
	setEnableState();
}

void UserLogoSettingsWidget::setEnableState() {
	const bool active = m_settings.m_position != UserLogoSettings::NoLogo;
	m_ui->toolButtonLogoPath->setEnabled(active);
	m_ui->labelLogoPath->setEnabled(active);
	m_ui->radioButtonWidth->setEnabled(active);
	m_ui->radioButtonHeight->setEnabled(active);
	// Only the driving dimension can be edited; the other box just shows the derived value.
	m_ui->spinBoxWidth->setEnabled(active && m_settings.m_scaleToWidth);
	m_ui->spinBoxHeight->setEnabled(active && !m_settings.m_scaleToWidth);
}

int UserLogoSettingsWidget::otherDimension(bool scaleToWidth, int size) const {
	// Without a picture or a positive size there is no ratio to apply, so the derived dimension
	// shows as 0.
	if (m_imageSize.isEmpty() || size <= 0)
		return 0;
	// Example: a 640 x 480 picture at width 200 gives 200 / 640 * 480 = 150. At height 100 it
	// gives 100 / 480 * 640 = 133.33, rounded to 133.
	const int from = scaleToWidth ? m_imageSize.width() : m_imageSize.height();
	const int to = scaleToWidth ? m_imageSize.height() : m_imageSize.width();
	// as the fast scaling of the printed logo rounds
	return qRound(double(size) / from * to);
}

void UserLogoSettingsWidget::on_comboBoxPosition_currentIndexChanged(int index) {
	const QVariant data = m_ui->comboBoxPosition->itemData(index);
	// itemData returns an invalid QVariant only for index -1, as when the combo box is emptied;
	// that case maps to NoLogo.
	m_settings.m_position = data.isValid() ? data.toInt() : int(UserLogoSettings::NoLogo);
	// Besides redrawing, update() enables or disables the other controls to match the new
	// position.
	update();
	emit changed();
}

void UserLogoSettingsWidget::on_toolButtonLogoPath_clicked() {
	QFileDialog dialog(this);
	dialog.setFileMode(QFileDialog::ExistingFile);
	dialog.setNameFilter(tr("Images (*.png *.xpm *.jpg)"));
	dialog.setViewMode(QFileDialog::Detail);
	// A cancelled dialog or an empty selection leaves the settings unchanged and emits nothing.
	if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
		return;
	m_settings.m_path = dialog.selectedFiles().first();
	// a new picture always starts 200 pixels wide
	m_settings.setWidth(200);
	update();
	emit changed();
}

void UserLogoSettingsWidget::on_radioButtonWidth_clicked() {
	// The value the width box shows now becomes the settings' width; no changed() is emitted for
	// the switch.
	m_settings.setWidth(m_ui->spinBoxWidth->value());
	update();
}

void UserLogoSettingsWidget::on_radioButtonHeight_clicked() {
	m_settings.setHeight(m_ui->spinBoxHeight->value());
	update();
}

void UserLogoSettingsWidget::on_spinBoxWidth_valueChanged(int arg1) {
	sizeEdited(true, arg1);
}

void UserLogoSettingsWidget::on_spinBoxHeight_valueChanged(int arg1) {
	sizeEdited(false, arg1);
}

void UserLogoSettingsWidget::sizeEdited(bool scaleToWidth, int size) {
	// Edits of the following dimension's box are ignored; that box is disabled, and update()
	// writes it with signals blocked.
	if (m_settings.m_scaleToWidth != scaleToWidth)
		return;
	m_settings.m_size = size;
	QSpinBox* other = scaleToWidth ? m_ui->spinBoxHeight : m_ui->spinBoxWidth;
	// Without the blocker, setting the derived value would come back here as an edit of the other
	// dimension.
	const QSignalBlocker blocker(other);
	other->setValue(otherDimension(scaleToWidth, size));
	emit changed();
}

/*
 * Edits the report defaults held in the Settings singleton. Most controls write straight into the
 * settings from their slots: the section check boxes through checkBoxChanged, the disclaimer
 * editor on every text change, the minimum-heat-resistance combos, and the drying-reserve and
 * DIN-criteria widgets. The constructor copies the default section set and the report settings
 * before anything can change them, so discardChanges can put both back on cancel. storeConfig
 * writes only the values that are not written at once. Signal blockers keep the filling of the two
 * table combos in code from reaching the settings.
 */
#include "T2_ConfigPrintDefaults.h"
#include "ui_T2_ConfigPrintDefaults.h"

#include <algorithm>

#include <QSignalBlocker>
#include <QTextCharFormat>
#include <QTextCursor>

#include "T2_Constants.h"
#include "T2_InputLimits.h"
#include "T2_MinHeatResCombos.h"
#include "T2_MinimumHeatResistance.h"
#include "T2_Settings.h"
#include "T2_TextFieldLimit.h"

namespace {

/*! Selects the entry with the item data, the first entry when none has it. */
void selectData(QComboBox* combo, int data) {
	// findData gives -1 for a missing value, and std::max turns that into index 0.
	combo->setCurrentIndex(std::max(0, combo->findData(data)));
}

} // namespace

ConfigPrintDefaults::ConfigPrintDefaults(QWidget* parent) :
	QWidget(parent),
	m_ui(new Ui::ConfigPrintDefaults)
{
	const Settings& s = Settings::instance();
	// Taken before the widgets exist and before any slot is connected, so the copy cannot contain
	// changes made on this page.
	m_savedDefaultFrames = s.m_projectDefaultFrames;
	m_savedReportSettings = s.m_reportSettings;

	m_ui->setupUi(this);
	TextFieldLimit::apply(m_ui->textEditMainText, TextLimits::FINAL_REMARKS);
	// Starts from default logo settings; updateUi shows the stored ones.
	m_ui->userLogoSettingsWidget->set(UserLogoSettings());
	setProgramNameTexts();

	// Each check box is tied to exactly one section, and both updateUi and the click handlers go
	// through this table.
	m_sectionBoxes = {
		{ m_ui->checkBoxHeader, FrameHeader },
		{ m_ui->checkBoxFooter, FrameFooter },
		{ m_ui->checkBoxProjectInfo, FrameProjectInfo },
		{ m_ui->checkBoxSketch, FrameSketch },
		{ m_ui->checkBoxMaterialData, FrameMaterialTable },
		{ m_ui->checkBoxClimateData, FrameClimate },
		{ m_ui->checkBoxSurfaceResistance, FrameSurfaceResistance },
		{ m_ui->checkBoxTemperatureMoisture, FrameWaterContentDiagram },
		{ m_ui->checkBoxVaporPressure, FrameVapourPressureDiagram },
		{ m_ui->checkBoxGlaserSummary, FrameGlaser },
		{ m_ui->checkBoxResultsSummary, FrameConclusions },
		{ m_ui->checkBoxResultsTable, FrameResultsTable },
		{ m_ui->checkBoxResistances, FrameResistance },
	};
	// clicks only: showing the settings writes nothing
	for (const auto& box : m_sectionBoxes) {
		const ReportFrame frame = box.second;
		// The frame is captured by value, so each lambda keeps its own section after the loop
		// ends.
		connect(box.first, &QCheckBox::clicked, this, [this, frame](bool checked) { checkBoxChanged(frame, checked); });
	}

	{
		// Blocked so that filling the versions and choosing the second one does not run the
		// version slot, which would write into the settings while the page is being built.
		const QSignalBlocker blocker(m_ui->comboBoxMinHeatResVersion);
		MinHeatResCombos::addVersions(m_ui->comboBoxMinHeatResVersion);
		m_ui->comboBoxMinHeatResVersion->setCurrentIndex(1);
	}
	// Fills the construction kinds for the version just chosen.
	setMinHeatResConstructionCombo();

	connect(m_ui->dryingReserveSettings, &DryingReserveSettings::dryingReserveChanged,
			this, &ConfigPrintDefaults::dryingReserveSettingsChanged);
	connect(m_ui->dinCriteriaSettings, &DINCriteriaSettings::DINCriteriaSettingsChanged,
			this, &ConfigPrintDefaults::DINCriteriaSettingsChanged);
}

ConfigPrintDefaults::~ConfigPrintDefaults() {
	delete m_ui;
}

void ConfigPrintDefaults::setProgramNameTexts() {
	m_ui->labelMinHeatRes->setText(tr("Construction kind for test of minimum thermal resistance\n"
									  "according to DIN 4108-2, table 3"));
	m_ui->checkBoxResultsSummary->setText(tr("%1 Results - Summary").arg(PROGRAM_NAME));
	m_ui->checkBoxResultsTable->setText(tr("%1 Results - Detailed Table").arg(PROGRAM_NAME));
}

void ConfigPrintDefaults::updateUi() {
	const Settings& s = Settings::instance();
	const ReportSettings& report = s.m_reportSettings;
	for (const auto& box : m_sectionBoxes)
		box.first->setChecked(s.m_projectDefaultFrames.contains(box.second));
	m_ui->userLogoSettingsWidget->set(s.userLogoSettings());
	m_ui->checkBoxPageNumbers->setChecked(s.m_pageNumbersVisible);
	m_ui->checkBoxEnableDisclaimer->setChecked(report.m_printDisclaimer);
	// the editor's form of the text is stored back through textChanged()
	TextFieldLimit::setHtml(m_ui->textEditMainText, report.m_disclaimerText);

	// Read before the kind combo is refilled, because the refill selects its first entry.
	const int storedKind = report.m_minimumHeatResConstruction;
	{
		// Without the blockers, the version and kind slots would write the refill's choices into
		// the report settings.
		const QSignalBlocker blocker(m_ui->comboBoxMinHeatResVersion);
		selectData(m_ui->comboBoxMinHeatResVersion, report.m_minimumHeatResVersion);
	}
	setMinHeatResConstructionCombo();
	{
		const QSignalBlocker blocker(m_ui->comboBoxMinHeatRes);
		// A stored kind that the chosen version does not offer falls back to the first entry.
		selectData(m_ui->comboBoxMinHeatRes, storedKind);
	}

	// the setting is in kg/(m2 a), the widget works in g/(m2 a)
	m_ui->dryingReserveSettings->setValue(1000 * report.m_dryingReserve);
	m_ui->dinCriteriaSettings->update(report);
}

bool ConfigPrintDefaults::storeConfig() {
	Settings& s = Settings::instance();
	s.m_pageNumbersVisible = m_ui->checkBoxPageNumbers->isChecked();
	s.setUserLogoSettings(m_ui->userLogoSettingsWidget->settings());
	s.m_reportSettings.m_disclaimerText = m_ui->textEditMainText->document()->toHtml();
	// Always true: this page refuses nothing.
	return true;
}

void ConfigPrintDefaults::discardChanges() {
	Settings& s = Settings::instance();
	s.m_projectDefaultFrames = m_savedDefaultFrames;
	// Only these two are restored; the page-number flag and the logo are written by storeConfig
	// alone, so cancelling never touches them.
	s.m_reportSettings = m_savedReportSettings;
}

void ConfigPrintDefaults::checkBoxChanged(ReportFrame frame, bool checked) {
	ReportFrameSet& frames = Settings::instance().m_projectDefaultFrames;
	// insert and remove change only the one section, and every other section in the set stays.
	if (checked)
		frames.insert(frame);
	else
		frames.remove(frame);
}

void ConfigPrintDefaults::on_checkBoxEnableDisclaimer_clicked(bool checked) {
	Settings::instance().m_reportSettings.m_printDisclaimer = checked;
	// The flag and the disclaimer section change together, and discardChanges restores both.
	checkBoxChanged(FrameDisclaimer, checked);
}

void ConfigPrintDefaults::insertHeading(int level) {
	QTextCursor cursor = m_ui->textEditMainText->textCursor();
	// the selection is text, not markup; its paragraph breaks become line breaks
	const QString text = cursor.selectedText().toHtmlEscaped().replace(QChar::ParagraphSeparator, "<br>");
	// With "a<b" selected and level 2, the selection is replaced by <h2>a&lt;b</h2>; with no
	// selection an empty heading is inserted.
	cursor.insertHtml(QString("<h%1>%2</h%1>").arg(level).arg(text));
}

void ConfigPrintDefaults::mergeFormat(const QTextCharFormat& format) {
	// only the one property changes: the rest of the selection's formatting stays
	m_ui->textEditMainText->mergeCurrentCharFormat(format);
}

void ConfigPrintDefaults::on_toolButtonH1_clicked() {
	insertHeading(1);
}

void ConfigPrintDefaults::on_toolButtonH2_clicked() {
	insertHeading(2);
}

void ConfigPrintDefaults::on_toolButtonH3_clicked() {
	insertHeading(3);
}

void ConfigPrintDefaults::on_toolButtonIt_clicked() {
	QTextCharFormat format;
	format.setFontItalic(true);
	mergeFormat(format);
}

void ConfigPrintDefaults::on_toolButtonBold_clicked() {
	QTextCharFormat format;
	format.setFontWeight(QFont::Bold);
	mergeFormat(format);
}

void ConfigPrintDefaults::on_toolButtonNormal_clicked() {
	QTextCharFormat format;
	format.setFontWeight(QFont::Normal);
	// Normal weight is how bold is switched off, while the italic and underline buttons only
	// switch on.
	mergeFormat(format);
}

void ConfigPrintDefaults::on_toolButtonUnderline_clicked() {
	QTextCharFormat format;
	format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
	mergeFormat(format);
}

void ConfigPrintDefaults::on_textEditMainText_textChanged() {
	// Stores the editor's HTML form rather than its plain text, so the formatting survives.
	Settings::instance().m_reportSettings.m_disclaimerText = m_ui->textEditMainText->document()->toHtml();
}

void ConfigPrintDefaults::setMinHeatResConstructionCombo() {
	// Blocked so that clearing and refilling the kinds does not run the kind slot with
	// intermediate indexes.
	const QSignalBlocker blocker(m_ui->comboBoxMinHeatRes);
	MinHeatResCombos::setKinds(m_ui->comboBoxMinHeatRes,
		MinimumHeatResistance::StandardVersion(m_ui->comboBoxMinHeatResVersion->currentData().toInt()));
	// Index 0 is chosen while signals are still blocked, so callers that need the setting updated
	// write it themselves.
	m_ui->comboBoxMinHeatRes->setCurrentIndex(0);
}

void ConfigPrintDefaults::setMinHeatResTexts() {
	QComboBox* versions = m_ui->comboBoxMinHeatResVersion;
	// Only the texts are replaced; the item data and the current selection stay, so no
	// index-change slot runs.
	for (int i = 0; i < versions->count(); ++i)
		versions->setItemText(i, MinimumHeatResistance::sourceDescription(
			MinimumHeatResistance::StandardVersion(versions->itemData(i).toInt())));
	const auto version = MinimumHeatResistance::StandardVersion(versions->currentData().toInt());
	QComboBox* kinds = m_ui->comboBoxMinHeatRes;
	for (int i = 0; i < kinds->count(); ++i) {
		const QString text = MinimumHeatResistance::description(version,
			MinimumHeatResistance::ConstructionKind(kinds->itemData(i).toInt()));
		kinds->setItemText(i, text);
		// The tooltip repeats the text, so a long description cut off by the combo stays readable.
		kinds->setItemData(i, text, Qt::ToolTipRole);
	}
}

void ConfigPrintDefaults::on_comboBoxMinHeatResVersion_currentIndexChanged(int index) {
	ReportSettings& report = Settings::instance().m_reportSettings;
	report.m_minimumHeatResVersion = m_ui->comboBoxMinHeatResVersion->itemData(index).toInt();
	// The refill chose the first kind without a signal, so its value is stored here; switching the
	// version therefore always resets the stored kind to that version's first kind.
	setMinHeatResConstructionCombo();
	report.m_minimumHeatResConstruction = m_ui->comboBoxMinHeatRes->currentData().toInt();
}

void ConfigPrintDefaults::on_comboBoxMinHeatRes_currentIndexChanged(int index) {
	Settings::instance().m_reportSettings.m_minimumHeatResConstruction =
		m_ui->comboBoxMinHeatRes->itemData(index).toInt();
}

void ConfigPrintDefaults::dryingReserveSettingsChanged(double value) {
	// The value is stored as the widget reports it, with no conversion here.
	Settings::instance().m_reportSettings.m_dryingReserve = value;
}

void ConfigPrintDefaults::DINCriteriaSettingsChanged() {
	// The widget writes its own criteria into the shared report settings.
	m_ui->dinCriteriaSettings->updateReportSettings(Settings::instance().m_reportSettings);
}

void ConfigPrintDefaults::changeEvent(QEvent* event) {
	QWidget::changeEvent(event);
	if (event->type() == QEvent::LanguageChange) {
		m_ui->retranslateUi(this);
		// retranslateUi resets the texts from the form, so the program-name texts and the table
		// descriptions set in code are applied again after it.
		setProgramNameTexts();
		setMinHeatResTexts();
	}
}

/*
 * Runs the report preview dialog. A print preview widget shows the report; the tool box beside it
 * edits the report settings, and each control writes straight into the stored settings and asks
 * for a new render. Requests are merged by a zero-interval single-shot timer, and the preview's
 * paint request reaches printReport(), which fills the report from the current document and prints
 * it on the given printer. Printing and PDF writing share that path; single pages are exported
 * through a fresh Report in exportPage(). m_renderingEnabled keeps drawing off while settings are
 * shown and while a draw runs.
 */
#include "T2_ReportPreview.h"
#include "ui_T2_ReportPreview.h"

#include <algorithm>
#include <exception>

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSvgGenerator>
#include <QTextDocument>
#include <QTimer>

#include <ZEB_Path.h>

#include "T2_Constants.h"
#include "T2_FileAccess.h"
#include "T2_Globals.h"
#include "T2_MessageStream.h"
#include "T2_MinHeatResCombos.h"
#include "T2_MinimumHeatResistance.h"
#include "T2_Project.h"
#include "T2_Report.h"
#include "T2_ReportFrameConclusions.h"
#include "T2_Settings.h"
#include "T2_UndoChangeDisclaimer.h"

namespace {

ReportSettings& reportSettings() {
	return Settings::instance().m_reportSettings;
}

/*! A PDF printer on A4 with 20 mm margins, the layout of every PDF written here. */
void setupPdfPrinter(QPrinter& printer, const QString& fileName) {
	printer.setOutputFormat(QPrinter::PdfFormat);
	printer.setPageSize(QPageSize(QPageSize::A4));
	printer.setOutputFileName(fileName);
	printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
}

} // namespace

ReportPreview::ReportPreview(QWidget* parent) :
	QDialog(parent, Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint
			| Qt::WindowCloseButtonHint),
	m_ui(new Ui::ReportPreview)
{
	// The export dialog lives as long as this dialog, so its filters and default suffix can be set
	// before each export.
	m_exportDialog = new QFileDialog(this, tr("Export file"), "./");
	// the final name gets the format's extension, so the question comes after that
	m_exportDialog->setAcceptMode(QFileDialog::AcceptSave);
	m_exportDialog->setOption(QFileDialog::DontConfirmOverwrite);
	m_ui->setupUi(this);
	const QRect screen = QGuiApplication::primaryScreen()->geometry();
	// The dialog opens at 80 % of the primary screen in each direction.
	resize(int(screen.width() * 0.8), int(screen.height() * 0.8));

	// The preview draws on this printer too, so its page setup decides the layout shown.
	m_printer = new QPrinter(QPrinter::HighResolution);
	m_printer->setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);

	m_report = new Report(Settings::instance().m_fontFamily);
	connect(m_report, &Report::progress, this, &ReportPreview::progress);

	m_previewWidget = new QPrintPreviewWidget(m_printer, this);
	// The placeholder from the form is replaced by a preview widget bound to this printer.
	m_ui->gridLayout->removeWidget(m_ui->previewWidget);
	delete m_ui->previewWidget;
	m_ui->previewWidget = nullptr;
	m_ui->gridLayout->addWidget(m_previewWidget, 0, 0);
	m_ui->gridLayout->setColumnStretch(0, 1);
	connect(m_previewWidget, &QPrintPreviewWidget::paintRequested, this, &ReportPreview::printReport);
	m_renderTimer = new QTimer(this);
	m_renderTimer->setSingleShot(true);
	// With interval zero, the render runs once control returns to the event loop.
	m_renderTimer->setInterval(0);
	connect(m_renderTimer, &QTimer::timeout, this, &ReportPreview::renderPreview);

	// Three empty items get their texts in setCodeTexts(); index 1 selects fitting the page width.
	m_ui->comboBoxZoomOptions->addItems(QStringList() << QString() << QString() << QString());
	m_ui->comboBoxZoomOptions->setCurrentIndex(1);

	// Each section check box is paired with the report frame it switches; checkBoxStateChanged()
	// and showReportSettings() read the resulting map.
	const std::pair<QCheckBox*, ReportFrame> sections[] = {
		{m_ui->checkBoxHeader, FrameHeader}, {m_ui->checkBoxFooter, FrameFooter},
		{m_ui->checkBoxProjectInfo, FrameProjectInfo}, {m_ui->checkBoxSketch, FrameSketch},
		{m_ui->checkBoxLayerTable, FrameMaterialTable}, {m_ui->checkBoxClimate, FrameClimate},
		{m_ui->checkBoxSurfaceResistance, FrameSurfaceResistance}, {m_ui->checkBoxResistances, FrameResistance},
		{m_ui->checkBoxTPWTable, FrameResultsTable}, {m_ui->checkBoxTWChart, FrameWaterContentDiagram},
		{m_ui->checkBoxTPChart, FrameVapourPressureDiagram}, {m_ui->checkBoxTAVO, FrameConclusions},
		{m_ui->checkBoxDIN, FrameGlaser}, {m_ui->checkBoxEnableDisclaimer, FrameDisclaimer}};
	for (const auto& section : sections) {
		m_sectionCheckBoxes.insert(section.first, section.second);
		connect(section.first, &QCheckBox::stateChanged, this, &ReportPreview::checkBoxStateChanged);
	}
	connect(m_ui->checkBoxPageNumbers, &QCheckBox::stateChanged, this, &ReportPreview::pageNumbersEnabled);
	connect(m_ui->widgetUserLogo, &UserLogoSettingsWidget::changed, this, &ReportPreview::userLogoChanged);
	connect(m_ui->widgetProjectinfoTextFormat, &HTMLTextFormatWidget::changed,
			this, &ReportPreview::projectInfoTextChanged);
	connect(m_ui->checkBoxFrsi, &QCheckBox::stateChanged, this, &ReportPreview::frsiCheckEnabled);
	setCodeTexts();

	{
		// Blocked so that showing the stored font does not run the font change slot.
		const QSignalBlocker blocker(m_ui->fontComboBoxDefault);
		m_ui->fontComboBoxDefault->setCurrentFont(Settings::instance().m_reportFont);
		setFontSizes(Settings::instance().m_reportFont);
	}

	{
		// filling the lists must not overwrite the stored choice
		const QSignalBlocker blocker(m_ui->comboBoxMinHeatResVersion);
		MinHeatResCombos::addVersions(m_ui->comboBoxMinHeatResVersion);
	}
	showReportSettings();

	// The tool box is at least 375 pixels wide, widened to the widest size hint of its controls,
	// plus a scroll bar's width.
	int width = 375;
	for (QCheckBox* box : m_sectionCheckBoxes.keys())
		width = std::max(width, box->sizeHint().width());
	width = std::max(width, m_ui->comboBoxMinHeatRes->sizeHint().width());
	width = std::max(width, m_ui->widgetTextEdit->sizeHint().width());
	for (int i = 0; i < m_ui->toolBox->count(); ++i)
		width = std::max(width, m_ui->toolBox->widget(i)->sizeHint().width());
	m_ui->toolBox->setFixedWidth(width + style()->pixelMetric(QStyle::PM_ScrollBarExtent));

	QShortcut* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
	connect(help, &QShortcut::activated, this, &ReportPreview::actionHelp_triggered);
	connect(m_exportDialog, &QFileDialog::filterSelected, this, &ReportPreview::fileDialogFilterSelected);
	connect(m_ui->widgetTextEdit, &TextEditWidget::textChanged, this, &ReportPreview::textEdit_textChanged);
	connect(m_ui->widget_dryingReserveSettings, &DryingReserveSettings::dryingReserveChanged,
			this, &ReportPreview::dryingReserveSettingsChanged);
	connect(m_ui->widgetDIN4108Settings, &DINCriteriaSettings::DINCriteriaSettingsChanged,
			this, &ReportPreview::DINCriteriaSettingsChanged);
	connect(&Project::instance(), &Project::modified, this, &ReportPreview::projectModified);

	updatePreview();
}

ReportPreview::~ReportPreview() {
	delete m_ui;
	delete m_printer;
	delete m_report;
}

void ReportPreview::updatePreview() {
	// a burst of edits in one event-loop turn is rendered once, after the last
	m_renderTimer->start();
}

void ReportPreview::renderPreview() {
	m_previewWidget->updatePreview();
	// the pages show the state of now; a request from inside the drawing draws nothing
	m_renderTimer->stop();
}

void ReportPreview::showEvent(QShowEvent* event) {
	// Drawing is off while the controls are set from the settings; one render request follows once
	// all are shown.
	m_renderingEnabled = false;
	QDialog::showEvent(event);
	showReportSettings();
	showFinalRemarks();
	m_renderingEnabled = true;
	updatePreview();
}

void ReportPreview::changeEvent(QEvent* event) {
	QDialog::changeEvent(event);
	if (event->type() == QEvent::LanguageChange) {
		// On a language change, the form and the texts built in code are translated again.
		m_ui->retranslateUi(this);
		setCodeTexts();
	}
}

void ReportPreview::setCodeTexts() {
	m_ui->checkBoxTPWTable->setText(tr("%1 Results - Detailed Table").arg(PROGRAM_NAME));
	m_ui->checkBoxTAVO->setText(tr("%1 Results - Summary").arg(PROGRAM_NAME));
	// %L1 prints 0.25 in the current locale's number format.
	m_ui->checkBoxFrsi->setText(tr("Frsi check with inner surface resistance of %L1 m²K/W").arg(0.25));
	m_ui->labelMinResCaption->setText(tr("Construction kind for test of minimum thermal resistance\n"
										 "according to DIN 4108-2, table 3"));
	m_ui->comboBoxZoomOptions->setItemText(0, tr("Fit Page in View"));
	m_ui->comboBoxZoomOptions->setItemText(1, tr("Fit to Page Width"));
	m_ui->comboBoxZoomOptions->setItemText(2, tr("Custom Zoom"));
}

void ReportPreview::showReportSettings() {
	const ReportSettings& settings = reportSettings();
	// Each box is blocked while it is set, so showing the settings writes nothing back.
	for (auto it = m_sectionCheckBoxes.cbegin(); it != m_sectionCheckBoxes.cend(); ++it) {
		const QSignalBlocker blocker(it.key());
		it.key()->setChecked(settings.m_activatedFrames.contains(it.value()));
	}
	const QSignalBlocker blockPageNumbers(m_ui->checkBoxPageNumbers);
	m_ui->checkBoxPageNumbers->setChecked(settings.m_pageNumbersVisible);
	const QSignalBlocker blockDescription(m_ui->checkBoxProjectDescription);
	m_ui->checkBoxProjectDescription->setChecked(settings.m_printRemarkProjectInformation);
	const QSignalBlocker blockFrsi(m_ui->checkBoxFrsi);
	m_ui->checkBoxFrsi->setChecked(settings.m_frsiCheck);
	m_ui->widgetProjectinfoTextFormat->setFormat(FormatTags(settings.m_projectInfoTextFormat));
	m_ui->widgetUserLogo->set(settings.m_userLogoSettings);

	const QSignalBlocker blockVersion(m_ui->comboBoxMinHeatResVersion);
	const int version = m_ui->comboBoxMinHeatResVersion->findData(settings.m_minimumHeatResVersion);
	// A stored version missing from the list selects the first entry.
	m_ui->comboBoxMinHeatResVersion->setCurrentIndex(std::max(version, 0));
	setMinHeatResConstructionCombo();

	// The stored drying reserve is multiplied by 1000 for the widget; the slot stores the widget's
	// value unchanged.
	m_ui->widget_dryingReserveSettings->setValue(1000 * settings.m_dryingReserve);
	m_ui->widgetDIN4108Settings->update(settings);
}

void ReportPreview::showFinalRemarks() {
	const Document* document = Project::instance().document();
	if (document == nullptr)
		return;
	// The shown text is kept so that later project changes can be told apart from the text already
	// on screen.
	m_shownRemarks = document->m_projectInformation.m_disclaimerText;
	// showing the remarks is no edit of them
	const QSignalBlocker blocker(m_ui->widgetTextEdit);
	m_ui->widgetTextEdit->setHtml(m_shownRemarks);
}

void ReportPreview::projectModified() {
	const Document* document = Project::instance().document();
	// The editor reloads only when the stored remarks differ from those shown, so an edit made in
	// this widget does not reset it.
	if (document != nullptr && document->m_projectInformation.m_disclaimerText != m_shownRemarks)
		showFinalRemarks();
}

void ReportPreview::setMinHeatResConstructionCombo() {
	QComboBox* kinds = m_ui->comboBoxMinHeatRes;
	const QSignalBlocker blocker(kinds);
	MinHeatResCombos::setKinds(kinds,
		MinimumHeatResistance::StandardVersion(m_ui->comboBoxMinHeatResVersion->currentData().toInt()));
	// The kinds are listed for the version currently chosen; a stored kind missing from the list
	// selects the first.
	kinds->setCurrentIndex(std::max(kinds->findData(reportSettings().m_minimumHeatResConstruction), 0));
}

void ReportPreview::setFontSizes(QFont font) {
	const int current = font.pointSize();
	// a family that is not installed is drawn in a substitute: offer that one's sizes
	QList<int> sizes = QFontDatabase().pointSizes(QFontInfo(font).family());
	if (sizes.isEmpty())
		sizes = QFontDatabase::standardSizes();
	// Sorted and without duplicates, so lower_bound can search the list.
	std::sort(sizes.begin(), sizes.end());
	sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());

	QComboBox* box = m_ui->comboBoxFontSize;
	const QSignalBlocker blocker(box);
	box->clear();
	for (int size : sizes)
		box->addItem(QString("%1").arg(size), size);
	// the size itself, else the next larger one, else the largest offered
	const auto larger = std::lower_bound(sizes.cbegin(), sizes.cend(), current);
	// With sizes 8, 10 and 12, a current size of 11 selects 12, 10 selects 10 and 14 selects 12,
	// the largest.
	const int index = larger == sizes.cend() ? sizes.size() - 1 : int(larger - sizes.cbegin());
	box->setCurrentIndex(index);
	// The chosen size is written back, so the report font holds a size the box lists.
	Settings::instance().m_reportFont.setPointSize(sizes[index]);
}

// *** controls writing the report settings ***

void ReportPreview::checkBoxStateChanged(int state) {
	// Only boxes in the section map are handled.
	QCheckBox* box = qobject_cast<QCheckBox*>(sender());
	if (!m_sectionCheckBoxes.contains(box))
		return;
	ReportFrameSet& frames = reportSettings().m_activatedFrames;
	// Checked adds the box's frame to the active set; any other state removes it.
	if (state == Qt::Checked)
		frames.insert(m_sectionCheckBoxes.value(box));
	else
		frames.remove(m_sectionCheckBoxes.value(box));
	updatePreview();
}

void ReportPreview::pageNumbersEnabled(int state) {
	reportSettings().m_pageNumbersVisible = state == Qt::Checked;
	updatePreview();
}

void ReportPreview::on_checkBoxProjectDescription_toggled(bool checked) {
	reportSettings().m_printRemarkProjectInformation = checked;
	updatePreview();
}

void ReportPreview::projectInfoTextChanged() {
	reportSettings().m_projectInfoTextFormat = m_ui->widgetProjectinfoTextFormat->formatTag();
	updatePreview();
}

void ReportPreview::on_fontComboBoxDefault_currentFontChanged(const QFont& font) {
	QFont& reportFont = Settings::instance().m_reportFont;
	// The same family changes nothing.
	if (font.family() == reportFont.family())
		return;
	// only the family changes: size and kerning of the report font stay
	reportFont.setFamily(font.family());
	// The size list is rebuilt for the new family, which may also change the stored size.
	setFontSizes(reportFont);
	m_report->setDocumentFont();
	updatePreview();
}

void ReportPreview::on_comboBoxFontSize_currentIndexChanged(int index) {
	// An empty selection (-1) changes nothing.
	if (index < 0)
		return;
	Settings::instance().m_reportFont.setPointSize(m_ui->comboBoxFontSize->itemData(index).toInt());
	m_report->setDocumentFont();
	updatePreview();
}

void ReportPreview::userLogoChanged() {
	reportSettings().m_userLogoSettings = m_ui->widgetUserLogo->settings();
	updatePreview();
}

void ReportPreview::frsiCheckEnabled(int state) {
	reportSettings().m_frsiCheck = state == Qt::Checked;
	updatePreview();
}

void ReportPreview::on_comboBoxMinHeatResVersion_currentIndexChanged(int index) {
	if (index < 0)
		return;
	const int version = m_ui->comboBoxMinHeatResVersion->itemData(index).toInt();
	// An unchanged version returns early, so the chosen kind stays.
	if (version == reportSettings().m_minimumHeatResVersion)
		return;
	reportSettings().m_minimumHeatResVersion = version;
	setMinHeatResConstructionCombo();
	// a kind number means something else in the other table: start with its first kind
	const QSignalBlocker blocker(m_ui->comboBoxMinHeatRes);
	m_ui->comboBoxMinHeatRes->setCurrentIndex(0);
	// The stored kind becomes the first entry of the new list, set while the combo is blocked so
	// its slot does not run.
	reportSettings().m_minimumHeatResConstruction = m_ui->comboBoxMinHeatRes->itemData(0).toInt();
	updatePreview();
}

void ReportPreview::on_comboBoxMinHeatRes_currentIndexChanged(int index) {
	if (index < 0)
		return;
	const int kind = m_ui->comboBoxMinHeatRes->itemData(index).toInt();
	// Selecting the stored kind again renders nothing.
	if (kind == reportSettings().m_minimumHeatResConstruction)
		return;
	reportSettings().m_minimumHeatResConstruction = kind;
	updatePreview();
}

void ReportPreview::dryingReserveSettingsChanged(double value) {
	reportSettings().m_dryingReserve = value;
	updatePreview();
}

void ReportPreview::DINCriteriaSettingsChanged() {
	m_ui->widgetDIN4108Settings->updateReportSettings(reportSettings());
	updatePreview();
}

void ReportPreview::textEdit_textChanged() {
	const Document* document = Project::instance().document();
	if (document == nullptr)
		return;
	const QString html = m_ui->widgetTextEdit->toHtml();
	// A text equal to the stored one pushes no undo step.
	if (html == document->m_projectInformation.m_disclaimerText)
		return;
	// The text is recorded as shown before the push, so the project change that follows does not
	// reload the editor.
	m_shownRemarks = html;
	(new UndoChangeDisclaimer(html, tr("change of the final remarks")))->push();
}

void ReportPreview::on_toolButtonUpdatePreview_clicked() {
	updatePreview();
}

// *** view ***

void ReportPreview::on_comboBoxZoomOptions_currentIndexChanged(int index) {
	// The indices follow the items named in setCodeTexts().
	switch (index) {
	case 0: m_previewWidget->setZoomMode(QPrintPreviewWidget::FitInView); break;
	case 1: m_previewWidget->setZoomMode(QPrintPreviewWidget::FitToWidth); break;
	case 2: m_previewWidget->setZoomMode(QPrintPreviewWidget::CustomZoom); break;
	default: break;
	}
}

void ReportPreview::on_toolButtonZoomIn_clicked() {
	// A zoom button first switches the combo to custom zoom; each click scales by 1.1.
	m_ui->comboBoxZoomOptions->setCurrentIndex(2);
	m_previewWidget->zoomIn(1.1);
}

void ReportPreview::on_toolButtonZoomOut_clicked() {
	m_ui->comboBoxZoomOptions->setCurrentIndex(2);
	m_previewWidget->zoomOut(1.1);
}

void ReportPreview::on_pushButtonClose_clicked() {
	close();
}

void ReportPreview::actionHelp_triggered() {
	Globals::instance().showHelpPage(Globals::HT_ReportPreview);
}

// *** drawing and output ***

void ReportPreview::prepareReport(Report& report) {
	// Needs a current document. The report is filled from it and from the stored settings, whether
	// it is the preview's or an export's.
	Document& document = *Project::instance().document();
	ReportSettings& settings = reportSettings();
	report.set(document.m_inputData, document.m_calculation.m_results, document.m_projectInformation, settings);
	report.setShowPageNumbers(settings.m_pageNumbersVisible);
	report.setUserLogoSettings(settings.m_userLogoSettings);
	// m_awInSeconds of the program settings is copied into the report settings on each
	// preparation.
	settings.m_awInSeconds = Settings::instance().m_awInSeconds;
}

void ReportPreview::printReport(QPrinter* printer) {
	const Document* document = Project::instance().document();
	// Nothing is drawn while drawing is off or no document exists. The flag stays cleared during
	// the draw, so a request from inside it draws nothing.
	if (!m_renderingEnabled || document == nullptr)
		return;
	m_renderingEnabled = false;
	try {
		prepareReport(*m_report);
		// the drying reserve is judged on the figures of the verdict, the Glaser method's for codes 2 and 8
		const bool noCondensation = !ReportFrameConclusions::verdictCondensate(document->m_calculation.m_results);
		DryingReserveSettings* reserve = m_ui->widget_dryingReserveSettings;
		// The drying reserve widget is told whether the case has condensate.
		reserve->setNoCondensationCase(noCondensation);
		// the locked choice showed "none": with condensate again the stored reserve is shown
		if (m_noCondensation && !noCondensation)
			reserve->setValue(1000 * reportSettings().m_dryingReserve);
		m_noCondensation = noCondensation;
		m_report->print(printer);
		// the printer may be gone before the next layout, which a font change starts at once
		m_report->m_textDocument->documentLayout()->setPaintDevice(nullptr);
		// Progress is reset once the report is drawn.
		emit progress(0);
	}
	catch (std::exception& e) {
		MessageStream("ReportPreview::printReport", ZEB::MSG_ERROR, ZEB::VL_ALWAYS)
			<< QString("Error while printing report.\n") << QString::fromUtf8(e.what()) << MessageStream::end;
		return;
	}
	m_renderingEnabled = true;
}

void ReportPreview::on_pushButtonPrint_clicked() {
	QPrintDialog dialog(m_printer, this);
	if (dialog.exec() != QDialog::Accepted)
		return;
	// The print button draws even while drawing is off.
	m_renderingEnabled = true;
	printReport(m_printer);
	// the pages shown are drawn on this printer too: they show the whole report, not the range printed
	m_printer->setPrintRange(QPrinter::AllPages);
	m_printer->setFromTo(0, 0);
}

void ReportPreview::on_pushButtonPageSetup_clicked() {
	QPageSetupDialog dialog(m_printer, this);
	dialog.exec();
	// The preview follows the new page setup only when drawing is on.
	if (m_renderingEnabled)
		updatePreview();
}

void ReportPreview::on_pushButtonWritePdf_clicked() {
	if (!Project::instance().isValid())
		return;
	// the question about an existing file comes once the final name is known
	QString fileName = QFileDialog::getSaveFileName(this, tr("Export PDF"), QString(), tr("Pdf file (*.pdf)"), nullptr,
													QFileDialog::DontConfirmOverwrite);
	if (fileName.isEmpty())
		return;
	// A name without a suffix gets .pdf before the overwrite question.
	if (QFileInfo(fileName).suffix().isEmpty())
		fileName += ".pdf";
	if (!confirmWrite(fileName))
		return;
	{
		// The printer ends with this block, before the file size is read; an empty file is
		// reported as a failed write.
		QPrinter printer(QPrinter::HighResolution);
		setupPdfPrinter(printer, fileName);
		m_renderingEnabled = true;
		printReport(&printer);
	}
	if (QFileInfo(fileName).size() == 0)
		reportWriteError(fileName);
}

// Each format pairs the filter text shown in the dialog with its extension; the filter text
// identifies the format chosen.
QList<ReportPreview::ExportFormat> ReportPreview::exportFormats() {
	return {{tr("Jpg image (*.jpg)"), "jpg"}, {tr("Svg file (*.svg)"), "svg"}, {tr("Pdf file (*.pdf)"), "pdf"},
			{tr("Png file (*.png)"), "png"}};
}

void ReportPreview::on_toolButtonExportPage_clicked() {
	if (!Project::instance().isValid())
		return;
	QStringList filters;
	for (const ExportFormat& format : exportFormats())
		filters << format.filter;
	m_exportDialog->setNameFilters(filters);
	const Settings& settings = Settings::instance();
	// The dialog starts in the folder of the last export, else of the last project, else in the
	// home folder.
	const QString last = settings.m_lastExportFile.isEmpty() ? settings.m_lastProjectFile : settings.m_lastExportFile;
	m_exportDialog->setDirectory(last.isEmpty() ? QDir::homePath() : QFileInfo(last).absolutePath());
	if (m_exportDialog->exec() != QDialog::Accepted)
		return;
	const QStringList files = m_exportDialog->selectedFiles();
	if (files.isEmpty() || files.first().isEmpty())
		return;
	const QString filter = m_exportDialog->selectedNameFilter();
	const QList<ExportFormat> formats = exportFormats();
	// The format is found by its filter text; an unknown filter ends the export.
	const auto format = std::find_if(formats.cbegin(), formats.cend(),
									 [&filter](const ExportFormat& f) { return f.filter == filter; });
	if (format == formats.cend())
		return;
	// A typed extension is replaced by the chosen format's: report.png under the SVG filter
	// becomes report.svg.
	ZEB::Path path = ZEB::Path(files.first().toStdString()).withoutExtension();
	path.addExtension(format->extension.toStdString());
	const QString fileName = QString::fromStdString(path.str());
	if (!confirmWrite(fileName))
		return;
	if (!exportPage(fileName, *format)) {
		reportWriteError(fileName);
		return;
	}
	// Only a successful export is remembered as the last export file.
	Settings::instance().m_lastExportFile = fileName;
}

bool ReportPreview::exportPage(const QString& fileName, const ExportFormat& format) {
	// page size and page shown are those of the current options
	if (m_renderTimer->isActive())
		renderPreview();
	Settings& settings = Settings::instance();
	// a new report resets the report font; the user's choice stays in force
	const QFont reportFont = settings.m_reportFont;
	Report report(settings.m_fontFamily);
	settings.m_reportFont = reportFont;

	// Page size in screen pixels: A4's paint rect at screen resolution gives the width, and the
	// preview report's page ratio gives the height. A width of 700 and a 2000 by 2800 page give a
	// height of 980.
	QPrinter sizing(QPrinter::ScreenResolution);
	sizing.setPageSize(QPageSize(QPageSize::A4));
	const QRect printable = sizing.pageLayout().paintRectPixels(sizing.resolution());
	const QSize pageSize = m_report->effectivePageSize();
	const int w = printable.width();
	// A zero page width falls back to the height of the A4 paint rect.
	const int h = pageSize.width() > 0 ? w * pageSize.height() / pageSize.width() : printable.height();
	// The page shown in the preview, at least 1.
	const unsigned int page = unsigned(std::max(m_previewWidget->currentPage(), 1));
	try {
		prepareReport(report);
		if (format.extension == "svg") {
			QSvgGenerator generator;
			generator.setFileName(fileName);
			generator.setSize(QSize(w, h));
			generator.setViewBox(QRect(0, 0, w, h));
			generator.setTitle(tr("Report"));
			generator.setDescription(settings.m_lastProjectFile);
			report.printPage(&generator, page);
		}
		else if (format.extension == "pdf") {
			QPrinter printer(QPrinter::HighResolution);
			setupPdfPrinter(printer, fileName);
			m_renderingEnabled = true;
			report.printPage(&printer, page);
		}
		else {
			QPixmap pixmap(w, h);
			pixmap.fill(Qt::white);
			report.printPage(&pixmap, page);
			// Raster formats draw on a white pixmap and return the result of saving it, with the
			// upper-case extension as the format name.
			return pixmap.save(fileName, format.extension.toUpper().toLatin1().constData());
		}
	}
	catch (std::exception& e) {
		MessageStream("ReportPreview::exportPage", ZEB::MSG_ERROR, ZEB::VL_ALWAYS)
			<< QString("Error while exporting report page.\n") << QString::fromUtf8(e.what()) << MessageStream::end;
		return false;
	}
	// SVG and PDF count as written when the file is not empty.
	return QFileInfo(fileName).size() > 0;
}

bool ReportPreview::confirmWrite(const QString& fileName) {
	// a pipe in place of the file would block the program for good
	const QString problem = FileAccess::writeProblem(fileName);
	// A problem found beforehand is shown with its reason, and nothing is written.
	if (!problem.isEmpty()) {
		reportWriteError(fileName, problem);
		return false;
	}
	const bool existed = QFileInfo::exists(fileName);
	// An existing file is replaced only after Yes; No is the default answer.
	if (existed && QMessageBox::question(this, tr("Replace file"),
			tr("The file '%1' already exists.\nDo you want to replace it?").arg(QDir::toNativeSeparators(fileName)),
			QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
		return false;
	// opened without truncating: an existing file stays as it is until it is drawn on
	QFile probe(fileName);
	// Opening for reading and writing tests that the file can be written.
	if (!probe.open(QIODevice::ReadWrite)) {
		reportWriteError(fileName);
		return false;
	}
	probe.close();
	// The probe leaves no empty file behind where none existed.
	if (!existed)
		probe.remove();
	return true;
}

void ReportPreview::reportWriteError(const QString& fileName, const QString& reason) {
	// The message names the file with native separators and adds the reason through withReason.
	QMessageBox::critical(this, tr("Export failed"), FileAccess::withReason(
		tr("The file '%1' cannot be written.").arg(QDir::toNativeSeparators(fileName)), reason));
}

void ReportPreview::fileDialogFilterSelected(const QString& filter) {
	// Choosing a filter sets the dialog's default suffix to that format's extension.
	for (const ExportFormat& format : exportFormats()) {
		if (format.filter == filter)
			m_exportDialog->setDefaultSuffix(format.extension);
	}
}

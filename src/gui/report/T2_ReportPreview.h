#ifndef T2_ReportPreviewH
#define T2_ReportPreviewH

#include <QDialog>
#include <QMap>

#include "T2_ReportSettings.h"

class QCheckBox;
class QFileDialog;
class QPaintDevice;
class QPrinter;
class QPrintPreviewWidget;
class QTimer;

class Report;

namespace Ui {
	class ReportPreview;
}

/*! Shows the report page by page as it will be printed and edits the report
	options of the settings in place: sections, font, logo, assessment options
	and the document's final remarks. Prints, writes the report as PDF and
	exports the page shown as SVG, PNG, JPG or PDF.
*/
class ReportPreview : public QDialog {
	Q_OBJECT
public:
	explicit ReportPreview(QWidget* parent);
	~ReportPreview() override;

signals:
	void progress(int value);

public slots:
	/*! Renders the pages again once control is back in the event loop: any
		number of requests before that cost one rendering, and the caller
		returns at once. */
	void updatePreview();
	/*! Prints through the print dialog on the dialog's printer. */
	void on_pushButtonPrint_clicked();
	/*! Draws the report, or the printer's page range, of the current document. */
	void printReport(QPrinter* printer);

protected:
	void showEvent(QShowEvent* event) override;
	void changeEvent(QEvent* event) override;

private slots:
	void on_toolButtonExportPage_clicked();
	void on_toolButtonUpdatePreview_clicked();
	void textEdit_textChanged();
	void on_comboBoxZoomOptions_currentIndexChanged(int index);
	void on_toolButtonZoomOut_clicked();
	void on_toolButtonZoomIn_clicked();
	void on_pushButtonPageSetup_clicked();
	void on_pushButtonClose_clicked();
	void checkBoxStateChanged(int state);
	void pageNumbersEnabled(int state);
	void userLogoChanged();
	void projectInfoTextChanged();
	void frsiCheckEnabled(int state);
	void actionHelp_triggered();
	void fileDialogFilterSelected(const QString& filter);
	void on_comboBoxMinHeatRes_currentIndexChanged(int index);
	void on_comboBoxMinHeatResVersion_currentIndexChanged(int index);
	void on_fontComboBoxDefault_currentFontChanged(const QFont& font);
	void dryingReserveSettingsChanged(double value);
	void DINCriteriaSettingsChanged();
	void on_pushButtonWritePdf_clicked();
	void on_comboBoxFontSize_currentIndexChanged(int index);
	void on_checkBoxProjectDescription_toggled(bool checked);
	/*! Shows the document's final remarks when an undo or redo changed them. */
	void projectModified();
	/*! Renders the pages now; a pending request is served by it. */
	void renderPreview();

private:
	/*! One export format of the page export. */
	struct ExportFormat {
		QString	filter;
		QString	extension;
	};
	/*! The formats in the interface language (the filter names are translated). */
	static QList<ExportFormat> exportFormats();

	/*! Fills the construction kinds of the chosen table version; selects the
		stored kind, or the first when the version lacks it. Writes nothing. */
	void setMinHeatResConstructionCombo();
	/*! Offers the sizes of the font's family and selects the font's size or
		the next larger one; the report font takes the selected size. */
	void setFontSizes(QFont font);
	/*! Every option control shows the report settings; emits nothing. */
	void showReportSettings();
	/*! The editor shows the document's final remarks; pushes no undo step. */
	void showFinalRemarks();
	/*! Texts set in code: the two with the program name, fRsi, the caption. */
	void setCodeTexts();
	/*! Gives the report the current document and the report options. */
	void prepareReport(Report& report);
	/*! Draws the page shown into the file in the format; true on success. */
	bool exportPage(const QString& fileName, const ExportFormat& format);
	/*! Asks before an existing file is replaced and refuses a file that
		cannot be written, telling the user; true when writing may go on. */
	bool confirmWrite(const QString& fileName);
	/*! Tells the user that the file could not be written, and why when reason is known. */
	void reportWriteError(const QString& fileName, const QString& reason = QString());

	Ui::ReportPreview*				m_ui;
	QPrintPreviewWidget*			m_previewWidget = nullptr;
	/*! Pending rendering: single shot, zero time. */
	QTimer*							m_renderTimer = nullptr;
	QPrinter*						m_printer = nullptr;
	Report*							m_report = nullptr;
	QMap<QCheckBox*, ReportFrame>	m_sectionCheckBoxes;
	/*! While false, printReport() draws nothing. */
	bool							m_renderingEnabled = false;
	QFileDialog*					m_exportDialog = nullptr;
	/*! The final remarks the editor was last loaded with or last wrote. */
	QString							m_shownRemarks;
	/*! The drying-reserve choice is locked because nothing condenses. */
	bool							m_noCondensation = false;
};

#endif // T2_ReportPreviewH

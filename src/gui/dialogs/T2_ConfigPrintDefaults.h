#ifndef T2_ConfigPrintDefaultsH
#define T2_ConfigPrintDefaultsH

#include <QWidget>

#include <utility>
#include <vector>

#include "T2_ReportSettings.h"

class QCheckBox;
class QTextCharFormat;

namespace Ui {
	class ConfigPrintDefaults;
}

/*! The report defaults of new projects (sections, page numbers, logo) and
	the report options shared with the report preview. Most controls write
	into the settings at once; discardChanges() takes those writes back.
*/
class ConfigPrintDefaults : public QWidget {
	Q_OBJECT
public:
	explicit ConfigPrintDefaults(QWidget* parent = nullptr);
	~ConfigPrintDefaults() override;

	/*! Shows the values of the settings and their report options. */
	void updateUi();
	/*! Stores the page-number flag, the default logo and the final remarks. */
	bool storeConfig();
	/*! Restores the section defaults and report options as they were when the page was built. */
	void discardChanges();

	/*! Switches a section of the default set on or off. */
	void checkBoxChanged(ReportFrame frame, bool checked);

protected:
	void changeEvent(QEvent* event) override;

private slots:
	void on_checkBoxEnableDisclaimer_clicked(bool checked);
	void on_toolButtonH1_clicked();
	void on_toolButtonH2_clicked();
	void on_toolButtonH3_clicked();
	void on_toolButtonIt_clicked();
	void on_toolButtonBold_clicked();
	void on_toolButtonNormal_clicked();
	void on_toolButtonUnderline_clicked();
	void on_textEditMainText_textChanged();
	void on_comboBoxMinHeatResVersion_currentIndexChanged(int index);
	void on_comboBoxMinHeatRes_currentIndexChanged(int index);
	void dryingReserveSettingsChanged(double value);
	void DINCriteriaSettingsChanged();

private:
	/*! Fills the construction kinds of the chosen table version; selects the first. */
	void setMinHeatResConstructionCombo();
	/*! Texts of the table versions and construction kinds in the current language. */
	void setMinHeatResTexts();
	/*! The texts that carry the program name. */
	void setProgramNameTexts();
	/*! Wraps the selected text into a heading of the given level. */
	void insertHeading(int level);
	/*! Applies a character property to the selection or the text typed next. */
	void mergeFormat(const QTextCharFormat& format);

	Ui::ConfigPrintDefaults*					m_ui;
	/*! Each section check box with its section. */
	std::vector<std::pair<QCheckBox*, ReportFrame>>	m_sectionBoxes;
	/*! What the page may change at once, as it was before. */
	ReportFrameSet								m_savedDefaultFrames;
	ReportSettings								m_savedReportSettings;
};

#endif // T2_ConfigPrintDefaultsH

#ifndef T2_DINCriteriaSettingsH
#define T2_DINCriteriaSettingsH

#include <QWidget>

#include "T2_ReportSettings.h"

namespace Ui {
	class DINCriteriaSettings;
}

/*! Chooses the edition of DIN 4108-3 whose criteria the report checks and
	the Aw limit of non-capillary layers. Shows Aw always per hour^0.5, while
	ReportSettings holds it per second^0.5. Changes nothing itself: owners read
	the state back with updateReportSettings() on DINCriteriaSettingsChanged().
*/
class DINCriteriaSettings : public QWidget {
	Q_OBJECT
public:
	explicit DINCriteriaSettings(QWidget* parent = nullptr);
	~DINCriteriaSettings() override;

	/*! Shows the record without emitting a signal. */
	void update(const ReportSettings& settings);
	/*! Writes the edition, the side check and both Aw limits into the record. */
	void updateReportSettings(ReportSettings& settings) const;
	/*! The non-capillary limit is editable only for user-defined limits. */
	void setDIN4108Accordance(ReportSettings::DIN4108_3_Type type);

signals:
	void DINCriteriaSettingsChanged();

public slots:
	void on_radioButtonDIN4108_3_2001_clicked();
	void on_radioButtonDIN4108_3_2014_clicked();
	void on_radioButtonDIN4108_3_2018_clicked();
	void on_radioButtonUserDefined_clicked();
	void valueChanged();
	void valueTextChanged(const QString& text);

protected:
	void changeEvent(QEvent* event) override;

private:
	/*! Unit labels and field messages, set in code, also after a language change. */
	void setCodeTexts();
	/*! Shows an edition's preset limit and reports the choice. */
	void choosePresetEdition(ReportSettings::DIN4108_3_Type type);

	Ui::DINCriteriaSettings* m_ui;
};

#endif // T2_DINCriteriaSettingsH

#ifndef T2_DryingReserveSettingsH
#define T2_DryingReserveSettingsH

#include <QWidget>

namespace Ui {
	class DryingReserveSettings;
}

/*! Chooses the drying reserve by DIN 68800-2: none, 100 or 250 g/(m2 a) or a
	custom value. Reports every choice with dryingReserveChanged() in kg/(m2 a).
*/
class DryingReserveSettings : public QWidget {
	Q_OBJECT
public:
	explicit DryingReserveSettings(QWidget* parent = nullptr);
	~DryingReserveSettings() override;

	/*! Shows a reserve given in g/(m2 a); emits nothing. */
	void setValue(double value);
	/*! The chosen reserve in kg/(m2 a). */
	double dryingReserve() const;
	/*! Without condensate no reserve applies: locks the choice to none. */
	void setNoCondensationCase(bool noCondensation);

signals:
	void dryingReserveChanged(double reserve);

public slots:
	void radioButtonClicked();
	void on_pushButtonUpdate_clicked();

protected:
	void changeEvent(QEvent* event) override;

private:
	/*! Limit and message of the custom field, also after a language change. */
	void setFieldLimits();
	void updateEditVisibility();

	Ui::DryingReserveSettings* m_ui;
};

#endif // T2_DryingReserveSettingsH

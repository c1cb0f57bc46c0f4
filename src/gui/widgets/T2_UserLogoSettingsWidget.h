#ifndef T2_UserLogoSettingsWidgetH
#define T2_UserLogoSettingsWidgetH

#include <QSize>
#include <QWidget>

#include "T2_UserLogoSettings.h"

namespace Ui {
	class UserLogoSettingsWidget;
}

/*! Edits a user logo in memory: its position in the report, its picture
	file and its printed size (width or height in pixels, the other
	dimension following the picture's aspect ratio).
*/
class UserLogoSettingsWidget : public QWidget {
	Q_OBJECT
public:
	explicit UserLogoSettingsWidget(QWidget* parent = nullptr);
	~UserLogoSettingsWidget() override;

	UserLogoSettings settings() const { return m_settings; }
	/*! Shows the given logo; emits nothing. */
	void set(const UserLogoSettings& settings);

	/*! Shows the logo in the controls. */
	void update();
	/*! Enables the controls that apply to the position and the size choice. */
	void setEnableState();

protected:
	void changeEvent(QEvent* event) override;

signals:
	/*! The position, the picture or a size was changed through the controls. */
	void changed();

private slots:
	void on_comboBoxPosition_currentIndexChanged(int index);
	void on_toolButtonLogoPath_clicked();
	void on_radioButtonWidth_clicked();
	void on_radioButtonHeight_clicked();
	void on_spinBoxWidth_valueChanged(int arg1);
	void on_spinBoxHeight_valueChanged(int arg1);

private:
	void setPositionTexts();
	/*! Takes a new size from the edited spin box and shows the other dimension. */
	void sizeEdited(bool scaleToWidth, int size);
	/*! The other dimension of the picture printed at the given size; 0 without picture. */
	int otherDimension(bool scaleToWidth, int size) const;

	Ui::UserLogoSettingsWidget*	m_ui;
	UserLogoSettings			m_settings;
	/*! Pixel size of the picture; empty when it cannot be loaded. Only the
		size is kept: a scaled copy of a large logo could take gigabytes. */
	QSize						m_imageSize;
};

#endif // T2_UserLogoSettingsWidgetH

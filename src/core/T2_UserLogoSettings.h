#ifndef T2_UserLogoSettingsH
#define T2_UserLogoSettingsH

#include <QPixmap>
#include <QString>

class QSettings;

/*! The user's logo for the report: position, image file and scaling. */
class UserLogoSettings {
public:
	/*! Where the logo is printed. */
	enum Position {
		NoLogo,
		InPageHeader,
		RightOfProjectInformation
	};

	/*! Reads the logo keys from the store's current group. */
	void readSettings(QSettings& settings);
	/*! Writes the logo keys into the store's current group. */
	void writeSettings(QSettings& settings) const;

	/*! Scale to this many pixels wide. */
	void setWidth(int width);
	/*! Scale to this many pixels high. */
	void setHeight(int height);

	/*! The image scaled to the size; empty when it cannot be loaded or the size is not positive. */
	QPixmap scaledPixmap() const;

	bool operator==(const UserLogoSettings& other) const;
	bool operator!=(const UserLogoSettings& other) const { return !(*this == other); }

	int		m_position = NoLogo;
	QString	m_path;
	bool	m_scaleToWidth = true;
	int		m_size = 0;
};

#endif // T2_UserLogoSettingsH

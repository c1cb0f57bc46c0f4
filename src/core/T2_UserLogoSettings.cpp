/*
 * Loads and saves the report logo's position, image path and scaling under four keys of the
 * store's current group, and builds the scaled image from them. setWidth() and setHeight() choose
 * which side scaledPixmap() fixes, and the image's aspect ratio sets the other side.
 */
#include "T2_UserLogoSettings.h"

#include <QSettings>

#include "T2_SettingsValues.h"

void UserLogoSettings::readSettings(QSettings& settings) {
	// earlier editions stored only a visibility flag, meaning "right of the project information"
	const bool oldVisible = settings.value("CurrentUserLogoVisible", false).toBool();
	m_position = readIntInRange(settings, "CurrentUserLogoPosition", NoLogo, RightOfProjectInformation, NoLogo);
	// A store from an earlier edition has the flag but no usable position, so its logo goes right
	// of the project information; a position that was stored stays as it is.
	if (oldVisible && m_position == NoLogo)
		m_position = RightOfProjectInformation;
	m_path = settings.value("CurrentUserLogoPath", QString()).toString();
	m_scaleToWidth = settings.value("UserLogoWidthSetting", true).toBool();
	m_size = settings.value("UserLogoWidthSize", 0).toInt();
}

void UserLogoSettings::writeSettings(QSettings& settings) const {
	settings.setValue("CurrentUserLogoPosition", m_position);
	settings.setValue("CurrentUserLogoPath", m_path);
	settings.setValue("UserLogoWidthSetting", m_scaleToWidth);
	settings.setValue("UserLogoWidthSize", m_size);
}

void UserLogoSettings::setWidth(int width) {
	m_scaleToWidth = true;
	m_size = width;
}

void UserLogoSettings::setHeight(int height) {
	m_scaleToWidth = false;
	m_size = height;
}

QPixmap UserLogoSettings::scaledPixmap() const {
	const QPixmap image(m_path);
	// The defaults (size 0) give an empty pixmap until a width or height is set.
	if (image.isNull() || m_size <= 0)
		return QPixmap();
	return m_scaleToWidth ? image.scaledToWidth(m_size, Qt::FastTransformation)
						  : image.scaledToHeight(m_size, Qt::FastTransformation);
}

bool UserLogoSettings::operator==(const UserLogoSettings& other) const {
	return m_position == other.m_position && m_path == other.m_path
		&& m_scaleToWidth == other.m_scaleToWidth && m_size == other.m_size;
}

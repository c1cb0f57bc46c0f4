/*
 * Helpers for tests of the logo chooser widget: LogoControls finds its child controls by object
 * name, writeLogoPicture makes an image file for the chooser to load, and logoSettings builds the
 * settings value a test feeds in or expects back.
 */
#ifndef UserLogoFixturesH
#define UserLogoFixturesH

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

#include "T2_UserLogoSettingsWidget.h"

// The controls of a logo chooser, found by their names.
struct LogoControls {
	// findChild searches all descendants by type and name; a pointer stays null when no such child
	// exists, so a renamed control shows up here as null.
	explicit LogoControls(UserLogoSettingsWidget& w) :
		position(w.findChild<QComboBox*>("comboBoxPosition")),
		positionCaption(w.findChild<QLabel*>("labelPosition")),
		pathButton(w.findChild<QToolButton*>("toolButtonLogoPath")),
		pathLabel(w.findChild<QLabel*>("labelLogoPath")),
		width(w.findChild<QRadioButton*>("radioButtonWidth")),
		height(w.findChild<QRadioButton*>("radioButtonHeight")),
		widthSpin(w.findChild<QSpinBox*>("spinBoxWidth")),
		heightSpin(w.findChild<QSpinBox*>("spinBoxHeight"))
	{}
	QComboBox*		position;
	QLabel*			positionCaption;
	QToolButton*	pathButton;
	QLabel*			pathLabel;
	QRadioButton*	width;
	QRadioButton*	height;
	QSpinBox*		widthSpin;
	QSpinBox*		heightSpin;
};

// Writes a one-bit picture of the given size (small on disk even when large).
inline QString writeLogoPicture(const QTemporaryDir& dir, const QString& name, int width, int height) {
	// One bit per pixel keeps the file small; fill(1) sets every pixel to colour index 1.
	QImage image(width, height, QImage::Format_Mono);
	image.fill(1);
	const QString path = dir.filePath(name);
	// An empty string means the save failed, for instance when the name's suffix matches no image
	// writer.
	return image.save(path) ? path : QString();
}

inline UserLogoSettings logoSettings(int position, const QString& path, bool scaleToWidth, int size) {
	UserLogoSettings logo;
	logo.m_position = position;
	logo.m_path = path;
	logo.m_scaleToWidth = scaleToWidth;
	logo.m_size = size;
	return logo;
}

#endif // UserLogoFixturesH

#ifndef Loom_StyleH
#define Loom_StyleH

#include <QColor>
#include <QString>

namespace Loom {

/*! Colour names of the toolkit. */
class Style {
public:
	static const QString EditFieldBackground;
	static const QString AlternativeEditFieldBackground;
	static const QString ErrorEditFieldBackground;
	static const QString ReadOnlyEditFieldBackground;
	static const QString AlternativeBackgroundBright;
	static const QString AlternativeBackgroundDark;
	static const QString AlternativeBackgroundText;
	static const QString ToolBoxPageBackground;
	static const QString ToolBoxPageEdge;
};

// Colours of the transport quantities.
extern const QColor ColorHeat;
extern const QColor ColorVapor;
extern const QColor ColorWater;
extern const QColor ColorAir;
extern const QColor ColorVOC;
extern const QColor ColorSalt;

extern const QColor WINDOW_COLOR_DARKGRAY;
extern const QColor WINDOW_COLOR_GRAY;

} // namespace Loom

#endif // Loom_StyleH

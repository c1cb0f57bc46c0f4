#ifndef Loom_StyleH
#define Loom_StyleH

#include <QColor>
#include <QString>

class QWidget;

namespace Loom {

class FeatureWidget;

/*! Colour names of the toolkit and the layout helpers that give stacked
	feature panels and their scroll area uniform spacing. */
class Style {
public:
	static const QString EditFieldBackground;
	static const QString AlternativeEditFieldBackground;
	static const QString ErrorEditFieldBackground;
	static const QString ReadOnlyEditFieldBackground;
	/*! Text of a greyed field: still readable on the field's background, on screen and in print. */
	static const QString DisabledEditFieldText;
	static const QString AlternativeBackgroundBright;
	static const QString AlternativeBackgroundDark;
	static const QString AlternativeBackgroundText;
	static const QString ToolBoxPageBackground;
	static const QString ToolBoxPageEdge;

	static void adjustContentWidget(QWidget* widget);
	static void adjustContentPropertyWidget(QWidget* widget);
	static void adjustFeatureWidget(FeatureWidget* panel);
	static void adjustFeaturePropertyWidget(FeatureWidget* panel);
	static void adjustScrollAreaWithFeatureWidgets(QWidget* widget);
	static void adjustScrollAreaWithFeaturePropertyWidgets(QWidget* widget);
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

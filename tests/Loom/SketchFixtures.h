/*
 * Builds ConstructionLayer values for the sketch tests: one layer from its fields, and a
 * four-layer wall.
 */
#ifndef SketchFixturesH
#define SketchFixturesH

#include <QVector>

#include "Loom_ConstructionLayer.h"

inline Loom::ConstructionLayer sketchLayer(double width, const QString& name, const QColor& color, int id,
										   Loom::HatchingType hatching = Loom::HT_NoHatch)
{
	Loom::ConstructionLayer layer;
	layer.m_width = width;
	layer.m_name = name;
	layer.m_color = color;
	layer.m_id = id;
	layer.m_hatching = hatching;
	return layer;
}

// A plastered brick wall with external insulation and render, inside first.
inline QVector<Loom::ConstructionLayer> fourLayerWall() {
	// Widths of 15, 240, 120 and 20 mm sum to 395 mm. Each layer's colour is distinct, so image
	// tests can find a layer by its pixels.
	return {
		sketchLayer(0.015, "Gypsum plaster", QColor(225, 225, 215), 11),
		sketchLayer(0.24, "Solid brick", QColor(190, 80, 60), 12, Loom::HT_LinesObliqueLeftToRight),
		sketchLayer(0.12, "Mineral wool", QColor(245, 215, 90), 13, Loom::HT_InsulationHatch),
		sketchLayer(0.02, "Lime render", QColor(170, 190, 210), 14),
	};
}

#endif // SketchFixturesH

#include "T2_ConstructionTableWidget.h"

#include <QCoreApplication>
#include <QHeaderView>

#include <algorithm>

#include "T2_HatchedItemDelegate.h"
#include "T2_Project.h"

namespace {
	const int MIN_LAYER_COLUMN = 5;

	int sideWidth(int tableWidth) {
		return static_cast<int>(tableWidth * 0.1);
	}

	std::vector<int> scaledWidths(const std::vector<MaterialLayer>& layers, double scale) {
		std::vector<int> widths;
		for (const MaterialLayer& l : layers)
			widths.push_back(std::max(MIN_LAYER_COLUMN, static_cast<int>(l.width(LengthUnit::Metre) * scale)));
		return widths;
	}

	int sum(const std::vector<int>& values) {
		int s = 0;
		for (int v : values)
			s += v;
		return s;
	}
}

ConstructionTableWidget::ConstructionTableWidget(QWidget* parent) :
	QTableWidget(parent),
	m_construction(QCoreApplication::translate("Construction", "Unknown"))
{
	setSelectionMode(QAbstractItemView::SingleSelection);
	setSelectionBehavior(QAbstractItemView::SelectColumns);
	setRowCount(1);
	setColumnCount(3);
	verticalHeader()->hide();
	verticalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
	horizontalHeader()->hide();
	horizontalHeader()->setMinimumSectionSize(2);
	horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
	horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
	setItemDelegate(new HatchedItemDelegate(this));
}

void ConstructionTableWidget::setConstruction(const Construction& construction) {
	m_construction.setName(construction.name());
	m_construction.layers = construction.layers;
	m_construction.setNotes(construction.notes());
	m_constructionMode = true;
}

std::vector<int> ConstructionTableWidget::layerColumnWidths(const std::vector<MaterialLayer>& layers, int tableWidth) {
	const int avail = tableWidth - 2 * sideWidth(tableWidth);
	double total = 0;
	for (const MaterialLayer& l : layers)
		total += l.width(LengthUnit::Metre);
	if (total == 0)
		total = 1;
	std::vector<int> widths = scaledWidths(layers, avail / total);
	// Many thin layers raised to the minimum can crowd out the climate columns:
	// then the rest of the space is shared so that the layers fit into avail.
	if (sum(widths) > 0.92 * tableWidth) {
		const int reserved = MIN_LAYER_COLUMN * static_cast<int>(layers.size());
		widths = scaledWidths(layers, std::max(0, avail - reserved) / total);
	}
	return widths;
}

void ConstructionTableWidget::adjustLayers() {
	const Document* doc = Project::instance().document();
	if (doc == nullptr && !m_constructionMode)
		return;
	const std::vector<MaterialLayer>& layers = m_constructionMode ? m_construction.layers
																  : doc->m_inputData.m_layers;
	const int w = width();
	const int side = sideWidth(w);
	QHeaderView* header = horizontalHeader();
	if (layers.empty()) {
		if (columnCount() >= 3) {
			header->resizeSection(1, w - 2 * side);
			header->resizeSection(2, side);
		}
		return;
	}
	const int n = static_cast<int>(layers.size());
	if (columnCount() != n + 2)
		return;
	const std::vector<int> widths = layerColumnWidths(layers, w);
	for (int i = 0; i < n; ++i)
		header->resizeSection(i + 1, widths[static_cast<size_t>(i)]);
	header->resizeSection(n + 1, (w - sum(widths)) / 2);
}

void ConstructionTableWidget::resizeEvent(QResizeEvent* event) {
	QTableWidget::resizeEvent(event);
	adjustLayers();
}

void ConstructionTableWidget::print(QPrinter* /*printer*/) {
}

QPixmap ConstructionTableWidget::createPixmap() {
	return QPixmap();
}

void ConstructionTableWidget::createSvg(QIODevice* /*device*/) {
}

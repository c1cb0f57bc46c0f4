#ifndef LayerEditingFixturesH
#define LayerEditingFixturesH

#include <gtest/gtest.h>

#include <QTableWidgetItem>

#include <memory>
#include <vector>

#include "T2_ConstructionTableWidget.h"
#include "T2_Project.h"
#include "T2_Settings.h"

// Materials with the values the panel and the calculation read; Aw per s^0.5.
inline Material layerMaterial(const char* name, double lambda, double mu, double w80, double wsat, double Aw,
							  QColor color)
{
	Material m(name, MaterialCategory(MaterialCategory::Miscellaneous), "", "", "", "", 500, lambda, mu, w80,
			   wsat, Aw, 0);
	m.color = color;
	return m;
}
inline Material plaster()	{ return layerMaterial("Lime plaster", 0.7, 10, 0.01, 0.3, 0.02, QColor(230, 225, 200)); }
inline Material masonry()	{ return layerMaterial("Brick", 0.6, 10, 0.01, 0.3, 0.05, QColor(170, 60, 40)); }
inline Material insulation() { return layerMaterial("Mineral wool", 0.035, 1, 0.0005, 0.9, 0, QColor(250, 230, 80)); }
inline Material facing()	{ return layerMaterial("Render", 0.87, 15, 0.02, 0.25, 0.003, QColor(120, 120, 130)); }
// A vapour retarder given by its sd value of 2 m (mu 20000: width 0.1 mm).
inline Material retarder() {
	Material m = layerMaterial("PE foil", 0.4, 20000, 0.0001, 0.001, 0, QColor(40, 80, 200));
	m.sd_value = 2;
	return m;
}

// The current project with the given layers, a layer table kept in step with
// it as the main window does (columns rebuilt on every change), and a record
// of the column that was current when each change was reported.
class LayerEditingTest : public ::testing::Test {
protected:
	void SetUp() override {
		Settings::instance().m_defaultLayerWidthUnit = 1000;
		Settings::instance().m_awInSeconds = false;
		Project::instance().create();
		table.reset(new ConstructionTableWidget);
		table->resize(800, 60);
		m_connection = QObject::connect(&Project::instance(), &Project::modified, [this](int kind) {
			kinds.push_back(kind);
			columnAtReport.push_back(table->currentColumn());
			rebuildColumns();
		});
	}
	void TearDown() override {
		QObject::disconnect(m_connection);
		table.reset();
		Project::instance().destroy();
	}
	void setLayers(const std::vector<MaterialLayer>& l) {
		layers() = l;
		Project::instance().setModified(Project::MT_Data);
		kinds.clear();
		columnAtReport.clear();
	}
	std::vector<MaterialLayer>& layers() { return Project::instance().document()->m_inputData.m_layers; }
	QStringList names() {
		QStringList n;
		for (const MaterialLayer& l : layers())
			n << l.material.name;
		return n;
	}
	QUndoStack& stack() { return Settings::instance().m_undoStack; }
	void rebuildColumns() {
		const int n = int(layers().size());
		table->setColumnCount(std::max(n + 2, 3));
		for (int c = 0; c < table->columnCount(); ++c) {
			QTableWidgetItem* item = new QTableWidgetItem;
			item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
			table->setItem(0, c, item);
		}
		table->adjustLayers();
	}

	std::unique_ptr<ConstructionTableWidget> table;
	std::vector<int> kinds;
	std::vector<int> columnAtReport;

private:
	QMetaObject::Connection m_connection;
};

#endif // LayerEditingFixturesH

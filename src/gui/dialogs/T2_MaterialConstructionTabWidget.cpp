/*
 * Holds the materials tab and the constructions tab, and forwards both children's selectionChanged
 * and doubleClicked signals as its own, so an owner connects once whatever tab is current.
 * selectedTab() tells which side the signals came from. init() fills both children; the owner
 * calls it after construction.
 */
#include "T2_MaterialConstructionTabWidget.h"
#include "ui_T2_MaterialConstructionTabWidget.h"

MaterialConstructionTabWidget::MaterialConstructionTabWidget(QWidget* parent) :
	QWidget(parent),
	m_ui(new Ui::MaterialConstructionTabWidget)
{
	m_ui->setupUi(this);
	connect(m_ui->tabWidget, &QTabWidget::currentChanged, this, &MaterialConstructionTabWidget::tabChanged);
	connect(m_ui->widgetMaterials, &MaterialDatabaseWidget::selectionChanged,
			this, &MaterialConstructionTabWidget::selectionChanged);
	connect(m_ui->widgetConstructions, &ConstructionDatabaseWidget::selectionChanged,
			this, &MaterialConstructionTabWidget::selectionChanged);
	// Picks the overload without arguments; the materials widget also has doubleClicked(int), a
	// slot that stores the clicked id before emitting this signal.
	connect(m_ui->widgetMaterials, qOverload<>(&MaterialDatabaseWidget::doubleClicked),
			this, &MaterialConstructionTabWidget::doubleClicked);
	connect(m_ui->widgetConstructions, &ConstructionDatabaseWidget::doubleClicked,
			this, &MaterialConstructionTabWidget::doubleClicked);
}

MaterialConstructionTabWidget::~MaterialConstructionTabWidget() {
	delete m_ui;
}

void MaterialConstructionTabWidget::init() {
	m_ui->widgetMaterials->init();
	m_ui->widgetConstructions->init();
}

MaterialDatabaseWidget* MaterialConstructionTabWidget::widgetMaterials() const {
	return m_ui->widgetMaterials;
}

ConstructionDatabaseWidget* MaterialConstructionTabWidget::widgetConstructions() const {
	return m_ui->widgetConstructions;
}

// Compares widget pointers rather than tab indexes, so the answer follows the pages themselves
// wherever they sit in the tab bar; any other page, or none, gives 2.
int MaterialConstructionTabWidget::selectedTab() const {
	const QWidget* current = m_ui->tabWidget->currentWidget();
	if (current == m_ui->tabMaterials)
		return 0;
	if (current == m_ui->tabConstructions)
		return 1;
	return 2;
}

void MaterialConstructionTabWidget::changeEvent(QEvent* event) {
	QWidget::changeEvent(event);
	if (event->type() == QEvent::LanguageChange)
		m_ui->retranslateUi(this);
}

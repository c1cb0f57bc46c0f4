/*
 * Builds the preferences dialog: an icon list of three pages on the left, a stacked widget showing
 * the chosen page, and OK and Cancel below. The list's current row sets the stack index and the
 * window title through pageChanged. Each page loads the settings in updateUi, at construction and
 * on every show that is not spontaneous, and writes them back in storeConfig when OK is pressed.
 * Cancel makes the print defaults page discard what it has already written.
 */
#include "T2_ConfigDialog.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QShortcut>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "T2_ConfigPageGeneral.h"
#include "T2_ConfigPageProjectInformation.h"
#include "T2_ConfigPrintDefaults.h"
#include "T2_Globals.h"

ConfigDialog::ConfigDialog(QWidget* parent) :
	QDialog(parent)
{
	// createUi has to run first: it fixes the page list's width, which the minimum size below adds
	// to.
	createUi();
	// the pages keep their room beside the page list, whose width follows the captions' language
	setMinimumSize(630 + m_pageList->maximumWidth(), 670);
	updateUi();
	QShortcut* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
	connect(help, &QShortcut::activated, this, &ConfigDialog::showHelp);
}

void ConfigDialog::createUi() {
	m_pageList = new QListWidget(this);
	m_pageList->setViewMode(QListView::IconMode);
	m_pageList->setIconSize(QSize(64, 56));
	m_pageList->setMovement(QListView::Static);
	m_pageList->setSpacing(9);
	m_pageList->setWordWrap(true);
	m_pageList->setWrapping(true);
	m_pageList->setFlow(QListView::TopToBottom);
	m_pageList->setLayoutMode(QListView::Batched);
	m_pageList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	m_pageList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

	const struct { const char* icon; QString text; } entries[] = {
		{ ":/icons/config.png", tr("General Settings") },
		{ ":/icons/update.png", tr("Default Project Info") },
		{ ":/icons/update.png", tr("Default Print Config") },
	};
	// Cells as wide as the list and as the longest word of a caption, and as high
	// as the icon with the wrapped caption (both depend on the language), so that
	// the captions wrap instead of being cut.
	const QFontMetrics metrics = m_pageList->fontMetrics();
	// Twice the spacing of 9 plus 8 gives 26 pixels around a caption. The text width starts at 74,
	// so a cell is at least 100 wide; a longest word of 90 pixels makes cells 116 wide and the
	// list 136.
	const int padding = 2 * m_pageList->spacing() + 8;
	int textWidth = 100 - padding;
	for (const auto& entry : entries) {
		for (const QString& word : entry.text.split(' ', Qt::SkipEmptyParts))
			textWidth = std::max(textWidth, metrics.horizontalAdvance(word));
	}
	int cellHeight = 100;
	for (const auto& entry : entries) {
		// The 1000-pixel height is only an upper bound; the returned rect carries the wrapped
		// caption's real height.
		const QRect wrapped = metrics.boundingRect(QRect(0, 0, textWidth, 1000), Qt::TextWordWrap, entry.text);
		cellHeight = std::max(cellHeight, m_pageList->iconSize().height() + wrapped.height() + padding);
	}
	m_pageList->setGridSize(QSize(textWidth + padding, cellHeight));
	m_pageList->setFixedWidth(textWidth + padding + 20);

	for (const auto& entry : entries) {
		QListWidgetItem* item = new QListWidgetItem(QIcon(entry.icon), entry.text, m_pageList);
		item->setTextAlignment(Qt::AlignHCenter);
		item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
	}

	m_pages = new QStackedWidget(this);
	m_pageGeneral = new ConfigPageGeneral(this);
	m_pageProjectInformation = new ConfigPageProjectInformation(this);
	m_pagePrintDefaults = new ConfigPrintDefaults(this);
	m_pages->addWidget(m_pageGeneral);
	m_pages->addWidget(m_pageProjectInformation);
	m_pages->addWidget(m_pagePrintDefaults);

	m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

	QHBoxLayout* horizontal = new QHBoxLayout;
	horizontal->addWidget(m_pageList, 0);
	horizontal->addWidget(m_pages, 1);
	QVBoxLayout* vertical = new QVBoxLayout(this);
	vertical->addLayout(horizontal, 1);
	vertical->addWidget(m_buttonBox);

	connect(m_pageList, &QListWidget::currentItemChanged, this, &ConfigDialog::pageChanged);
	connect(m_buttonBox, &QDialogButtonBox::accepted, this, &ConfigDialog::changesAccepted);
	connect(m_buttonBox, &QDialogButtonBox::rejected, this, &ConfigDialog::reject);

	// Set after the connections, so pageChanged runs for the first page and shows it with its
	// title.
	m_pageList->setCurrentRow(0);
}

void ConfigDialog::updateUi() {
	m_pageGeneral->updateUi();
	m_pageProjectInformation->updateUi();
	m_pagePrintDefaults->updateUi();
}

// Pages are stored in list order. The first one that refuses stops the rest and is brought to the
// front, while pages stored before it keep what they wrote.
bool ConfigDialog::storeConfig() {
	if (!m_pageGeneral->storeConfig()) {
		m_pageList->setCurrentRow(0);
		return false;
	}
	if (!m_pageProjectInformation->storeConfig()) {
		m_pageList->setCurrentRow(1);
		return false;
	}
	if (!m_pagePrintDefaults->storeConfig()) {
		m_pageList->setCurrentRow(2);
		return false;
	}
	return true;
}

void ConfigDialog::pageChanged(QListWidgetItem* current, QListWidgetItem* previous) {
	// current can be null; falling back to the previous item keeps the page and title as they
	// were.
	QListWidgetItem* item = current != nullptr ? current : previous;
	if (item == nullptr)
		return;
	// Items and pages were added in the same order, so a list row is also the stack index.
	m_pages->setCurrentIndex(m_pageList->row(item));
	setWindowTitle(item->text());
}

void ConfigDialog::changesAccepted() {
	// When a store fails, the dialog stays open on the page at fault.
	if (storeConfig())
		accept();
}

void ConfigDialog::reject() {
	// the print defaults page writes through while it is open
	m_pagePrintDefaults->discardChanges();
	QDialog::reject();
}

void ConfigDialog::showHelp() {
	Globals::instance().showHelpPage(Globals::HT_Preferences);
}

void ConfigDialog::showEvent(QShowEvent* event) {
	QDialog::showEvent(event);
	// a window shown again by the desktop keeps what the user typed
	if (!event->spontaneous())
		updateUi();
}

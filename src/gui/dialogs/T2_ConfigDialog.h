#ifndef T2_ConfigDialogH
#define T2_ConfigDialogH

#include <QDialog>

class QDialogButtonBox;
class QListWidget;
class QListWidgetItem;
class QStackedWidget;

class ConfigPageGeneral;
class ConfigPageProjectInformation;
class ConfigPrintDefaults;

/*! The preferences: an icon list of three pages beside the pages, OK and
	Cancel below. OK stores the pages; Cancel leaves the settings as they
	were when the dialog opened.
*/
class ConfigDialog : public QDialog {
	Q_OBJECT
public:
	explicit ConfigDialog(QWidget* parent = nullptr);

	/*! Shows the settings on every page. */
	void updateUi();
	/*! Stores the pages in order; false, with the refusing page shown, when one refuses. */
	bool storeConfig();

public slots:
	void pageChanged(QListWidgetItem* current, QListWidgetItem* previous);
	void changesAccepted();
	void reject() override;
	void showHelp();

protected:
	void showEvent(QShowEvent* event) override;

private:
	void createUi();

	QListWidget*					m_pageList;
	QStackedWidget*					m_pages;
	QDialogButtonBox*				m_buttonBox;
	ConfigPageGeneral*				m_pageGeneral;
	ConfigPageProjectInformation*	m_pageProjectInformation;
	ConfigPrintDefaults*			m_pagePrintDefaults;
};

#endif // T2_ConfigDialogH

#ifndef T2_ConfigPageProjectInformationH
#define T2_ConfigPageProjectInformationH

#include <QWidget>

namespace Ui {
	class ConfigPageProjectInformation;
}

/*! The project information that new projects receive. */
class ConfigPageProjectInformation : public QWidget {
	Q_OBJECT
public:
	explicit ConfigPageProjectInformation(QWidget* parent = nullptr);
	~ConfigPageProjectInformation() override;

	/*! Shows the default project information of the settings. */
	void updateUi();
	/*! Writes the five texts into the default; its other members stay. */
	bool storeConfig();

protected:
	void changeEvent(QEvent* event) override;

private:
	Ui::ConfigPageProjectInformation*	m_ui;
};

#endif // T2_ConfigPageProjectInformationH

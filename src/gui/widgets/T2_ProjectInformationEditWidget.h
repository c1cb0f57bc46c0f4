#ifndef T2_ProjectInformationEditWidgetH
#define T2_ProjectInformationEditWidgetH

#include <QWidget>

class ProjectInformation;

namespace Ui {
	class ProjectInformationEditWidget;
}

/*! Form for the five editable texts of a project information record. The
	record's final remarks and heat-flow direction are never touched.
*/
class ProjectInformationEditWidget : public QWidget {
	Q_OBJECT
public:
	explicit ProjectInformationEditWidget(QWidget* parent = nullptr);
	~ProjectInformationEditWidget() override;

	/*! Shows the five texts; the description as plain text. */
	void updateUi(const ProjectInformation& info);
	/*! Writes the five texts into the record; other members stay. */
	void storeData(ProjectInformation& info) const;

protected:
	void changeEvent(QEvent* event) override;

private:
	Ui::ProjectInformationEditWidget* m_ui;
};

#endif // T2_ProjectInformationEditWidgetH

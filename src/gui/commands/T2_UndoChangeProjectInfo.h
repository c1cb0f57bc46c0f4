#ifndef T2_UndoChangeProjectInfoH
#define T2_UndoChangeProjectInfoH

#include "T2_ProjectInformation.h"
#include "T2_UndoCommandBase.h"

class ProjectInformationEditWidget;

/*! Changes the five edited texts of the project information (name,
	construction id, user, company, description). Undo and redo both exchange
	them with the document's; final remarks and heat-flow direction stay.
*/
class T2_UndoChangeProjectInfo : public T2_UndoCommandBase {
public:
	T2_UndoChangeProjectInfo(ProjectInformationEditWidget* projectInformationEditWidget, const QString& text);
	~T2_UndoChangeProjectInfo() override;

	void undo() override;
	void redo() override;

private:
	ProjectInformationEditWidget*	m_projectInformationEditWidget;
	ProjectInformation				m_projectInformation;
};

#endif // T2_UndoChangeProjectInfoH

/*
 * Undo command for the five edited project-information texts. A single exchange with the document
 * serves as both undo and redo.
 */
#include "T2_UndoChangeProjectInfo.h"

#include <utility>

#include "T2_Project.h"
#include "T2_ProjectInformationEditWidget.h"

T2_UndoChangeProjectInfo::T2_UndoChangeProjectInfo(ProjectInformationEditWidget* projectInformationEditWidget,
												   const QString& text) :
	T2_UndoCommandBase(text),
	m_projectInformationEditWidget(projectInformationEditWidget)
{
	// The held texts start as the widget's current entries, so the first redo() puts them into the
	// document and keeps the old ones for undo().
	m_projectInformationEditWidget->storeData(m_projectInformation);
}

T2_UndoChangeProjectInfo::~T2_UndoChangeProjectInfo() {
}

void T2_UndoChangeProjectInfo::undo() {
	redo();
}

void T2_UndoChangeProjectInfo::redo() {
	ProjectInformation& info = theDocument()->m_projectInformation;
	// Only these five members are exchanged; the other members of m_projectInformation never reach
	// the document. Nothing is compared first, so every run marks the project modified.
	std::swap(info.m_projectName, m_projectInformation.m_projectName);
	std::swap(info.m_constructionID, m_projectInformation.m_constructionID);
	std::swap(info.m_userName, m_projectInformation.m_userName);
	std::swap(info.m_company, m_projectInformation.m_company);
	std::swap(info.m_description, m_projectInformation.m_description);
	theProject()->setModified(Project::MT_ProjectInformation);
}

#ifndef T2_ProjectInformationH
#define T2_ProjectInformationH

#include <climits>

#include <QString>

class QSettings;
class QXmlStreamReader;
class QXmlStreamWriter;

/*! Descriptive data of a project, the report's final remarks and the heat-flow direction. */
class ProjectInformation {
public:
	/*! The direction of a file that gives it more than once: no direction is sure. */
	static constexpr int SEVERAL_DIRECTIONS = INT_MIN;

	/*! Reads the subgroup "DefaultProjectSettings" of the store's current group. */
	void readSettings(QSettings& settings);
	void writeSettings(QSettings& settings) const;

	/*! Reads the children of the element "ProjectInformation" the reader stands on. */
	void readXML(QXmlStreamReader& reader);
	void writeXML(QXmlStreamWriter& writer) const;

	bool operator==(const ProjectInformation& other) const;
	bool operator!=(const ProjectInformation& other) const { return !(*this == other); }

	QString	m_projectName;
	QString	m_constructionID;
	QString	m_userName;
	QString	m_company;
	QString	m_description;
	QString	m_disclaimerText;
	int		m_heatFlowDirection = 2;	///< HeatFlowDirection: 0 upwards, 1 downwards, 2 horizontal; another value from a damaged file
};

#endif // T2_ProjectInformationH

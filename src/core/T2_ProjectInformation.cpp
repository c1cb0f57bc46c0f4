#include "T2_ProjectInformation.h"

#include <QSettings>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "T2_SettingsValues.h"
#include "T2_XMLHelpers.h"

namespace {

const char * const DIRECTION_KEY = "HeatFlowDirection";

/*! Element and key names of the six texts, in file order. */
struct TextField {
	const char *				name;
	QString ProjectInformation::*	member;
};

const TextField TEXT_FIELDS[] = {
	{"ProjectName",		&ProjectInformation::m_projectName},
	{"ConstructionID",	&ProjectInformation::m_constructionID},
	{"UserName",		&ProjectInformation::m_userName},
	{"Company",			&ProjectInformation::m_company},
	{"Description",		&ProjectInformation::m_description},
	{"DisclaimerText",	&ProjectInformation::m_disclaimerText}
};

/*! A text element; an empty one is written self-closing like every element without content. */
void writeText(QXmlStreamWriter& writer, const QString& name, const QString& text) {
	writer.writeStartElement(name);
	if (!text.isEmpty())
		writer.writeCharacters(xmlText(text));
	writer.writeEndElement();
}

} // namespace

void ProjectInformation::readSettings(QSettings& settings) {
	settings.beginGroup("DefaultProjectSettings");
	for (const TextField& f : TEXT_FIELDS)
		this->*f.member = settings.value(f.name, QString()).toString();
	// the direction selects a table of air-layer values: keep it in range
	m_heatFlowDirection = readIntInRange(settings, DIRECTION_KEY, 0, 2, 2);
	settings.endGroup();
}

void ProjectInformation::writeSettings(QSettings& settings) const {
	settings.beginGroup("DefaultProjectSettings");
	for (const TextField& f : TEXT_FIELDS)
		settings.setValue(f.name, this->*f.member);
	settings.setValue(DIRECTION_KEY, m_heatFlowDirection);
	settings.endGroup();
}

void ProjectInformation::readXML(QXmlStreamReader& reader) {
	int directions = 0;
	while (!reader.atEnd()) {
		reader.readNext();
		if (reader.isEndElement())
			return;
		if (!reader.isStartElement())
			continue;
		const QStringRef name = reader.name();
		bool known = false;
		for (const TextField& f : TEXT_FIELDS) {
			if (name == QLatin1String(f.name)) {
				this->*f.member = readTextElement(reader);
				known = true;
				break;
			}
		}
		if (known)
			continue;
		if (name == QLatin1String(DIRECTION_KEY)) {
			// kept as read, also outside 0..2 (a text that is no number as -1): the calculation
			// refuses such a direction until the user chooses one
			bool number = false;
			const int direction = readTextElement(reader).toInt(&number);
			if (++directions > 1)
				m_heatFlowDirection = SEVERAL_DIRECTIONS;
			else
				m_heatFlowDirection = number && direction != SEVERAL_DIRECTIONS ? direction : -1;
		}
		else {
			readUnknownElement(reader);
		}
	}
}

void ProjectInformation::writeXML(QXmlStreamWriter& writer) const {
	writer.writeStartElement("ProjectInformation");
	for (const TextField& f : TEXT_FIELDS)
		writeText(writer, f.name, this->*f.member);
	writeText(writer, DIRECTION_KEY, QString::number(m_heatFlowDirection));
	writer.writeEndElement();
}

bool ProjectInformation::operator==(const ProjectInformation& other) const {
	for (const TextField& f : TEXT_FIELDS)
		if (this->*f.member != other.*f.member)
			return false;
	return m_heatFlowDirection == other.m_heatFlowDirection;
}

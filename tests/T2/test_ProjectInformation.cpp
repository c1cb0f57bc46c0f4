/*
 * Tests how ProjectInformation is saved to and loaded from XML and from settings. A helper moves a
 * stream reader to the first ProjectInformation start element and passes it to readXML. One test
 * writes all fields and checks that reading them back gives an equal object. Another checks how
 * HeatFlowDirection values and unknown elements are read. The last checks the settings subgroup.
 */
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "T2_ProjectInformation.h"

namespace {

// Reads the first ProjectInformation element of the text into info.
void readFrom(const QString& xml, ProjectInformation& info) {
	QXmlStreamReader reader(xml);
	// The loop stops on the start element itself, so readXML begins with the reader on that
	// element.
	while (!reader.atEnd() && !(reader.isStartElement() && reader.name() == QLatin1String("ProjectInformation")))
		reader.readNext();
	// A failed ASSERT here leaves only this helper, so the calling test keeps running.
	ASSERT_FALSE(reader.atEnd());
	info.readXML(reader);
	EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
}

} // namespace

TEST(ProjectInformation, XmlRoundTrip) {
	ProjectInformation info;
	// The markup characters must be escaped when written and restored when read, or the round trip
	// would not give an equal object.
	info.m_projectName = "House <A> & \"B\"";
	info.m_constructionID = "";
	info.m_userName = "J\u00fcrgen";
	info.m_company = "";
	info.m_description = "<p>line one</p>\nline two";
	info.m_disclaimerText = "remarks";
	info.m_heatFlowDirection = 1;
	QString xml;
	{
		QXmlStreamWriter writer(&xml);
		info.writeXML(writer);
	}
	EXPECT_TRUE(xml.contains("<HeatFlowDirection>1</HeatFlowDirection>"));
	EXPECT_TRUE(xml.contains("<ConstructionID/>")) << "empty texts are written too, self-closing";
	ProjectInformation back;
	readFrom(xml, back);
	EXPECT_EQ(back, info);
}

// A direction outside 0..2 is kept as read (a text as -1), so that it cannot pass for
// upwards: the calculation refuses it until the user chooses one.
TEST(ProjectInformation, XmlReadingRules) {
	struct Case { const char* xml; int direction; const char* name; };
	const Case cases[] = {
		{"<ProjectInformation><HeatFlowDirection>1</HeatFlowDirection></ProjectInformation>", 1, ""},
		{"<ProjectInformation><HeatFlowDirection>x</HeatFlowDirection></ProjectInformation>", -1, ""},
		{"<ProjectInformation><HeatFlowDirection>7</HeatFlowDirection></ProjectInformation>", 7, ""},
		{"<ProjectInformation><ProjectName>P</ProjectName></ProjectInformation>", 2, "P"},
		{"<ProjectInformation><Newer a=\"1\"><Deep>t</Deep></Newer><ProjectName>Q</ProjectName></ProjectInformation>", 2, "Q"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.xml);
		ProjectInformation info;
		readFrom(c.xml, info);
		// Cases without HeatFlowDirection expect 2, so 2 is what a fresh object holds.
		EXPECT_EQ(info.m_heatFlowDirection, c.direction);
		EXPECT_EQ(info.m_projectName, c.name);
	}
}

TEST(ProjectInformation, SettingsSubgroup) {
	QTemporaryDir dir;
	QSettings store(dir.filePath("s.ini"), QSettings::IniFormat);
	store.beginGroup("ProjectDefaults");
	ProjectInformation fresh;
	fresh.m_projectName = "stale";
	// "stale" must be replaced, so reading with no subgroup resets every field, not just the ones
	// found.
	fresh.readSettings(store);
	EXPECT_EQ(fresh, ProjectInformation()) << "a store without the subgroup gives the defaults";

	ProjectInformation info;
	info.m_company = "C";
	info.m_heatFlowDirection = 0;
	info.writeSettings(store);
	// The key is relative to the open ProjectDefaults group, so the values go into a
	// DefaultProjectSettings subgroup beneath it.
	EXPECT_EQ(store.value("DefaultProjectSettings/Company").toString(), "C");
	ProjectInformation back;
	back.readSettings(store);
	EXPECT_EQ(back, info);
}

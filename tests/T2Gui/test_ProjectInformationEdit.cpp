/*
 * Tests for ProjectInformationEditWidget, where updateUi fills the fields from a
 * ProjectInformation and storeData writes them back into one. The first test checks that the five
 * texts survive a round trip while the disclaimer text and heat flow direction of the target stay
 * as they were. The second checks that the description field keeps only plain text and that the
 * edit column widens with the window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QTextEdit>

#include "T2_ProjectInformation.h"
#include "T2_ProjectInformationEditWidget.h"

namespace {

ProjectInformation sampleInformation() {
	ProjectInformation info;
	info.m_projectName = "Roof renovation";
	info.m_constructionID = "R-12";
	info.m_userName = "A. Planner";
	info.m_company = "Bau & Co";
	// Leading, trailing and inner runs of spaces plus an empty line, so a round trip that trimmed
	// or collapsed white space would fail the comparison.
	info.m_description = "  first line\n\n   indented third line  ";
	info.m_disclaimerText = "<p>remarks</p>";
	info.m_heatFlowDirection = 0;
	return info;
}

} // namespace

TEST(ProjectInformationEditWidget, FiveTextsRoundTripOthersUntouched) {
	ProjectInformationEditWidget w;
	const ProjectInformation info = sampleInformation();
	w.updateUi(info);
	ProjectInformation out;
	// These values differ from the sample's, so the later checks show that storeData left both
	// members alone.
	out.m_disclaimerText = "kept remarks";
	out.m_heatFlowDirection = 1;
	w.storeData(out);
	EXPECT_EQ(out.m_projectName, info.m_projectName);
	EXPECT_EQ(out.m_constructionID, info.m_constructionID);
	EXPECT_EQ(out.m_userName, info.m_userName);
	EXPECT_EQ(out.m_company, info.m_company);
	EXPECT_EQ(out.m_description, info.m_description);
	EXPECT_EQ(out.m_disclaimerText, "kept remarks");
	EXPECT_EQ(out.m_heatFlowDirection, 1);
}

TEST(ProjectInformationEditWidget, DescriptionIsPlainTextAndEditColumnStretches) {
	ProjectInformationEditWidget w;
	w.resize(600, 300);
	w.show();
	auto* description = w.findChild<QTextEdit*>("textEditDescription");
	ASSERT_NE(description, nullptr);
	// markup typed or pasted is kept as the characters it is made of
	QMimeData* mime = new QMimeData;
	mime->setHtml("<b>bold</b> text");
	mime->setText("bold text");
	// The clipboard takes ownership of mime.
	QApplication::clipboard()->setMimeData(mime);
	description->setFocus();
	description->paste();
	ProjectInformation out;
	w.storeData(out);
	// Only the plain text part arrives; the bold markup offered through setHtml must not reach
	// m_description.
	EXPECT_EQ(out.m_description, "bold text");
	w.updateUi(sampleInformation());
	EXPECT_EQ(description->toPlainText(), sampleInformation().m_description);

	auto* name = w.findChild<QLineEdit*>("lineEditProjectName");
	// The window is 600 wide, so more than 400 means the line edit takes most of the room rather
	// than staying at its size hint.
	EXPECT_GT(name->width(), 400);
}

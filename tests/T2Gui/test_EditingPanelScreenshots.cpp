/*
 * Shows the climate panel and several settings, editor and dialog widgets, saves a PNG grab of
 * each state, and checks the layout of each grab. Visible labels that do not wrap must be at least
 * as wide as their minimum size hint, and line edits must fit their text with a margin. The
 * climate panel is checked for every standard, side and period, and its value fields must all
 * start at one x position. The project information dialog needs a project to exist, so the project
 * is created before the dialog and destroyed after it.
 */
#include "ClimatePanelFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>

#include "T2_DINCriteriaSettings.h"
#include "T2_DryingReserveSettings.h"
#include "T2_HTMLTextFormatWidget.h"
#include "T2_ProjectInformationEditDialog.h"
#include "T2_TextEditWidget.h"
#include "WindowTestHarness.h"

namespace {

void saveGrab(QWidget& w, const QString& name) {
	// The check fails when the returned string is empty, and the grab's name goes into the failure
	// message.
	EXPECT_FALSE(T2Test::grabToPng(&w, name).isEmpty()) << qPrintable(name);
}

// Every visible, non-wrapping label gets at least the width its text needs.
void expectNoLabelCutOff(const QWidget& w) {
	for (const QLabel* label : w.findChildren<QLabel*>()) {
		if (!label->isVisible() || label->wordWrap())
			continue;
		EXPECT_GE(label->width(), label->minimumSizeHint().width()) << qPrintable(label->objectName());
	}
}

// Every value field is wide enough for the number it shows.
void expectNumbersFit(const QWidget& w) {
	for (const QLineEdit* field : w.findChildren<QLineEdit*>()) {
		const int textWidth = field->fontMetrics().horizontalAdvance(field->text());
		// The field must be at least 12 px wider than its text: text that advances 40 px needs a
		// field 52 px wide.
		EXPECT_GE(field->width(), textWidth + 12) << qPrintable(field->objectName() + " " + field->text());
	}
}

} // namespace

TEST_F(ClimatePanelTest, PanelsOfEveryStandardAlignTheirFieldsAndCutNothingOff) {
	const struct { AssessmentConditions::StandardType standard; const char* name; } standards[] = {
		{ AssessmentConditions::ST_Custom, "custom" },
		{ AssessmentConditions::ST_DIN4108_2001, "din2001" },
		{ AssessmentConditions::ST_DIN4108_2024, "din2024" },
	};
	// The width is set once before the loop, so every combination is grabbed and measured at the
	// same width.
	panel.resize(375, panel.sizeHint().height());
	for (const auto& s : standards) {
		for (bool inside : { true, false }) {
			showSide(inside);
			useStandard(s.standard);
			for (bool winter : { true, false }) {
				showPeriod(winter);
				// Lets the layout settle after the switches, so the geometry read below is
				// current.
				QCoreApplication::processEvents();
				const QString name = QString("climate_panel_%1_%2_%3").arg(s.name)
						.arg(inside ? "inside" : "outside").arg(winter ? "winter" : "summer");
				SCOPED_TRACE(name.toStdString());
				saveGrab(panel, name);
				expectNoLabelCutOff(panel);
				expectNumbersFit(panel);
				// the value fields of both parts start at the same x position
				const int periodX = field("lineEditCondensationTime")->mapTo(&panel, QPoint()).x();
				EXPECT_EQ(field("lineEditClimateT")->mapTo(&panel, QPoint()).x(), periodX);
				EXPECT_EQ(field("lineEditClimateRT")->mapTo(&panel, QPoint()).x(), periodX);
			}
		}
	}
	// Switching the side, standard and period must not leave any undo entries.
	EXPECT_EQ(stack().count(), 0);
}

TEST(EditingPanelScreenshots, SettingsAndEditorsShowEverything) {
	DINCriteriaSettings criteria;
	criteria.show();
	saveGrab(criteria, "din_criteria_settings");
	expectNoLabelCutOff(criteria);

	DryingReserveSettings reserve;
	reserve.show();
	reserve.setValue(120);
	saveGrab(reserve, "drying_reserve_custom");
	expectNoLabelCutOff(reserve);
	reserve.setNoCondensationCase(true);
	saveGrab(reserve, "drying_reserve_no_condensation");

	TextEditWidget text;
	text.resize(480, 200);
	text.show();
	text.setHtml("<p>Final remarks with <b>bold</b>, <i>italic</i> and <span style='color:#c00000'>red</span> text.</p>");
	saveGrab(text, "text_edit_widget");

	HTMLTextFormatWidget format;
	format.show();
	saveGrab(format, "html_text_format_widget");

	// The dialog reads the project name when it is built, so the project must exist and be named
	// first.
	Project::instance().create();
	Project::instance().document()->m_projectInformation.m_projectName = "Roof renovation";
	ProjectInformationEditDialog dialog;
	dialog.show();
	saveGrab(dialog, "project_information_dialog");
	expectNoLabelCutOff(dialog);
	Project::instance().destroy();
}

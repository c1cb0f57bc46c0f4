/*
 * Converts the report options to and from the settings store and turns the section set into a text
 * of flags and back. readSettings reads the group "ReportSettings" key by key, passing bounds and
 * a default to readIntInRange or a default to readNonNegative for the numbers, while writeSettings
 * writes the same keys back. The edition is written only under the integer key, so the older
 * boolean key is read only from stores that lack it. Section entries follow the ReportFrame order
 * in both directions.
 */
#include "T2_ReportSettings.h"

#include <QSettings>
#include <QStringList>

#include "T2_SettingsValues.h"


// Entry i stands for ReportFrame i, and entries past the fourteenth are ignored. An entry that is
// no number also switches its section off: with "1 x", the header is inserted and the footer
// removed.
void readReportFrames(const QString& text, ReportFrameSet& frames) {
	const QStringList entries = text.split(' ', Qt::SkipEmptyParts);
	for (int i = 0; i < NUM_REPORT_FRAMES && i < entries.size(); ++i) {
		bool ok = false;
		const int on = entries[i].toInt(&ok, 10);
		if (ok && on != 0)
			frames.insert(static_cast<ReportFrame>(i));
		else
			frames.remove(static_cast<ReportFrame>(i));
	}
}

// Each section adds one entry, so the text always has NUM_REPORT_FRAMES entries and a trailing
// space, which readReportFrames drops through SkipEmptyParts.
QString reportFramesText(const ReportFrameSet& frames) {
	QString text;
	for (int i = 0; i < NUM_REPORT_FRAMES; ++i)
		text += frames.contains(static_cast<ReportFrame>(i)) ? "1 " : "0 ";
	return text;
}

// Surface resistance, resistance, results table, vapour-pressure diagram and disclaimer start
// switched off.
ReportSettings::ReportSettings() :
	m_activatedFrames{FrameHeader, FrameFooter, FrameProjectInfo, FrameSketch, FrameMaterialTable,
					  FrameClimate, FrameWaterContentDiagram, FrameConclusions, FrameGlaser}
{
}

void ReportSettings::readSettings(QSettings& settings) {
	settings.beginGroup("ReportSettings");
	// A missing key gives an empty text with no entries, so the sections set by the constructor
	// stay.
	readReportFrames(settings.value("ActivatedFrames").toString(), m_activatedFrames);
	m_pageNumbersVisible = settings.value("CurrentPageNumbersVisible", false).toBool();
	m_userLogoSettings.readSettings(settings);
	m_printDisclaimer = settings.value("PrintDisclaimer", false).toBool();
	m_disclaimerText = settings.value("DisclaimerText", QString()).toString();
	m_minimumHeatResVersion = readIntInRange(settings, "MinimumHeatResVersion", 0, 1, 1);
	m_minimumHeatResConstruction = readIntInRange(settings, "MinimumHeatResConstruction", 0, 19, 12);
	m_frsiCheck = settings.value("FrsiCheck", false).toBool();
	m_dryingReserve = readNonNegative(settings, "DryingReserve", 0.0);
	// The integer key takes precedence. Otherwise the older boolean key maps true to 2018 and
	// false to user-defined, and without either key the edition is 2018.
	if (settings.contains("DIN4108_3Accordance_Type"))
		m_DIN4108_3_Type = static_cast<DIN4108_3_Type>(readIntInRange(settings, "DIN4108_3Accordance_Type",
			DIN4108_3_2001, DIN4108_3_UserDefined, DIN4108_3_2018));
	else if (settings.contains("DIN4108_3Accordance"))
		m_DIN4108_3_Type = settings.value("DIN4108_3Accordance").toBool() ? DIN4108_3_2018 : DIN4108_3_UserDefined;
	else
		m_DIN4108_3_Type = DIN4108_3_2018;
	// The defaults are the per-hour limits 0.2 and 0.7 converted to the per-second unit of these
	// members.
	m_nonCapillarAw = readNonNegative(settings, "NonCapillarAw", 0.2 / Material::SQRT_SECONDS_PER_HOUR);
	m_capillarActiveAw = readNonNegative(settings, "CapillarActiveAw", 0.7 / Material::SQRT_SECONDS_PER_HOUR);
	m_capillaryCheckOneSide = settings.value("CapillaryCheckOneSide", true).toBool();
	m_printRemarkProjectInformation = settings.value("PrintRemarkProjectInformation", true).toBool();
	settings.endGroup();
}

void ReportSettings::writeSettings(QSettings& settings) const {
	settings.beginGroup("ReportSettings");
	settings.setValue("ActivatedFrames", reportFramesText(m_activatedFrames));
	settings.setValue("CurrentPageNumbersVisible", m_pageNumbersVisible);
	m_userLogoSettings.writeSettings(settings);
	settings.setValue("PrintDisclaimer", m_printDisclaimer);
	settings.setValue("DisclaimerText", m_disclaimerText);
	settings.setValue("MinimumHeatResVersion", m_minimumHeatResVersion);
	settings.setValue("MinimumHeatResConstruction", m_minimumHeatResConstruction);
	settings.setValue("FrsiCheck", m_frsiCheck);
	settings.setValue("DryingReserve", m_dryingReserve);
	// Stored as an int, so the next read takes the first branch of readSettings.
	settings.setValue("DIN4108_3Accordance_Type", static_cast<int>(m_DIN4108_3_Type));
	settings.setValue("NonCapillarAw", m_nonCapillarAw);
	settings.setValue("CapillarActiveAw", m_capillarActiveAw);
	settings.setValue("CapillaryCheckOneSide", m_capillaryCheckOneSide);
	settings.setValue("PrintRemarkProjectInformation", m_printRemarkProjectInformation);
	settings.endGroup();
}

// These presets are in the per-hour unit, unlike m_nonCapillarAw. User-defined, and any value
// outside the enum, gives 0.
double ReportSettings::nonCapillarAw(DIN4108_3_Type type) {
	switch (type) {
		case DIN4108_3_2001: return 0.2;
		case DIN4108_3_2014: return 0.5;
		case DIN4108_3_2018: return 0.1;
		default: return 0;
	}
}

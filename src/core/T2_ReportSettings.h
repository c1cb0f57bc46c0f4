#ifndef T2_ReportSettingsH
#define T2_ReportSettingsH

#include <QSet>
#include <QString>

#include "T2_Material.h"
#include "T2_UserLogoSettings.h"

class QSettings;

/*! The fourteen report sections; header and footer appear on every page. */
enum ReportFrame {
	FrameHeader,
	FrameFooter,
	FrameProjectInfo,
	FrameSketch,
	FrameMaterialTable,
	FrameClimate,
	FrameSurfaceResistance,
	FrameResistance,
	FrameResultsTable,
	FrameWaterContentDiagram,
	FrameVapourPressureDiagram,
	FrameConclusions,
	FrameGlaser,
	FrameDisclaimer,
	NUM_REPORT_FRAMES
};

/*! Caption and text formats of the report. */
enum FormatTags {
	FT_Normal,
	FT_Heading1,
	FT_Heading2,
	FT_Heading3,
	FT_Heading4,
	FT_Small
};

typedef QSet<ReportFrame> ReportFrameSet;

/*! Applies the stored text of a section set ("1 0 1 ..."): a non-zero entry
	switches its section on, any other entry off; missing entries change nothing. */
void readReportFrames(const QString& text, ReportFrameSet& frames);
/*! Fourteen entries "1 " or "0 ". */
QString reportFramesText(const ReportFrameSet& frames);

/*! Report and assessment options. */
class ReportSettings {
public:
	/*! Edition of DIN 4108-3 whose criteria are evaluated. */
	enum DIN4108_3_Type : int {
		DIN4108_3_2001,
		DIN4108_3_2014,
		DIN4108_3_2018,
		DIN4108_3_UserDefined
	};

	ReportSettings();

	/*! Reads the group "ReportSettings"; missing keys keep or give the defaults. */
	void readSettings(QSettings& settings);
	void writeSettings(QSettings& settings) const;

	/*! Preset limit of non-capillary layers in kg/(m2 h^0.5). */
	static double nonCapillarAw(DIN4108_3_Type type);

	ReportFrameSet		m_activatedFrames;
	bool				m_awInSeconds = true;
	bool				m_pageNumbersVisible = false;
	UserLogoSettings	m_userLogoSettings;
	bool				m_printDisclaimer = false;
	QString				m_disclaimerText;
	int					m_minimumHeatResVersion = 1;
	int					m_minimumHeatResConstruction = 12;
	bool				m_frsiCheck = false;
	int					m_projectInfoTextFormat = FT_Heading1;
	double				m_dryingReserve = 0;			///< kg/(m2 a)
	DIN4108_3_Type		m_DIN4108_3_Type = DIN4108_3_2018;
	double				m_nonCapillarAw = 0.2 / Material::SQRT_SECONDS_PER_HOUR;		///< kg/(m2 s^0.5)
	double				m_capillarActiveAw = 0.7 / Material::SQRT_SECONDS_PER_HOUR;	///< kg/(m2 s^0.5)
	bool				m_capillaryCheckOneSide = true;
	bool				m_printRemarkProjectInformation = false;
};

#endif // T2_ReportSettingsH

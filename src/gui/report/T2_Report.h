#ifndef T2_ReportH
#define T2_ReportH

#include <array>
#include <vector>

#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include "T2_ReportSettings.h"
#include "T2_UserLogoSettings.h"

class QPainter;
class QPaintDevice;
class QPrinter;
class QTextDocument;

class InputData;
class ProjectInformation;
class Results;
class ReportFrameBase;
class ConstructionLayerFrame;

/*! A piece of a body section that runs over pages: the section from from to to
	(device pixels from its top), drawn into rect of the page. */
struct ReportPiece {
	int		page;
	QRect	rect;
	double	from;
	double	to;
};

/*! The printable report of one project: lays its activated sections out for
	a paint device, puts them on pages without splitting one, except a long text
	that goes on between two of its lines, and draws pages.
	It keeps pointers to the data given with set(), no copies.
*/
class Report : public QObject {
	Q_OBJECT
public:
	explicit Report(const QString& fontFamily);
	~Report() override;

	/*! Stores the addresses; the caller keeps the objects alive while the report is used. */
	bool set(const InputData& inputData, const Results& results, const ProjectInformation& projectInformation,
			 const ReportSettings& reportSettings);
	/*! True when results, input data and project information are set. */
	bool valid() const;
	/*! Why the project was not calculated, a line each in rich text as the window lists them;
		empty when it was. Then no section prints a figure or a verdict. */
	QStringList notCalculatedReasons() const;
	bool calculated() const { return notCalculatedReasons().isEmpty(); }
	/*! The climate value's text, or a dash when the project file left its part
		(AssessmentConditions::Part) out: its value is a default, not the user's. */
	QString climateText(int part, const QString& text) const;
	/*! Takes the logo settings and scales the logo for the layouts to come. */
	void setUserLogoSettings(const UserLogoSettings& logo);
	/*! The scaled user logo when it is printed at the position, else a null pixmap. */
	QPixmap logoAt(UserLogoSettings::Position position) const;
	void setShowPageNumbers(bool show) { m_showPageNumbers = show; }
	QSize effectivePageSize() const { return m_effectivePageSize; }
	/*! Gives the document the report font of the settings. */
	void setDocumentFont();

	/*! Lays the report out for the device and draws the page (counted from 1) on it. */
	void printPage(QPaintDevice* device, unsigned int page);
	/*! Lays the report out for the printer and prints its page range. */
	void print(QPrinter* printer);
	/*! Draws one page of the last layout with an active painter. */
	void paintPage(QPainter* painter, unsigned int page);

	/*! Lays out header, footer and every body section and puts them on pages. */
	void calculateFrames(QPaintDevice* device);
	void calcFrame(QPaintDevice* device, ReportFrame frame);
	/*! Puts a body section of the height on the current or a new page; one that may be cut
		begins on the current page and goes on over the pages it needs, where a page body holds
		some lines of it. Returns the page it begins on. */
	int addFrame(ReportFrame frame, int height);

	/*! The material layer section, whose number column the climate section indents by. */
	const ConstructionLayerFrame& constructionLayerFrame() const;
	/*! Drawing scale of a body section: below 1 for a section taller than the page body. */
	double frameScale(ReportFrame frame) const { return m_frameScales[frame]; }

	QTextDocument*				m_textDocument;
	const Results*				m_results = nullptr;
	const ReportSettings*		m_reportSettings = nullptr;
	const InputData*			m_inputData = nullptr;
	const ProjectInformation*	m_projectInformation = nullptr;
	double						m_innerFrameWidth = 0.7;
	double						m_outerFrameWidth = 1.5;
	QSize						m_effectivePageSize = QSize(-1, -1);
	bool						m_showPageNumbers = false;
	int							m_pageCount = 1;
	double						m_resolution = 1;	///< device pixels per mm
	QString						m_fontFamily;
	QRect						m_bodyRect;
	QRect						m_freeRect;
	std::array<QRect, NUM_REPORT_FRAMES>	m_frameRects;
	std::array<int, NUM_REPORT_FRAMES>		m_framePages;
	/*! The pieces of a section that runs over pages, in order; none for a section printed whole,
		whose place m_frameRects and m_framePages give. */
	std::array<std::vector<ReportPiece>, NUM_REPORT_FRAMES>	m_pieces;
	int							m_currentPage = 1;

signals:
	void progress(int value);

private:
	/*! Device-independent part of a layout: document font, then all sections. */
	void layOut(QPaintDevice* device, const QSize& pageSize, double pixelsPerMM);
	bool isActivated(ReportFrame frame) const;
	/*! Puts a section that may be cut onto the pages from the free space on, each page taking
		what it holds; returns the page it begins on. */
	int addPieces(ReportFrame frame);
	/*! Starts a new page: the whole body is free. */
	void newPage();
	/*! Draws a section at its place, scaled into the body when it is taller. */
	void paintSection(QPainter* painter, ReportFrame frame, const QRect& rect);
	/*! Draws only the lines of the piece, in its place. */
	void paintPiece(QPainter* painter, ReportFrame frame, const ReportPiece& piece);

	std::array<ReportFrameBase*, NUM_REPORT_FRAMES>	m_frames;
	std::array<double, NUM_REPORT_FRAMES>			m_frameScales;
	UserLogoSettings								m_userLogoSettings;
	/*! The user logo, scaled when set: every page drawn shares it rather than scaling it anew. */
	QPixmap											m_logo;
};

#endif // T2_ReportH

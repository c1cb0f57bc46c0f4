#ifndef Loom_TextFrameInformationsH
#define Loom_TextFrameInformationsH

#include <QFont>
#include <QSizeF>
#include <QString>

#include <memory>
#include <vector>

class QPaintDevice;
class QTextDocument;

namespace Loom {

/*! Size of the union of all block rectangles of the laid-out document. */
QSizeF totalTextSize(QTextDocument* textDocument);

/*! What measuring a text on a document depends on besides the text: the
	document's default font, style sheet and text option, the paint device's
	kind and resolution, and the narrowing search. */
struct MeasureConditions {
	MeasureConditions() = default;
	MeasureConditions(const QTextDocument* textDocument, const QPaintDevice* device, bool measureAll);
	bool operator==(const MeasureConditions& other) const;
	bool operator!=(const MeasureConditions& other) const { return !(*this == other); }

	QFont	m_font;
	QString	m_styleSheet;
	int		m_wrapMode = 0;
	int		m_alignment = 0;
	int		m_flags = 0;
	bool	m_designMetrics = false;
	int		m_deviceType = 0;
	int		m_logicalDpiX = 0;
	int		m_logicalDpiY = 0;
	int		m_physicalDpiX = 0;
	int		m_physicalDpiY = 0;
	int		m_pixelStep = 0;
	bool	m_measureAll = false;
};

/*! Sizes of one rich text laid out at its natural width and at successively
	narrower wrapped widths, so that tables can pick a cell size without
	laying the text out again. The narrower layouts are measured when a width
	first asks for them; copies share what has been measured.
*/
class TextFrameInformations {
public:
	/*! One layout of the text. */
	struct TextFrameInfo {
		int		m_lineCount = 0;
		double	m_height = 0;
		/*! Narrowest width found at which the text still has this height. */
		double	m_width = 0;
		/*! Exclusive upper bound of the maximum widths this layout serves. */
		double	m_maxWidth = 0;
		bool	m_valid = false;

		bool isValid() const { return m_valid; }
	};

	TextFrameInformations() = default;
	TextFrameInformations(QTextDocument* textDocument, const QString& html, bool measureAll);

	/*! Measures the text; does nothing while the text equals the stored one.
		The document must outlive the measurements and keep its settings while
		they are asked for.
	*/
	void set(QTextDocument* textDocument, const QString& html, bool measureAll);

	/*! The layout that serves the given maximum width (negative: the natural one). */
	TextFrameInfo sizeForMaximumWidth(double maxWidth, bool measureAll) const;

	/*! All layouts down to the narrowest. */
	const std::vector<TextFrameInfo>& layouts() const;

	/*! Width of the widest word: any narrower layout breaks a word inside itself. */
	double longestWordWidth() const;

	void swap(TextFrameInformations& other);

	/*! Width step of the narrowing search in device pixels, shared by all instances. */
	static int m_pixelStep;

private:
	/*! The narrowing search, continued where it stopped. */
	struct Series {
		QTextDocument*				m_textDocument = nullptr;
		QString						m_text;
		std::vector<TextFrameInfo>	m_infoVect;
		int		m_pixelStep = 5;
		int		m_probe = 0;
		double	m_lastIdeal = 0;
		double	m_lastHeight = 0;
		double	m_longestWord = -1;		///< measured on first request
		bool	m_done = true;

		void start(bool measureAll);
		/*! One narrower layout; the document holds the text, laidOut: already at the probe's width. */
		void step(bool laidOut);
		/*! Measures until the layout serving maxWidth is final; its index, or -1. */
		int measureFor(double maxWidth);
	};

	std::shared_ptr<Series>	m_series;
};

} // namespace Loom

#endif // Loom_TextFrameInformationsH

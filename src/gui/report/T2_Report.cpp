/*
 * Lays out and prints the report. One frame object per section shares a single text document. A
 * layout sizes the header and footer first, takes the body rectangle between them, then places
 * each body section in enum order: whole, scaled down, or cut into pieces over pages. The places,
 * pages, scales and pieces go into arrays indexed by section, and paintPage draws from them, so a
 * layout for the device must come before any painting.
 */
#include "T2_Report.h"

#include <algorithm>
#include <cmath>

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include "T2_CondensateAssessment.h"
#include "T2_InputData.h"
#include "T2_MessageStream.h"
#include "T2_Settings.h"

#include "T2_ReportFrameClimate.h"
#include "T2_ReportFrameConclusions.h"
#include "T2_ReportFrameConstructionLayer.h"
#include "T2_ReportFrameDiagram.h"
#include "T2_ReportFrameDisclaimer.h"
#include "T2_ReportFrameFooter.h"
#include "T2_ReportFrameGlaser.h"
#include "T2_ReportFrameHeader.h"
#include "T2_ReportFrameProjectInfo.h"
#include "T2_ReportFrameResistance.h"
#include "T2_ReportFrameResultsTable.h"
#include "T2_ReportFrameSketch.h"
#include "T2_ReportFrameSurfaceResistance.h"

namespace {

/*! Lines of normal text a page body holds at least for a long text to go on over pages. */
constexpr int MIN_LINES_A_PAGE = 10;

/*! Height of an integer rectangle as the report counts it (0 for QRect()). */
int rectHeight(const QRect& r) {
	// QRect::bottom is top + height − 1, so this gives the height; QRect() has top 0 and bottom −1
	// and gives 0, and an inverted rectangle is clipped to 0.
	return std::max(0, r.bottom() - r.top() + 1);
}

} // namespace

Report::Report(const QString& fontFamily) :
	m_textDocument(new QTextDocument),
	m_fontFamily(fontFamily)
{
	m_frameRects.fill(QRect());
	m_framePages.fill(0);
	m_frameScales.fill(1.0);
	QTextDocument* doc = m_textDocument;
	m_frames[FrameHeader] = new HeaderFrame(*this, fontFamily, doc);
	m_frames[FrameFooter] = new FooterFrame(*this, fontFamily, doc);
	m_frames[FrameProjectInfo] = new ReportFrameProjectInfo(*this, fontFamily, doc);
	m_frames[FrameSketch] = new SketchFrame(*this, fontFamily, doc);
	m_frames[FrameMaterialTable] = new ConstructionLayerFrame(*this, fontFamily, doc);
	m_frames[FrameClimate] = new ClimateFrame(*this, fontFamily, doc);
	m_frames[FrameSurfaceResistance] = new SurfaceResistanceFrame(*this, fontFamily, doc);
	m_frames[FrameResistance] = new ResistanceFrame(*this, fontFamily, doc);
	m_frames[FrameResultsTable] = new ResultsTableFrame(*this, fontFamily, doc);
	m_frames[FrameWaterContentDiagram] = new DiagramFrame(*this, fontFamily, doc, Settings::DT_WaterContent);
	m_frames[FrameVapourPressureDiagram] = new DiagramFrame(*this, fontFamily, doc, Settings::DT_VapourPressure);
	m_frames[FrameConclusions] = new ReportFrameConclusions(*this, fontFamily, doc);
	m_frames[FrameGlaser] = new GlaserFrame(*this, fontFamily, doc);
	m_frames[FrameDisclaimer] = new DisclaimerFrame(*this, fontFamily, doc);

	// The settings' report font is replaced by the new document's default font, whose family is
	// then checked against the installed families; a missing family only logs a warning.
	Settings::instance().m_reportFont = m_textDocument->defaultFont();
	const QString family = Settings::instance().m_reportFont.family();
	if (!QFontDatabase().families().contains(family)) {
		MessageStream("Report::Report", ZEB::MSG_WARNING, ZEB::VL_ALWAYS)
			<< QString("Font family for default font doesn't exist. '") << family << MessageStream::end;
	}
}

Report::~Report() {
	for (ReportFrameBase* frame : m_frames)
		delete frame;
	delete m_textDocument;
}

QStringList Report::notCalculatedReasons() const {
	return CondensateAssessment::notCalculatedReasons(*m_inputData, *m_results);
}

QString Report::climateText(int part, const QString& text) const {
	// missingParts is a bit mask: a part whose bit is set shows notComputedText in place of the
	// given text.
	return m_inputData->m_assessmentConditions.missingParts() & part ? notComputedText() : text;
}

bool Report::set(const InputData& inputData, const Results& results, const ProjectInformation& projectInformation,
				 const ReportSettings& reportSettings)
{
	m_inputData = &inputData;
	m_results = &results;
	m_projectInformation = &projectInformation;
	m_reportSettings = &reportSettings;
	return true;
}

bool Report::valid() const {
	return m_results != nullptr && m_inputData != nullptr && m_projectInformation != nullptr;
}

void Report::setUserLogoSettings(const UserLogoSettings& logo) {
	m_userLogoSettings = logo;
	m_logo = logo.scaledPixmap();
}

QPixmap Report::logoAt(UserLogoSettings::Position position) const {
	return m_userLogoSettings.m_position == position ? m_logo : QPixmap();
}

void Report::setDocumentFont() {
	const QFont& font = Settings::instance().m_reportFont;
	m_textDocument->setDefaultFont(font);
	m_textDocument->setDefaultStyleSheet(QString("body { font-size:%1pt; }").arg(font.pointSize()));
}

const ConstructionLayerFrame& Report::constructionLayerFrame() const {
	return *static_cast<const ConstructionLayerFrame*>(m_frames[FrameMaterialTable]);
}

bool Report::isActivated(ReportFrame frame) const {
	if (m_reportSettings == nullptr)
		return false;
	if (m_reportSettings->m_activatedFrames.contains(frame))
		return true;
	// a verdict that rests on the Glaser method comes with the Glaser figures it was judged on
	return frame == FrameGlaser && m_results != nullptr && m_reportSettings->m_activatedFrames.contains(FrameConclusions)
		&& CondensateAssessment::verdictFor(*m_results).m_basis == CondensateAssessment::GlaserMethod;
}

void Report::layOut(QPaintDevice* device, const QSize& pageSize, double pixelsPerMM) {
	m_textDocument->documentLayout()->setPaintDevice(device);
	setDocumentFont();
	m_effectivePageSize = pageSize;
	m_resolution = pixelsPerMM;
	calculateFrames(device);
}

void Report::printPage(QPaintDevice* device, unsigned int page) {
	const int width = device->width();
	// The device's own size is the page, and pixels per mm are its width over its width in mm;
	// 2480 pixels over 210 mm give about 11.8.
	layOut(device, QSize(width, device->height()), double(width) / device->widthMM());
	QPainter painter;
	painter.begin(device);
	paintPage(&painter, page);
	painter.end();
}

void Report::print(QPrinter* printer) {
	const QRect pageRect = printer->pageLayout().paintRectPixels(printer->resolution());
	// pixels per millimetre of the printer itself, whatever its margins
	layOut(printer, pageRect.size(), printer->resolution() / 25.4);
	// A fromPage or toPage of 0 means no bound was chosen, so that end of the range falls back to
	// page 1 or to m_pageCount.
	const int first = printer->fromPage() == 0 ? 1 : printer->fromPage();
	// a range the print dialog lets run beyond the report ends at its last page
	const int last = printer->toPage() == 0 ? m_pageCount : std::min(printer->toPage(), m_pageCount);
	if (first > last) {
		// a blank page would look like a report that lost its text
		QMessageBox::warning(nullptr, tr("Cannot print report."),
							 tr("The report has no page from %L1 to %L2: it ends on page %L3.")
							 .arg(first).arg(printer->toPage()).arg(m_pageCount));
		return;
	}
	QPainter painter;
	if (!painter.begin(printer)) {
		MessageStream("Report::print", ZEB::MSG_ERROR, ZEB::VL_ALWAYS)
			<< QString("Cannot open painter with current printer.") << MessageStream::end;
		QMessageBox::critical(nullptr, tr("Cannot print report."), tr("Creating paint device failed."));
		return;
	}
	painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
	for (int page = first; page <= last; ++page) {
		paintPage(&painter, unsigned(page));
		// A new page starts only between pages, so no blank sheet is left after the last one.
		if (page < last)
			printer->newPage();
	}
	painter.end();
}

void Report::calculateFrames(QPaintDevice* device) {
	calcFrame(device, FrameHeader);
	calcFrame(device, FrameFooter);
	const int pageWidth = m_effectivePageSize.width();
	const int pageHeight = m_effectivePageSize.height();
	// The body runs from under the header to above the footer; a page 1000 tall with a header 100
	// tall and a footer 50 tall gives rows 100 through 949.
	m_bodyRect = QRect(QPoint(0, rectHeight(m_frameRects[FrameHeader])),
					   QPoint(pageWidth - 1, pageHeight - rectHeight(m_frameRects[FrameFooter]) - 1));
	// Each layout restarts on page 1 with the whole body free, so a second layout does not keep
	// counting pages from the first.
	m_currentPage = 1;
	m_freeRect = m_bodyRect;
	for (int value = FrameProjectInfo; value < NUM_REPORT_FRAMES; ++value) {
		calcFrame(device, static_cast<ReportFrame>(value));
		emit progress(value + 1);
	}
	m_pageCount = m_currentPage;
}

void Report::calcFrame(QPaintDevice* device, ReportFrame frame) {
	if (!isActivated(frame)) {
		// An inactive footer is an empty rectangle at the page's bottom edge and an inactive
		// header is QRect(); both have height 0, so the body reaches that edge.
		if (frame == FrameFooter)
			m_frameRects[frame] = QRect(0, m_effectivePageSize.height(), 0, 0);
		else
			m_frameRects[frame] = QRect();
		return;
	}
	ReportFrameBase* section = m_frames[frame];
	section->update(device, m_effectivePageSize.width());
	if (frame == FrameHeader || frame == FrameFooter)
		m_frameRects[frame] = section->m_rect.toRect();
	else
		addFrame(frame, static_cast<int>(section->m_rect.height()));
}

int Report::addFrame(ReportFrame frame, int height) {
	m_pieces[frame].clear();
	m_frameScales[frame] = 1.0;
	const int bodyHeight = rectHeight(m_bodyRect);
	// A text goes on over pages only where a page holds a useful piece of it: under a
	// header that leaves a few lines, it would fill hundreds of pages of slivers.
	const int lineHeight = std::max(1, m_frames[frame]->m_textProperties.m_normalLineHeight);
	// With a normal line height of 20, the body must be at least 200 pixels tall before a section
	// may be cut.
	const bool holdsAPiece = bodyHeight >= MIN_LINES_A_PAGE * lineHeight;
	// Cutting is tried only when the section overflows the free space and cutAbove(height) gives a
	// point above 0; otherwise the section is placed whole.
	if (holdsAPiece && height > rectHeight(m_freeRect) && m_frames[frame]->cutAbove(height) > 0)
		return addPieces(frame);
	// A section taller than the body is drawn scaled down to the body's height;
	// it gets a page of its own, but an empty page is not left behind for it.
	const int placedHeight = std::min(height, bodyHeight);
	if (height > bodyHeight && height > 0)
		m_frameScales[frame] = double(bodyHeight) / height;
	const bool pageEmpty = m_freeRect.top() == m_bodyRect.top();
	// A section that fits the free space stays on this page; otherwise a new page starts, except
	// that an oversized section on a still empty page takes that page.
	if (placedHeight > rectHeight(m_freeRect) && !(pageEmpty && height > bodyHeight))
		newPage();
	m_frameRects[frame] = QRect(0, m_freeRect.top(), m_effectivePageSize.width(), placedHeight);
	m_freeRect.setTop(m_freeRect.top() + placedHeight);
	m_framePages[frame] = m_currentPage;
	return m_currentPage;
}

int Report::addPieces(ReportFrame frame) {
	const ReportFrameBase& section = *m_frames[frame];
	const double end = section.m_rect.height();
	std::vector<ReportPiece>& pieces = m_pieces[frame];
	// Each turn fills the current page's free space, then starts a new page while some of the
	// section is still left.
	for (double from = 0; from < end; ) {
		const int free = rectHeight(m_freeRect);
		// When the rest fits, all of it goes; otherwise the end comes from cutAbove at the
		// position where this page's free space ends.
		double to = end <= from + free ? end : section.cutAbove(from + free);
		// a line taller than the body is cut where the page ends
		if (to <= from && m_freeRect.top() == m_bodyRect.top())
			to = from + free;
		if (to > from) {
			// The piece is rounded up to whole pixels, so 12.3 takes 13 rows and the next piece
			// starts below it.
			const int height = int(std::ceil(to - from));
			pieces.push_back({m_currentPage, QRect(0, m_freeRect.top(), m_effectivePageSize.width(), height), from, to});
			m_freeRect.setTop(m_freeRect.top() + height);
			from = to;
		}
		// A turn that placed nothing on a partly used page also starts a new page here; on the
		// empty page the forced cut at the page end makes it advance.
		if (from < end)
			newPage();
	}
	m_frameRects[frame] = pieces.front().rect;
	m_framePages[frame] = pieces.front().page;
	return pieces.front().page;
}

void Report::newPage() {
	m_freeRect = m_bodyRect;
	++m_currentPage;
}

void Report::paintPage(QPainter* painter, unsigned int page) {
	for (int value = 0; value < NUM_REPORT_FRAMES; ++value) {
		const ReportFrame frame = static_cast<ReportFrame>(value);
		const bool body = value >= FrameProjectInfo;
		// The footer is never skipped here: it gets the page number and is drawn at its rectangle
		// on every page.
		if (frame != FrameFooter && !isActivated(frame))
			continue;
		if (frame == FrameFooter)
			static_cast<FooterFrame*>(m_frames[frame])->m_currentPage = int(page);
		bool drawn = false;
		// A cut section draws only its pieces that lie on this page; a whole body section draws
		// only on its own page; the header and footer draw on every page.
		if (body && !m_pieces[frame].empty()) {
			for (const ReportPiece& piece : m_pieces[frame]) {
				if (piece.page == int(page)) {
					paintPiece(painter, frame, piece);
					drawn = true;
				}
			}
		}
		else if (!body || m_framePages[frame] == int(page)) {
			paintSection(painter, frame, m_frameRects[frame]);
			drawn = true;
		}
		if (drawn)
			emit progress(15 + value);
	}
}

void Report::paintSection(QPainter* painter, ReportFrame frame, const QRect& r) {
	const QRectF rect(r.left(), r.top(), r.right() - r.left() + 1, r.bottom() - r.top() + 1);
	const double scale = frame >= FrameProjectInfo ? m_frameScales[frame] : 1.0;
	// a header and footer that take the whole page leave no room to draw into
	if (scale <= 0)
		return;
	if (scale < 1.0) {
		painter->save();
		painter->translate(rect.topLeft());
		painter->scale(scale, scale);
		// The painter's scale shrinks the drawing, so the section gets its place enlarged by
		// 1/scale; at 0.5, a place 1000×800 becomes 2000×1600.
		m_frames[frame]->print(painter, QRectF(0, 0, rect.width() / scale, rect.height() / scale));
		painter->restore();
	}
	else
		m_frames[frame]->print(painter, rect);
}

void Report::paintPiece(QPainter* painter, ReportFrame frame, const ReportPiece& piece) {
	const QRect& r = piece.rect;
	painter->save();
	// The clip keeps only the piece's height, to − from, and the section is drawn at full height
	// shifted up by from, so the parts above and below the piece fall outside.
	painter->setClipRect(QRectF(r.left(), r.top(), r.width(), piece.to - piece.from), Qt::IntersectClip);
	m_frames[frame]->print(painter, QRectF(r.left(), r.top() - piece.from, r.width(), m_frames[frame]->m_rect.height()));
	painter->restore();
}

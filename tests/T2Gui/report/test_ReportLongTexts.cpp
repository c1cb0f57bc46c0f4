#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QUrl>

#include "LongTextFixtures.h"
#include "ReportTestFixtures.h"
#include "TimeLimit.h"

namespace {

QString withoutBlanks(QString text) {
	return text.remove(QRegularExpression("\\s"));
}

// The rows of the page from top to bottom (inclusive) that hold a pixel for which test is true.
std::vector<int> rowsWith(const QImage& page, int top, int bottom, const std::function<bool(QRgb)>& test) {
	std::vector<int> rows;
	for (int y = top; y <= bottom; ++y)
		for (int x = 0; x < page.width(); ++x)
			if (test(page.pixel(x, y))) {
				rows.push_back(y);
				break;
			}
	return rows;
}

// Every page of the report, each as an A4 page at 96 dpi; printing the first lays the report out.
std::vector<QImage> pageImages(Report& report) {
	QImage page = whiteImage(QSize(794, 1123), 96);
	report.printPage(&page, 1);
	std::vector<QImage> pages;
	for (int p = 1; p <= report.m_pageCount; ++p) {
		page.fill(Qt::white);
		report.printPage(&page, unsigned(p));
		pages.push_back(page.copy());
	}
	return pages;
}

bool inked(QRgb pixel) {
	return pixel != qRgb(255, 255, 255);
}

bool isRed(QRgb pixel) {
	return pixel == qRgb(255, 0, 0);
}

bool isText(QRgb pixel) {
	return inked(pixel) && !isRed(pixel);
}

// The smallest rectangle holding every pixel in the area for which test is true; empty for none.
QRect boxOf(const QImage& page, const QRect& area, const std::function<bool(QRgb)>& test) {
	QRect box;
	for (int y = area.top(); y <= area.bottom(); ++y)
		for (int x = area.left(); x <= area.right(); ++x)
			if (test(page.pixel(x, y)))
				box |= QRect(x, y, 1, 1);
	return box;
}

// A long text of the project information or of the final remarks.
struct LongTextCase {
	const char* name;
	ReportFrame frame;
	QString description;	// plain text
	QString remarks;		// rich text
	QString printed() const { return frame == FrameProjectInfo ? description : plain(remarks); }
};

std::vector<LongTextCase> longTextCases() {
	return {
		{"description_one_line_in_parts", FrameProjectInfo, wordsLine(14000, 7), QString()},
		{"description_many_lines", FrameProjectInfo, wordsLines(150, 100).join('\n'), QString()},
		{"remarks_many_paragraphs", FrameDisclaimer, QString(),
		 "<p>" + wordsLines(60, 200).join("</p><p>") + "</p>"},
		{"remarks_one_long_paragraph", FrameDisclaimer, QString(), "<p>" + wordsLine(14000, 3) + "</p>"},
	};
}

// The report of a timber wall with the case's text, in the program's font.
struct LongTextReport {
	ReportSettingsScope scope;
	const InputData input = timberFrameWall(true);
	const Results results = calculated(input);
	ProjectInformation info = projectInformation("Long texts", "AW-09");
	Report report{Settings::instance().m_fontFamily};

	LongTextReport(const LongTextCase& c, const ReportFrameSet& sections) {
		info.m_description = c.description;
		info.m_disclaimerText = c.remarks;
		scope.settings().m_activatedFrames = sections;
		scope.settings().m_printRemarkProjectInformation = true;
		report.set(input, results, info, scope.settings());
		report.setShowPageNumbers(true);
	}
};

// A red picture of the size, written under the output folder; returns its path.
QString redPicture(const QString& name, const QSize& size) {
	QImage picture(size, QImage::Format_RGB32);
	picture.fill(Qt::red);
	const QString path = reportOutputDir() + "/" + name + ".png";
	return picture.save(path) ? path : QString();
}

// The logo of the height (in its own pixels, device pixels at 96 dpi) in the page header.
UserLogoSettings headerLogo(int height) {
	UserLogoSettings logo;
	logo.m_position = UserLogoSettings::InPageHeader;
	logo.m_path = redPicture("header_logo", QSize(10, 20));
	logo.m_scaleToWidth = false;
	logo.m_size = height;
	return logo;
}

} // namespace

// A text of several pages flows over them at full size: every character is printed
// once and in order, and no page puts text below its body, onto the footer.
TEST(ReportLongTexts, TextFlowsOverPagesWhole) {
	for (const LongTextCase& c : longTextCases()) {
		SCOPED_TRACE(c.name);
		{
			LongTextReport alone(c, frames({c.frame}));
			const QString pdf = freshPdfPath(c.name);
			alone.report.print(pdfPrinter(pdf, 300).get());
			EXPECT_GE(alone.report.m_pageCount, 2);
			EXPECT_DOUBLE_EQ(alone.report.frameScale(c.frame), 1.0);
			T2_SKIP_WITHOUT_PDF_TOOLS("pdftotext");
			// the footer, switched off, still writes its text below the page
			const QString text = withoutBlanks(pdfText(pdf)).remove(QRegularExpression("Page\\d+of\\d+"));
			const QString expected = withoutBlanks(c.printed());
			const int at = text.indexOf(expected);
			EXPECT_GE(at, 0);
			EXPECT_EQ(text.indexOf(expected, at + 1), -1);
			// the rows above the description, once
			EXPECT_EQ(text.count("Construction:"), c.frame == FrameProjectInfo ? 1 : 0);
		}
		// after the sketch, so that the text begins part of the way down the page
		LongTextReport framed(c, frames({FrameHeader, FrameFooter, FrameSketch, c.frame}));
		const std::vector<QImage> pages = pageImages(framed.report);
		ASSERT_GE(pages.size(), 2u);
		for (int p = 1; p <= int(pages.size()); ++p) {
			SCOPED_TRACE(p);
			const QImage& page = pages[size_t(p - 1)];
			page.save(reportOutputDir() + QString("/%1-%2.png").arg(c.name).arg(p));
			const QRect body = framed.report.m_bodyRect;
			const int ruleY = framed.report.m_frameRects[FrameFooter].top() + int(4 * framed.report.m_resolution);
			EXPECT_EQ(rowsWith(page, body.bottom() + 1, ruleY - 1, inked), std::vector<int>());
			// the text reaches the body's end on every page but the last
			const std::vector<int> textRows = rowsWith(page, body.top(), body.bottom(), inked);
			if (p < int(pages.size())) {
				ASSERT_FALSE(textRows.empty());
				EXPECT_GT(textRows.back(), body.bottom() - 40);
			}
		}
	}
}

// The logo right of the project information stands beside its beginning, also without
// rows above the description, and not on the pages the description goes on to.
TEST(ReportLongTexts, LogoBesideTheBeginningOfTheDescriptionOnly) {
	const QString dir = reportOutputDir();
	QImage logo(200, 100, QImage::Format_RGB32);
	logo.fill(Qt::red);
	ASSERT_TRUE(logo.save(dir + "/long_description_logo.png"));
	UserLogoSettings logoSettings;
	logoSettings.m_position = UserLogoSettings::RightOfProjectInformation;
	logoSettings.m_path = dir + "/long_description_logo.png";
	logoSettings.m_size = 200;
	for (bool rows : {true, false}) {
		SCOPED_TRACE(rows);
		LongTextReport r({"description", FrameProjectInfo, wordsLines(250, 60).join('\n'), QString()},
						 frames({FrameHeader, FrameFooter, FrameProjectInfo}));
		if (!rows)
			r.info = ProjectInformation{};
		r.info.m_description = wordsLines(250, 60).join('\n');
		r.report.setUserLogoSettings(logoSettings);
		const std::vector<QImage> pages = pageImages(r.report);
		ASSERT_GE(pages.size(), 2u);
		for (int p = 1; p <= int(pages.size()); ++p) {
			SCOPED_TRACE(p);
			const QImage& page = pages[size_t(p - 1)];
			const bool red = !rowsWith(page, 0, page.height() - 1, isRed).empty();
			EXPECT_EQ(red, p == 1);
		}
	}
}

// Without the rows of name, construction, user and company the description stands at the top,
// beside the logo: the logo keeps clear of its ink however the text runs, whether its lines
// fill the width, end short or stand centred or on the right.
TEST(ReportLongTexts, LogoNeverPrintsOverTheDescription) {
	// a red frame, clear inside: what is printed under the logo shows
	QImage frame(200, 100, QImage::Format_ARGB32);
	frame.fill(Qt::red);
	{
		QPainter painter(&frame);
		painter.setCompositionMode(QPainter::CompositionMode_Clear);
		painter.fillRect(frame.rect().adjusted(3, 3, -3, -3), Qt::transparent);
	}
	const QString dir = reportOutputDir();
	ASSERT_TRUE(frame.save(dir + "/logo_frame.png"));
	UserLogoSettings logo;
	logo.m_position = UserLogoSettings::RightOfProjectInformation;
	logo.m_path = dir + "/logo_frame.png";
	logo.m_size = 200;
	const LongTextCase cases[] = {
		{"logo_lines_filling_the_width", FrameProjectInfo, wordsLines(12, 150).join('\n'), QString()},
		{"logo_short_lines", FrameProjectInfo, wordsLines(12, 20).join('\n'), QString()},
		{"logo_one_word_wider_than_the_page", FrameProjectInfo, digits(400), QString()},
		{"logo_a_short_line_centred", FrameProjectInfo, "<p align=\"center\">Site visit of 12 May</p>", QString()},
		{"logo_a_short_line_on_the_right", FrameProjectInfo, "<p align=\"right\">Site visit of 12 May</p>", QString()},
	};
	for (const LongTextCase& c : cases) {
		SCOPED_TRACE(c.name);
		LongTextReport r(c, frames({FrameProjectInfo}));
		r.info = ProjectInformation{};
		r.info.m_description = c.description;
		r.report.setUserLogoSettings(logo);
		const QImage page = pageImages(r.report).front();
		page.save(dir + "/" + c.name + ".png");
		const QRect red = boxOf(page, page.rect(), isRed);
		const QRect text = boxOf(page, page.rect(), isText);
		EXPECT_EQ(red.size(), QSize(200, 100));
		// the text beside the logo, none of it under the logo
		ASSERT_FALSE(text.isEmpty());
		EXPECT_LT(text.top(), red.bottom());
		EXPECT_LT(text.left(), red.left());
		const QRect under = boxOf(page, red, isText);
		EXPECT_TRUE(under.isEmpty()) << "text under the logo from " << under.left() << "," << under.top();
	}
}

// The header's logo may leave the body no height or only a few pixels, and a picture in the
// remarks may be taller than any body: the layout ends, and a text goes on no page that
// cannot hold one of its lines, rather than a pixel a page. The logo of 1200 pixels is the
// one typed into the preview.
TEST(ReportLongTexts, LayoutEndsWhateverTheHeaderAndLineHeights) {
	const TimeLimit limit(30, "the report's layout did not end");
	const QString picture = "<p>Before the picture</p><p><img src=\"" + QUrl::fromLocalFile(
		redPicture("tall_picture", QSize(50, 2500))).toString() + "\" /></p><p>After the picture</p>";
	const QString description = wordsLines(20, 60).join('\n');
	const QString remarks = "<p>" + wordsLines(20, 60).join("</p><p>") + "</p>";
	struct Case {
		LongTextCase text;
		int body;		// height of the page body left by the header's logo; 0: no logo
		int maxPages;
	};
	const Case cases[] = {
		{{"description_header_taller_than_the_page", FrameProjectInfo, description, QString()}, -200, 1},
		{{"remarks_header_taller_than_the_page", FrameDisclaimer, QString(), remarks}, -200, 1},
		{{"picture_header_taller_than_the_page", FrameDisclaimer, QString(), picture}, -200, 1},
		{{"description_body_of_3_pixels", FrameProjectInfo, description, QString()}, 3, 1},
		{{"picture_body_of_3_pixels", FrameDisclaimer, QString(), picture}, 3, 1},
		// cut where the pages end, at full size
		{{"picture_taller_than_the_body", FrameDisclaimer, QString(), picture}, 0, 4},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.text.name);
		LongTextReport r(c.text, frames({FrameHeader, FrameFooter, c.text.frame}));
		if (c.body != 0) {
			// the header's height grows with the logo's, the rest of it stays
			r.report.setUserLogoSettings(headerLogo(100));
			pageImages(r.report);
			r.report.setUserLogoSettings(headerLogo(100 + r.report.m_bodyRect.height() - c.body));
		}
		const std::vector<QImage> pages = pageImages(r.report);
		if (c.body != 0) {
			EXPECT_EQ(r.report.m_bodyRect.height(), c.body);
		}
		EXPECT_LE(int(pages.size()), c.maxPages);
		int redRows = 0;
		for (int p = 1; p <= int(pages.size()); ++p) {
			const QImage& page = pages[size_t(p - 1)];
			page.save(reportOutputDir() + QString("/%1-%2.png").arg(c.text.name).arg(p));
			redRows += int(rowsWith(page, 0, page.height() - 1, isRed).size());
		}
		if (c.body == 0) {
			EXPECT_EQ(redRows, 2500);
		}
	}
}

// A header logo that leaves the body of the printed page a line or two, or nothing, gives a long
// text no pages of slivers: the report fills no more pages than under a small logo, and where the
// body has room the text is printed into it, scaled. Pages under build/test-images/.../report.
TEST(ReportLongTexts, TallHeaderLogoFillsNoMorePagesThanASmallOne) {
	const TimeLimit limit(300, "the report's layout did not end");
	const QString missingTools = T2Test::missingPdfTools({"pdftotext"});
	const LongTextCase texts[] = {
		{"lines_and_paragraphs", FrameProjectInfo, wordsLines(150, 100).join('\n'),
		 "<p>" + wordsLines(80, 200).join("</p><p>") + "</p>"},
		{"description_of_99400_characters", FrameProjectInfo, wordsLine(99400, 5), QString()},
	};
	for (const LongTextCase& c : texts) {
		SCOPED_TRACE(c.name);
		LongTextReport r(c, frames({FrameHeader, FrameFooter, FrameProjectInfo, FrameDisclaimer}));
		// at 96 dpi the logo's pixels are the page's
		const QString name = QString("tall_header_%1").arg(c.name);
		r.report.setUserLogoSettings(headerLogo(20));
		r.report.print(pdfPrinter(freshPdfPath(name), 96).get());
		const int smallLogoPages = r.report.m_pageCount;
		ASSERT_GE(smallLogoPages, 3);
		for (int height = 880; height <= 930; height += 5) {
			SCOPED_TRACE(height);
			r.report.setUserLogoSettings(headerLogo(height));
			const QString pdf = freshPdfPath(QString("%1_%2").arg(name).arg(height));
			r.report.print(pdfPrinter(pdf, 96).get());
			const bool fewPages = r.report.m_pageCount <= smallLogoPages;
			EXPECT_TRUE(fewPages) << r.report.m_pageCount << " pages, " << smallLogoPages << " under a small logo";
			if (!fewPages)
				continue;
			pdfToPng(pdf, reportOutputDir() + QString("/%1_%2").arg(name).arg(height));
			if (r.report.m_bodyRect.height() <= 0 || !missingTools.isEmpty())
				continue;
			// a text scaled a thousandfold overlaps itself where pdftotext reads it: its beginning shows
			const QString text = withoutBlanks(pdfText(pdf));
			EXPECT_TRUE(text.contains(withoutBlanks(c.description.left(1000))));
			EXPECT_TRUE(text.contains(withoutBlanks(plain(c.remarks).left(1000))));
		}
	}
	if (!missingTools.isEmpty())
		GTEST_SKIP() << missingTools.toStdString();
}

/*
 * Builds the About box from its designer form: a background picture set by a style sheet, light
 * text over it, the title, subtitle, version and the contact and web links. Activated contact and
 * web links go to label_linkActivated, which hands them to the desktop. The company, contact, web
 * and feedback rows are filled and then hidden. F1 reaches the parent's help slot only when the
 * parent has one.
 */
#include "T2_AboutDialog.h"
#include "ui_T2_AboutDialog.h"

#include <QDesktopServices>
#include <QShortcut>
#include <QUrl>

#include "T2_Constants.h"

namespace {

const char* const COMPANY_LINE = "Kestrow Bauphysik-Software\n(c) 2014-2026 Kestrow software team";
const char* const SUPPORT_MAIL = "support@kestrow.example";
const char* const WEB_PAGE = "https://www.kestrow.example/vexalon";
const char* const ISSUE_TRACKER = "https://www.kestrow.example/vexalon/feedback";

/*! A link to the address whose shown text is white on the picture. */
QString linkText(const QString& address, const QString& shown) {
	// Both arguments go in one arg call, so a percent sign inside the address or text is not read
	// as another placeholder; only the shown text is escaped.
	return QString("<a href=\"%1\"><font color=\"#ffffff\">%2</font></a>").arg(address, shown.toHtmlEscaped());
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent) :
	QDialog(parent),
	m_ui(new Ui::AboutDialog)
{
	m_ui->setupUi(this);
	setStyleSheet("background-image: url(:/KESTROW_Vexalon_2_Startbild-1_638x510.png); background-attachment: fixed;");
	// A style sheet without a selector also reaches the child widgets, so without this the
	// container would paint the picture a second time.
	m_ui->widget_2->setStyleSheet("background: none");
	m_ui->labelSubTitle->setStyleSheet("color: #bfbfcf");
	for (QWidget* label : { (QWidget*)m_ui->labelCompany, (QWidget*)m_ui->labelContactDesc,
			(QWidget*)m_ui->labelContact, (QWidget*)m_ui->labelWebsiteDsc, (QWidget*)m_ui->labelFeedbackDsc,
			(QWidget*)m_ui->labelTavo })
		label->setStyleSheet("color: white");

	setWindowTitle(tr("About %1").arg(PROGRAM_NAME));
	m_ui->labelTavo->setText(tr("Version %1").arg(LONG_VERSION));
	m_ui->labelSubTitle->setText(tr("A software for hygrothermal evaluation of building envelope systems"));
	m_ui->labelCompany->setText(COMPANY_LINE);
	m_ui->labelContact->setText(linkText(QString("mailto:") + SUPPORT_MAIL, SUPPORT_MAIL));
	m_ui->labelWebsite->setText(linkText(WEB_PAGE, WEB_PAGE));
	m_ui->labelFeedback->setText(linkText(ISSUE_TRACKER, tr("Feedback or bug reports...")));

	connect(m_ui->labelContact, &QLabel::linkActivated, this, &AboutDialog::label_linkActivated);
	connect(m_ui->labelWebsite, &QLabel::linkActivated, this, &AboutDialog::label_linkActivated);

	// help comes from the main window, which owns the help document
	QShortcut* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
	// The string-based connect below would only warn at run time if the slot were missing, so it
	// is made only when the parent's meta object lists that slot.
	if (parent != nullptr && parent->metaObject()->indexOfSlot("on_actionHelp_triggered()") >= 0)
		connect(help, SIGNAL(activated()), parent, SLOT(on_actionHelp_triggered()));

	// the version stays in sight: it is what a support request needs first
	for (QWidget* hidden : { (QWidget*)m_ui->labelCompany, (QWidget*)m_ui->labelContactDesc,
			(QWidget*)m_ui->labelContact, (QWidget*)m_ui->labelWebsiteDsc, (QWidget*)m_ui->labelWebsite,
			(QWidget*)m_ui->labelFeedbackDsc, (QWidget*)m_ui->labelFeedback })
		hidden->hide();
}

AboutDialog::~AboutDialog() {
	delete m_ui;
}

void AboutDialog::label_linkActivated(QString link) {
	// Tolerant mode accepts a link with small flaws, such as unescaped spaces, instead of
	// rejecting it.
	QDesktopServices::openUrl(QUrl(link, QUrl::TolerantMode));
}

/*
 * A row of six tool buttons listed in FormatTags order, so a button's index and its tag convert by
 * a cast; every click emits changed() and setFormat() checks a button silently.
 */
#include "T2_HTMLTextFormatWidget.h"
#include "ui_T2_HTMLTextFormatWidget.h"

#include <QEvent>

HTMLTextFormatWidget::HTMLTextFormatWidget(QWidget* parent) :
	QWidget(parent),
	m_ui(new Ui::HTMLTextFormatWidget)
{
	m_ui->setupUi(this);
	for (QToolButton* button : buttons())
		connect(button, &QToolButton::clicked, this, &HTMLTextFormatWidget::buttonClicked);
}

HTMLTextFormatWidget::~HTMLTextFormatWidget() {
	delete m_ui;
}

FormatTags HTMLTextFormatWidget::formatTag() const {
	const QList<QToolButton*> list = buttons();
	// The first checked button's index is the tag: the third button, H2, gives 2.
	for (int i = 0; i < list.size(); ++i) {
		if (list[i]->isChecked())
			return static_cast<FormatTags>(i);
	}
	return FT_Normal;
}

void HTMLTextFormatWidget::setFormat(FormatTags format) {
	const QList<QToolButton*> list = buttons();
	// Values outside (FT_Normal, FT_Small] fall back to the normal button, so the index always
	// lies within the six buttons.
	const int index = (format > FT_Normal && format <= FT_Small) ? format : FT_Normal;
	list[index]->setChecked(true);
}

void HTMLTextFormatWidget::buttonClicked() {
	emit changed();
}

void HTMLTextFormatWidget::changeEvent(QEvent* event) {
	QWidget::changeEvent(event);
	if (event->type() == QEvent::LanguageChange)
		m_ui->retranslateUi(this);
}

QList<QToolButton*> HTMLTextFormatWidget::buttons() const {
	return { m_ui->toolButtonNormal, m_ui->toolButtonH1, m_ui->toolButtonH2,
			 m_ui->toolButtonH3, m_ui->toolButtonH4, m_ui->toolButtonSmall };
}

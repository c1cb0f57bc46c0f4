/*
 * Ties the toolbar and the editor together in both directions. Each control's slot changes the
 * character format at the cursor through applyFormat. on_textEdit_cursorPositionChanged sets every
 * control from the format at the cursor. m_applyFormat is false while the code sets the controls
 * itself, so their change signals write nothing back into the text.
 */
#include "T2_TextEditWidget.h"
#include "ui_T2_TextEditWidget.h"

#include <QColorDialog>
#include <QTextCharFormat>
#include <QTextCursor>

#include "T2_InputLimits.h"
#include "T2_TextFieldLimit.h"

TextEditWidget::TextEditWidget(QWidget* parent) :
	QWidget(parent),
	m_ui(new Ui::TextEditWidget)
{
	m_ui->setupUi(this);
	TextFieldLimit::apply(m_ui->textEdit, TextLimits::FINAL_REMARKS);
	// Adding the first size changes the box's current index, which with m_applyFormat true would
	// apply that size to the text.
	m_applyFormat = false;
	m_ui->fontComboBox->setCurrentFont(m_ui->textEdit->font());
	for (int size : { 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72 })
		m_ui->comboBoxFontSize->addItem(QString::number(size), size);
	m_applyFormat = true;
	// The controls start out showing the format at the initial cursor.
	on_textEdit_cursorPositionChanged();
}

TextEditWidget::~TextEditWidget() {
	delete m_ui;
}

QString TextEditWidget::toHtml() const {
	return m_ui->textEdit->toHtml();
}

void TextEditWidget::setHtml(const QString& html) {
	TextFieldLimit::setHtml(m_ui->textEdit, html);
	m_ui->textEdit->moveCursor(QTextCursor::End);
	m_ui->textEdit->setFocus();
}

void TextEditWidget::clear() {
	m_ui->textEdit->clear();
}

void TextEditWidget::on_fontComboBox_currentFontChanged(const QFont& font) {
	applyFormat([&font](QTextCharFormat& format) { format.setFont(font); });
}

void TextEditWidget::on_comboBoxFontSize_currentIndexChanged(int index) {
	bool ok = false;
	// An index without a number, such as -1 when the box has no current entry, applies no size.
	const int size = m_ui->comboBoxFontSize->itemData(index).toInt(&ok);
	if (ok) {
		applyFormat([size](QTextCharFormat& format) { format.setFontPointSize(size); });
	}
	else if (m_applyFormat) {
		m_ui->textEdit->setFocus();
	}
}

void TextEditWidget::on_toolButtonBold_toggled(bool checked) {
	applyFormat([checked](QTextCharFormat& format) { format.setFontWeight(checked ? QFont::Bold : QFont::Normal); });
}

void TextEditWidget::on_toolButtonItalic_toggled(bool checked) {
	applyFormat([checked](QTextCharFormat& format) { format.setFontItalic(checked); });
}

void TextEditWidget::on_toolButtonUnderline_toggled(bool checked) {
	applyFormat([checked](QTextCharFormat& format) { format.setFontUnderline(checked); });
}

void TextEditWidget::on_toolButtonColor_clicked() {
	const QColor current = m_ui->textEdit->textCursor().charFormat().foreground().color();
	QColorDialog dialog(current, this);
	if (dialog.exec() == QDialog::Accepted) {
		const QColor color = dialog.selectedColor();
		setColorButton(color);
		QTextCursor cursor = m_ui->textEdit->textCursor();
		QTextCharFormat format = cursor.charFormat();
		format.setForeground(color);
		// Without a selection the format only applies to what is typed next, once the cursor is
		// set back on the editor.
		cursor.setCharFormat(format);
		m_ui->textEdit->setTextCursor(cursor);
	}
	m_ui->textEdit->setFocus();
}

void TextEditWidget::on_textEdit_cursorPositionChanged() {
	m_applyFormat = false;
	const QTextCharFormat format = m_ui->textEdit->textCursor().charFormat();
	const QFont font = format.font();
	selectFontSize(font.pointSize());
	m_ui->fontComboBox->setCurrentFont(font);
	// On the weight scale used here, 58 lies above Medium (57), so DemiBold (63) and heavier show
	// as bold.
	const bool bold = font.weight() >= 58;
	if (m_ui->toolButtonBold->isChecked() != bold)
		m_ui->toolButtonBold->setChecked(bold);
	if (m_ui->toolButtonItalic->isChecked() != font.italic())
		m_ui->toolButtonItalic->setChecked(font.italic());
	if (m_ui->toolButtonUnderline->isChecked() != font.underline())
		m_ui->toolButtonUnderline->setChecked(font.underline());
	setColorButton(format.foreground().color());
	m_applyFormat = true;
}

void TextEditWidget::on_textEdit_textChanged() {
	emit textChanged();
}

void TextEditWidget::applyFormat(const std::function<void(QTextCharFormat&)>& change) {
	if (!m_applyFormat)
		return;
	QTextCursor cursor = m_ui->textEdit->textCursor();
	QTextCharFormat format = cursor.charFormat();
	change(format);
	cursor.setCharFormat(format);
	m_ui->textEdit->setTextCursor(cursor);
	m_ui->textEdit->setFocus();
}

// Selects the entry equal to pointSize, or inserts one in order. For example, with entries 8 to 72
// a size of 13 passes 12, meets 14 and is inserted before it. A size above 72 meets no larger
// entry, so the box keeps its current entry.
void TextEditWidget::selectFontSize(int pointSize) {
	// a size given in pixels has no point size: the box keeps its entry
	if (pointSize <= 0)
		return;
	QComboBox* box = m_ui->comboBoxFontSize;
	for (int i = 0; i < box->count(); ++i) {
		const int entry = box->itemData(i).toInt();
		if (entry == pointSize) {
			box->setCurrentIndex(i);
			return;
		}
		if (entry > pointSize) {
			box->insertItem(i, QString::number(pointSize), pointSize);
			box->setCurrentIndex(i);
			return;
		}
	}
}

void TextEditWidget::setColorButton(const QColor& color) {
	// The button's text takes the colour's #rrggbb name as its colour.
	m_ui->toolButtonColor->setStyleSheet(QString("color: %1").arg(color.name()));
}

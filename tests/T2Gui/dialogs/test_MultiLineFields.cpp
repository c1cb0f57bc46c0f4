#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QFile>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>
#include <functional>
#include <memory>

#include <Loom_TextParts.h>

#include "DatabaseDialogFixtures.h"
#include "LongTextFixtures.h"
#include "MainWindowTestFixture.h"
#include "PreferencesFixtures.h"
#include "T2_ConfigPrintDefaults.h"
#include "T2_Construction.h"
#include "T2_ConstructionDatabaseWidget.h"
#include "T2_ConstructionNameInputDialog.h"
#include "T2_Globals.h"
#include "T2_InputLimits.h"
#include "T2_MaterialDatabaseWidget.h"
#include "T2_MaterialEditDialog.h"
#include "T2_PlainTextField.h"
#include "T2_ProjectInformation.h"
#include "T2_ProjectInformationEditWidget.h"
#include "T2_TextEditWidget.h"
#include "T2_TextFieldLimit.h"
#include "WindowTestHarness.h"

using T2Test::DialogScript;

namespace {

// A multi-line field in the window that holds it, and the text the program takes from there.
struct MultiLineField {
	const char*									name;
	const char*									objectName;
	int											limit;
	std::function<QWidget*()>					make;
	std::function<QString(QWidget* window)>		text;
};

QString plain(const QString& html) {
	return QTextDocumentFragment::fromHtml(html).toPlainText();
}

Material brick() {
	return Material("Brick", MaterialCategory(MaterialCategory::BuildingBrick), "", "", "", "", 1800, 0.8, 10, 0.01, 0.25,
					0.1, 1);
}

std::vector<MultiLineField> multiLineFields() {
	return {
		{"project description", "textEditDescription", TextLimits::DESCRIPTION,
			[] { return new ProjectInformationEditWidget; },
			[](QWidget* w) {
				ProjectInformation info;
				static_cast<ProjectInformationEditWidget*>(w)->storeData(info);
				return info.m_description;
			}},
		{"material notes", "plainTextEdit_notes", TextLimits::NOTES,
			// a complete material, which the dialog composes anew from its fields
			[] { return new MaterialEditDialog(brick()); },
			[](QWidget* w) { return static_cast<MaterialEditDialog*>(w)->material().notes; }},
		{"construction notes", "plainTextEditNotes", TextLimits::NOTES,
			[] { return new ConstructionNameInputDialog; },
			[](QWidget* w) { return static_cast<ConstructionNameInputDialog*>(w)->notes(); }},
		{"final remarks", "textEdit", TextLimits::FINAL_REMARKS,
			[] { return new TextEditWidget; },
			[](QWidget* w) { return plain(static_cast<TextEditWidget*>(w)->toHtml()); }},
		{"default final remarks", "textEditMainText", TextLimits::FINAL_REMARKS,
			[] { return new ConfigPrintDefaults; },
			[](QWidget*) { return plain(Settings::instance().m_reportSettings.m_disclaimerText); }},
	};
}

QTextDocument* documentOf(QWidget* field) {
	if (QPlainTextEdit* edit = qobject_cast<QPlainTextEdit*>(field))
		return edit->document();
	return qobject_cast<QTextEdit*>(field)->document();
}

void pasteByKeys(QAbstractScrollArea* field, const QString& text) {
	QApplication::clipboard()->setText(text);
	QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

void drop(QAbstractScrollArea* field, const QString& text) {
	QMimeData data;
	data.setText(text);
	const QPoint at(5, 5);
	QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
	QApplication::sendEvent(field->viewport(), &enter);
	QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
	QApplication::sendEvent(field->viewport(), &move);
	QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
	QApplication::sendEvent(field->viewport(), &dropped);
}

// The preferences page writes its final remarks into the settings, which this puts back.
class MultiLineFields : public PreferencesTest {
protected:
	DatabaseSandbox	m_databases;
};

} // namespace

// A paste or a drop beyond a field's limit is cut before it reaches the field: its document never
// holds more than the field takes (laying out a line of millions of characters froze the window
// for minutes before the cut), the limit is said at the field, and one Undo takes the paste back.
TEST_F(MultiLineFields, APasteOfTenTimesTheLimitIsCutBeforeItIsInserted) {
	const std::pair<const char*, void (*)(QAbstractScrollArea*, const QString&)> ways[] = {
		{"Ctrl+V", pasteByKeys}, {"drop", drop}};
	for (const MultiLineField& f : multiLineFields()) {
		for (const auto& [way, paste] : ways) {
			SCOPED_TRACE(std::string(f.name) + ", " + way);
			const std::unique_ptr<QWidget> window(f.make());
			window->show();
			QAbstractScrollArea* field = window->findChild<QAbstractScrollArea*>(f.objectName);
			ASSERT_NE(field, nullptr);
			field->setFocus();
			QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
			QTest::keyClick(field, Qt::Key_Delete);
			QTextDocument* document = documentOf(field);
			int most = 0;
			// characters but the paragraph breaks: a one-line paste may be shown in parts
			const QMetaObject::Connection watch = QObject::connect(document, &QTextDocument::contentsChange, [&] {
				most = std::max(most, document->characterCount() - document->blockCount());
			});
			QToolTip::showText(QPoint(), "other", field);

			const QString pasted = QString("0123456789").repeated(f.limit);
			paste(field, pasted);
			QObject::disconnect(watch);
			EXPECT_LE(most, f.limit);
			EXPECT_EQ(f.text(window.get()), pasted.left(f.limit));
			EXPECT_EQ(QToolTip::text(), TextFieldLimit::reachedText(f.limit));
			QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
			EXPECT_EQ(f.text(window.get()), QString());
		}
	}
}

// A line of many thousand characters read from a file opens in every field of plain text in
// parts of at most PART characters (laying it out whole took minutes for a line of millions),
// and it is given back unchanged while nobody edits it.
TEST_F(MultiLineFields, ALongLineReadIsShownInPartsAndKeptWhole) {
	struct ReadField {
		const char*										name;
		const char*										objectName;
		std::function<QWidget*(const QString& text)>	show;
		std::function<QString(QWidget* window)>			text;
	};
	const ReadField fields[] = {
		{"project description", "textEditDescription",
			[](const QString& text) {
				ProjectInformation info;
				info.m_description = text;
				auto* widget = new ProjectInformationEditWidget;
				widget->updateUi(info);
				return widget;
			},
			multiLineFields()[0].text},
		{"material notes", "plainTextEdit_notes",
			[](const QString& text) {
				Material material = brick();
				material.notes = text;
				return new MaterialEditDialog(material);
			},
			multiLineFields()[1].text},
		{"construction notes", "plainTextEditNotes",
			[](const QString& text) {
				Construction construction("Wall");
				construction.setNotes(text);
				auto* dialog = new ConstructionNameInputDialog;
				QTimer::singleShot(0, dialog, &QDialog::accept);
				dialog->show(construction);
				return dialog;
			},
			multiLineFields()[2].text},
		{"notes of the construction chosen in the database", "plainTextEdit",
			[](const QString& text) {
				Construction construction("Wall", {MaterialLayer(brick(), 0.24)});
				construction.setNotes(text);
				DatabaseSandbox::constructions().add(construction);
				auto* widget = new ConstructionDatabaseWidget(nullptr);
				widget->init();
				widget->show();
				widget->findChild<QTableView*>("tableView")->selectRow(0);
				return widget;
			},
			[](QWidget* w) { return w->findChild<PlainTextField*>("plainTextEdit")->text(); }},
	};
	const QString line = digits(3 * Loom::TextParts::PART + 5);
	for (const ReadField& f : fields) {
		SCOPED_TRACE(f.name);
		const std::unique_ptr<QWidget> window(f.show(line));
		const PlainTextField* field = window->findChild<PlainTextField*>(f.objectName);
		ASSERT_NE(field, nullptr);
		EXPECT_LE(longestParagraph(field->document()), Loom::TextParts::PART);
		EXPECT_EQ(f.text(window.get()), line);
	}
}

namespace {

// A main window: a text read from a project or database file goes through the dialog that
// edits it and is saved again.
class UntouchedTexts : public MainWindowFixture {
protected:
	/*! Opens the dialog named className through the button or action trigger, and presses OK in it. */
	static void pressOkIn(const char* className, const std::function<void()>& trigger) {
		DialogScript script;
		script.dialog(className, [](QWidget* dialog) {
			QTimer::singleShot(0, dialog, [dialog] {
				dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
			});
		});
		trigger();
		script.verify();
	}

	/*! Rereads the user databases from their files, as a new start of the program does. */
	static void reopenDatabases() {
		Globals::instance().m_materialList.reset();
		Globals::instance().m_constructionList.reset();
		Globals::instance().materialList();
		Globals::instance().constructionList();
	}
};

QByteArray contentOf(const QString& fileName) {
	QFile file(fileName);
	return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A text opened in a field of plain text and left untouched is saved byte for byte as it was
// read, whatever characters it holds: OK once turned no-break spaces into plain spaces and a
// line separator into a line break. A line in parts is given back the same way.
TEST_F(UntouchedTexts, OkInTheDialogSavesTheTextUnchanged) {
	const QString tall = QString::fromUtf8("\xF0\x9F\x8C\xA7");
	const std::pair<const char*, QString> characters[] = {
		{"no-break space", QString("20") + QChar(0x00A0) + QString::fromUtf8("°C")},
		{"line separator", QString("inside") + QChar(0x2028) + "outside"},
		{"tab", "name\tvalue"},
		{"soft hyphen", QString("Dampf") + QChar(0x00AD) + "bremse"},
		{"zero-width joiner", QString("a") + QChar(0x200D) + "b"},
		{"character outside the basic plane", "rain " + tall + " outside"},
		{"every one in a line in parts",
			(QString("Wand") + QChar(0x00A0) + "20" + QChar(0x2028) + "\t" + QChar(0x00AD) + QChar(0x200D) + tall + " ")
				.repeated(3 * Loom::TextParts::PART / 12)},
	};
	for (const auto& [what, character] : characters) {
		const QString text = "first line\n" + character + "\nlast line";
		{
			SCOPED_TRACE(std::string("project description, ") + what);
			openProject();
			Document document = *Project::instance().document();
			document.m_projectInformation.m_description = text;
			Project::instance().setDocument(document);
			const QString file = path("described.t2p");
			ASSERT_TRUE(Project::instance().write(file));
			const QByteArray written = contentOf(file);
			resetProject();

			m_window->loadProject(file);
			pressOkIn("ProjectInformationEditDialog", [this] { action("actionEditProjectInformation")->trigger(); });
			EXPECT_EQ(Project::instance().document()->m_projectInformation.m_description.toStdString(), text.toStdString());
			QApplication::setActiveWindow(m_window.get());
			QTest::keyClick(m_window.get(), Qt::Key_S, Qt::ControlModifier);
			EXPECT_FALSE(Project::instance().isModified());
			EXPECT_TRUE(contentOf(file) == written) << "the file saved differs from the one read";
			resetProject();
		}
		{
			SCOPED_TRACE(std::string("material notes, ") + what);
			const DatabaseSandbox databases;
			Material material = sampleUserMaterial();
			material.notes = text;
			DatabaseSandbox::materials().add(material);
			ASSERT_TRUE(DatabaseSandbox::materials().save());
			const QString file = DatabaseSandbox::materials().userDataFile();
			const QByteArray written = contentOf(file);
			reopenDatabases();
			// the material read takes a new id
			const unsigned int id = DatabaseSandbox::userIds().back();

			MaterialDatabaseWidget widget(nullptr);
			widget.show();
			widget.findChild<Loom::MaterialDatabaseSelectionWidget*>()->selectMaterial(int(id));
			pressOkIn("MaterialEditDialog", [&widget] { widget.findChild<QToolButton*>("buttonEdit")->click(); });
			EXPECT_EQ(DatabaseSandbox::materials().getFromId(id)->notes.toStdString(), text.toStdString());
			ASSERT_TRUE(DatabaseSandbox::materials().save());
			EXPECT_TRUE(contentOf(file) == written) << "the file saved differs from the one read";
		}
		{
			SCOPED_TRACE(std::string("construction notes, ") + what);
			const DatabaseSandbox databases;
			Construction construction("Wall", {MaterialLayer(brick(), 0.24)});
			construction.setNotes(text);
			DatabaseSandbox::constructions().add(construction);
			ASSERT_TRUE(DatabaseSandbox::constructions().save());
			const QString file = DatabaseSandbox::constructions().filePath();
			const QByteArray written = contentOf(file);
			reopenDatabases();

			ConstructionDatabaseWidget widget(nullptr);
			widget.init();
			widget.setEditButtonsVisible(true);
			widget.show();
			widget.findChild<QTableView*>("tableView")->selectRow(0);
			pressOkIn("ConstructionNameInputDialog", [&widget] { widget.findChild<QToolButton*>("buttonEdit")->click(); });
			EXPECT_EQ(DatabaseSandbox::constructions().construction(0).notes().toStdString(), text.toStdString());
			ASSERT_TRUE(DatabaseSandbox::constructions().save());
			EXPECT_TRUE(contentOf(file) == written) << "the file saved differs from the one read";
		}
	}
}

#include "T2_UserDatabaseFolder.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include "T2_ConstructionList.h"
#include "T2_DatabaseFile.h"
#include "T2_FileAccess.h"
#include "T2_Globals.h"
#include "T2_MaterialDatabaseDialog.h"
#include "T2_MaterialList.h"
#include "T2_Settings.h"

namespace {

/*! The database files of both lists as they would be named in folder. */
QStringList databaseFiles(const QString& folder) {
	Globals& globals = Globals::instance();
	const QDir dir(folder);
	return {dir.absoluteFilePath(QFileInfo(globals.materialList()->userDataFile()).fileName()),
			dir.absoluteFilePath(QFileInfo(globals.constructionList()->filePath()).fileName())};
}

/*! Passes on saved; when it is false, keeps the known reason why file was not saved in problem. */
bool noteProblem(bool saved, const QString& file, QString& problem) {
	if (!saved)
		problem = DatabaseFile::saveProblem(file);
	return saved;
}

/*! Writes both databases into folder and keeps that folder; false (nothing kept) when one failed. */
bool copyInto(QWidget* parent, const QString& folder) {
	MaterialList* materials = Globals::instance().materialList();
	ConstructionList* constructions = Globals::instance().constructionList();
	const QStringList files = databaseFiles(folder);
	QString problem;
	if (!noteProblem(materials->writeInto(folder), files[0], problem)
		|| !noteProblem(constructions->writeInto(folder), files[1], problem)) {
		QMessageBox::critical(parent, UserDatabaseFolder::tr("User databases not written"), FileAccess::withReason(
			UserDatabaseFolder::tr("The user databases cannot be written into the folder '%1'. "
								   "The folder of the user databases was not changed.").arg(folder), problem));
		return false;
	}
	materials->adoptFolder(folder);
	constructions->adoptFolder(folder);
	Settings::instance().setUserMaterialsDir(folder);
	return true;
}

/*! Saves the session's changes where they belong, then reads the databases of folder
	from now on; false (nothing changed) when the changes could not be saved. */
bool switchTo(QWidget* parent, const QString& folder) {
	Globals& globals = Globals::instance();
	MaterialList* materials = globals.materialList();
	ConstructionList* constructions = globals.constructionList();
	QString problem;
	const bool saved =
		(!materials->hasUnsavedChanges() || noteProblem(materials->save(), materials->userDataFile(), problem))
		&& (!constructions->hasUnsavedChanges()
			|| noteProblem(constructions->save(), constructions->filePath(), problem));
	if (!saved) {
		QMessageBox::critical(parent, UserDatabaseFolder::tr("User databases not saved"), FileAccess::withReason(
			UserDatabaseFolder::tr("Your changes to the user databases cannot be saved in the folder '%1'. "
								   "The folder of the user databases was not changed.")
				.arg(Settings::instance().userMaterialsDir()), problem));
		return false;
	}
	// what is left unsaved is the file as it was read: nothing to write into the folder left behind
	materials->markSaved();
	constructions->markSaved();
	Settings::instance().setUserMaterialsDir(folder);
	globals.m_materialList.reset();
	globals.m_constructionList.reset();
	return true;
}

} // namespace


bool UserDatabaseFolder::change(QWidget* parent, const QString& folder) {
	if (QFileInfo(folder) == QFileInfo(Settings::instance().userMaterialsDir())) {
		Settings::instance().setUserMaterialsDir(folder);
		return true;
	}
	QStringList present;
	for (const QString& file : databaseFiles(folder))
		if (QFileInfo::exists(file))
			present << QFileInfo(file).fileName();
	if (present.isEmpty())
		return copyInto(parent, folder);

	QMessageBox box(QMessageBox::Question, tr("User databases in the new folder"),
		tr("The folder '%1' already holds user databases:\n%2\n\n"
		   "Replace them with your current user materials and constructions, or use the databases "
		   "of that folder from now on? Your current databases stay in '%3'.")
			.arg(folder, present.join('\n'), Settings::instance().userMaterialsDir()),
		QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
	box.button(QMessageBox::Yes)->setText(tr("Replace Them"));
	box.button(QMessageBox::No)->setText(tr("Use Those"));
	box.setDefaultButton(QMessageBox::Cancel);
	switch (box.exec()) {
	case QMessageBox::Yes:
		return copyInto(parent, folder);
	case QMessageBox::No:
		return switchTo(parent, folder);
	default:
		return false;
	}
}


namespace {

/*! The question when databases could not be saved at exit: a file found unusable or damaged and not
	copied aside (protected) was left alone on purpose, one refused for a known reason was not written,
	any other could not be written. Each line of the first two is followed by its reason. */
QString unsavedText(const QStringList& unwritable, const QStringList& refused, const QStringList& protectedFiles) {
	QStringList parts;
	if (!unwritable.isEmpty())
		parts << UserDatabaseFolder::tr("Your changes to these user databases cannot be saved (the folder may be "
										"read-only or the disk full):\n%1").arg(unwritable.join('\n'));
	if (!refused.isEmpty())
		parts << UserDatabaseFolder::tr("Your changes to these user databases were not saved:\n%1")
					 .arg(refused.join('\n'));
	if (!protectedFiles.isEmpty())
		parts << UserDatabaseFolder::tr("These user databases were kept unchanged, so your changes were not saved "
										"into them:\n%1\nThe entries that could be read and your changes are still in "
										"the program; choosing another folder saves them there.")
					 .arg(protectedFiles.join('\n'));
	parts << UserDatabaseFolder::tr("Choose another folder for the user databases, go back to the program, or quit "
									"and lose these changes.");
	return parts.join("\n\n");
}

} // namespace


bool UserDatabaseFolder::saveAtExit(QWidget* parent) {
	Globals& globals = Globals::instance();
	for (;;) {
		QStringList unwritable;
		QStringList refused;
		QStringList protectedFiles;
		// save() first: a saved list has no unsaved changes left
		const auto check = [&](bool saved, bool changed, bool isProtected, const QString& line, const QString& file) {
			if (saved || !changed)
				return;
			const QString problem = DatabaseFile::saveProblem(file);
			if (problem.isEmpty())
				unwritable << line;
			else
				(isProtected ? protectedFiles : refused) << line + '\n' + problem;
		};
		if (MaterialList* materials = globals.m_materialList.get()) {
			const bool saved = materials->save();
			check(saved, materials->hasUnsavedChanges(), materials->isUserFileProtected(),
				  tr("- user materials (%1)").arg(materials->userDataFile()), materials->userDataFile());
		}
		if (ConstructionList* constructions = globals.m_constructionList.get()) {
			const bool saved = constructions->save();
			check(saved, constructions->hasUnsavedChanges(), constructions->isFileProtected(),
				  tr("- constructions (%1)").arg(constructions->filePath()), constructions->filePath());
		}
		// what the saves met in files another copy of the program changed: the window is about to go
		MaterialDatabaseDialog::showDatabaseNotices(parent);
		if (unwritable.isEmpty() && refused.isEmpty() && protectedFiles.isEmpty())
			return true;

		QMessageBox box(QMessageBox::Warning, tr("User databases not saved"),
			unsavedText(unwritable, refused, protectedFiles),
			QMessageBox::Yes | QMessageBox::Discard | QMessageBox::Cancel, parent);
		box.button(QMessageBox::Yes)->setText(tr("Choose Folder..."));
		box.button(QMessageBox::Discard)->setText(tr("Quit Without Saving"));
		box.button(QMessageBox::Cancel)->setText(tr("Back to Program"));
		box.setDefaultButton(QMessageBox::Yes);
		const int answer = box.exec();
		if (answer == QMessageBox::Discard)
			return true;
		if (answer != QMessageBox::Yes)
			return false;
		const QString folder = QFileDialog::getExistingDirectory(parent, tr("Folder for the user databases"),
			Settings::instance().userMaterialsDir(), QFileDialog::ShowDirsOnly);
		if (!folder.isEmpty() && change(parent, folder))
			return true;
	}
}

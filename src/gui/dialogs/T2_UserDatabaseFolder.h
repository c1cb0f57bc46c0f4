#ifndef T2_UserDatabaseFolderH
#define T2_UserDatabaseFolderH

#include <QCoreApplication>
#include <QString>

class QWidget;

/*! Keeps the user's materials and constructions when their folder changes or
	when they cannot be written at the end of the program: nothing the user
	changed is dropped without a question.
*/
class UserDatabaseFolder {
	Q_DECLARE_TR_FUNCTIONS(UserDatabaseFolder)
public:
	/*! Makes folder the folder of the user databases. Without databases there, the
		current ones are written into it; databases found there are replaced or used
		only after a question. The previous folder is never written to afterwards.
		False, with nothing changed, when the user cancelled or writing failed (reported).
	*/
	static bool change(QWidget* parent, const QString& folder);
	/*! Saves the loaded databases. When changes cannot be saved, asks for another
		folder, offers to quit without them or to go back; false for going back.
	*/
	static bool saveAtExit(QWidget* parent);
};

#endif // T2_UserDatabaseFolderH

#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

// The test entry point must keep every test away from the user's folders.
TEST(TestEnvironment, HomeAndSettingsAreIsolated)
{
    const QString home = QDir::homePath();
    EXPECT_TRUE(home.contains("t2test-")) << home.toStdString();
    QSettings s("Kestrow", "Vexalon 2.4 Pro");
    EXPECT_TRUE(s.fileName().startsWith(home)) << s.fileName().toStdString();
    EXPECT_TRUE(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).startsWith(home));
}

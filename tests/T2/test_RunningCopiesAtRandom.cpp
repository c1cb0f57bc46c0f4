#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdlib>
#include <functional>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

#include "RunningCopiesFixtures.h"

using namespace RunningCopiesFixtures;

namespace {

/*! A change a copy made to its list: an entry added, removed, or renamed to renamedTo. */
struct Change {
    enum Kind { Add, Remove, Rename };
    Kind    kind;
    QString entry;
    QString renamedTo;
};

/*! The entries the file must hold as the changes of copies land in it by their saves. */
class LandedChanges {
public:
    void land(const std::vector<Change>& changes) {
        for (const Change& change : changes) {
            if (change.kind == Change::Add) {
                m_present.insert(change.entry);
                continue;
            }
            m_present.remove(change.entry);
            m_gone.insert(change.entry);
            if (change.kind == Change::Rename)
                m_present.insert(change.renamedTo);
        }
    }
    /*! What is wrong with the names stored; empty when nothing. */
    QString faultsOf(const QStringList& stored) const {
        QStringList lost, back, doubled, unknown;
        for (const QString& name : m_present)
            if (!stored.contains(name))
                lost << name;
        for (const QString& name : QSet<QString>(stored.begin(), stored.end())) {
            if (stored.count(name) > 1)
                doubled << name;
            if (m_gone.contains(name))
                back << name;
            else if (!m_present.contains(name))
                unknown << name;
        }
        QString faults;
        const auto tell = [&faults](const char* what, QStringList names) {
            names.sort();
            if (!names.isEmpty())
                faults += QString("%1: %2; ").arg(what, names.join(", "));
        };
        tell("lost", lost);
        tell("brought back", back);
        tell("doubled", doubled);
        tell("never saved", unknown);
        return faults;
    }

private:
    QSet<QString> m_present{ "Earlier" };
    QSet<QString> m_gone;
};

/*! A running copy as the model sees it. */
struct ModelCopy {
    std::unique_ptr<SessionCopy>    process;
    QStringList                     list;       // the entries its list holds
    std::vector<Change>             unsaved;    // since its last save that landed
    QByteArray                      armed;      // the step its next save dies at
};

const char* const DIE_STEPS[] = { "lineage", "file", "unlock" };

/*! Copies A, B (and C) taking random actions on one database that holds "Earlier", as a seed says:
    each action is one copy's, or the user's on the lineage file, and ends before the next starts. */
class Scenario {
public:
    Scenario(const Database& db, unsigned seed) : m_db(db), m_random(seed) {
        const auto earlier = db.open();
        earlier->add("Earlier");
        EXPECT_TRUE(earlier->save());
        m_copies.resize(std::uniform_int_distribution<std::size_t>(2, 3)(m_random));
    }
    /*! Takes 8 to 24 random actions, then every copy still running quits. */
    void play() {
        const int actions = std::uniform_int_distribution<int>(8, 24)(m_random);
        for (int i = 0; i < actions && m_fault.isEmpty(); ++i)
            randomAction();
        std::vector<std::size_t> order(m_copies.size());
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), m_random);
        for (std::size_t i : order)
            if (m_copies[i].process && m_fault.isEmpty())
                saveOrQuit(i, "quit");
    }
    /*! What went wrong; empty when nothing. */
    QString fault() const {
        return m_fault.isEmpty() ? m_misplaced + m_landed.faultsOf(m_db.stored(file())) : m_fault;
    }
    /*! The actions taken, with the answers. */
    const QString& log() const { return m_log; }

private:
    QString file() const { return m_folders.userFile(m_db.file); }
    static QChar who(std::size_t i) { return QChar('A' + int(i)); }

    void randomAction() {
        std::vector<std::function<void()>> actions;
        std::vector<int> weights;
        const auto offer = [&](int weight, std::function<void()> action) {
            actions.push_back(std::move(action));
            weights.push_back(weight);
        };
        for (std::size_t i = 0; i < m_copies.size(); ++i) {
            if (!m_copies[i].process) {
                offer(2, [this, i] { start(i); });
                continue;
            }
            offer(5, [this, i] { add(i); });
            if (!touchableEntries(i).isEmpty()) {
                offer(3, [this, i] { remove(i); });
                offer(2, [this, i] { rename(i); });
            }
            offer(3, [this, i] { saveOrQuit(i, "save"); });
            offer(1, [this, i] { saveOrQuit(i, "quit"); });
            offer(2, [this, i] { kill(i); });
        }
        offer(1, [this] { changeLineage(); });
        actions[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(m_random)]();
    }

    QStringList touchableEntries(std::size_t i) const {
        QStringList entries;
        for (const QString& name : m_copies[i].list)
            if (name != "Earlier" && !m_touched.contains(name))
                entries << name;
        return entries;
    }

    QString pick(const QStringList& names) {
        return names[std::uniform_int_distribution<int>(0, names.size() - 1)(m_random)];
    }

    QString freshName(std::size_t i) { return QString("%1%2").arg(who(i)).arg(++m_names); }

    void start(std::size_t i) {
        ModelCopy& copy = m_copies[i];
        copy = ModelCopy();
        copy.process = std::make_unique<SessionCopy>(m_db, m_folders.userDir());
        m_log += QString("%1: start\n").arg(who(i));
        if (!copy.process->says("ready"))
            m_fault = "a copy did not start; ";
        copy.list = m_db.stored(file());
    }

    /*! Copy i's answer to command; empty when it died. */
    QByteArray ask(std::size_t i, const QString& command) {
        const QByteArray answer = m_copies[i].process->ask(command.toUtf8());
        m_log += QString("%1: %2 -> %3\n").arg(who(i)).arg(command, QString(answer));
        return answer;
    }

    /*! Tells copy i command, which it answers as expected; false and a fault otherwise. */
    bool tell(std::size_t i, const QString& command, const QByteArray& expected) {
        const QByteArray answer = ask(i, command);
        if (answer != expected)
            wrongAnswer(i, command, answer);
        return answer == expected;
    }

    void wrongAnswer(std::size_t i, const QString& command, const QByteArray& answer) {
        m_fault = QString("%1 answered '%2' to '%3'; ").arg(who(i)).arg(QString(answer), command);
    }

    void add(std::size_t i) {
        const QString name = freshName(i);
        if (tell(i, "add " + name, "done"))
            change(i, { Change::Add, name, QString() });
    }

    void remove(std::size_t i) {
        const QString name = pick(touchableEntries(i));
        m_touched.insert(name);
        if (tell(i, "remove " + name, "done"))
            change(i, { Change::Remove, name, QString() });
    }

    void rename(std::size_t i) {
        const QString name = pick(touchableEntries(i));
        const QString renamed = freshName(i);
        m_touched << name << renamed;
        if (tell(i, "rename " + name + " " + renamed, "done"))
            change(i, { Change::Rename, name, renamed });
    }

    void change(std::size_t i, const Change& change) {
        QStringList& list = m_copies[i].list;
        if (change.kind == Change::Add)
            list << change.entry;
        else
            list.removeOne(change.entry);
        if (change.kind == Change::Rename)
            list << change.renamedTo;
        m_copies[i].unsaved.push_back(change);
    }

    void kill(std::size_t i) {
        const char* step = DIE_STEPS[std::uniform_int_distribution<int>(0, 2)(m_random)];
        if (tell(i, QString("die ") + step, "armed")) {
            m_copies[i].armed = step;
            saveOrQuit(i, "save");
        }
    }

    /*! Copy i saves or quits. Armed, it dies in the save, and then what it changed lands only where
        its file was put in place; a save with nothing to write puts nothing in place and lives on. */
    void saveOrQuit(std::size_t i, const QString& command) {
        ModelCopy& copy = m_copies[i];
        // between actions no copy holds the lock: one there was left by a killed copy, and a save
        // armed at "unlock" dies removing it, before its file is in place
        const bool inPlaceAtDeath = copy.armed == "unlock" && !QFile::exists(file() + ".lock");
        const QByteArray before = readBytes(file());
        const QByteArray expected = command == "quit" ? "bye" : "saved";
        const QByteArray answer = ask(i, command);
        const bool died = answer.isEmpty() && !copy.armed.isEmpty();
        if (!died && answer != expected) {
            wrongAnswer(i, command, answer);
            return;
        }
        if (died)
            killed(i, inPlaceAtDeath, readBytes(file()) != before);
        else
            m_landed.land(copy.unsaved);
        copy.unsaved.clear();
        if (died || command == "quit")
            copy.process.reset();
        else
            copy.list = m_db.stored(file());
    }

    /*! Copy i was killed in a save that had put its file in place by then, or that did put it there
        (too early: the rest is checked as it happened). */
    void killed(std::size_t i, bool inPlaceAtDeath, bool putInPlace) {
        ModelCopy& copy = m_copies[i];
        if (putInPlace && !inPlaceAtDeath)
            m_misplaced += QString("%1, killed at '%2', had put its file in place; ").arg(who(i), QString(copy.armed));
        const bool landed = inPlaceAtDeath || putInPlace;
        m_log += QString("%1 killed, its file %2in place\n").arg(who(i)).arg(landed ? "" : "not ");
        if (landed)
            m_landed.land(copy.unsaved);
        else
            forgetUnsaved(copy);
    }

    /*! What copy removed or renamed without landing it stays untouched: another copy may. */
    void forgetUnsaved(const ModelCopy& copy) {
        for (const Change& change : copy.unsaved)
            if (change.kind != Change::Add)
                m_touched.remove(change.entry);
    }

    void changeLineage() {
        const char* command = QFile::exists(file() + ".lineage") && std::bernoulli_distribution(0.5)(m_random)
            ? "drop lineage" : "spoil lineage";
        m_log += QString("-: %1\n").arg(command);
        changeByHand(m_db, m_folders.userDir(), command);
    }

    const Database&         m_db;
    DatabaseFolders         m_folders;
    std::mt19937            m_random;
    std::vector<ModelCopy>  m_copies;
    LandedChanges           m_landed;
    QSet<QString>           m_touched;      // removed or renamed, or a new name: never touched again
    int                     m_names = 0;
    QString                 m_log;
    QString                 m_fault;        // an answer the model did not expect: the scenario ends
    QString                 m_misplaced;    // files put in place at the wrong step
};

/*! The seeds of a run: 1 to 300, or those RUNNING_COPIES_SEEDS names ("first-last"). */
std::pair<unsigned, unsigned> seeds() {
    const QStringList range = QString(std::getenv("RUNNING_COPIES_SEEDS")).split('-');
    if (range.size() == 2)
        return { range[0].toUInt(), range[1].toUInt() };
    return { 1, 300 };
}

} // namespace


// Two or three running copies start (also again after they quit or were killed), add, remove and
// rename entries and save, are killed at any step of a save, and the lineage file is deleted or
// damaged by hand between their actions, as a seed says. No two copies remove or rename the same
// entry. In the end the file holds every entry whose adding was saved, unless a saved removal or
// rename took it away, none that a saved removal or rename took away, and none twice. Even seeds
// play on the constructions, odd ones on the user materials.
TEST(RunningCopiesAtRandom, NoSavedEntryIsLostBroughtBackOrDoubled) {
    const auto [first, last] = seeds();
    int failed = 0;
    for (unsigned seed = first; seed <= last; ++seed) {
        const Database& db = DATABASES[seed % 2];
        Scenario scenario(db, seed);
        scenario.play();
        const QString fault = scenario.fault();
        if (fault.isEmpty())
            continue;
        // the actions of the first few, to see at once; any other's come again with its seed
        ADD_FAILURE() << "seed " << seed << " (" << db.kind << "): " << fault.toStdString()
                      << (++failed <= 3 ? "after\n" + scenario.log().toStdString() : std::string());
    }
    EXPECT_EQ(failed, 0) << "scenarios failed of " << last - first + 1
                         << "; RUNNING_COPIES_SEEDS=<seed>-<seed> plays one alone";
}

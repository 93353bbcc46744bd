// The store's file on disk: where it lives, what a hand-edited or damaged file
// reads as, noticing changes made by others, and saves that cannot be written.

#include "settingsfixture.h"

#include "platform/runtime/errors.h"

#include <QDir>

using namespace settingstest;
using settings::GetAllSettings;
using settings::GetSetting;
using settings::SaveSetting;

namespace {

using Entries = QList<QPair<QString, QString>>;

// Saves one fixed value and gives the number of the RuntimeError it raises, or 0 when the save
// succeeds, so failing saves can be compared without a try block at each call.
int saveErrorNumber()
{
    try {
        SaveSetting(appName(), QStringLiteral("Settings"), QStringLiteral("Key"), QStringLiteral("v"));
    } catch (const rt::RuntimeError &e) {
        return e.number();
    }
    return 0;
}

// Sets or clears an environment variable for the life of the object.
class EnvOverride {
public:
    // had_ is recorded separately from old_ because qgetenv gives an empty array both for an unset
    // variable and for one set to empty; a null value pointer removes the variable.
    EnvOverride(const char *name, const QByteArray *value) : name_(name), had_(qEnvironmentVariableIsSet(name))
    {
        old_ = qgetenv(name);
        value ? qputenv(name, *value) : qunsetenv(name);
    }
    // A variable that was set before, even to empty text, is set back; one that was not set is
    // removed again.
    ~EnvOverride() { had_ ? qputenv(name_, old_) : qunsetenv(name_); }

private:
    const char *name_;
    bool had_;
    QByteArray old_;
};

} // namespace

TEST_F(SettingsTest, FileIsReadableTextInSavedOrder)
{
    SaveSetting(appName(), QStringLiteral("Import\\NamesOfSettings"), QStringLiteral("1"), QStringLiteral("A"));
    SaveSetting(appName(), QStringLiteral("Config"), QStringLiteral("AppPath"), QStringLiteral("C:\\Quillmark"));
    SaveSetting(appName(), QStringLiteral("Import\\NamesOfSettings"), QStringLiteral(" 1"), QStringLiteral("B=C "));

    // Sections appear in the order first saved and are separated by a blank line. The third save
    // lands in the existing Import section after "1=A". A leading space and an equals sign are
    // percent-escaped, so " 1" becomes "%201" and "B=C " becomes "B%3DC%20". Backslashes are
    // written as they are.
    EXPECT_EQ(readRawStore(), QByteArray("[Import\\NamesOfSettings]\n"
                                         "1=A\n"
                                         "%201=B%3DC%20\n"
                                         "\n"
                                         "[Config]\n"
                                         "AppPath=C:\\Quillmark\n"));
}

TEST_F(SettingsTest, DamagedFileIsReadAsFarAsPossible)
{
    // The last line is appended on its own because the -1 length stops at the first NUL byte,
    // while the explicit length 14 keeps the NUL inside the value.
    writeRawStore(QByteArray("\xEF\xBB\xBF"
                             "orphan=before any section\r\n"
                             "[Good]\r\n"
                             "a=1\r\n"
                             "line without equals sign\r\n"
                             "\x01\x02\xff\xfe garbage\n"
                             "b=x%ZZ%4\n"
                             "c=%41%62%3d\n"
                             "a=2\n"
                             "[Broken\n"
                             "lost=1\n"
                             "[]\n"
                             "empty=section\n"
                             "[Good]\n"
                             "d=\n",
                             -1)
                  + QByteArray("e=nul\0inside\n", 14));

    // The later a=2 wins but keeps a's first position, and the two [Good] headers merge into one
    // section. Malformed escapes such as %ZZ and a trailing %4 are kept literally, %41%62%3d
    // decodes to "Ab=", "d=" reads as empty text, and the NUL survives.
    EXPECT_EQ(GetAllSettings(appName(), QStringLiteral("Good")),
              (Entries{{QStringLiteral("a"), QStringLiteral("2")},
                       {QStringLiteral("b"), QStringLiteral("x%ZZ%4")},
                       {QStringLiteral("c"), QStringLiteral("Ab=")},
                       {QStringLiteral("d"), QString()},
                       {QStringLiteral("e"), QStringLiteral("nul") + QChar(0) + QStringLiteral("inside")}}));
    // The "[]" header reads as the section with the empty name.
    EXPECT_EQ(GetAllSettings(appName(), QString()),
              (Entries{{QStringLiteral("empty"), QStringLiteral("section")}}));
    // A key under a header without its closing bracket belongs to no readable section, so the
    // default comes back.
    EXPECT_EQ(GetSetting(appName(), QStringLiteral("Broken"), QStringLiteral("lost"), QStringLiteral("-")),
              QStringLiteral("-"));

    // Saving into a damaged file keeps everything that could be read.
    SaveSetting(appName(), QStringLiteral("Good"), QStringLiteral("f"), QStringLiteral("new"));
    moveToFreshFolder();
    // The entries are read from a copy of the file, so they must have been written: five recovered
    // keys in Good plus the new f give six.
    EXPECT_EQ(GetAllSettings(appName(), QStringLiteral("Good")).size(), 6);
    EXPECT_EQ(GetSetting(appName(), QStringLiteral("Good"), QStringLiteral("c")), QStringLiteral("Ab="));
}

TEST_F(SettingsTest, SaveKeepsEveryLineItDidNotChangeByteForByte)
{
    // Hand-edited: a Latin-1 "\xF6" that is no UTF-8, CR LF line ends, a
    // comment, a repeated key, a last line without its line end.
    const QByteArray lines[] = {
        "\xEF\xBB\xBF[Config]\r\n",
        "AppPath=C:\\Programme\\B\xF6rse\r\n",
        "; kept as typed\r\n",
        "Server=1\r\n",
        "\r\n",
        "[Settings]\n",
        "Server=2\n",
        "Server=3",
    };
    writeRawStore(lines[0] + lines[1] + lines[2] + lines[3] + lines[4] + lines[5] + lines[6] + lines[7]);

    SaveSetting(appName(), QStringLiteral("Config"), QStringLiteral("Server"), QStringLiteral("9"));
    SaveSetting(appName(), QStringLiteral("Config"), QStringLiteral("New"), QStringLiteral("n"));
    SaveSetting(appName(), QStringLiteral("settings"), QStringLiteral("SERVER"), QStringLiteral("4"));
    SaveSetting(appName(), QStringLiteral("Settings"), QStringLiteral("Added"), QStringLiteral("a"));
    SaveSetting(appName(), QStringLiteral("Later"), QStringLiteral("k"), QStringLiteral("v"));
    // Saving the value a line already gives leaves that line alone too.
    SaveSetting(appName(), QStringLiteral("Config"), QStringLiteral("AppPath"),
                GetSetting(appName(), QStringLiteral("Config"), QStringLiteral("AppPath")));

    // The changed Server line is replaced in place with its CR LF kept, and New goes after the
    // last Config key, before the blank line, also with CR LF. The case-blind key SERVER in
    // section "settings" matches the last repeated Server line, which also gains the line end it
    // lacked. Added follows it, and a new section is appended after a blank line. The untouched
    // lines, including the Latin-1 byte, come through byte for byte.
    EXPECT_EQ(readRawStore(), lines[0] + lines[1] + lines[2] + "Server=9\r\n" + "New=n\r\n" + lines[4] + lines[5] +
                                  lines[6] + "Server=4\n" + "Added=a\n" + "\n[Later]\nk=v\n");
    moveToFreshFolder();
    // Both Server lines read as one entry with the later value.
    EXPECT_EQ(GetAllSettings(appName(), QStringLiteral("Settings")),
              (Entries{{QStringLiteral("Server"), QStringLiteral("4")}, {QStringLiteral("Added"), QStringLiteral("a")}}));
}

TEST_F(SettingsTest, BinaryGarbageReadsAsNoSettings)
{
    // Fills 4096 bytes of mixed values that form no settings text.
    QByteArray junk;
    for (int i = 0; i < 4096; ++i)
        junk.append(static_cast<char>((i * 7919) % 256));
    writeRawStore(junk);
    // Unreadable content reads as no settings, and saving over it still works.
    EXPECT_EQ(GetSetting(appName(), QStringLiteral("Settings"), QStringLiteral("x"), QStringLiteral("d")),
              QStringLiteral("d"));
    SaveSetting(appName(), QStringLiteral("Settings"), QStringLiteral("x"), QStringLiteral("v"));
    EXPECT_EQ(GetSetting(appName(), QStringLiteral("Settings"), QStringLiteral("x")), QStringLiteral("v"));
}

TEST_F(SettingsTest, ChangesByAnotherProgramAreSeen)
{
    SaveSetting(appName(), QStringLiteral("ChartState"), QStringLiteral("ChartType"), QStringLiteral("1"));
    EXPECT_EQ(GetSetting(appName(), QStringLiteral("ChartState"), QStringLiteral("ChartType")), QStringLiteral("1"));

    // Rewritten in place, as an editor would.
    writeRawStore("[ChartState]\nChartType=22\n");
    // Without a batch, each read looks at the file again, so an outside rewrite is seen by the
    // next read.
    EXPECT_EQ(GetSetting(appName(), QStringLiteral("ChartState"), QStringLiteral("ChartType")), QStringLiteral("22"));

    // Removed altogether.
    ASSERT_TRUE(QFile::remove(storePath()));
    // A missing file reads as no settings, so the default empty text comes back.
    EXPECT_EQ(GetSetting(appName(), QStringLiteral("ChartState"), QStringLiteral("ChartType")), QString());
}

TEST_F(SettingsTest, AReadBatchSeesTheFileAsItStoodAtItsFirstRead)
{
    const auto chartType = [] {
        return GetSetting(appName(), QStringLiteral("ChartState"), QStringLiteral("ChartType"));
    };
    SaveSetting(appName(), QStringLiteral("ChartState"), QStringLiteral("ChartType"), QStringLiteral("1"));
    EXPECT_EQ(chartType(), QStringLiteral("1"));
    writeRawStore("[ChartState]\nChartType=2\n"); // changed since the last read
    {
        // Within a batch, the first read loads the file and later reads reuse that snapshot. A
        // nested batch does not reload it, and saves made inside the batch update it. Only after
        // the outer batch ends do reads look at the file again, which is why 5 appears at the end.
        const settings::ReadBatch batch;
        EXPECT_EQ(chartType(), QStringLiteral("2")); // the batch's first read looks at the file
        writeRawStore("[ChartState]\nChartType=3\n");
        EXPECT_EQ(chartType(), QStringLiteral("2"));
        {
            const settings::ReadBatch nested;
            EXPECT_EQ(chartType(), QStringLiteral("2"));
        }
        EXPECT_EQ(chartType(), QStringLiteral("2"));
        SaveSetting(appName(), QStringLiteral("ChartState"), QStringLiteral("ChartType"), QStringLiteral("4"));
        EXPECT_EQ(chartType(), QStringLiteral("4")); // its own saves are read back
        writeRawStore("[ChartState]\nChartType=5\n");
        EXPECT_EQ(chartType(), QStringLiteral("4"));
    }
    EXPECT_EQ(chartType(), QStringLiteral("5"));

    // A file that goes missing under a batch reads as no settings throughout.
    const settings::ReadBatch batch;
    ASSERT_TRUE(QFile::remove(storePath()));
    // The file was removed before this batch's first read, so that read takes "no settings" as its
    // snapshot, and the file written afterwards is not seen while the batch lasts.
    EXPECT_EQ(chartType(), QString());
    writeRawStore("[ChartState]\nChartType=6\n");
    EXPECT_EQ(chartType(), QString());
}

TEST_F(SettingsTest, EachFolderKeepsItsOwnSettings)
{
    SaveSetting(appName(), QStringLiteral("Settings"), QStringLiteral("Where"), QStringLiteral("first"));
    // The store follows XDG_CONFIG_HOME at each call: the test records the variable before and
    // after freshSettingsStore and switches between the two folders.
    const QByteArray first = qgetenv("XDG_CONFIG_HOME");
    testenv::freshSettingsStore();
    const QByteArray second = qgetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(GetSetting(appName(), QStringLiteral("Settings"), QStringLiteral("Where")), QString());
    SaveSetting(appName(), QStringLiteral("Settings"), QStringLiteral("Where"), QStringLiteral("second"));

    qputenv("XDG_CONFIG_HOME", first);
    EXPECT_EQ(GetSetting(appName(), QStringLiteral("Settings"), QStringLiteral("Where")), QStringLiteral("first"));
    qputenv("XDG_CONFIG_HOME", second);
    EXPECT_EQ(GetSetting(appName(), QStringLiteral("Settings"), QStringLiteral("Where")), QStringLiteral("second"));
}

TEST_F(SettingsTest, FileLivesUnderTheXdgConfigFolder)
{
    const QString home = testenv::makeTempDir();
    const QByteArray homeBytes = home.toLocal8Bit();
    // HOME points at a temporary folder so the fallback path is created there, and it is restored
    // when the test ends.
    const EnvOverride homeEnv("HOME", &homeBytes);
    const QString fallback = home + QStringLiteral("/.config/Quillmark/settings.txt");

    const QByteArray xdg = QDir(testenv::makeTempDir()).filePath(QStringLiteral("not/yet/there")).toLocal8Bit();
    const QByteArray empty;
    const QByteArray relative("relative/config");
    // An absolute XDG folder is used even though it does not exist yet. An unset, empty or
    // relative XDG_CONFIG_HOME falls back to ".config" under HOME.
    const struct {
        const QByteArray *xdg;
        QString path;
    } cases[] = {
        {&xdg, QString::fromLocal8Bit(xdg) + QStringLiteral("/Quillmark/settings.txt")},
        {nullptr, fallback},
        {&empty, fallback},
        {&relative, fallback},
    };
    for (const auto &c : cases) {
        // The override ends with each loop pass, so one case's variable does not carry into the
        // next.
        const EnvOverride xdgEnv("XDG_CONFIG_HOME", c.xdg);
        EXPECT_EQ(settings::settingsFilePath(appName()), c.path);
        // The first save creates the missing folders.
        SaveSetting(appName(), QStringLiteral("Config"), QStringLiteral("AppPath"), c.path);
        EXPECT_TRUE(QFile::exists(c.path)) << c.path.toStdString();
        EXPECT_EQ(GetSetting(appName(), QStringLiteral("Config"), QStringLiteral("AppPath")), c.path);
    }
}

TEST_F(SettingsTest, SaveThatCannotBeWrittenFailsAndKeepsTheFile)
{
    SaveSetting(appName(), QStringLiteral("Settings"), QStringLiteral("Kept"), QStringLiteral("yes"));

    // The folder cannot be created: the config folder is a plain file.
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    const QString plainFile = testenv::makeTempDir() + QStringLiteral("/file");
    QFile f(plainFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The store's folder would sit under a plain file, so creating it fails; the later read finds
    // no store and gives the default.
    qputenv("XDG_CONFIG_HOME", plainFile.toLocal8Bit());
    EXPECT_EQ(saveErrorNumber(), 75);
    EXPECT_EQ(GetSetting(appName(), QStringLiteral("Settings"), QStringLiteral("Key"), QStringLiteral("d")),
              QStringLiteral("d"));

    // The settings file cannot be read or replaced: it is a folder.
    testenv::freshSettingsStore();
    // The store path itself is made a folder, so it can neither be read nor replaced.
    ASSERT_TRUE(QDir().mkpath(storePath()));
    EXPECT_EQ(saveErrorNumber(), 75);
    EXPECT_EQ(GetSetting(appName(), QStringLiteral("Settings"), QStringLiteral("Key"), QStringLiteral("d")),
              QStringLiteral("d"));

    // The first store is untouched and has no temporary files beside it.
    qputenv("XDG_CONFIG_HOME", config);
    EXPECT_EQ(GetSetting(appName(), QStringLiteral("Settings"), QStringLiteral("Kept")), QStringLiteral("yes"));
    // Only the store and its lock file remain beside each other after switching back.
    EXPECT_EQ(QDir(QFileInfo(storePath()).absolutePath()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("settings.txt"), QStringLiteral("settings.txt.lock")}));
}

// GoogleTest main for every test binary. The QApplication is created in a
// global environment, not here, so listing the tests needs no display.

#include "testenv.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>
#include <memory>

namespace {

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        testenv::freshSettingsStore();
        // A download hands its files over in the user's cache folder: here
        // one of the tests' own.
        qputenv("XDG_CACHE_HOME", testenv::makeTempDir().toLocal8Bit());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        static int argc = 1;
        static char name[] = "test";
        static char *argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

// Every test starts from a settings store of its own, so what one test saves
// never reaches the next one run in the same process.
class FreshSettingsPerTest : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo &) override { testenv::freshSettingsStore(); }
};

} // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSettingsPerTest);
    return RUN_ALL_TESTS();
}

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/errors.h"
#include "forms/0409119/deposit_rates.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/roundtrip.h"
#include "support/scratch_folder.h"

namespace quarnxml::form0409119 {
namespace {

namespace fs = std::filesystem;
using test::ReplaceFirst;

// The folder a parameter text "<base>\KIP\..." names for a report of 01.05.2019.
fs::path DatedFolder(const fs::path &base) { return base / "KIP" / "REZULT" / "20190501" / "S"; }

std::string Params(const fs::path &base, std::string_view rest = "\\ZIP\\") {
    return platform::Utf8ToCp1251(base.string()) + "\\KIP" + std::string(rest);
}

// The deposit-rate file a conversion leaves in `folder`, as the library wrote it.
std::string SideFile(const fs::path &folder) { return test::ReadBytes((folder / "depozit.xml").string()); }

std::string ExpectedSideFile(std::string_view name) {
    return test::WithCrLf(test::ReadFixture("tests/forms/0409119/depozit/" + std::string(name)));
}

// The file is built from the sections and the no-data path, byte for byte:
// a line per row up to five, "-" for an empty rate; without data five "-"
// per currency.
TEST(Form0409119, DepositRateFileByteForByte) {
    const struct {
        const char *report;
        const char *file;
    } cases[] = {
        {"five-rows", "five-rows.xml"},
        {"three-rows", "three-rows.xml"},
        {"seven-rows", "seven-rows.xml"},
        {"nodata-code-2", "nodata.xml"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.report);
        const test::TemporaryFolder base;
        fs::create_directories(DatedFolder(base.path()));
        const Conversion r =
            test::RunConversion(test::LoadCase(std::string("0409119/") + c.report + ".txt").input, Params(base.path()));
        ASSERT_EQ(r.code, "0") << r.message;
        EXPECT_EQ(SideFile(DatedFolder(base.path())), ExpectedSideFile(c.file));
        EXPECT_EQ(std::distance(fs::directory_iterator(DatedFolder(base.path())), fs::directory_iterator()), 1);
    }
}

// The folder: the current one without "\KIP\", the first "\KIP\" folder
// otherwise; a missing folder fails the call and writes nothing anywhere.
TEST(Form0409119, DepositRateFileFolder) {
    const std::string report = test::LoadCase("0409119/three-rows.txt").input;
    const std::string expected = ExpectedSideFile("three-rows.xml");
    {
        const test::TemporaryFolder here;
        const fs::path previous = fs::current_path();
        fs::current_path(here.path());
        const Conversion r = test::RunConversion(report, "C:\\QUARN\\kip\\");
        fs::current_path(previous);
        ASSERT_EQ(r.code, "0") << r.message;
        EXPECT_EQ(SideFile(here.path()), expected);
    }
    {
        const test::TemporaryFolder base;
        fs::create_directories(DatedFolder(base.path()));
        const Conversion r = test::RunConversion(report, Params(base.path(), "\\x\\KIP\\y"));
        ASSERT_EQ(r.code, "0") << r.message;
        EXPECT_EQ(SideFile(DatedFolder(base.path())), expected);
    }
    {
        const test::TemporaryFolder base;
        std::ofstream(base.path() / "depozit.xml") << "earlier";
        const fs::path previous = fs::current_path();
        fs::current_path(base.path());
        const Conversion r = test::RunConversion(report, Params(base.path()));
        fs::current_path(previous);
        EXPECT_EQ(r.code, "-2222");
        EXPECT_EQ(r.message, "Cannot create file " + (DatedFolder(base.path()) / "depozit.xml").string());
        EXPECT_EQ(r.result, "");
        EXPECT_EQ(SideFile(base.path()), "earlier");
        EXPECT_FALSE(fs::exists(base.path() / "KIP"));
    }
}

// Texts of the report do not steer the file: an explanation naming the
// attributes the file is made of changes nothing, and a long name is cut
// before an entity reference, its quote kept.
TEST(Form0409119, DepositRateFileComesFromCheckedValues) {
    const std::string report = test::LoadCase("0409119/three-rows.txt").input;
    const std::string steering = ReplaceFirst(
        report, "\"Ставки установлены приказом № 5.\"",
        "\"ОтчДата=\"\r\n\"2001-01-01\"\r\n\"КодОрг=\"\r\n\"999\"\r\n\"НетДанных\"\r\n\"<Раздел1Данные СрокВклад=\"");
    ASSERT_NE(steering, report);
    const std::string name(145, 'N');
    const std::string longName = ReplaceFirst(report, "\"АО ~^Банк Пример~^\"", "\"" + name + "~^Банк~^" + name + "\"");
    ASSERT_NE(longName, report);
    const struct {
        const std::string &input;
        std::string name;
    } cases[] = {{steering, "АО &quot;Банк Пример&quot;"}, {longName, name + "&quot;Бан"}};  // 149 characters
    for (const auto &c : cases) {
        const test::TemporaryFolder base;
        fs::create_directories(DatedFolder(base.path()));
        const Conversion r = test::RunConversion(c.input, Params(base.path()));
        ASSERT_EQ(r.code, "0") << r.message;
        EXPECT_EQ(SideFile(DatedFolder(base.path())),
                  ReplaceFirst(ExpectedSideFile("three-rows.xml"), "Name=\"АО &quot;Банк Пример&quot;\"",
                               "Name=\"" + c.name + "\""));
    }
}

TEST(Form0409119, DateFolderIsEightDigits) {
    EXPECT_THROW(DepositRatesPath("C:\\KIP\\", "2019-05- 1"), EExternalException);
#if defined(_WIN32)
    EXPECT_EQ(DepositRatesPath("C:\\KIP\\", "2019-05-01"), "C:\\KIP\\REZULT\\20190501\\S\\depozit.xml");
#else
    EXPECT_EQ(DepositRatesPath("C:\\KIP\\", "2019-05-01"), "C:/KIP/REZULT/20190501/S/depozit.xml");
#endif
    EXPECT_EQ(DepositRatesPath("C:\\RIP\\", "2019-05- 1"), "depozit.xml");
}

// A file is replaced whole, and no temporary file stays beside it.
TEST(Form0409119, AReplacedFileLeavesOnlyTheNewFile) {
    const test::TemporaryFolder folder;
    const std::string path = (folder.path() / "depozit.xml").string();
    std::ofstream(path) << "an earlier and longer text";
    platform::WriteReplacingFile(path, "new");
    EXPECT_EQ(test::ReadBytes(path), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace quarnxml::form0409119

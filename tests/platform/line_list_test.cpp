#include "platform/line_list.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/scratch_files.h"

namespace quarnxml::platform {
namespace {

std::vector<std::string> LinesOf(const LineList &l) { return {l.begin(), l.end()}; }

TEST(LineList, ReadsOutsideTheListAreEmpty) {
    LineList l;
    l.Add("a");
    EXPECT_EQ(l.Get(0), "a");
    EXPECT_EQ(l.Get(-1), "");
    EXPECT_EQ(l.Get(1), "");
    EXPECT_THROW(l.Set(1, "x"), EListError);
    EXPECT_THROW(l.Delete(5), EListError);
}

TEST(LineList, SetTextSplitsAtEveryLineBreak) {
    struct Case {
        const char *text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"\r\n", {""}},
        {"a\r\n\r\nb", {"a", "", "b"}},
    };
    for (const auto &c : cases) {
        LineList l;
        l.SetText(c.text);
        EXPECT_EQ(LinesOf(l), c.lines) << c.text;
    }
    LineList l;
    l.SetText("x\ny");
    EXPECT_EQ(l.Text(), "x\r\ny\r\n");
}

TEST(LineList, SortedKeepsOneOfEachIgnoringCase) {
    LineList l(true);
    for (const char *s : {"б", "10", "2", "Б", "a", "A", "1"}) l.Add(s);
    EXPECT_EQ(LinesOf(l), (std::vector<std::string>{"1", "10", "2", "a", "б"}));
    l.Clear();
    EXPECT_TRUE(l.Sorted());
    l.Add("z");
    l.Add("y");
    EXPECT_EQ(l.Get(0), "y");
    EXPECT_THROW(l.Set(0, "q"), EListError);
}

TEST(ScratchFiles, OneFilePerNameInAnyCase) {
    ScratchFiles files;
    LineList l;
    l.Add("one");
    files.Save("FORMS", l);
    EXPECT_TRUE(files.Exists(" forms "));
    LineList back;
    files.Load("Forms", back);
    EXPECT_EQ(LinesOf(back), std::vector<std::string>{"one"});
    files.Delete("forms");
    EXPECT_FALSE(files.Exists("FORMS"));
    files.Delete("FORMS");  // deleting a missing file is harmless
    EXPECT_THROW(files.Load("FORMS", back), EFileError);
}

}  // namespace
}  // namespace quarnxml::platform

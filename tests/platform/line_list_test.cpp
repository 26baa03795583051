#include "platform/line_list.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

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

TEST(LineList, DeletesARunOfLines) {
    LineList l;
    for (const char *line : {"a", "b", "c", "d"}) l.Add(line);
    l.Delete(1, 2);
    EXPECT_EQ(LinesOf(l), (std::vector<std::string>{"a", "d"}));
    EXPECT_THROW(l.Delete(1, 2), EListError);  // past the last line
    l.Delete(1, 0);
    EXPECT_EQ(l.Count(), 2);

    LineList sorted(true);
    for (const char *line : {"b", "a", "c"}) sorted.Add(line);
    sorted.Delete(0, 2);
    sorted.Add("A");  // its key went with it
    EXPECT_EQ(LinesOf(sorted), (std::vector<std::string>{"A", "c"}));
}

TEST(LineList, LinesReadStayValidWhileTheListChanges) {
    LineList l;
    l.Add("first");
    const TextView first = l[0];
    for (int i = 0; i < 20000; ++i) l.Add(std::string(40, 'x'));
    l.Set(0, "replaced");
    l.Insert(1, "inserted");
    EXPECT_EQ(l[0], "replaced");
    EXPECT_EQ(l[1], "inserted");
    l.Clear();
    EXPECT_EQ(first, "first");  // as long as the list lives
    l.Add("again");
    std::optional<LineList> original(l);
    const LineList copy = *original;  // a copy reads the same lines after the original is gone
    original.reset();
    EXPECT_EQ(copy[0], "again");
    EXPECT_EQ(copy.Count(), 1);
}

TEST(LineList, TakeTextJoinsTheLinesAndEmptiesTheList) {
    const std::vector<std::string> lines = {"<a>", "", " \t", "<b/>", "</a>"};
    for (const bool inOrder : {true, false}) {
        for (const bool keepBlank : {false, true}) {
            LineList l;
            l.Reserve(1000);
            for (const std::string &line : lines) l.Add(line);
            if (!inOrder) l.Set(3, "<b/>");  // no longer in the order of the store
            EXPECT_EQ(l.TakeText(keepBlank), keepBlank ? "<a>\r\n\r\n \t\r\n<b/>\r\n</a>\r\n" : "<a>\r\n<b/>\r\n</a>\r\n")
                << inOrder << keepBlank;
            EXPECT_TRUE(l.Empty());
        }
    }
}

// Lines added one after the other are listed only when read: every read
// and change sees them in order, a copy the lines it was made with.
TEST(LineList, LinesAddedInTurnReadAsListed) {
    LineList l;
    for (int i = 0; i < 2000; ++i) l.Add(std::to_string(i));  // over several blocks
    EXPECT_EQ(l.Count(), 2000);
    const LineList copy = l;
    l.Add("after the copy");
    EXPECT_EQ(copy.Count(), 2000);
    EXPECT_EQ(copy[1999], "1999");
    EXPECT_EQ(copy.Text().size(), l.Text().size() - std::string("after the copy\r\n").size());
    l.Add("a\nb");  // a line holding a break is listed at once, after the others
    l.AddView("view");
    l.Add("last");
    EXPECT_EQ(l[0], "0");
    EXPECT_EQ(l[2000], "after the copy");
    EXPECT_EQ(l[2001], "a\nb");
    EXPECT_EQ(l[2003], "last");
    l.Insert(0, "first");
    l.Delete(1);
    l.Add("again");
    EXPECT_EQ(LinesOf(l).front(), "first");
    EXPECT_EQ(LinesOf(l).back(), "again");
    EXPECT_EQ(l.Count(), 2005);

    // Taken over by another list, they stay unlisted and in order.
    LineList head, tail;
    head.Add("head");
    tail.Add("t1");
    tail.Add("t2");
    head.TakeLines(std::move(tail));
    head.Add("end");
    EXPECT_TRUE(tail.Empty());
    EXPECT_EQ(head.TakeText(), "head\r\nt1\r\nt2\r\nend\r\n");
}

// Each block goes after the last line in it, whatever the order of the
// lines; a block another list shares stays for that list (under the
// sanitizers a block let go too soon is a use after free).
TEST(LineList, DrainHandsOverTheLinesInOrderAndLetsTheirBlocksGo) {
    LineList l;
    for (int i = 0; i < 3000; ++i) l.Add("line " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 40), 'x'));
    l.Insert(0, "first, in the last block");
    l.Set(2999, "late, in the last block too");
    const std::string external = "a view of text the list does not hold";
    l.AddView(external);
    LineList other;
    other.KeepStoreOf(l);
    other.AddView(l[1500]);
    const std::string expected = l.Text();
    std::string drained;
    l.Drain([&](TextView line) { drained.append(line).append("\r\n"); });
    EXPECT_EQ(drained, expected);
    EXPECT_TRUE(l.Empty());
    EXPECT_EQ(other[0], "line 1499" + std::string(1499 % 40, 'x'));
}

// Lines added in order are handed over from the blocks they were kept in,
// after the listed ones and with those another list gave, never listed for
// it; each block still goes only when its last line is handed over.
TEST(LineList, DrainHandsOverLinesNotListedYet) {
    LineList l, tail;
    l.AddView("a view, listed");
    for (int i = 0; i < 2000; ++i) l.Add(std::string("line ").append(std::to_string(i)).append(i % 37, 'x'));
    for (int i = 0; i < 2000; ++i) tail.Add(std::string("tail ").append(std::to_string(i)).append(i % 23, 'y'));
    l.TakeLines(std::move(tail));
    l.Add("");
    l.Add("last");
    const std::string expected = l.Text();
    EXPECT_EQ(l.TextSize(), expected.size());
    std::string drained;
    l.Drain([&](TextView line) { drained.append(line).append("\r\n"); });
    EXPECT_EQ(drained, expected);
    EXPECT_TRUE(l.Empty());
}

TEST(TextBuffer, GrowsKeepsItsTextAndHandsOverItsBlock) {
    TextBuffer b;
    EXPECT_FALSE(b.HasBlock());
    EXPECT_EQ(b.Release(), nullptr);
    b.append("abc");
    for (int i = 0; i < 12; ++i) b.append(b.view());  // its own text, moving as the block grows
    EXPECT_EQ(b.size(), std::size_t{3} << 12);
    EXPECT_EQ(b.view().substr(b.size() - 3), "abc");
    b.resize(4);
    b += '!';
    b.shrink_to_fit();
    EXPECT_EQ(b.capacity(), b.size());
    char *block = b.Release();
    EXPECT_STREQ(block, "abca!");
    EXPECT_FALSE(b.HasBlock());
    EXPECT_TRUE(b.empty());
    std::free(block);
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
    // A saved line holding a line break comes back as a file of it would.
    l.Add("a\nb");
    l.Add("c\r");
    files.Save("FORMS", l);
    l.Clear();
    files.Load("FORMS", back);
    EXPECT_EQ(LinesOf(back), (std::vector<std::string>{"one", "a", "b", "c", ""}));
    EXPECT_EQ(files.LoadText("forms"), "one\r\na\r\nb\r\nc\r\n\r\n");
    // Lines that go over to a file come back as they were.
    LineList moved;
    moved.Add("x");
    moved.Add("y");
    files.Save("moved", std::move(moved));
    EXPECT_TRUE(moved.Empty());
    files.Load("MOVED", moved);
    EXPECT_EQ(LinesOf(moved), (std::vector<std::string>{"x", "y"}));
    LineList taken;
    files.Take("Forms", taken);  // loaded and deleted
    EXPECT_EQ(LinesOf(taken), LinesOf(back));
    EXPECT_FALSE(files.Exists("FORMS"));
    files.Delete("FORMS");  // deleting a missing file is harmless
    EXPECT_THROW(files.Load("FORMS", back), EFileError);
}

}  // namespace
}  // namespace quarnxml::platform

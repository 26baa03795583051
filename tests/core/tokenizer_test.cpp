/*
 * Checks how TokenizeXml turns report lines into the node table, and how that table is searched
 * and edited. Tokenized runs the tokenizer on a fresh context; Records copies the result into
 * comparable values, and FailureOf turns a thrown error into a code and a message. Tags and texts
 * take running token numbers, but only tags with attributes and texts become records. Later tests
 * use the table alone: path look-ups, elements that have no record, own texts, and look-ups that
 * must follow paths rewritten after an earlier search.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/errors.h"
#include "core/tokenizer.h"
#include "core/xml_attr.h"
#include "support/fixtures.h"

namespace quarnxml {
namespace {

// The declaration takes no token number, so the root tag that follows it is token 1.
constexpr const char *kDecl = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>";

// The columns compared for a record: num is the token number, tagb the path of element names, comm
// the attribute text and uzel the text content.
struct Rec {
    int num;
    std::string tagb, comm, uzel;
    bool operator==(const Rec &) const = default;
};

// Lets a failed comparison print the records readably instead of as raw bytes.
std::ostream &operator<<(std::ostream &os, const Rec &r) {
    return os << "{" << r.num << ", \"" << r.tagb << "\", \"" << r.comm << "\", \"" << r.uzel << "\"}";
}

// An exception from the tokenizer passes through to the caller; FailureOf relies on that.
Context Tokenized(const std::vector<std::string> &lines, FailureClass failures = FailureClass::Utility,
                  std::string_view rootBehind = {}) {
    Context ctx = test::MakeContext();
    for (const std::string &l : lines) ctx.InputLines.Add(l);
    TokenizeXml(ctx, failures, rootBehind);
    return ctx;
}

// The table counts from 1, the returned vector from 0. The strings are copies, so the result may
// outlive the context, as it does where a test passes a temporary context.
std::vector<Rec> Records(const Context &ctx) {
    std::vector<Rec> out;
    for (int i = 1; i <= ctx.XmlNodes.Count(); ++i) {
        const tmas &t = ctx.XmlNodes[i];
        out.push_back({t.num, t.tagb, t.comm, t.uzel});
    }
    return out;
}

struct Failure {
    std::string kind;  // "-1" or "-2222"
    std::string message;
};

// The exception type shows the failure class: EExternalException is reported as -1 and
// EMalformedReport as -2222. Input that tokenizes gives none, so a missing error shows up as a
// mismatch.
Failure FailureOf(const std::vector<std::string> &lines, FailureClass failures) {
    try {
        Tokenized(lines, failures);
    } catch (const EExternalException &e) {
        return {"-1", e.what()};
    } catch (const EMalformedReport &e) {
        return {"-2222", e.what()};
    }
    return {"none", ""};
}

// Each record knows the start tag of the element around it, also where
// that element has no record of its own.
TEST(TokenizeXml, RecordsKnowTheStartTagAroundThem) {
    // End tags take numbers too: R is 1, A is 2, the first B is 3, its text 4 and </B> 5, so the
    // second B is 6. After </A> at 7, C is 8. A has no attributes and so no record, yet both B
    // records still name token 2 as their parent. The root's parent is 0.
    const Context ctx = Tokenized({kDecl, "<R a=\"1\"><A><B b=\"2\">x</B><B b=\"3\"/></A><C c=\"4\"/></R>"});
    std::vector<std::pair<int, int>> got;  // token, its parent's token
    for (int i = 1; i <= ctx.XmlNodes.Count(); ++i) got.emplace_back(ctx.XmlNodes[i].num, ctx.XmlNodes[i].parent);
    EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{1, 0}, {3, 2}, {4, 3}, {6, 2}, {8, 1}}));
}

TEST(TokenizeXml, StoresTagsWithAttributesAndTexts) {
    struct Case {
        const char *what;
        std::vector<std::string> lines;
        std::vector<Rec> records;
    } cases[] = {
        {"a text inherits the attribute text stored before it",
         {kDecl, "<R a=\"1\">", "<I>text</I>", "</R>"},
         {{1, "R", "a=\"1\"", ""}, {3, "RI", "a=\"1\"", "text"}}},
        {"an empty-element tag ends its own path",
         {kDecl, "<R a=\"1\"><E b=\"2\"/><T c=\"3\" /></R>"},
         {{1, "R", "a=\"1\"", ""}, {2, "RE", "b=\"2\"", ""}, {3, "RT", "c=\"3\" ", ""}}},
        {"a blank before \">\" stays in the attribute text", {kDecl, "<R a=\"1\" >", "</R>"}, {{1, "R", "a=\"1\" ", ""}}},
        {"a tag without attributes is not stored; the first record inherits nothing",
         {kDecl, "<R>", "<I >t</I>", "</R>"},
         {{3, "RI", "", "t"}}},
        {"a text over three indented lines is one text",
         {kDecl, "<R a=\"1\">", "  <I>one", "\t two  x ", "   three</I>", "</R>"},
         {{1, "R", "a=\"1\"", ""}, {3, "RI", "a=\"1\"", "one two  x three"}}},
        {"a tag over several lines, a line break one blank beside those at the lines' ends",
         {kDecl, "<R", "  a=\"1\" ", "  b=\"2\">", "</R>"},
         {{1, "R", "a=\"1\"    b=\"2\"", ""}}},
        {"\">\" and \"/>\" inside quoted values and \">\" in a text",
         {kDecl, "<R a=\"x>y\" b='p>\"q' c=\"u/>v\">1 > 0</R>"},
         {{1, "R", "a=\"x>y\" b=\"p>&quot;q\" c=\"u/>v\"", ""},
          {2, "R", "a=\"x>y\" b=\"p>&quot;q\" c=\"u/>v\"", "1 > 0"}}},
        {"a tab separates the name from the attributes", {kDecl, "<R\ta=\"1\"/>"}, {{1, "R", "a=\"1\"", ""}}},
        {"values and texts are kept escaped, one content spelled one way",
         {kDecl, "<R a=\"&quot;x&quot;\" b='&apos;&#65;\"' c='y'>&lt;t&gt; &#38;&#x3c;\" &#233;&#9;&#1025;</R>"},
         {{1, "R", "a=\"&quot;x&quot;\" b=\"'A&quot;\" c='y'", ""},
          {2, "R", "a=\"&quot;x&quot;\" b=\"'A&quot;\" c='y'", "&lt;t> &amp;&lt;&quot; &#233;&#9;\xA8"}}},
        {"a document type declaration before the root and processing instructions are passed over",
         {kDecl, "<!DOCTYPE R SYSTEM \"r.dtd\">", "<?pi before?>", "<R a=\"1\">", "<?pi x=\"2\"?>", "<S b=\"3\"/>",
          "</R>", "<?pi after?>"},
         {{1, "R", "a=\"1\"", ""}, {2, "RS", "b=\"3\"", ""}}},
        {"a processing instruction over lines, holding what looks like tags",
         {kDecl, "<R a=\"1\">", "<?pi", "<E b=\"2\"/> '", "?><S c=\"3\"/>", "</R>"},
         {{1, "R", "a=\"1\"", ""}, {2, "RS", "c=\"3\"", ""}}},
        {"a text goes on behind a processing instruction and a comment",
         {kDecl, "<R a=\"1\">one <?pi ?> two<!-- c", "-->three</R>"},
         {{1, "R", "a=\"1\"", ""}, {2, "R", "a=\"1\"", "one  twothree"}}},
        {"a CDATA section is text, its characters escaped as text",
         {kDecl, "<R a=\"1\">x<![CDATA[<b> & \"c\"]]>y<![CDATA[]]></R>"},
         {{1, "R", "a=\"1\"", ""}, {2, "R", "a=\"1\"", "x&lt;b> &amp; &quot;c&quot;y"}}},
        {"a CDATA section over lines",
         {kDecl, "<R a=\"1\">", "<I><![CDATA[one", "<?pi?> ]]>", "</I>", "</R>"},
         {{1, "R", "a=\"1\"", ""}, {3, "RI", "a=\"1\"", "one &lt;?pi?>"}}},
        {"paths follow the open elements",
         {kDecl, "<R a=\"1\"><A><B b=\"2\">x</B></A><C c=\"3\"/></R>"},
         {{1, "R", "a=\"1\"", ""}, {3, "RAB", "b=\"2\"", ""}, {4, "RAB", "b=\"2\"", "x"}, {7, "RC", "c=\"3\"", ""}}},
        {"blanks, comments and processing instructions may follow the root",
         {kDecl, "<R a=\"1\"/>", "  ", "<!-- c -->", "<?pi?>"},
         {{1, "R", "a=\"1\"", ""}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Context ctx = Tokenized(c.lines);
        EXPECT_EQ(Records(ctx), c.records);
        // The tokenizer empties its input and its work list, yet the records stay readable
        // afterwards, so a caller that needs the original lines must keep them before the call.
        EXPECT_EQ(ctx.InputLines.Count(), 0);
        EXPECT_EQ(ctx.WorkList5.Count(), 0);
    }
}

// Names are read by namespace: paths of local names in the report's
// namespace (the root's), whatever prefix binds it; declarations are no
// attributes; an element of another namespace is passed over with all it
// holds, as if it were not there.
TEST(TokenizeXml, ReadsNamesByNamespace) {
    struct Case {
        const char *what;
        std::vector<std::string> lines;
        std::vector<Rec> records;
        // Most cases use the namespace u and leave this out; the last one overrides it with an
        // empty name, for a report without a namespace.
        const char *ns = "u";
    } cases[] = {
        {"every element prefixed, the prefix bound on the root",
         {kDecl, "<q:R xmlns:q=\"u\" a=\"1\">", "<q:A b=\"2\">t</q:A>", "</q:R>"},
         {{1, "R", "a=\"1\"", ""}, {2, "RA", "b=\"2\"", ""}, {3, "RA", "b=\"2\"", "t"}}},
        {"the default namespace declared again, a prefix bound to it on an inner element only",
         {kDecl, "<R xmlns=\"u\" a=\"1\"><A xmlns=\"u\" b=\"2\"/><B xmlns:p=\"u\"><p:C c=\"3\"/></B></R>"},
         {{1, "R", "a=\"1\"", ""}, {2, "RA", "b=\"2\"", ""}, {4, "RBC", "c=\"3\"", ""}}},
        {"declarations alone leave an element bare",
         {kDecl, "<R xmlns=\"u\" a=\"1\"><A xmlns=\"u\" xmlns:z=\"o\" >t</A></R>"},
         {{1, "R", "a=\"1\"", ""}, {3, "RA", "a=\"1\"", "t"}}},
        {"an element of another namespace, by prefix or default, with its elements and texts",
         {kDecl, "<R xmlns=\"u\" a=\"1\"><P>one <z:X xmlns:z=\"o\" k=\"1\">two<Y y=\"1\">three</Y></z:X> four",
          "<X xmlns=\"o\"><Y y=\"2\"/></X></P><Z z=\"1\"/></R>"},
         {{1, "R", "a=\"1\"", ""}, {3, "RP", "a=\"1\"", "one  four"}, {5, "RZ", "z=\"1\"", ""}}},
        {"attributes of the report's namespace by their local names, others left out",
         {kDecl, "<R xmlns=\"u\" xmlns:q=\"u\" xmlns:z=\"o\" q:a=\"1\" z:b=\"2\" xml:lang=\"ru\" c='3'/>"},
         {{1, "R", "a=\"1\" c='3'", ""}}},
        {"a report of no namespace",
         {kDecl, "<R a=\"1\"><z:B xmlns:z=\"o\" b=\"1\"/><C xmlns=\"\" c=\"1\"/></R>"},
         {{1, "R", "a=\"1\"", ""}, {2, "RC", "c=\"1\"", ""}},
         ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Context ctx = Tokenized(c.lines);
        // Foreign elements take no token numbers either. In the case with z:X, P is 2, its text 3
        // although it is interrupted, and </P> is 4, so Z is 5.
        EXPECT_EQ(Records(ctx), c.records);
        EXPECT_EQ(ctx.XmlNodes.Namespace(), c.ns);
    }
    // A bare element keeps its place: the element inside knows it.
    const Context bare = Tokenized({kDecl, "<R xmlns=\"u\" a=\"1\"><A xmlns:z=\"o\"><B b=\"1\"/></A></R>"});
    // A holds nothing but a declaration and so gets no record, but the element look-up still finds
    // it. B is record 2, and its parent is token 2, the tag of A.
    EXPECT_EQ(bare.XmlNodes.ElementsWithPath("RA").size(), 1u);
    EXPECT_EQ(bare.XmlNodes[2].parent, 2);
    // A prefix bound nowhere, or no more, and a name given twice by it.
    EXPECT_EQ(FailureOf({kDecl, "<R xmlns=\"u\"><A xmlns:q=\"u\"/><q:B/></R>"}, FailureClass::Refusal).message,
              "wrong structure XML-file: the namespace prefix q of q:B is not declared");
    // Without the prefix both attributes would be stored as a, so the pair is refused. A name
    // repeated without any prefix is still accepted, as AttributePairsOfARecord shows.
    EXPECT_EQ(FailureOf({kDecl, "<R xmlns=\"u\" xmlns:q=\"u\" a=\"1\" q:a=\"2\"/>"}, FailureClass::Refusal).message,
              "wrong structure XML-file: the attribute a is given twice in <R>");
}

// An attribute value is the one XML gives: a tab, a CR or an LF in it is a
// blank, a line break inside the tag one blank beside those around it; and
// what a reader trims off it, the references to such characters too.
TEST(TokenizeXml, ReadsValuesAsXmlGivesThem) {
    // In e two blanks, the line break and two more blanks give five blanks in the value. In g only
    // the leading &#10; is trimmed: "&amp;#10;" is an escaped ampersand followed by plain
    // characters, not a reference to a line feed.
    const Context ctx = Tokenized({kDecl, "<R a=\"\tx\ty\t\" b=\"&#10;2 \" c=\"&#9;x&#13;\" d=\"a&#9;b\" e=\"x  ", "  y\" f=\"",
                                   "&#x9;z&#32;\" g=\"&#10;&amp;#10;\"/>"});
    const TextView comm = ctx.XmlNodes[1].comm;
    const std::pair<const char *, const char *> values[] = {
        {"a=", "x y"}, {"b=", "2"}, {"c=", "x"}, {"d=", "a&#9;b"}, {"e=", "x     y"}, {"f=", "z"}, {"g=", "&amp;#10;"},
    };
    // The single look-up and the reader that splits the tag must trim alike, or the same attribute
    // would read differently depending on which one is used.
    for (const auto &[name, value] : values) {
        EXPECT_EQ(ReadXmlAttribute(comm, name), value) << name;
        EXPECT_EQ(XmlAttributeReader(comm).Value(name), value) << name;
    }
    EXPECT_EQ(XmlAttributes(comm).Value("b"), "2");
    // A text keeps its characters, its lines joined by one blank.
    EXPECT_EQ(Records(Tokenized({kDecl, "<R a=\"1\">\tone\t&#9;", "  two</R>"}))[1].uzel, "one\t&#9; two");
}

TEST(TokenizeXml, ReadsAboveTheCountGiveEmptyRecords) {
    Context ctx = Tokenized({kDecl, "<R a=\"1\">t</R>"});
    ASSERT_EQ(ctx.XmlNodes.Count(), 2);
    // Indexes 0, below 0 and above the count give an empty record instead of failing. Path
    // look-ups answer 0 for nothing found, so their result can be read without a check.
    EXPECT_EQ(ctx.XmlNodes[3].tagb, "");
    EXPECT_EQ(ctx.XmlNodes[0].comm, "");
    EXPECT_EQ(ctx.XmlNodes[-1].num, 0);
}

TEST(TokenizeXml, StartsFromAnEmptyTable) {
    Context ctx = test::MakeContext();
    // The leftover record carries attributes on purpose. The new text record must have an empty
    // attribute text, which proves that it inherited nothing from the earlier content.
    ctx.XmlNodes.Add(tmas{"", "", 9, "old", "x=\"1\"", ""});
    ctx.InputLines.Add(kDecl);
    ctx.InputLines.Add("<R>t</R>");
    TokenizeXml(ctx);
    EXPECT_EQ(Records(ctx), (std::vector<Rec>{{2, "R", "", "t"}}));
}

TEST(TokenizeXml, FailsOnBrokenStructureInTheClassAsked) {
    struct Case {
        std::vector<std::string> lines;
        // The number after "Line" is a token number, not a line of input: in "<R>a < b</R>" the
        // tag is token 1 and the text a is token 2, so the stray "< b" is reported as 3 although
        // it stands on the second line.
        const char *message;
    } cases[] = {
        {{kDecl, "<R a=\"1\">", "</R>", "</X>", "<Y/>"}, "wrong structure XML-file (UR)"},
        {{kDecl, "<R a=\"1\">", "<I b=\"2\"", "</R>"}, "Wrong TAGS in Line 2 <I b=\"2\""},
        {{kDecl, "<R a=\"1>", "</R>"}, "Wrong TAGS in Line 1 <R a=\"1>"},
        {{kDecl, "<R>a < b</R>"}, "Wrong TAGS in Line 3 < b"},
        {{kDecl, "<R a=\"1\">", "<I b=\"2\""}, "Wrong TAGS in Line 2 <I b=\"2\""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        // The class asked for changes only the type of the exception; the message must be the same
        // in both.
        const Failure utility = FailureOf(c.lines, FailureClass::Utility);
        EXPECT_EQ(utility.kind, "-2222");
        EXPECT_EQ(utility.message, c.message);
        const Failure refusal = FailureOf(c.lines, FailureClass::Refusal);
        EXPECT_EQ(refusal.kind, "-1");
        EXPECT_EQ(refusal.message, c.message);
    }
}

TEST(TokenizeXml, RefusesContentAfterTheRootAndReportsCutShort) {
    struct Case {
        std::vector<std::string> lines;
        const char *message;
    } cases[] = {
        {{kDecl, "<R a=\"1\"/>", kDecl, "<R a=\"2\"/>"}, "wrong structure XML-file: <R> after the root element"},
        {{kDecl, "<R a=\"1\">", "</R>", "tail"}, "wrong structure XML-file: the text \"tail\" after the root element"},
        {{kDecl, "<R a=\"1\"/>", "<![CDATA[x]]>"}, "wrong structure XML-file: the text \"x\" after the root element"},
        {{kDecl, "<R a=\"1\"/>", "</R>"}, "wrong structure XML-file: </R> after the root element"},
        {{kDecl, "<R a=\"1\">", "<I>x</I>"}, "XML-file is incomplete: the root element R is not closed"},
        {{kDecl, "<R a=\"1\">", "<I>x</I>", "</R"}, "XML-file is incomplete: the end tag </R is cut short"},
        {{kDecl, "<R a=\"1\"><?pi", "</R>"}, "XML-file is incomplete: a processing instruction is not closed"},
        {{kDecl, "<R a=\"1\"><!-- c", "</R>"}, "XML-file is incomplete: a comment is not closed"},
        {{kDecl, "<R a=\"1\"><![CDATA[x", "</R>"}, "XML-file is incomplete: a CDATA section is not closed"},
        {{kDecl, "<!DOCTYPE R"}, "XML-file is incomplete: the DOCTYPE is not closed"},
        {{kDecl}, "XML-file is incomplete: no root element"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        // Content after the root and a report cut short give -2222 whichever class is asked for,
        // unlike the structure errors tested above.
        for (const FailureClass asked : {FailureClass::Utility, FailureClass::Refusal}) {
            const Failure f = FailureOf(c.lines, asked);
            EXPECT_EQ(f.kind, "-2222");
            EXPECT_EQ(f.message, c.message);
        }
    }
    // A document behind the root, of the root named so, is passed over with all after it.
    const Context ctx = Tokenized({kDecl, "<R a=\"1\"/>", kDecl, "<Q b=\"2\">", "<R a=\"3\"/>", "x"},
                                  FailureClass::Utility, "Q");
    EXPECT_EQ(Records(ctx), (std::vector<Rec>{{1, "R", "a=\"1\"", ""}}));
    // Without such a name, a second root element is refused.
    EXPECT_EQ(FailureOf({kDecl, "<R a=\"1\"/>", "<P b=\"2\"/>"}, FailureClass::Utility).message,
              "wrong structure XML-file: <P> after the root element");
}

TEST(TokenizeXml, RefusesMarkupItDoesNotReadInTheClassAsked) {
    // These are complete constructs the tokenizer refuses to read, so unlike a truncated report
    // they fail in the class the caller asked for.
    struct Case {
        std::vector<std::string> lines;
        const char *message;
    } cases[] = {
        {{kDecl, "<!DOCTYPE R [<!ENTITY e \"x\">]>", "<R a=\"&e;\"/>"},
         "wrong structure XML-file: DOCTYPE with an internal subset"},
        {{kDecl, "<R a=\"1\">", "<!DOCTYPE R>", "</R>"}, "wrong structure XML-file: DOCTYPE after the root element's start"},
        {{kDecl, "<R a=\"1\"><!ELEMENT R ANY></R>"}, "wrong structure XML-file: unknown markup <!ELEMENT R ANY></R>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(FailureOf(c.lines, FailureClass::Utility).kind, "-2222");
        const Failure refusal = FailureOf(c.lines, FailureClass::Refusal);
        EXPECT_EQ(refusal.kind, "-1");
        EXPECT_EQ(refusal.message, c.message);
    }
}

TEST(TokenizeXml, RefusesMoreThanAThousandOpenElements) {
    // Builds depth bare elements around one empty element with an attribute, so depth + 1 elements
    // are open at the innermost point.
    auto nested = [](int depth) {
        std::string s;
        for (int i = 0; i < depth; ++i) s += "<e>";
        s += "<x a=\"1\"/>";
        for (int i = 0; i < depth; ++i) s += "</e>";
        return std::vector<std::string>{kDecl, s};
    };
    // The empty-element tag is the last one open.
    Context ok = Tokenized(nested(999));
    // 999 elements plus the innermost make exactly 1000, the most allowed. Only x has attributes
    // and so a record, and its path holds one letter for each open element.
    ASSERT_EQ(ok.XmlNodes.Count(), 1);
    EXPECT_EQ(ok.XmlNodes[1].tagb.size(), 999u + 1u);
    const Failure utility = FailureOf(nested(1000), FailureClass::Utility);
    EXPECT_EQ(utility.kind, "-2222");
    EXPECT_EQ(utility.message, "wrong structure XML-file: more than 1000 open elements");
    // A table's capacity is no structure error: it fails whatever the class.
    EXPECT_EQ(FailureOf(nested(1000), FailureClass::Refusal).kind, "-2222");
}

TEST(TokenizeXml, RefusesMoreThanAMillionRecords) {
    std::string body = "<R a=\"1\">";
    body.reserve(11'000'020);
    // Starting at 1 leaves room for the root: it takes the first record, and kCapacity - 1
    // children fill the table exactly.
    for (int i = 1; i < NodeTable::kCapacity; ++i) body += "<b c=\"1\"/>";
    Context ctx = Tokenized({kDecl, body + "</R>"});
    EXPECT_EQ(ctx.XmlNodes.Count(), NodeTable::kCapacity);
    EXPECT_EQ(ctx.XmlNodes[NodeTable::kCapacity].tagb, "Rb");

    // One more child goes past the capacity. The error is raised as the malformed report type, not
    // as a crash or a silently shortened table.
    const Failure f = FailureOf({kDecl, body + "<b c=\"1\"/></R>"}, FailureClass::Utility);
    EXPECT_EQ(f.kind, "-2222");
    EXPECT_EQ(f.message, "XML-file too large: more than 1000000 nodes");
}

TEST(TokenizeXml, AttributePairsOfARecord) {
    Context ctx = Tokenized({kDecl, "<R xmlns=\"urn:x\" ОтчДата=\"2016-01-01\" Код=\" 7 \" Код=\"8\" >", "</R>"});
    SplitAttributePairs(ctx, ctx.XmlNodes[1].comm);
    // Names and values take turns, names at odd positions with their equals sign and values at
    // even ones, so three pairs give 6 entries.
    EXPECT_EQ(ctx.AttrPairs.Count(), 6);  // the declaration is no attribute
    EXPECT_EQ(ctx.AttrPairs[1], "ОтчДата=");
    EXPECT_EQ(ctx.XmlNodes.Namespace(), "urn:x");
    EXPECT_EQ(AttributePairValue(ctx, "ОтчДата="), "2016-01-01");
    EXPECT_EQ(AttributePairValue(ctx, "Код="), "8");  // the later pair wins
    // The name must be given with its equals sign, as it is stored. Here a name without it finds
    // nothing, whereas ReadXmlAttribute throws in that case.
    EXPECT_EQ(AttributePairValue(ctx, "ОтчДата"), "");
}

// A record's texts are places in the report's text, or texts the table
// keeps where the report holds them in no one piece (a tag over two lines, a
// written text); the free columns of a record are its own.
TEST(NodeTable, RecordsReadTheReportInPlace) {
    Context ctx = Tokenized({kDecl, "<R a=\"1\">", "<A x=\"1\">t</A><B", " y=\"2\"/>", "</R>"});
    const NodeTable &t = ctx.XmlNodes;
    ASSERT_EQ(Records(ctx), (std::vector<Rec>{{1, "R", "a=\"1\"", ""}, {2, "RA", "x=\"1\"", ""},
                                              {3, "RA", "x=\"1\"", "t"}, {5, "RB", "y=\"2\"", ""}}));
    // The view points into text that the table keeps, so the pointer comparisons below show that
    // nothing was copied for the text record.
    const TextView tag = t[2].comm;
    EXPECT_EQ(t[3].comm.data(), tag.data());  // the text record's is the tag's, in place
    // The text starts one byte after the attribute text, the byte in between being the closing
    // bracket of the tag.
    EXPECT_EQ(t[3].uzel.data(), tag.data() + tag.size() + 1);  // behind its ">"
    EXPECT_TRUE(t[5].comm.empty() && t[0].comm.empty());  // outside the table

    // Writes go through Mutable on the copy. They must reach neither the original nor other
    // records of the copy, so both are read again below.
    NodeTable copy = t;
    copy.Mutable(2).comm2 = "key";
    copy.Mutable(4).uzel = "written";
    // The added record becomes number 5 of the copy, though its token number is 9: a record's
    // position and its token number are independent.
    copy.Add(tmas{"", "", 9, "RC", "c=\"3\"", ""});
    EXPECT_EQ(copy[2].comm2, "key");
    EXPECT_EQ(copy[2].comm1, "");
    EXPECT_EQ(copy[1].comm2, "");
    EXPECT_EQ(copy[5].comm2, "");
    EXPECT_EQ(copy[4].uzel, "written");
    EXPECT_EQ(copy[4].comm, "y=\"2\"");
    EXPECT_EQ(copy[5].comm, "c=\"3\"");
    EXPECT_EQ(t[4].uzel, "");  // the table copied from is as it was
    EXPECT_EQ(t[2].comm2, "");
}

// --- Path look-ups -----------------------------------------------------------

TEST(NodeTablePaths, FindRecordsByPathInTableOrder) {
    Context ctx = Tokenized({kDecl,
                             "<R a=\"1\"><A x=\"1\"/><AB x=\"2\"/><A x=\"3\">t</A><B y=\"1\"/><AB x=\"4\"/>"
                             "<Z НетДанных=\"1\"/><ZНетДанных q=\"1\"/></R>"});
    const NodeTable &t = ctx.XmlNodes;
    // Records in order are 1 R, 2 A, 3 AB, 4 A, 5 the text t, 6 B, 7 AB, 8 Z and 9 ZНетДанных. A
    // path look-up also returns text records, so RA gives 2, 4 and 5, while the prefix RA takes in
    // 3 and 7 as well.
    EXPECT_EQ(t.RecordsWithPath("RA"), (std::vector<int>{2, 4, 5}));
    EXPECT_EQ(t.RecordsWithPath("RAB"), (std::vector<int>{3, 7}));
    EXPECT_EQ(t.RecordsWithPath("R"), (std::vector<int>{1}));
    EXPECT_TRUE(t.RecordsWithPath("RC").empty());
    EXPECT_EQ(t.RecordsWithPathPrefix("RA"), (std::vector<int>{2, 3, 4, 5, 7}));
    EXPECT_EQ(t.RecordsWithPathPrefix("R").size(), 9u);
    EXPECT_TRUE(t.RecordsWithPathPrefix("RX").empty());
    EXPECT_EQ(t.FirstRecordWithPathContaining("B"), 3);
    EXPECT_EQ(t.FirstRecordWithPathContaining("НетДанных"), 9);  // the path, not the attributes
    // With two texts the path must contain both. Record 8 has Z in its path but НетДанных only as
    // an attribute, so the answer is 9.
    EXPECT_EQ(t.FirstRecordWithPathContaining("Z", "НетДанных"), 9);
    // 0 means that no record matches, since records count from 1.
    EXPECT_EQ(t.FirstRecordWithPathContaining("A", "НетДанных"), 0);
    EXPECT_EQ(t.FirstRecordWithPathContaining("Q"), 0);
    // Each distinct path once, by number.
    const int a = t.PathNumber("RA");
    EXPECT_EQ(t.PathText(a), "RA");
    EXPECT_EQ(t.PathOf(4), a);
    EXPECT_EQ(t.RecordsWithPathNumber(a), (std::vector<int>{2, 4, 5}));
    // An unknown path has the number -1, and looking up that number gives an empty list, so the
    // two calls can be chained without a check.
    EXPECT_EQ(t.PathNumber("RC"), -1);
    EXPECT_TRUE(t.RecordsWithPathNumber(-1).empty());
}

// Elements without attributes have no record, but element look-ups see
// them in their place, with the start tag around them; texts are no
// elements, also where they carry the attribute text of the record before.
// Lists in table order, one after another, become one; an odd one out and
// empty lists too.
TEST(NodeTablePaths, MergesRecordListsIntoTableOrder) {
    // Each list is sorted in itself, and starts holds the offset where each one begins. Equal
    // neighbours in starts mark an empty list.
    struct Case {
        std::vector<int> records;
        std::vector<std::size_t> starts;
    };
    // In the last case the offsets 0, 1, 1, 3, 5, 5 cut the seven numbers into {7}, {}, {1, 6},
    // {2, 5}, {} and {3, 4}.
    for (const Case &c : {Case{{}, {}}, Case{{3, 5}, {0}}, Case{{4, 9, 1, 5}, {0, 2}},
                          Case{{2, 8, 1, 9, 3, 4}, {0, 2, 4}}, Case{{7, 1, 6, 2, 5, 3, 4}, {0, 1, 1, 3, 5, 5}}}) {
        std::vector<int> merged = c.records;
        MergeRecordLists(merged, c.starts);
        // A plain sort of the same numbers gives the expected result, so a number lost or doubled
        // in the merge shows as well as a wrong order.
        std::vector<int> sorted = c.records;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(merged, sorted);
    }
}

TEST(NodeTablePaths, ElementsWithoutAttributesStandInTheirPlace) {
    // Tokens in order: R 1, first G 2, its three V 3, 4 and 5, the text t 6, second G 9, its V 10
    // with text 11, the last V 13, and Н 15. The numbers left out belong to end tags.
    Context ctx = Tokenized({kDecl, "<R a=\"1\"><G k=\"1\"><V s=\"1\"/><V/><V s=\"3\">t</V></G><G><V >u</V><V s=\"5\"/></G>"
                                    "<Н/></R>"});
    const NodeTable &t = ctx.XmlNodes;
    using El = std::tuple<int, int, int, std::string>;  // record, token, parent's token, attributes
    auto elements = [](const std::vector<ElementAt> &found) {
        std::vector<El> out;
        for (const ElementAt &e : found) out.emplace_back(e.record, e.num, e.parent, e.comm);
        return out;
    };
    // Record 0 marks an element without attributes. Its token and parent numbers are still filled
    // in, so elements can be ordered and grouped by parent without a record.
    EXPECT_EQ(elements(t.ElementsWithPath("RGV")), (std::vector<El>{{3, 3, 2, "s=\"1\""}, {0, 4, 2, ""},
                                                                    {4, 5, 2, "s=\"3\""}, {0, 10, 9, ""},
                                                                    {7, 13, 9, "s=\"5\""}}));
    EXPECT_EQ(elements(t.ElementsWithPath("RG")), (std::vector<El>{{2, 2, 1, "k=\"1\""}, {0, 9, 1, ""}}));
    // Two G elements and the five V inside them; their texts are not counted.
    EXPECT_EQ(elements(t.ElementsWithPathPrefix("RG")).size(), 7u);
    EXPECT_TRUE(t.ElementsWithPath("RX").empty());
    // Н has no attributes and no text, so record look-ups miss it, and only the element look-up
    // below finds it.
    EXPECT_TRUE(t.RecordsWithPath("RН").empty());
    EXPECT_EQ(t.FirstElementWithPathContaining("Н").num, 15);
    EXPECT_EQ(t.FirstElementWithPathContaining("G").record, 2);
    EXPECT_FALSE(t.FirstElementWithPathContaining("X"));
    // The second V, the second G, its first V and Н have no attributes.
    EXPECT_EQ(t.BareCount(), 4);
    // Records 1 R, 2 G, 3 V, 4 V and its text 5, 6 the text of a bare V, 7 V.
    std::vector<bool> holds;
    for (int i = 0; i <= t.Count() + 1; ++i) holds.push_back(t.HoldsAny(i));
    // Entries stand for indexes 0 to 8. Record 4 holds only a text and still counts as holding
    // something, while text records and indexes outside the table hold nothing.
    EXPECT_EQ(holds, (std::vector<bool>{false, true, true, false, true, false, false, false, false}));
    Context bare = Tokenized({kDecl, "<R a=\"1\"><G k=\"1\"><V/></G><G k=\"2\"/><W/></R>"});
    EXPECT_TRUE(bare.XmlNodes.HoldsAny(2));  // its only child has no record
    EXPECT_FALSE(bare.XmlNodes.HoldsAny(3));  // the next element is beside it
}

// The root is the document's first element, with attributes or without;
// an element's own text is what stands directly inside it, whatever the
// records beside it: its children's texts are theirs.
TEST(NodeTablePaths, TheRootAndTheOwnTextOfAnElement) {
    Context ctx = Tokenized({kDecl, "<R a=\"1\">в корне<P k=\"1\">до<C c=\"2\">дитя</C>после</P><P>один</P><P/>"
                                    "<P k=\"3\"/><Q><P>глубже</P></Q></R>"});
    const NodeTable &t = ctx.XmlNodes;
    const ElementAt root = t.RootElement();
    EXPECT_EQ(root.record, 1);
    EXPECT_EQ(root.comm, "a=\"1\"");
    EXPECT_EQ(t.OwnText(root), "в корне");
    std::vector<std::string> texts;
    // The text of the first P stands in two pieces around C, and they are joined by one blank
    // although the source has none there. The P inside Q has the path RQP and is not among these.
    for (const ElementAt &e : t.ElementsWithPath("RP")) texts.push_back(t.OwnText(e));
    EXPECT_EQ(texts, (std::vector<std::string>{"до после", "один", "", ""}));
    // An element that was not found has an empty text, so a failed look-up can be passed on
    // directly.
    EXPECT_EQ(t.OwnText(ElementAt{}), "");
    Context bare = Tokenized({kDecl, "<R><S s=\"1\"/></R>"});
    // A root without attributes is still returned with its path. Record 0 therefore does not mean
    // that there is no root; only the conversion to bool tells that, as the empty table below
    // shows.
    EXPECT_EQ(bare.XmlNodes.RootElement().record, 0);
    EXPECT_EQ(bare.XmlNodes.RootElement().tagb, "R");
    EXPECT_FALSE(NodeTable().RootElement());
}

TEST(NodeTablePaths, FollowPathsRewrittenAfterTheFirstLookUp) {
    Context ctx = Tokenized({kDecl, "<R a=\"1\"><A x=\"1\"/><A x=\"2\"/><A x=\"3\"/><B y=\"1\"/></R>"});
    NodeTable &t = ctx.XmlNodes;
    // This first look-up has to come before the writes. It lets the table set up whatever it keeps
    // for searching, so the later answers show that path changes are followed.
    ASSERT_EQ(t.RecordsWithPath("RA"), (std::vector<int>{2, 3, 4}));
    t.Mutable(3).tagb.clear();     // consumed
    t.Mutable(5).tagb = "RA";      // moved into the path, after its records
    t.Mutable(2).comm1 = "sort";   // free column only
    t.Mutable(2).tagb = "RB";
    // Record 3 lost its path, 2 moved to RB and 5 moved in, which leaves 4 and 5, still in table
    // order.
    EXPECT_EQ(t.RecordsWithPath("RA"), (std::vector<int>{4, 5}));
    EXPECT_EQ(t.RecordsWithPath("RB"), (std::vector<int>{2}));
    // A cleared path is a path like any other: record 3 is found under the empty one.
    EXPECT_EQ(t.RecordsWithPath(""), (std::vector<int>{3}));
    EXPECT_EQ(t.FirstRecordWithPathContaining("B"), 2);
    const tmas before = t[3];
    std::string written = "z=\"1\"";
    t.Mutable(3).comm = written;  // a written text is the table's own
    // Changing the source string after the assignment shows that the table took its own copy. The
    // text appended next must go onto that copy.
    written = "changed";
    t.Mutable(3).comm += " w=\"2\"";
    EXPECT_EQ(t[3].comm, "z=\"1\" w=\"2\"");
    EXPECT_EQ(before.comm, "x=\"2\"");  // what was read stays as it was read
    EXPECT_EQ(t[3].comm1, "");
    t.Mutable(2).tagb = "RA";  // and back
    EXPECT_EQ(t.RecordsWithPathPrefix("RA"), (std::vector<int>{2, 4, 5}));
    // A record added after the look-ups must appear in their answers too, as number 6.
    t.Add(tmas{"", "", 9, "RA", "", "t"});
    EXPECT_EQ(t.RecordsWithPath("RA"), (std::vector<int>{2, 4, 5, 6}));
    NodeTable copy = t;  // a copy answers alike
    // The copy keeps its own path data: moving record 6 to RC there must not make RC known to the
    // original.
    copy.Mutable(6).tagb = "RC";
    EXPECT_EQ(copy.RecordsWithPath("RC"), (std::vector<int>{6}));
    EXPECT_EQ(t.RecordsWithPath("RC"), (std::vector<int>{}));
    t.Clear();
    // The empty prefix fits any path, so an empty answer proves that no record is left to find.
    EXPECT_TRUE(t.RecordsWithPathPrefix("").empty());
}

}  // namespace
}  // namespace quarnxml

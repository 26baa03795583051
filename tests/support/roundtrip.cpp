/*
 * Checks that a report converted to the other format and back still holds its data. ThereAndBack
 * makes the two conversions; ReadQuarnSections or ElementLines then breaks a report into rows or
 * element lines, and CompareDataSections or CompareXmlElements lists the differences as readable
 * lines, with an empty list when none was found. The order of rows and elements does not count,
 * but the place of a value in its row does. Values stay in windows-1251 while they are compared
 * and become UTF-8 in the messages. QuarnValues and XmlValues also give each value's offset and
 * length in the input.
 */
#include "support/roundtrip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "core/conv2.h"
#include "core/dispatch_table.h"
#include "platform/codepage.h"
#include "platform/line_list.h"
#include "support/fixtures.h"

namespace quarnxml::test {

FormConversion ConvertForm(std::string_view input) {
    Context ctx = MakeContext();
    FormConversion c;
    c.result = ConvertInContext(ctx, {}, input);
    // The key is read after the conversion, because it is the run that leaves the form's key in
    // this fresh context.
    const FormDescriptor *toText = ConverterOf(ctx.FormKey, Direction::ToText);
    c.bothWays = ConverterOf(ctx.FormKey, Direction::ToXml) && toText;
    c.convertsNothing = toText && toText->toText.convertsNothing;
    return c;
}

const FormIdentity &IdentityOf(std::int32_t key) {
    // A form may have a descriptor for one direction alone, so the second is tried before the key
    // counts as unknown.
    const FormDescriptor *form = ConverterOf(key, Direction::ToXml);
    if (!form) form = ConverterOf(key, Direction::ToText);
    if (!form) throw std::invalid_argument("no descriptor of key " + std::to_string(key));
    return form->identity;
}

std::vector<std::string_view> XmlDocuments(std::string_view xml) {
    static constexpr std::string_view kDeclaration = "<?xml ";
    std::vector<std::string_view> docs;
    std::size_t start = 0;
    // The search starts at 1, so that a declaration at offset 0 does not cut off an empty first
    // document. A text with a single declaration, or with none, comes back whole as one entry. The
    // views point into the caller's text, which must outlive them.
    for (std::size_t p = xml.find(kDeclaration, 1); p != std::string_view::npos; p = xml.find(kDeclaration, p + 1)) {
        docs.push_back(xml.substr(start, p - start));
        start = p;
    }
    docs.push_back(xml.substr(start));
    return docs;
}

std::string ContentsNoDataMark(std::string_view text) {
    // "?" stays when there is no contents section with rows. A last record of 14 values or fewer
    // gives an empty mark, the same as a 15th value left blank.
    std::string mark = "?";
    for (const auto &[name, rows] : ReadQuarnSections(text))
        if (name.starts_with("SOD_") && !rows.empty()) mark = rows.back().size() >= 15 ? rows.back()[14] : "";
    return mark;
}

std::string OemToAnsi(std::string_view text) { return platform::Utf8ToCp1251(platform::Cp866ToUtf8(text)); }

// Returns void because ASSERT_EQ leaves the function by a plain return. After a failure `trip` is
// filled in part or not at all, so the caller has to look for a fatal failure before it uses the
// texts.
void ThereAndBack(std::string_view input, Trip &trip) {
    const Conversion there = RunConversion(input);
    ASSERT_EQ(there.code, "0") << there.message;
    const bool toXml = there.result.starts_with("<?xml");
    // Only the text format comes out in the OEM code page. It is turned to windows-1251 here,
    // since this text is also the input of the way back.
    trip.there = toXml ? there.result : OemToAnsi(there.result);
    const Conversion back = RunConversion(trip.there);
    ASSERT_EQ(back.code, "0") << back.message;
    trip.back = toXml ? OemToAnsi(back.result) : back.result;
}

std::string Between(std::string_view text, std::string_view open, std::string_view close) {
    const std::size_t a = text.find(open);
    if (a == std::string_view::npos) return {};
    // The search starts at the opening mark itself, and both marks are part of the result: "xBaEy"
    // with "B" and "E" has a=1 and b=3 and gives "BaE".
    const std::size_t b = text.find(close, a);
    if (b == std::string_view::npos) return {};
    return std::string(text.substr(a, b + close.size() - a));
}

std::string LinesWith(std::string_view text, std::string_view part) {
    platform::LineList lines;
    lines.SetText(text);
    std::string out;
    for (const platform::TextView l : lines)
        if (l.find(part) != std::string::npos) out += l + "\n";
    return out;
}

std::string ReplaceFirst(std::string_view text, std::string_view from, std::string_view to) {
    std::string s(text);
    const std::size_t p = s.find(from);
    // A text without `from` comes back unchanged and with no sign of it.
    if (p != std::string::npos) s.replace(p, from.size(), to);
    return s;
}

namespace {

constexpr std::string_view kBlanks = " \t\r\n";

// The result is a view into the same characters, which QuarnValues and XmlValues rely on to work
// out offsets. For a text of blanks it is a default view that points nowhere, so they test for
// empty before they subtract pointers.
std::string_view Trimmed(std::string_view s) {
    const std::size_t a = s.find_first_not_of(kBlanks);
    if (a == std::string_view::npos) return {};
    return s.substr(a, s.find_last_not_of(kBlanks) - a + 1);
}

// The second blank-separated word of a line ("BEGIN_FORM F708 FULL" -> "F708").
std::string_view SecondWord(std::string_view line) {
    const std::size_t a = line.find(' ');
    if (a == std::string_view::npos) return {};
    const std::size_t b = line.find_first_not_of(' ', a);
    if (b == std::string_view::npos) return {};
    // For "BEGIN_FORM F708 FULL" b is 11 and the next blank is at 15, which gives four characters.
    // With no further blank the length is huge and substr stops at the end of the line.
    return line.substr(b, line.find(' ', b) - b);
}

QuarnRow RowOf(std::string_view line) {
    QuarnRow row;
    // A line without quotes is kept whole as a row of one value, so that it still takes part in
    // the comparison.
    if (line.find('"') == std::string_view::npos) {
        row.emplace_back(Trimmed(line));
        return row;
    }
    // Values are the texts between the first and second quote, the third and fourth, ...
    std::size_t pos = 0;
    while (true) {
        const std::size_t open = line.find('"', pos);
        if (open == std::string_view::npos) break;
        const std::size_t close = line.find('"', open + 1);
        // A value without its closing quote runs to the end of the line. The line "12","","x"
        // gives 12, an empty value and x; the empty one must stay, as values are compared by
        // place.
        row.emplace_back(line.substr(open + 1, close == std::string_view::npos ? std::string_view::npos
                                                                                 : close - open - 1));
        if (close == std::string_view::npos) break;
        pos = close + 1;
    }
    return row;
}

std::string Shown(const QuarnRow &row) {
    std::string s;
    // The first value puts quotes into s even when it is empty, so the later ones get their comma.
    for (const std::string &v : row) s += (s.empty() ? "\"" : ",\"") + v + "\"";
    return platform::Cp1251ToUtf8(s);
}

// Every value of `original` is in `returned`, in the same place.
bool Keeps(const QuarnRow &returned, const QuarnRow &original) {
    for (std::size_t k = 0; k < original.size(); ++k) {
        // Values that were empty may come back filled, and the returned row may be longer: {1, "",
        // 3} is kept by {1, x, 3, y}, but not by {1, x}.
        if (original[k].empty()) continue;
        if (k >= returned.size() || returned[k] != original[k]) return false;
    }
    return true;
}

// The non-empty values of a row.
std::size_t Filled(const QuarnRow &row) {
    return static_cast<std::size_t>(
        std::count_if(row.begin(), row.end(), [](const std::string &v) { return !v.empty(); }));
}

// The non-empty values of `original` that `returned` holds in the same place.
std::size_t Shared(const QuarnRow &original, const QuarnRow &returned) {
    std::size_t n = 0;
    for (std::size_t k = 0; k < original.size() && k < returned.size(); ++k)
        n += !original[k].empty() && returned[k] == original[k];
    return n;
}

}  // namespace

// Tells the sections around the data from the data itself. The _PROT pattern needs both its ends:
// KRM_PROT belongs to the frame, F_PROT does not.
bool IsFrameSection(std::string_view name) {
    return name == "REKW" || name == "FTX" || name.starts_with("SOD_") || name.starts_with("OED_") ||
           (name.starts_with("K") && name.ends_with("_PROT")) || name.ends_with("_FTX4");
}

QuarnSections ReadQuarnSections(std::string_view text) {
    platform::LineList lines;
    lines.SetText(text);
    QuarnSections sections;
    std::string open;  // the section being read; empty outside one
    for (const platform::TextView raw : lines) {
        const std::string_view line = Trimmed(raw);
        // A section without its END line ends at the next section or at the report's end.
        if (line.starts_with("END_REPORT")) open.clear();
        if (open.empty() || line.starts_with("BEGIN_FORM ")) {
            open.clear();
            if (line.starts_with("BEGIN_FORM ")) {
                open = std::string(SecondWord(line));
                // Indexing makes the entry, so a section without rows is still listed. A second
                // section of the same name adds its rows to the first one's.
                if (!open.empty()) sections[open];
            }
            continue;
        }
        // An END line that names another section does not close this one; it goes on to be stored
        // as a row.
        if (line.starts_with("END_FORM ") && SecondWord(line) == open) {
            open.clear();
            continue;
        }
        // A line of blanks is no row.
        if (!line.empty()) sections[open].push_back(RowOf(line));
    }
    return sections;
}

QuarnSections DataSections(const QuarnSections &all) {
    QuarnSections data;
    // Sections without rows are dropped as well, so an empty section on one side and none on the
    // other make no difference.
    for (const auto &[name, rows] : all)
        if (!IsFrameSection(name) && !rows.empty()) data.emplace(name, rows);
    return data;
}

std::vector<PlacedValue> QuarnValues(std::string_view text) {
    std::vector<PlacedValue> out;
    std::string open;
    for (std::size_t start = 0; start < text.size();) {
        // Split by hand because the offsets must refer to `text`. CR LF yields one extra empty
        // line, which holds no values.
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = Trimmed(text.substr(start, end - start));
        // A blank line has no pointer to subtract, so its start stands in.
        const std::size_t lineStart = line.empty() ? start : static_cast<std::size_t>(line.data() - text.data());
        if (line.starts_with("BEGIN_FORM ")) {
            open = std::string(SecondWord(line));
        } else if (line.starts_with("END_FORM ")) {
            open.clear();
        } else if (!open.empty() && line.starts_with('"')) {
            int k = 0;
            // For the line "12","7" in section F708, q=0 and close=3 give "F708 1" at offset 1
            // with length 2; then q=5 and close=7 give "F708 2" at offset 6 with length 1. A value
            // without its closing quote is left out, unlike in RowOf.
            for (std::size_t q = 0; q < line.size();) {
                const std::size_t close = line.find('"', q + 1);
                if (close == std::string_view::npos) break;
                out.push_back({open + " " + std::to_string(++k), std::string(line.substr(q + 1, close - q - 1)),
                               lineStart + q + 1, close - q - 1});
                q = line.find('"', close + 1);
                if (q == std::string_view::npos) break;
            }
        }
        start = end + 1;
    }
    return out;
}

std::string QuarnUnescaped(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Pairs are read once from left to right: a~~^b gives a~^b, because the second ~ is used
        // up by the first pair. Replacing one kind of pair after the other over the whole text
        // could read it as a quote. A ~ before any other character stays.
        if (value[i] == '~' && i + 1 < value.size() && (value[i + 1] == '~' || value[i + 1] == '^')) {
            out += value[++i] == '~' ? '~' : '"';
            continue;
        }
        out += value[i];
    }
    return out;
}

// Compares section by section in three steps: equal rows cancel out, the rest are matched where
// the returned row keeps all the original's values, and what is still left is reported as changed,
// lost or invented. A value that was empty and came back filled is no fault.
std::vector<std::string> CompareDataSections(const QuarnSections &before, const QuarnSections &after) {
    std::vector<std::string> faults;
    std::vector<std::string> names;
    for (const auto &s : before) names.push_back(s.first);
    // Sections found only on the second side are added, or their invented rows would go unseen.
    for (const auto &s : after)
        if (!before.contains(s.first)) names.push_back(s.first);
    static const std::vector<QuarnRow> kNone;
    for (const std::string &name : names) {
        const auto b = before.find(name), a = after.find(name);
        std::vector<QuarnRow> original = b == before.end() ? kNone : b->second;
        std::vector<QuarnRow> returned = a == after.end() ? kNone : a->second;
        // Equal rows pair off first; the rest by a maximum matching of "keeps".
        std::sort(original.begin(), original.end());
        // set_difference needs both sides sorted. It counts duplicates: A, A, B against A, B
        // leaves one A.
        std::sort(returned.begin(), returned.end());
        std::vector<QuarnRow> restOriginal, restReturned;
        std::set_difference(original.begin(), original.end(), returned.begin(), returned.end(),
                            std::back_inserter(restOriginal));
        std::set_difference(returned.begin(), returned.end(), original.begin(), original.end(),
                            std::back_inserter(restReturned));
        // For each returned row, the index of the original row it is matched to, or -1 while it is
        // free.
        std::vector<int> matchOf(restReturned.size(), -1);
        // Finds a returned row for original o, and when that row is taken asks its holder to move
        // to another. Take originals {1,"",""} and {1,2,""} and returned rows {1,2,x} and {1,3,x}:
        // the first original takes the first row, the only one the second can use, so the first
        // moves on to {1,3,x} and both are matched. A plain first-come choice would report a loss
        // here.
        std::function<bool(std::size_t, std::vector<char> &)> augment = [&](std::size_t o, std::vector<char> &seen) {
            for (std::size_t r = 0; r < restReturned.size(); ++r) {
                if (seen[r] || !Keeps(restReturned[r], restOriginal[o])) continue;
                // Marked before the recursion, so that each returned row is tried once per search
                // and the recursion ends.
                seen[r] = 1;
                if (matchOf[r] < 0 || augment(static_cast<std::size_t>(matchOf[r]), seen)) {
                    matchOf[r] = static_cast<int>(o);
                    return true;
                }
            }
            return false;
        };
        std::vector<char> matched(restOriginal.size(), 0);
        for (std::size_t o = 0; o < restOriginal.size(); ++o) {
            // Fresh marks for each search, since rows that led nowhere before may be of use now.
            std::vector<char> seen(restReturned.size(), 0);
            matched[o] = augment(o, seen);
        }
        // A lost row and an invented one that share at least half of its
        // values in their places are one row changed: its values are told apart.
        std::vector<char> paired(restReturned.size(), 0);
        const std::string section = platform::Cp1251ToUtf8(name);
        for (std::size_t o = 0; o < restOriginal.size(); ++o) {
            if (matched[o]) continue;
            const QuarnRow &was = restOriginal[o];
            std::size_t best = restReturned.size(), bestShared = 0;
            for (std::size_t r = 0; r < restReturned.size(); ++r) {
                if (matchOf[r] >= 0 || paired[r]) continue;
                const std::size_t n = Shared(was, restReturned[r]);
                // Strictly greater, so a row that shares nothing is never picked, and of equals
                // the first in sorted order wins.
                if (n > bestShared) best = r, bestShared = n;
            }
            // With four filled values, two shared are enough (4 < 4 is false) and make a changed
            // row; one shared (2 < 4) makes a lost row, and the returned one is reported as
            // invented unless another row pairs with it.
            if (best == restReturned.size() || 2 * bestShared < Filled(was)) {
                faults.push_back(section + ": lost " + Shown(was));
                continue;
            }
            paired[best] = 1;
            const QuarnRow &is = restReturned[best];
            // Each changed value gets its own line, led by the row's first value so that the row
            // can be found, with places counted from 1. A place the returned row lacks is shown as
            // empty.
            for (std::size_t k = 0; k < was.size(); ++k)
                if (!was[k].empty() && (k >= is.size() || is[k] != was[k]))
                    faults.push_back(section + " " + Shown({was.front()}) + ": value " + std::to_string(k + 1) + " " +
                                     Shown({was[k]}) + " -> " + Shown({k < is.size() ? is[k] : std::string()}));
        }
        // Whatever is neither matched nor paired has no original, which includes surplus copies of
        // a row.
        for (std::size_t r = 0; r < restReturned.size(); ++r)
            if (matchOf[r] < 0 && !paired[r]) faults.push_back(section + ": invented " + Shown(restReturned[r]));
    }
    return faults;
}

namespace {

std::string DecodeEntities(std::string_view s) {
    static constexpr std::pair<std::string_view, char> kEntities[] = {
        {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string out;
    // One pass, so decoded text is not decoded again: &amp;lt; gives &lt; and not <. An & that
    // starts none of these five names is copied, so numeric references stay as written.
    for (std::size_t i = 0; i < s.size(); ++i) {
        bool done = false;
        if (s[i] == '&')
            for (const auto &[name, c] : kEntities)
                if (s.substr(i).starts_with(name)) {
                    out += c;
                    i += name.size() - 1;
                    done = true;
                    break;
                }
        if (!done) out += s[i];
    }
    return out;
}

std::string CollapseBlanks(std::string_view s) {
    std::string out;
    for (char c : s) {
        const bool blank = kBlanks.find(c) != std::string_view::npos;
        // Blanks at the start and after a blank are dropped, so indents and line breaks in the XML
        // do not count as a change: blank, a, CR, LF, b gives "a b".
        if (blank && (out.empty() || out.back() == ' ')) continue;
        out += blank ? ' ' : c;
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// The root's children a view lists.
bool Listed(std::string_view name, ElementView view) {
    // Frame children are left out of the Data view and other children out of the Frame view; any
    // other view takes both.
    return IsFrameElement(name) ? view != ElementView::Data : view != ElementView::Frame;
}

constexpr std::string_view kIdentifier = "УникИдОЭС";

using Attributes = std::vector<std::pair<std::string, std::string>>;

struct OpenElement {
    std::string name;
    std::string shown;  // name[attr=value, ...]
    Attributes attrs;   // the non-empty ones, by name
    std::string text;
    bool filled = false;  // it has a non-empty attribute or a child element
};

// One listed element: its line, and the line without its own attributes and
// text (its place), its attributes and its text apart.
struct ElementLine {
    std::string line, place;
    Attributes attrs;
    std::string text;
    bool root = false;
};

std::string RootLine(const std::string &name, const Attributes &attrs) {
    std::string line = name + "[";
    for (std::size_t k = 0; k < attrs.size(); ++k) line += (k ? ", " : "") + attrs[k].first + "=" + attrs[k].second;
    return line + "]";
}

// Walks the XML with a stack of open elements. A line is made when its element closes, since only
// then are its text and children known, so children come before their parents; callers sort the
// lines or match them regardless of order.
std::vector<ElementLine> ElementLines(std::string_view xml, ElementView view) {
    std::vector<ElementLine> out;
    std::vector<OpenElement> open;
    // The element's line, when it lies in a listed child of the root.
    // An element that holds nothing (no non-empty attribute, no text, no
    // listed child) carries no data, as an empty attribute carries none.
    auto close = [&]() {
        const std::string text = CollapseBlanks(open.back().text);
        // At depth one the root itself is closing. It gets a line only for its attributes, and its
        // text is not looked at.
        if (open.size() == 1 && view != ElementView::Data && !open.back().attrs.empty()) {
            // The root's attributes, which the frame carries.
            const OpenElement &r = open.back();
            out.push_back({RootLine(r.name, r.attrs), r.name, r.attrs, {}, true});
        }
        // open[1] is the root's child that holds this element, or the element itself, so a whole
        // branch is in or out of the view together.
        const bool listed = open.size() >= 2 && Listed(open[1].name, view) && (open.back().filled || !text.empty());
        if (listed) {
            // The root's child by its name alone on its descendants' lines, with its attributes on its own.
            ElementLine l;
            // The root is left out. With R, A, B and C open, the place is "A / B[n=1] / C" and the
            // line "A / B[n=1] / C[x=2] = text". As A stands without its attributes, a change in
            // them shows on A's own line and not on those of all its descendants.
            for (std::size_t i = 1; i + 1 < open.size(); ++i)
                l.place += (i == 1 ? open[1].name : open[i].shown) + " / ";
            l.place += open.back().name;
            l.line = l.place.substr(0, l.place.size() - open.back().name.size()) + open.back().shown;
            if (!text.empty()) l.line += " = " + text;
            l.attrs = open.back().attrs;
            l.text = text;
            out.push_back(std::move(l));
        }
        open.pop_back();
        // Runs after the pop, when back() is the parent: a parent of a listed element gets a line
        // even if it has no attributes or text itself.
        if (listed && !open.empty()) open.back().filled = true;
    };
    auto skipTo = [&](std::size_t from, std::string_view end) {
        // Without the end mark the position goes to the end of the text, which ends the walk.
        const std::size_t p = xml.find(end, from);
        return p == std::string_view::npos ? xml.size() : p + end.size();
    };
    auto isBlank = [](char c) { return kBlanks.find(c) != std::string_view::npos; };
    std::size_t pos = 0;
    while (pos < xml.size()) {
        if (xml[pos] != '<') {
            const std::size_t next = std::min(xml.find('<', pos), xml.size());
            // The added blank keeps apart pieces of text that a child element stands between;
            // CollapseBlanks removes what is too much.
            if (!open.empty()) open.back().text += DecodeEntities(xml.substr(pos, next - pos)) + " ";
            pos = next;
            continue;
        }
        const std::string_view rest = xml.substr(pos);
        if (rest.starts_with("<?")) {
            pos = skipTo(pos, "?>");
        } else if (rest.starts_with("<!--")) {
            pos = skipTo(pos, "-->");
        } else if (rest.starts_with("<![CDATA[")) {
            const std::size_t end = skipTo(pos, "]]>");
            // Taken as it stands, without decoding entities. The opening mark has 9 characters and
            // the closing one 3, hence 9 and 12.
            if (!open.empty()) open.back().text += std::string(xml.substr(pos + 9, end - pos - 12));
            pos = end;
        } else if (rest.starts_with("<!")) {
            // Tested after comments and CDATA, which start with the same two characters but may
            // hold a > before their end.
            pos = skipTo(pos, ">");
        } else if (rest.starts_with("</")) {
            pos = skipTo(pos, ">");
            // The name in the end tag is not compared; ElementsNested is the check for that.
            if (!open.empty()) close();
        } else {
            std::size_t i = pos + 1;
            while (i < xml.size() && !isBlank(xml[i]) && xml[i] != '/' && xml[i] != '>') ++i;
            OpenElement e{std::string(xml.substr(pos + 1, i - pos - 1)), {}, {}, {}};
            Attributes &attrs = e.attrs;
            bool selfClosing = false;
            while (i < xml.size()) {
                while (i < xml.size() && isBlank(xml[i])) ++i;
                if (i >= xml.size()) break;
                if (xml[i] == '>') { ++i; break; }
                // A slash inside a quoted value does not get here, because the value is stepped
                // over as a whole below.
                if (xml[i] == '/') { selfClosing = true; ++i; continue; }
                const std::size_t nameStart = i;
                while (i < xml.size() && !isBlank(xml[i]) && xml[i] != '=' && xml[i] != '>') ++i;
                std::string name(xml.substr(nameStart, i - nameStart));
                while (i < xml.size() && isBlank(xml[i])) ++i;
                std::string value;
                if (i < xml.size() && xml[i] == '=') {
                    ++i;
                    while (i < xml.size() && isBlank(xml[i])) ++i;
                    if (i < xml.size() && (xml[i] == '"' || xml[i] == '\'')) {
                        const char quote = xml[i];
                        const std::size_t end = std::min(xml.find(quote, i + 1), xml.size());
                        value = DecodeEntities(xml.substr(i + 1, end - i - 1));
                        i = std::min(end + 1, xml.size());
                    }
                }
                // An empty attribute is dropped, so x="" and no x at all compare as equal.
                if (!value.empty()) attrs.emplace_back(std::move(name), std::move(value));
            }
            // Sorted, so that the order of attributes in the tag makes no difference.
            std::sort(attrs.begin(), attrs.end());
            e.shown = e.name + "[";
            for (std::size_t k = 0; k < attrs.size(); ++k)
                e.shown += (k ? ", " : "") + attrs[k].first + "=" + attrs[k].second;
            e.shown += "]";
            e.filled = !attrs.empty();
            pos = i;
            open.push_back(std::move(e));
            // Must follow the push, as close() works on the top of the stack.
            if (selfClosing) close();
        }
    }
    while (!open.empty()) close();
    return out;
}

}  // namespace

bool IsFrameElement(std::string_view name) {
    return name == "Составитель" || name == "НетДанных" || name == "Пояснение" || name == "ПротоколКонтроля" ||
           name == "ИнфПК";
}

std::vector<std::string> XmlDataElements(std::string_view xml) { return XmlElements(xml, ElementView::Data); }

std::vector<std::string> XmlElements(std::string_view xml, ElementView view) {
    std::vector<std::string> out;
    for (ElementLine &l : ElementLines(xml, view)) out.push_back(std::move(l.line));
    // Sorted, so lists from two documents can be compared whatever order their elements were in.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> CompareXmlElements(std::string_view before, std::string_view after, ElementView view) {
    const std::vector<ElementLine> a = ElementLines(before, view);
    std::vector<ElementLine> b = ElementLines(after, view);
    // Where the first document has no identifier, the second's is its call's own.
    const bool identified = std::any_of(a.begin(), a.end(), [](const ElementLine &l) {
        return l.root && std::any_of(l.attrs.begin(), l.attrs.end(), [](const auto &at) { return at.first == kIdentifier; });
    });
    for (ElementLine &l : b) {
        if (!l.root || identified) continue;
        // The line has to be rebuilt along with the attributes, since lines are what gets matched
        // below. For the root, `place` is its bare name.
        std::erase_if(l.attrs, [](const auto &at) { return at.first == kIdentifier; });
        l.line = RootLine(l.place, l.attrs);
    }
    // The lines of one side the other lacks, as a multiset: each line of a
    // side matches at most one equal line of the other.
    auto missing = [](const std::vector<ElementLine> &from, const std::vector<ElementLine> &in) {
        std::map<std::string, int> count;
        for (const ElementLine &l : in) ++count[l.line];
        std::vector<const ElementLine *> out;
        // With x twice in `from` and once in `in` the count goes 1, 0, -1, and the second x is
        // reported. A line unknown to `in` starts at 0 and is reported at once.
        for (const ElementLine &l : from)
            if (--count[l.line] < 0) out.push_back(&l);
        return out;
    };
    const std::vector<const ElementLine *> lost = missing(a, b), gained = missing(b, a);
    // A place with one line lost and one gained is one element changed: its
    // values are told apart.
    std::map<std::string, std::pair<std::vector<const ElementLine *>, std::vector<const ElementLine *>>> byPlace;
    for (const ElementLine *l : lost) byPlace[l->place].first.push_back(l);
    for (const ElementLine *l : gained) byPlace[l->place].second.push_back(l);
    std::vector<std::string> out;
    for (const auto &[place, sides] : byPlace) {
        const auto &[was, is] = sides;
        // With several lines on a side it cannot be told which became which, so they are shown
        // whole.
        if (was.size() != 1 || is.size() != 1) {
            for (const ElementLine *l : was) out.push_back("- " + platform::Cp1251ToUtf8(l->line));
            for (const ElementLine *l : is) out.push_back("+ " + platform::Cp1251ToUtf8(l->line));
            continue;
        }
        // The @ and # keep an attribute and the text apart under one set of keys. An attribute
        // that one side lacks stays empty there, so its appearance or loss shows as a change from
        // or to nothing: "~ A / C @x: 1 -> ".
        std::map<std::string, std::pair<std::string, std::string>> values;
        for (const auto &[name, value] : was.front()->attrs) values["@" + name].first = value;
        for (const auto &[name, value] : is.front()->attrs) values["@" + name].second = value;
        values["#"] = {was.front()->text, is.front()->text};
        for (const auto &[name, v] : values)
            if (v.first != v.second)
                out.push_back(platform::Cp1251ToUtf8("~ " + place + " " + name + ": " + v.first + " -> " + v.second));
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Walks the XML much as ElementLines does, but keeps empty attributes and gives each value its
// place in the input. Offset and length cover the raw characters and the value is decoded, so the
// two sizes can differ: &amp; has length 5 and the value is one character.
std::vector<PlacedValue> XmlValues(std::string_view xml) {
    std::vector<PlacedValue> out;
    std::vector<std::string> path;
    // The open elements joined by slashes; an attribute x of A in R is placed at "R/A@x", the text
    // of A at "R/A#".
    auto where = [&]() {
        std::string p;
        for (const std::string &name : path) p += (p.empty() ? "" : "/") + name;
        return p;
    };
    auto isBlank = [](char c) { return kBlanks.find(c) != std::string_view::npos; };
    std::size_t pos = 0;
    while (pos < xml.size()) {
        if (xml[pos] != '<') {
            const std::size_t next = std::min(xml.find('<', pos), xml.size());
            const std::string_view raw = Trimmed(xml.substr(pos, next - pos));
            if (!raw.empty() && !path.empty())
                out.push_back({where() + "#", CollapseBlanks(DecodeEntities(raw)),
                               static_cast<std::size_t>(raw.data() - xml.data()), raw.size()});
            pos = next;
            continue;
        }
        const std::string_view rest = xml.substr(pos);
        // An empty end mark means an ordinary start or end tag. The plain <! comes last because
        // comments and CDATA begin with it too. CDATA is skipped here, so its text gives no value.
        const std::string_view end = rest.starts_with("<?")          ? "?>"
                                     : rest.starts_with("<!--")      ? "-->"
                                     : rest.starts_with("<![CDATA[") ? "]]>"
                                     : rest.starts_with("<!")        ? ">"
                                                                     : "";
        if (!end.empty()) {
            const std::size_t e = xml.find(end, pos);
            pos = e == std::string_view::npos ? xml.size() : e + end.size();
            continue;
        }
        if (rest.starts_with("</")) {
            if (!path.empty()) path.pop_back();
            const std::size_t e = xml.find('>', pos);
            pos = e == std::string_view::npos ? xml.size() : e + 1;
            continue;
        }
        std::size_t i = pos + 1;
        while (i < xml.size() && !isBlank(xml[i]) && xml[i] != '/' && xml[i] != '>') ++i;
        // Pushed before the attributes are read, so that their places include this element.
        path.emplace_back(xml.substr(pos + 1, i - pos - 1));
        bool selfClosing = false;
        while (i < xml.size() && xml[i] != '>') {
            if (xml[i] == '/') selfClosing = true;
            if (xml[i] != '"' && xml[i] != '\'') {
                ++i;
                continue;
            }
            // An attribute value: its name is the word before the "=".
            std::size_t n = xml.rfind('=', i);
            while (n > pos && isBlank(xml[n - 1])) --n;
            // For <A x = "1"> the = is at 5; n steps back over the blank to 4 and nameStart goes
            // to 3, which gives the name x.
            std::size_t nameStart = n;
            while (nameStart > pos && !isBlank(xml[nameStart - 1])) --nameStart;
            const std::size_t close = std::min(xml.find(xml[i], i + 1), xml.size());
            out.push_back({where() + "@" + std::string(xml.substr(nameStart, n - nameStart)),
                           DecodeEntities(xml.substr(i + 1, close - i - 1)), i + 1, close - i - 1});
            i = std::min(close + 1, xml.size());
            // A slash counts only after the last value, just before the tag ends.
            selfClosing = false;
        }
        pos = std::min(i + 1, xml.size());
        // An element without an end tag of its own has to leave the path here, or the places after
        // it would be too deep.
        if (selfClosing && !path.empty()) path.pop_back();
    }
    return out;
}

std::vector<std::string> CompareLines(const std::vector<std::string> &a, const std::vector<std::string> &b) {
    // Copies, because both sides must be sorted for set_difference and the caller's lists are
    // const. Repeated lines count: x, x against x gives one "- x".
    std::vector<std::string> sa = a, sb = b, onlyA, onlyB;
    std::sort(sa.begin(), sa.end());
    std::sort(sb.begin(), sb.end());
    std::set_difference(sa.begin(), sa.end(), sb.begin(), sb.end(), std::back_inserter(onlyA));
    std::set_difference(sb.begin(), sb.end(), sa.begin(), sa.end(), std::back_inserter(onlyB));
    std::vector<std::string> out;
    for (const std::string &l : onlyA) out.push_back("- " + platform::Cp1251ToUtf8(l));
    for (const std::string &l : onlyB) out.push_back("+ " + platform::Cp1251ToUtf8(l));
    return out;
}

}  // namespace quarnxml::test

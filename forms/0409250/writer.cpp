// Form 0409250 from text to XML. A line's kind is the exact end of the line:
// its last values, the tag columns the layout description gives every kind
// of line, so each block below is a table of line ends, elements and column
// sets. A section's lines are grouped by territory code in one walk; each
// territory's passes walk its own lines in their order, and a line is split
// into its values only when it is written.
#include "forms/0409250/writer.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <unordered_map>
#include <utility>

#include "core/errors.h"
#include "core/quarn_to_xml.h"
#include "core/report_lines.h"
#include "core/sections.h"
#include "core/text.h"
#include "core/xml_frame.h"
#include "forms/0409250/layout.h"

namespace quarnxml::form0409250 {

Figures::Figures(std::string_view stem, int count) {
    names_.reserve(static_cast<std::size_t>(count));
    for (int n = 4; n < 4 + count; ++n) names_.push_back(std::string(stem) + IntToStr(n));
    // The names are all in place before a view of them is taken.
    for (int i = 0; i < count; ++i) columns_.push_back({names_[static_cast<std::size_t>(i)], 6 + i});
}

bool WriteAttrRow(LineList &to, std::string_view opening, const ColumnSet &columns,
                  const SectionLine &line, std::string_view closing, std::string_view omitted,
                  bool always) {
    return AddRow(to, RowSpec{opening, columns.head, columns.figures, always, closing, omitted}, line);
}

namespace {

constexpr int kMaxTerritories = 1000;
constexpr std::string_view kPaymentSystemOpening = "<КодПС ";
constexpr std::string_view kPaymentSystemEnd = "</КодПС>";

// The end of a line whose last values are `tags`, each as ,"tag". With
// `closesValue` the value before them ends right there too: `","5","1",""`.
std::string Ending(std::initializer_list<std::string_view> tags, bool closesValue = false) {
    std::string s = closesValue ? "\"" : "";
    for (std::string_view t : tags) {
        s += ",\"";
        s += t;
        s += '"';
    }
    return s;
}

std::string Opening(std::string_view element) { return "<" + std::string(element) + " "; }

// A line of a section: its text, split into values only when it is written,
// and its territory code (value 2).
struct Line {
    std::string_view text;
    std::string code;
    int number = 0;  // in the report
};

// A kind of line and the row it gives: its line end and the element's opening text.
struct LineKind {
    std::string ending;
    std::string opening;

    bool Selects(const Line &line) const { return EndsWithText(ending, line.text); }
};

// One section as loaded: its lines, whether it is written at all, and its
// lines by territory code (value 2, compared exactly) in line order.
struct Section {
    Section() = default;
    Section(Section &&) = default;  // the lines stay where the views point
    Section(const Section &) = delete;

    std::string_view name;
    std::vector<Line> lines;
    bool processed = false;
    std::unordered_map<std::string_view, std::vector<const Line *>> byCode;
    // The territories written, in the platform's case-insensitive order, each once.
    LineList territories{true};

    std::span<const Line *const> Of(const std::string &code) const {
        const auto it = byCode.find(code);
        if (it == byCode.end()) return {};
        return it->second;
    }

    void List(std::string_view code) {
        territories.Add(std::string(code));
        if (territories.Count() > kMaxTerritories)
            throw ECapacityError(std::string(name) + ": the territory list holds at most " +
                                 IntToStr(kMaxTerritories) + " codes");
    }
};

// Of how many sections a line is the empty-section line: the fixed markers,
// or the lines of the layout's own widths (NoDataLines).
int EmptySectionMarks(TextView line, const std::array<std::string, 3> &own) {
    int marks = 0;
    for (std::size_t k = 0; k < own.size(); ++k)
        if (Contains(line, kNoDataMarkers[k]) || Contains(line, own[k])) ++marks;
    return marks;
}

// A section is written when it holds two lines or more besides its framing
// lines, or one that is not an empty-section line: XML to text writes a
// section of the credit organisation's totals alone as one line.
Section Load(Context &ctx, const FormDescriptor &form, const Layout &layout, std::string_view name) {
    Section s;
    s.name = name;
    const SectionBody body = FindFormSection(ctx, form, name, 10000);
    const int first = body.First(), last = body.Last();
    s.processed = body.Count() >= 2 ||
                  (body.Count() == 1 && EmptySectionMarks(ctx.InputLines[first], NoDataLines(layout)) == 0);
    if (!s.processed) return s;
    s.lines.reserve(static_cast<std::size_t>(last - first + 1));
    for (int i = first; i <= last; ++i)
        s.lines.push_back({ctx.InputLines[i], QuotedValue(ctx.InputLines[i], 2), InputLineNumber(ctx, i)});
    for (const Line &l : s.lines) s.byCode[l.code].push_back(&l);
    return s;
}

// The figure columns of one section. A line is read by the width it has
// where the form has that width in one of its versions (a narrower one in
// its own columns, a wider one no further than the version's last), so that
// its tags are never read as figures; a line of any other width is refused.
class SectionColumns {
public:
    using Measure = int (*)(const Layout &);
    // `figures` and `values`: a version's figure columns and values per line in the section.
    SectionColumns(std::string_view section, std::string_view stem, const Layout &version, Measure figures,
                   Measure values)
        : section_(section), values_(values(version)) {
        for (const Layout &l : Layouts())
            if (FiguresFor(values(l)) == nullptr)
                byWidth_.push_back({values(l), std::make_unique<Figures>(stem, std::min(figures(l), figures(version)))});
    }

    std::span<const Column> Of(const SectionLine &line, int number) const {
        const int values = static_cast<int>(line.values.size());
        if (const Figures *f = FiguresFor(values)) return f->Columns();
        throw EExternalException("в Quarn-file в строке " + IntToStr(number) + " раздела " + std::string(section_) +
                                 " число значений " + IntToStr(values) + " не соответствует версии МетаДанных (" +
                                 IntToStr(values_) + ")");
    }

private:
    const Figures *FiguresFor(int values) const {
        for (const auto &[width, figures] : byWidth_)
            if (width == values) return figures.get();
        return nullptr;
    }

    std::string_view section_;
    int values_;
    std::vector<std::pair<int, std::unique_ptr<Figures>>> byWidth_;  // by values per line
};

// The columns of a row: the payment system's where it has them, then the
// figures its line's width gives.
struct RowColumns {
    std::span<const Column> head;
    const SectionColumns *figures;
};

// The first of a territory's lines that passes `test`, nullptr when none does.
template <typename Test>
const Line *First(std::span<const Line *const> lines, Test test) {
    for (const Line *l : lines)
        if (test(*l)) return l;
    return nullptr;
}

// A line of the territory: value 1 empty and value 2 the code, as written.
struct Prefix {
    std::string text;
    explicit Prefix(std::string_view code) : text("\"\",\"" + std::string(code) + "\",\"") {}
    bool Of(const Line &line) const { return StartsWith(line.text, text); }
    // A test of a line of the territory with this line end.
    auto Ending(const std::string &ending) const {
        return [this, &ending](const Line &l) { return Of(l) && EndsWithText(ending, l.text); };
    }
};

// A person type's part of a territory in section 1: its total line opens its
// element, a payment system's line opens a КодПС group, the card lines are
// rows in it.
struct PersonPart {
    std::string element;  // ФЛ, ЮЛ
    std::string header;
    std::string group;
    std::vector<LineKind> cards;
    std::vector<bool> prepaidAfter;  // a card row followed by an empty ПРЕДОПЛАЧ
};

PersonPart MakePersonPart(std::string_view element, std::string_view type, char rows, char total,
                          std::span<const CardKind> cards, bool fixedPrepaid) {
    PersonPart p{std::string(element), Ending({type, Tag(total), kMainLine, ""}),
                 Ending({type, Tag(rows), kMainLine, ""}), {}, {}};
    for (const CardKind &c : cards) {
        p.cards.push_back({Ending({type, Tag(rows), c.lineKind, ""}), Opening(c.element)});
        p.prepaidAfter.push_back(fixedPrepaid && c.element == kCreditElement);
    }
    return p;
}

class Body {
public:
    Body(Context &ctx, const FormDescriptor &form, const Layout &layout)
        : ctx_(ctx), form_(form), l_(layout), out_(ctx.OutputLines),
          r1_(kF1, "Р1_Графа", layout, [](const Layout &l) { return l.s1.figures; }, Section1Values),
          r2_(kF2, "Р2_Графа", layout, [](const Layout &l) { return l.s2.figures; }, Section2Values),
          r3_(kF3, "Р3_Графа", layout, [](const Layout &l) { return l.s3.figures; }, Section3Values),
          t_(layout.territory) {}

    void Write() {
        WriteSection1();
        WriteSection2();
        WriteSection3();
    }

private:
    RowColumns Plain(const SectionColumns &f) const { return {{}, &f}; }
    RowColumns WithPaymentSystem(const SectionColumns &f) const { return {kPaymentSystemColumns, &f}; }

    void Row(LineList &to, std::string_view opening, const RowColumns &columns, const Line &line,
             std::string_view closing, std::string_view omitted = {}, bool always = true) {
        const SectionLine values = ParseSectionLine(line.text);
        WriteAttrRow(to, opening, {columns.head, columns.figures->Of(values, line.number)}, values, closing, omitted,
                     always);
    }
    void Row(std::string_view opening, const RowColumns &columns, const Line &line, std::string_view closing,
             std::string_view omitted = {}, bool always = true) {
        Row(out_, opening, columns, line, closing, omitted, always);
    }

    // The territory element: opened by its first start line, with the block's
    // columns, or else with the code alone.
    std::string TerritoryOpening(std::string_view code) const {
        return "<" + t_ + " " + t_ + "=\"" + std::string(code) + "\" ";
    }
    void OpenTerritory(std::string_view code, const Line *start, const RowColumns &columns,
                       std::string_view omitted = {}) {
        if (start) Row(TerritoryOpening(code), columns, *start, ">", omitted);
        else out_.Add("<" + t_ + " " + t_ + "=\"" + std::string(code) + "\">");
    }
    void CloseTerritory() { out_.Add(EndTag(t_)); }

    // A short section writes nothing, or in the versions that say so its empty wrapper.
    bool Skipped(const Section &s, std::string_view wrapper) {
        if (s.processed) return false;
        if (l_.shortSectionWrappers) {
            out_.Add(StartTag(wrapper));
            out_.Add(EndTag(wrapper));
        }
        return true;
    }

    // --- Section 1 ------------------------------------------------------------

    void Person(std::span<const Line *const> lines, const Prefix &prefix, const PersonPart &p) {
        bool open = false, group = false;
        if (const Line *header = First(lines, prefix.Ending(p.header))) {
            Row(Opening(p.element), Plain(r1_), *header, ">");
            open = true;
        }
        // Rows without the total line still stand inside their element.
        auto ensureOpen = [&] {
            if (!open) out_.Add(Opening(p.element) + ">");
            open = true;
        };
        for (const Line *l : lines) {
            if (!prefix.Of(*l)) continue;
            if (EndsWithText(p.group, l->text)) {
                if (group) out_.Add(std::string(kPaymentSystemEnd));
                ensureOpen();
                Row(kPaymentSystemOpening, WithPaymentSystem(r1_), *l, ">");
                group = true;
                continue;
            }
            for (std::size_t k = 0; k < p.cards.size(); ++k) {
                if (!p.cards[k].Selects(*l)) continue;
                ensureOpen();
                Row(p.cards[k].opening, Plain(r1_), *l, "/>");
                if (p.prepaidAfter[k]) out_.Add(Opening(kPrepaidElement) + "/>");
                break;
            }
        }
        if (group) out_.Add(std::string(kPaymentSystemEnd));
        if (open) out_.Add(EndTag(p.element));
    }

    void WriteSection1() {
        const Section1 &s1 = l_.s1;
        Section s = Load(ctx_, form_, l_, kF1);
        if (Skipped(s, kS1Territories)) return;
        const std::string heading = Ending({"", Tag(kB1Heading), kMainLine, ""});
        for (const Line &l : s.lines)
            if (EndsWithText(heading, l.text)) s.List(l.code);

        const PersonPart persons[] = {
            MakePersonPart(kPhysical, kPhysicalType, kB1PhysicalRows, kB1PhysicalTotal, s1.physical, false),
            MakePersonPart(kLegal, kLegalType, kB1LegalRows, kB1LegalTotal, s1.legal, s1.legalFixedPrepaid),
        };
        out_.Add(StartTag(kS1Territories));
        for (const TextView code : s.territories) {
            const Prefix prefix(code);
            OpenTerritory(code, nullptr, Plain(r1_));  // without columns, whatever its lines
            for (const PersonPart &p : persons) Person(s.Of(code), prefix, p);
            CloseTerritory();
        }
        out_.Add(EndTag(kS1Territories));

        const std::string start = Ending({"", Tag(kB1TerritoryTotals), kMainLine, ""});
        std::vector<LineKind> cards;
        for (const CardKind &c : s1.territory)
            cards.push_back({Ending({"", Tag(kB1TerritoryTotals), c.lineKind, ""}), Opening(c.element)});
        out_.Add(StartTag(kS1TerritoryTotals));
        for (const TextView code : s.territories) {
            const Prefix prefix(code);
            const std::span<const Line *const> lines = s.Of(code);
            OpenTerritory(code, First(lines, prefix.Ending(start)), Plain(r1_));
            for (const Line *l : lines) {
                if (!prefix.Of(*l)) continue;
                for (const LineKind &k : cards)
                    if (k.Selects(*l)) {
                        Row(k.opening, Plain(r1_), *l, "/>");
                        break;
                    }
            }
            CloseTerritory();
        }
        out_.Add(EndTag(kS1TerritoryTotals));

        // The credit organisation's elements, each one pass over all lines.
        for (std::string_view wrapper : kS1KoWrappers) {
            std::vector<LineKind> rows;
            for (const KoLine &k : s1.ko)
                if (k.wrapper == wrapper)
                    rows.push_back({Ending({"", Tag(kB1Ko), k.lineKind, ""}), Opening(k.leaf)});
            if (rows.empty()) continue;
            out_.Add(StartTag(wrapper));
            for (const Line &l : s.lines)
                for (const LineKind &k : rows)
                    if (k.Selects(l)) {
                        Row(k.opening, Plain(r1_), l, "/>");
                        break;
                    }
            out_.Add(EndTag(wrapper));
        }
    }

    // --- Section 2 ------------------------------------------------------------

    void WriteSection2() {
        const Section2 &s2 = l_.s2;
        Section s = Load(ctx_, form_, l_, kF2);
        if (Skipped(s, kS2Territories)) return;
        const std::string totalLabel = Quoted(kTerritoryTotalLabel);
        for (const Line &l : s.lines)
            if (Contains(l.text, totalLabel)) s.List(l.code);

        const std::string territoryLine = Ending({Tag(kB2Territory), kTotalLine, ""}, true);
        const std::string territoryLineAfterEmpty = Ending({"", Tag(kB2Territory), kTotalLine, ""});
        const std::string paymentSystem = Ending({Tag(kB2Territory), kMainLine, ""});
        const std::string further = Ending({Tag(kB2Territory), kFurtherLine, kContinued});
        auto isTerritoryLine = [&](const Line &l) {
            if (!s2.territoryByFirstOccurrence) return EndsWithText(territoryLine, l.text);
            auto endsThere = [&](const std::string &tags) {
                const std::size_t p = l.text.find(tags);
                return p != std::string::npos && p + tags.size() == l.text.size();
            };
            return endsThere(territoryLine) || endsThere(territoryLineAfterEmpty);
        };

        out_.Add(StartTag(kS2Territories));
        for (const TextView code : s.territories) {
            const Prefix prefix(code);
            const std::span<const Line *const> lines = s.Of(code);
            OpenTerritory(code, First(lines, isTerritoryLine), Plain(r2_));
            // The first payment system shares the territory's heading line: it is
            // written only when it has a value.
            for (const Line *l : lines)
                if (EndsWithText(paymentSystem, l->text))
                    Row(kPaymentSystemOpening, WithPaymentSystem(r2_), *l, "/>", {}, false);
            for (const Line *l : lines)
                if (prefix.Of(*l) && EndsWithText(further, l->text))
                    Row(kPaymentSystemOpening, WithPaymentSystem(r2_), *l, "/>");
            CloseTerritory();
        }
        out_.Add(EndTag(kS2Territories));

        KoElement(s, kS2Ko, Ending({Tag(kB2Ko), kMainLine, ""}, true), kKoLeaf, Plain(r2_));
        if (s2.contactless)
            KoElement(s, kS2Contactless, Ending({Tag(kB2Ko), kS2ContactlessLine, ""}, true), kS2ContactlessLeaf,
                      Plain(r2_));
    }

    // A wrapper written whenever its section is, holding a row per line of its kind.
    void KoElement(const Section &s, std::string_view wrapper, const std::string &ending, std::string_view leaf,
                   const RowColumns &columns, std::string_view omitted = {}) {
        out_.Add(StartTag(wrapper));
        for (const Line &l : s.lines)
            if (EndsWithText(ending, l.text)) Row(Opening(leaf), columns, l, "/>", omitted);
        out_.Add(EndTag(wrapper));
    }

    // --- Section 3 ------------------------------------------------------------

    void Subsection(std::span<const Line *const> lines, const Prefix &prefix, int sub) {
        const Section3 &s3 = l_.s3;
        const char block = SubsectionBlock(sub);
        const std::string header = Ending({Tag(block), kTotalLine, ""}, true);
        const std::string first = Ending({Tag(block), kMainLine, ""}, true);
        const std::string further = Ending({Tag(block), kFurtherLine, kContinued}, true);
        const std::string name = std::string(kS3ElementPrefix) + std::string(Tag(static_cast<char>('0' + sub)));
        const std::string opening = s3.subsectionsByMark ? Opening(kS3Subsection) + std::string(kS3Subsection) +
                                                               "=\"" + name + "\" "
                                                         : Opening(name);
        bool open = false;
        if (const Line *h = First(lines, prefix.Ending(header))) {
            Row(opening, Plain(r3_), *h, ">", s3.rowsOmit);
            open = true;
        }
        // Subsection elements stand in every territory, with or without lines.
        if (!open && !s3.subsectionsByMark) {
            out_.Add(StartTag(name));
            open = true;
        }
        for (const Line *l : lines) {
            if (!prefix.Of(*l) || !(EndsWithText(first, l->text) || EndsWithText(further, l->text))) continue;
            if (!open) out_.Add(opening + ">");
            open = true;
            Row(kPaymentSystemOpening, WithPaymentSystem(r3_), *l, "/>", s3.rowsOmit);
        }
        if (open) out_.Add(EndTag(s3.subsectionsByMark ? std::string(kS3Subsection) : name));
    }

    // A wrapper written only when it holds a row.
    void Buffered(const Section &s, std::string_view wrapper, std::initializer_list<std::string> endings,
                  std::string_view opening, const RowColumns &columns) {
        LineList buffer;
        for (const Line &l : s.lines)
            for (const std::string &e : endings)
                if (EndsWithText(e, l.text)) {
                    Row(buffer, opening, columns, l, "/>");
                    break;
                }
        if (buffer.Empty()) return;
        out_.Add(StartTag(wrapper));
        for (const TextView line : buffer) out_.Add(line);
        out_.Add(EndTag(wrapper));
    }

    void WriteSection3() {
        const Section3 &s3 = l_.s3;
        Section s = Load(ctx_, form_, l_, kF3);
        if (Skipped(s, kS3Territories)) return;
        const std::string subsectionLabel = "\"" + std::string(kS3ElementPrefix) + " ";
        const std::string sub4Label = "\"" + std::string(kS3ElementPrefix) + "4";
        const std::string heading = Ending({"", Tag(kB3Heading), kMainLine, ""});
        const std::string start = Ending({Tag(kB3TerritoryTotal), kMainLine, ""}, true);
        for (const Line &l : s.lines) {
            const bool key = (Contains(l.text, subsectionLabel) && !Contains(l.text, sub4Label)) ||
                             EndsWithText(heading, l.text) || EndsWithText(start, l.text);
            if (key && !l.code.empty()) s.List(l.code);
        }

        out_.Add(StartTag(kS3Territories));
        for (const TextView code : s.territories) {
            const Prefix prefix(code);
            const std::span<const Line *const> lines = s.Of(code);
            OpenTerritory(code, First(lines, prefix.Ending(start)), Plain(r3_), s3.territoryOmits);
            for (int sub = 1; sub <= 3; ++sub) Subsection(lines, prefix, sub);
            CloseTerritory();
        }
        out_.Add(EndTag(kS3Territories));

        const std::string_view sub4 = Tag(kB3Sub4);
        Buffered(s, kS3Sub4, {Ending({sub4, kMainLine, ""}, true), Ending({sub4, kFurtherLine, kContinued}, true)},
                 kPaymentSystemOpening, WithPaymentSystem(r3_));
        Buffered(s, kS3Sub4Total, {Ending({sub4, kTotalLine, ""}, true)}, Opening(kS3Sub4TotalLeaf), Plain(r3_));
        KoElement(s, kS3Ko, Ending({Tag(kB3Ko), kMainLine, ""}, true), kKoLeaf, Plain(r3_), s3.rowsOmit);
    }

    Context &ctx_;
    const FormDescriptor &form_;
    const Layout &l_;
    LineList &out_;
    SectionColumns r1_, r2_, r3_;
    std::string t_;  // the territory element
};

}  // namespace

void MergeFtx(Context &ctx, const FormDescriptor &form) {
    ctx.ScratchLines.Clear();
    const SectionBody note = FindNamedSection(ctx, "F250_PZ", 10000);
    for (int i = note.First(); i <= note.Last(); ++i)
        ctx.ScratchLines.Add(Quoted(QuotedValue(ctx.InputLines[i], 3)));
    CollectFtx4Texts(ctx, FindNamedSection(ctx, form.noData.ftx4Section, 10000));
    MoveFtxSectionToEnd(ctx, {}, ctx.ScratchLines.Count());
}

namespace {

// The report is without data when its no-data section has exactly one line,
// or when it holds each section's empty-section line once: the fixed
// markers, or the lines of the version's own widths.
bool WithoutData(Context &ctx, const FormDescriptor &form, const Layout &layout) {
    if (FindNamedSection(ctx, form.noData.ftx4Section, 100).Count() == 1) return true;
    const std::array<std::string, 3> own = NoDataLines(layout);
    int markers = 0;
    for (const TextView line : ctx.InputLines)
        if ((markers += EmptySectionMarks(line, own)) > 3) return false;
    return markers == 3;
}

}  // namespace

// Decided this late, after the merge, so the marker lines the merge moved count.
void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &version) {
    const Layout &row = version.layout.As<Layout>();
    const bool withoutData = WithoutData(ctx, form, row);
    ctx.SodFields[15] = withoutData ? "0" : "1";
    ctx.ScratchLines.Clear();
    if (withoutData) {
        WriteNoDataElement(ctx, form, NoData::SectionCode);
        return;
    }
    const Layout &layout = row.writtenAs.empty() ? row : *FindLayout(row.writtenAs);
    ctx.OutputLines.Add(std::string(form.toXml.dataOpen));
    Body(ctx, form, layout).Write();
    ctx.OutputLines.Add(std::string(form.toXml.dataClose));
}

}  // namespace quarnxml::form0409250

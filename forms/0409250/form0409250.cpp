// Form 0409250: payment cards by territory, person type and payment system
// (section 1), payment systems by territory (sections 2 and 3). One reader
// walks the form's layout description (layout.h) for every metadata
// version; each section is one pass over the node table's path index. The
// one writer of the other direction is in writer.cpp.
#include "forms/0409250/form0409250.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/quarn_out.h"
#include "core/region_table.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_to_quarn.h"
#include "forms/0409250/layout.h"
#include "forms/0409250/writer.h"
#include "forms/shared/element_keys.h"

namespace quarnxml::form0409250 {

namespace {

constexpr auto npos = std::string_view::npos;

std::string Cat(std::initializer_list<std::string_view> parts) {
    std::string s;
    for (std::string_view p : parts) s += p;
    return s;
}

// The value of attribute `name` (given with its "="), `absent` when the
// text does not carry it.
std::string_view ValueOr(std::string_view attrs, std::string_view name, std::string_view absent) {
    TextView v;
    return FindXmlAttribute(attrs, name, v) ? std::string_view(v) : absent;
}

std::string_view ValueOf(std::string_view attrs, std::string_view name) { return ReadXmlAttributeView(attrs, name); }

// A Quarn value line being built, written by the one value-line writer.
class Line {
public:
    Line &operator()(std::string_view v) {
        values_.emplace_back(v);
        return *this;
    }
    Line &operator()(char c) { return (*this)(std::string_view(&c, 1)); }
    Line &Empty(int n) {
        for (int i = 0; i < n; ++i) (*this)(std::string_view());
        return *this;
    }
    // The values of `names` in an attribute text, `absent` for a name that
    // does not occur.
    Line &Values(std::string_view attrs, std::span<const std::string> names, std::string_view absent) {
        XmlAttributeReader reader(attrs);
        TextView v;
        for (const std::string &n : names) (*this)(reader.Find(n, v) ? std::string_view(v) : absent);
        return *this;
    }
    std::string Take() { return ValueLine(values_); }

private:
    std::vector<std::string> values_;
};

// Attribute names with their "=": "КодПС=", "НаимПС=" (for a payment
// system's row) and the figures stem + 4 onward.
std::vector<std::string> Names(std::string_view stem, int figures, bool paymentSystem) {
    std::vector<std::string> names;
    if (paymentSystem) names = {"КодПС=", "НаимПС="};
    for (int k = 4; k < 4 + figures; ++k) names.push_back(std::string(stem) + IntToStr(k) + "=");
    return names;
}

std::string_view Digit(int d) { return Tag(static_cast<char>('0' + d)); }

// The state of one body run. The sections are read from the elements of
// the data element in document order, those without attributes too, each
// where it stands; a text inside one is no element. An index is a place in
// that list.
struct Reader {
    Context &ctx;
    const Layout &layout;
    const NodeTable &nodes;
    LineList &out;
    std::vector<ElementAt> elements;

    Reader(Context &c, const Layout &l, LineList &o)
        : ctx(c), layout(l), nodes(c.XmlNodes), out(o), elements(nodes.ElementsWithPathPrefix(kData)) {}

    int Count() const { return static_cast<int>(elements.size()); }
    std::string_view Attrs(int i) const { return elements[static_cast<std::size_t>(i)].comm; }
    std::string_view PathOf(int i) const { return elements[static_cast<std::size_t>(i)].tagb; }
    // The code of a territory element: its attribute named like the element,
    // empty where the element carries none.
    std::string_view TerritoryCode(int i) const { return ValueOf(Attrs(i), Cat({layout.territory, "="})); }
    // The attribute text of the last element with the path, empty when none
    // (or when it has no attributes); `found` tells whether there is one.
    std::string_view LastAttrs(const std::string &path, bool *found = nullptr) const {
        ElementWalk walk = nodes.WalkElementsWithPath(path);
        ElementAt e, last;
        while (walk.Next(e)) last = e;
        if (found) *found = static_cast<bool>(last);
        return last.comm;
    }
    void Add(Line &line) { out.Add(line.Take()); }
    // Whether the XML holds an element of one of the paths.
    bool HasAny(std::initializer_list<std::string> paths) const {
        for (const std::string &p : paths) {
            ElementWalk walk = nodes.WalkElementsWithPath(p);
            if (ElementAt e; walk.Next(e)) return true;
        }
        return false;
    }
};

// --- Section 1 ----------------------------------------------------------------

enum class Role : std::uint8_t {
    None,
    Territory,
    Physical,
    PhysicalPs,
    PhysicalCard,
    Legal,
    LegalPs,
    LegalCard,
    Total,       // a territory-total element
    TotalCard,   // one of its children
    CloseTotals, // the credit organisation's settlement cards: ends the last territory-total element
};

struct Kind {
    Role role = Role::None;
    std::uint8_t card = 0;  // index in the card kinds of the block
};

// A person type's part of a territory.
struct PersonPart {
    std::string_view type;  // person type tag
    char block;             // block of its payment-system and card rows
    std::string_view label; // value 3 of a payment-system row
    std::span<const CardKind> cards;
    Role ps, card;
};

struct Section1Reader {
    Reader &r;
    const Section1 &s;
    std::vector<std::string> figures = Names("Р1_Графа", s.figures, false);
    std::vector<std::string> psNames = Names("Р1_Графа", s.figures, true);
    std::vector<Kind> kinds;
    std::string_view code;    // of the territory being written
    std::string region;

    // A card row of a payment system: its code, then the figures of the card
    // element (all empty for an absent one) and the tags.
    std::string BuildSection1Row(std::string_view attrs, std::string_view psCode, const CardKind &k,
                                 const PersonPart &p) {
        Line l;
        l("")(code)("")(psCode)(k.label).Values(attrs, figures, "")(k.cardKind)(p.type)(p.block)(k.lineKind)("");
        return l.Take();
    }

    // A totals line; value 3 holds the region name on the territory's own
    // total line only.
    std::string BuildTotalRow(std::string_view attrs, std::string_view label, std::string_view cardKind,
                              std::string_view type, char block, std::string_view lineKind) {
        const bool territoryLine = cardKind == "0" && type.empty() && block == kB1TerritoryTotals && lineKind == "1";
        Line l;
        l("")(code)(territoryLine ? std::string_view(region) : std::string_view())("")(label);
        l.Values(attrs, figures, "")(cardKind)(type)(block)(lineKind)("");
        return l.Take();
    }

    // The role of each element, by its path alone.
    void Classify(const std::string &territory, const std::string &totals) {
        std::vector<std::pair<std::string, Kind>> roles;
        auto mark = [&](std::string path, Role role, std::size_t card = 0) {
            roles.emplace_back(std::move(path), Kind{role, static_cast<std::uint8_t>(card)});
        };
        mark(territory, Role::Territory);
        const std::string physical = territory + std::string(kPhysical), legal = territory + std::string(kLegal);
        const std::string physicalPs = physical + std::string(kPaymentSystem);
        const std::string legalPs = legal + std::string(kPaymentSystem);
        mark(physical, Role::Physical);
        mark(physicalPs, Role::PhysicalPs);
        for (std::size_t k = 0; k < s.physical.size(); ++k)
            mark(physicalPs + std::string(s.physical[k].element), Role::PhysicalCard, k);
        mark(legal, Role::Legal);
        mark(legalPs, Role::LegalPs);
        for (std::size_t k = 0; k < s.legal.size(); ++k)
            mark(legalPs + std::string(s.legal[k].element), Role::LegalCard, k);
        mark(totals, Role::Total);
        for (std::size_t k = 0; k < s.territory.size(); ++k)
            mark(totals + std::string(s.territory[k].element), Role::TotalCard, k);
        mark(Cat({kData, kS1ByCardKind, kSettlementElement}), Role::CloseTotals);
        // Of two roles of one path the later holds.
        std::unordered_map<std::string_view, Kind> byPath;
        for (const auto &[path, kind] : roles) byPath[path] = kind;
        kinds.clear();
        kinds.reserve(r.elements.size());
        for (const ElementAt &e : r.elements) {
            const auto it = byPath.find(e.tagb);
            kinds.push_back(it == byPath.end() ? Kind{} : it->second);
        }
    }
    Role RoleOf(int i) const { return kinds[static_cast<std::size_t>(i)].role; }

    // The payment systems of one person type in the elements first..last:
    // `entries` are their elements in order, with any element that only
    // closes the range of the one before it.
    void PaymentSystems(const std::vector<int> &entries, int last, const PersonPart &p) {
        std::vector<std::string> pending(p.cards.size());
        for (std::size_t e = 0; e < entries.size(); ++e) {
            const int first = entries[e];
            if (RoleOf(first) != p.ps) continue;
            const int end = e + 1 < entries.size() ? entries[e + 1] - 1 : last;
            const std::string_view psCode = ValueOf(r.Attrs(first), "КодПС=");
            for (std::string &row : pending) row.clear();
            for (int j = first; j <= end; ++j) {
                const Kind k = kinds[static_cast<std::size_t>(j)];
                if (k.role == p.ps) {
                    Line l;
                    l("")(code)(p.label).Values(r.Attrs(j), psNames, "")("0")(p.type)(p.block)("1")("");
                    r.Add(l);
                } else if (k.role == p.card) {
                    pending[k.card] = BuildSection1Row(r.Attrs(j), psCode, p.cards[k.card], p);
                }
            }
            for (std::size_t k = 0; k < p.cards.size(); ++k) {
                if (!pending[k].empty()) r.out.Add(std::move(pending[k]));
                else if (!p.cards[k].onlyIfPresent)
                    r.out.Add(BuildSection1Row({}, psCode, p.cards[k], p));
            }
        }
    }

    void Run() {
        const Layout &L = r.layout;
        const std::string territory = Cat({kData, kS1Territories, L.territory});
        const std::string totals = Cat({kData, kS1TerritoryTotals, L.territory});
        Classify(territory, totals);
        const int count = r.Count();

        std::vector<int> territories, index;  // index: the territory-total elements and what closes them
        for (int i = 0; i < count; ++i) {
            const Role role = RoleOf(i);
            if (role == Role::Territory) territories.push_back(i);
            if (role == Role::Total || role == Role::CloseTotals) index.push_back(i);
        }
        r.out.Add(BeginForm(kF1));
        // Without territories the credit organisation's totals, where the XML
        // holds them, stand alone, as the text direction reads them.
        bool koTotals = false;
        for (const KoLine &ko : s.ko) koTotals = koTotals || r.HasAny({Cat({kData, ko.wrapper, ko.leaf})});
        if (territories.empty() && !koTotals) {
            r.out.Add(NoDataLines(L)[0]);
            r.out.Add(EndForm(kF1));
            return;
        }

        // The children of each territory-total element, read once: up to the
        // next element of the index, the last one up to the end of its subtree.
        const std::size_t slotCount = 1 + s.territory.size();
        std::vector<std::vector<std::string_view>> slots;
        std::vector<std::vector<bool>> slotSet;
        std::unordered_map<std::string_view, std::vector<std::size_t>> byCode;
        for (std::size_t e = 0; e < index.size(); ++e) {
            const int first = index[e];
            if (RoleOf(first) != Role::Total) continue;
            int end = first;
            if (e + 1 < index.size()) {
                end = index[e + 1] - 1;
            } else {
                while (end + 1 < count && r.PathOf(end + 1).starts_with(totals)) ++end;
            }
            std::vector<std::string_view> found(slotCount);
            std::vector<bool> set(slotCount, false);
            for (int j = first; j <= end; ++j) {
                const Kind k = kinds[static_cast<std::size_t>(j)];
                const std::size_t slot = k.role == Role::Total ? 0 : k.role == Role::TotalCard ? 1u + k.card : slotCount;
                if (slot == slotCount) continue;
                found[slot] = r.Attrs(j);
                set[slot] = true;
            }
            byCode[r.TerritoryCode(first)].push_back(slots.size());
            slots.push_back(std::move(found));
            slotSet.push_back(std::move(set));
        }

        const PersonPart physical{kPhysicalType, kB1PhysicalRows, kPhysicalLabel, s.physical, Role::PhysicalPs,
                                  Role::PhysicalCard};
        const PersonPart legal{kLegalType, kB1LegalRows, kLegalLabel, s.legal, Role::LegalPs, Role::LegalCard};
        for (std::size_t t = 0; t < territories.size(); ++t) {
            const int first = territories[t];
            int last;
            if (t + 1 < territories.size()) {
                last = territories[t + 1] - 1;
            } else {
                // Up to the first territory-total element after it, or to the last element.
                last = first;
                while (last + 1 < count && RoleOf(last + 1) != Role::Total) ++last;
            }
            code = r.TerritoryCode(first);
            region = RegionName(r.ctx, code);
            Line heading;
            heading(IntToStr(static_cast<long long>(t) + 1))(code)(region).Empty(2 + s.figures + 2);
            heading(kB1Heading)("1")("");
            r.Add(heading);

            // A person type's element without attributes is what the other
            // direction writes around rows without their total line: it gives none.
            std::vector<int> entries;
            int physicalNode = -1, legalNode = -1;
            for (int j = first; j <= last; ++j) {
                const Role role = RoleOf(j);
                if (role == Role::PhysicalPs || (s.legalClosesPhysical && role == Role::Legal)) entries.push_back(j);
                const bool total = r.elements[static_cast<std::size_t>(j)].HasAttributes();
                if (role == Role::Physical && total) physicalNode = j;
                if (role == Role::Legal && total) legalNode = j;
            }
            PaymentSystems(entries, last, physical);
            if (physicalNode >= 0)
                r.out.Add(BuildTotalRow(r.Attrs(physicalNode), kPhysicalTotalLabel, "", kPhysicalType,
                                        kB1PhysicalTotal, "1"));
            entries.clear();
            for (int j = first; j <= last; ++j)
                if (RoleOf(j) == Role::LegalPs) entries.push_back(j);
            PaymentSystems(entries, last, legal);
            if (legalNode >= 0)
                r.out.Add(BuildTotalRow(r.Attrs(legalNode), kLegalTotalLabel, "", kLegalType,
                                        kB1LegalTotal, "1"));

            // Every territory-total element with this code; per line the last node wins.
            std::vector<std::string_view> mine(slotCount);
            std::vector<bool> mineSet(slotCount, false);
            if (auto it = byCode.find(code); it != byCode.end()) {
                for (std::size_t e : it->second)
                    for (std::size_t k = 0; k < slotCount; ++k)
                        if (slotSet[e][k]) mine[k] = slots[e][k], mineSet[k] = true;
            }
            r.out.Add(BuildTotalRow(mine[0], kTerritoryTotalLabel, "0", "", kB1TerritoryTotals, "1"));
            for (std::size_t k = 0; k < s.territory.size(); ++k) {
                const CardKind &c = s.territory[k];
                if (!mineSet[k + 1] && c.onlyIfPresent) continue;
                r.out.Add(BuildTotalRow(mine[k + 1], c.label, c.cardKind, "", kB1TerritoryTotals,
                                        c.lineKind));
            }
        }

        for (const KoLine &ko : s.ko) {
            bool found = false;
            const std::string_view attrs = r.LastAttrs(Cat({kData, ko.wrapper, ko.leaf}), &found);
            if (!found && ko.onlyIfPresent) continue;
            Line l;
            l.Empty(4)(ko.label).Values(attrs, figures, "")(ko.cardKind)("")(kB1Ko)(ko.lineKind)("");
            r.Add(l);
        }
        r.out.Add(EndForm(kF1));
    }
};

// --- Sections 2 and 3 -----------------------------------------------------------

// A territory of section 2 or 3: its element and its last element, the one
// before the next territory's or, for the last territory, the end of the run
// of elements whose path holds `runKey` (the section and territory element
// names).
struct TerritoryRange {
    int first = 0, last = 0;
};

std::vector<TerritoryRange> TerritoryRanges(const Reader &r, const std::string &runKey) {
    const std::string path = Cat({kData, runKey});
    const int count = r.Count();
    std::vector<int> starts;
    for (int i = 0; i < count; ++i)
        if (r.PathOf(i) == path) starts.push_back(i);
    std::vector<TerritoryRange> ranges;
    for (std::size_t t = 0; t < starts.size(); ++t) {
        int last = starts[t];
        if (t + 1 < starts.size()) {
            last = starts[t + 1] - 1;
        } else {
            while (last + 1 < count && Contains(r.PathOf(last + 1), runKey)) ++last;
        }
        ranges.push_back({starts[t], last});
    }
    return ranges;
}

// A section without territories: its one no-data line.
void NoDataSection(Reader &r, std::string_view name, int section) {
    r.out.Add(BeginForm(name));
    r.out.Add(NoDataLines(r.layout)[static_cast<std::size_t>(section - 1)]);
    r.out.Add(EndForm(name));
}

void ReadSection2(Reader &r) {
    const Section2 &s = r.layout.s2;
    const std::vector<std::string> figures = Names("Р2_Графа", s.figures, false);
    const std::vector<std::string> psNames = Names("Р2_Графа", s.figures, true);
    const std::vector<TerritoryRange> territories = TerritoryRanges(r, Cat({kS2Territories, r.layout.territory}));
    const bool koTotals = r.HasAny({Cat({kData, kS2Ko, kKoLeaf}), Cat({kData, kS2Contactless, kS2ContactlessLeaf})});
    if (territories.empty() && !koTotals)
        return NoDataSection(r, kF2, 2);
    r.out.Add(BeginForm(kF2));
    for (std::size_t t = 0; t < territories.size(); ++t) {
        const auto [first, last] = territories[t];
        const std::string_view code = r.TerritoryCode(first);
        const std::string region = RegionName(r.ctx, code);
        // The payment systems: the elements in the territory.
        std::vector<int> systems;
        for (int j = first + 1; j <= last; ++j) systems.push_back(j);
        Line head;
        head(IntToStr(static_cast<long long>(t) + 1))(code)(region);
        if (systems.empty()) head.Empty(2 + s.figures);
        else head.Values(r.Attrs(systems.front()), psNames, "");
        head(kB2Territory)(kMainLine)("");
        r.Add(head);
        for (std::size_t n = 1; n < systems.size(); ++n) {
            Line l;
            l("")(code)("").Values(r.Attrs(systems[n]), psNames, "")(kB2Territory)(kFurtherLine)(kContinued);
            r.Add(l);
        }
        Line total;
        total("")(code)(region)("")(kTerritoryTotalLabel).Values(r.Attrs(first), figures, "")(kB2Territory)(kTotalLine)("");
        r.Add(total);
    }
    Line ko;
    ko.Empty(4)(s.koLabel).Values(r.LastAttrs(Cat({kData, kS2Ko, kKoLeaf})), figures, "")(kB2Ko)(kMainLine)("");
    r.Add(ko);
    if (s.contactless) {
        Line l;
        l.Empty(4)(kS2ContactlessLabel);
        l.Values(r.LastAttrs(Cat({kData, kS2Contactless, kS2ContactlessLeaf})), figures, "")(kB2Ko)(kS2ContactlessLine)("");
        r.Add(l);
    }
    r.out.Add(EndForm(kF2));
}

void ReadSection3(Reader &r) {
    const Section3 &s = r.layout.s3;
    const std::vector<std::string> figures = Names("Р3_Графа", s.figures, false);
    const std::vector<std::string> psNames = Names("Р3_Графа", s.figures, true);
    const std::string territoryPath = Cat({kData, kS3Territories, r.layout.territory});
    const std::vector<TerritoryRange> territories = TerritoryRanges(r, Cat({kS3Territories, r.layout.territory}));
    const std::string_view absent = "0";
    const bool koTotals = r.HasAny({Cat({kData, kS3Ko, kKoLeaf}), Cat({kData, kS3Sub4, kPaymentSystem}),
                                    Cat({kData, kS3Sub4Total, kS3Sub4TotalLeaf})});
    if (territories.empty() && !koTotals)
        return NoDataSection(r, kF3, 3);
    r.out.Add(BeginForm(kF3));

    // Per element: the subsection (1 to 3) whose row or total it is, 0 for
    // none. A row belongs to the subsection element around it, whose value
    // the other direction always writes; in the versions of one element per
    // subsection, one without attributes is what that direction writes for a
    // subsection without its total line, and gives none.
    const int count = r.Count();
    std::vector<std::uint8_t> rowOf(static_cast<std::size_t>(count), 0), totalOf(rowOf);
    if (s.subsectionsByMark) {
        const std::string path = territoryPath + std::string(kS3Subsection);
        const std::string rowPath = path + std::string(kPaymentSystem);
        std::int32_t around = 0;
        std::uint8_t sub = 0;
        for (int i = 0; i < count; ++i) {
            const ElementAt &e = r.elements[static_cast<std::size_t>(i)];
            if (e.tagb == path) {
                const std::string value = RequiredKey(e, kS3Subsection, kS3Subsection);
                around = e.num;
                sub = 0;
                for (std::uint8_t n = 1; n <= 3; ++n)
                    if (value == Cat({kS3ElementPrefix, Digit(n)})) sub = n;
                totalOf[static_cast<std::size_t>(i)] = sub;
            } else if (e.tagb == rowPath && e.parent == around) {
                rowOf[static_cast<std::size_t>(i)] = sub;
            }
        }
    } else {
        for (std::uint8_t n = 1; n <= 3; ++n) {
            const std::string path = Cat({territoryPath, kS3ElementPrefix, Digit(n)});
            const std::string rowPath = path + std::string(kPaymentSystem);
            for (int i = 0; i < count; ++i) {
                const ElementAt &e = r.elements[static_cast<std::size_t>(i)];
                if (e.tagb == rowPath) rowOf[static_cast<std::size_t>(i)] = n;
                if (e.tagb == path && e.HasAttributes()) totalOf[static_cast<std::size_t>(i)] = n;
            }
        }
    }

    for (std::size_t t = 0; t < territories.size(); ++t) {
        const auto [first, last] = territories[t];
        // Every territory of this section is written with its code.
        const std::string code = RequiredKey(r.elements[static_cast<std::size_t>(first)], r.layout.territory,
                                             r.layout.territory);
        const std::string region = RegionName(r.ctx, code);
        Line head;
        head(IntToStr(static_cast<long long>(t) + 1))(code)(region).Empty(2 + s.figures + 1)(kB3Heading)(kMainLine)("");
        r.Add(head);
        std::array<std::vector<int>, 3> rows, totals;
        for (int j = first; j <= last; ++j) {
            if (const int sub = rowOf[static_cast<std::size_t>(j)]) rows[static_cast<std::size_t>(sub - 1)].push_back(j);
            if (const int sub = totalOf[static_cast<std::size_t>(j)])
                totals[static_cast<std::size_t>(sub - 1)].push_back(j);
        }
        for (int sub = 1; sub <= 3; ++sub) {
            const auto k = static_cast<std::size_t>(sub - 1);
            for (std::size_t n = 0; n < rows[k].size(); ++n) {
                Line l;
                l("")(code)(n == 0 ? kS3SubsectionLabels[k] : std::string_view());
                l.Values(r.Attrs(rows[k][n]), psNames, absent)(Digit(sub))(SubsectionBlock(sub));
                if (n == 0) l(kMainLine)("");
                else l(kFurtherLine)(kContinued);
                r.Add(l);
            }
            for (int j : totals[k]) {
                Line l;
                l("")(code)("")("")(kS3SubsectionTotalLabels[k]).Values(r.Attrs(j), figures, absent);
                l(Digit(sub))(SubsectionBlock(sub))(kTotalLine)("");
                r.Add(l);
            }
        }
        Line total;
        total("")(code)(region)("")(kTerritoryTotalLabel).Values(r.Attrs(first), figures, absent)("")(kB3TerritoryTotal)(kMainLine)("");
        r.Add(total);
    }

    const std::string sub4Path = Cat({kData, kS3Sub4, kPaymentSystem});
    std::vector<int> sub4;
    for (int i = 0; i < count; ++i)
        if (r.PathOf(i) == sub4Path) sub4.push_back(i);
    for (std::size_t n = 0; n < sub4.size(); ++n) {
        Line l;
        l("")("")(n == 0 ? s.sub4Label : std::string_view()).Values(r.Attrs(sub4[n]), psNames, absent)("4")(kB3Sub4);
        if (n == 0) l(kMainLine)("");
        else l(kFurtherLine)(kContinued);
        r.Add(l);
    }
    bool sub4Total = false;
    const std::string_view sub4Attrs = r.LastAttrs(Cat({kData, kS3Sub4Total, kS3Sub4TotalLeaf}), &sub4Total);
    if (sub4Total) {
        Line l;
        l.Empty(4)(kS3SubsectionTotalLabels[3]).Values(sub4Attrs, figures, absent)("4")(kB3Sub4)(kTotalLine)("");
        r.Add(l);
    }
    Line ko;
    ko.Empty(4)(s.koLabel).Values(r.LastAttrs(Cat({kData, kS3Ko, kKoLeaf})), figures, absent)("")(kB3Ko)(kMainLine)("");
    r.Add(ko);
    r.out.Add(EndForm(kF3));
}

// --- Closing sections -----------------------------------------------------------

bool IsTextBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Where the fixed note of F250_PZ ends when the text holds it at `at`, its
// words apart by any blanks and the last one whole; npos when it does not.
std::size_t EndOfNote(std::string_view text, std::size_t at) {
    for (const char c : kNoteLine[2]) {
        if (c != ' ') {
            if (at >= text.size() || text[at] != c) return npos;
            ++at;
            continue;
        }
        if (at >= text.size() || !IsTextBlank(text[at])) return npos;
        while (at < text.size() && IsTextBlank(text[at])) ++at;
    }
    return at == text.size() || IsTextBlank(text[at]) ? at : npos;
}

// The text after the fixed note it begins with, as often as it does: text
// to XML puts the note of F250_PZ ahead of the explanation again, and of a
// text that repeats it gives it once.
std::string_view AfterNote(std::string_view text) {
    std::size_t at = 0;
    for (;;) {
        while (at < text.size() && IsTextBlank(text[at])) ++at;
        const std::size_t end = EndOfNote(text, at);
        if (end == npos) return text.substr(at);
        at = end;
    }
}

// The explanation as the versions with the fixed note write it apart.
std::string_view Explanation(const Layout &layout, std::string_view text) {
    return layout.closing.note ? AfterNote(text) : text;
}

std::string_view ExplanationText(const Context &ctx, std::string_view text) {
    const Layout *layout = FindLayout(ctx.SodFields[3]);
    return layout ? Explanation(*layout, text) : text;
}

// The no-data line of a code: the code, for code "2" the explanation, the
// code's row ("1" to "3"), "1" and an empty value. Any other code (an empty
// one too) is written with no row, so that the report comes back without
// data and with its code.
std::string NoDataLine(std::string_view code, std::string_view explanation) {
    if (code == "0") return ValueLine({"0", "", "1", "1", ""});
    if (code == "1") return ValueLine({"1", "", "2", "1", ""});
    if (code == "2") return ValueLine({"2", NoDataExplanation(explanation), "3", "1", ""});
    return ValueLine({code, "", "", "1", ""});
}

void ReadClosing(Reader &r) {
    const Closing &c = r.layout.closing;
    const std::string root(kRoot);
    const std::string_view rootAttrs = r.LastAttrs(root);
    const std::string_view periodicity = ValueOr(rootAttrs, "Периодичность=", "");
    const std::string_view kind = ValueOr(rootAttrs, "ВидОтчета=", "");
    if (c.tip) {
        // "Квартальная" comes back as its own kind; without PERIOD_AZ another
        // quarterly kind goes with an empty TIP_250, which keeps the contents
        // record's kind and reads as quarterly.
        const bool quarterly = periodicity == "квартальная" && (c.period || kind == kQuarterlyKind);
        r.out.Add(BeginForm(kTip));
        if (quarterly) r.out.Add(ValueLine({"Квартальная"}));
        else if (periodicity == "полугодовая") r.out.Add(ValueLine({"Полугодовая"}));
        r.out.Add(EndForm(kTip));
    }
    if (c.period) {
        r.out.Add(BeginForm(kPeriod));
        r.out.Add(ValueLine({"2", kind, periodicity, ""}));
        r.out.Add(EndForm(kPeriod));
    }
    if (c.note) {
        r.out.Add(BeginForm(kNote));
        Line l;
        for (std::string_view v : kNoteLine) l(v);
        r.Add(l);
        r.out.Add(EndForm(kNote));
    }
    if (c.noData) {
        // After the first НетДанных, each Пояснение gives the line of the
        // report's code (its own, empty where it carries none); without one,
        // the line of the code alone.
        r.out.Add(BeginForm(kFtx4));
        ElementWalk noData = r.nodes.WalkElementsWithPath(root + "НетДанных");
        if (ElementAt first; noData.Next(first)) {
            const std::string_view code = ValueOf(first.comm, "КодНепредставления=");
            bool explained = false;
            ElementWalk explanations = r.nodes.WalkElementsWithPath(root + "Пояснение");
            for (ElementAt e; explanations.Next(e);) {
                if (e.num < first.num) continue;
                explained = true;
                r.out.Add(NoDataLine(code, Explanation(r.layout, r.nodes.OwnText(e))));
            }
            if (!explained) r.out.Add(NoDataLine(code, {}));
        }
        r.out.Add(EndForm(kFtx4));
    }
}

// The reader of every version, over the version's layout row.
void ReadData(Context &ctx, const FormDescriptor &, const FormVersion &version) {
    const Layout &layout = version.layout.As<Layout>();
    ctx.WorkList5.Clear();
    Reader r(ctx, layout, ctx.WorkList5);
    Section1Reader{r, layout.s1}.Run();
    ReadSection2(r);
    ReadSection3(r);
    ReadClosing(r);
}

// The directions differ for v0.2.4. (text to XML has no ceiling); v0.3.4. is
// written as v0.3.4.2 and read as v0.2.4. (the layout rows say so).
constexpr platform::Date k2013_04 = Dotted("01.04.2013");
constexpr platform::Date k2013_10 = Dotted("01.10.2013");
constexpr platform::Date k2017 = Dotted("01.04.2017");

// Each version reads and writes its layout row.
//                                    text to XML                XML to text
constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409250:v0.1.4.",  Before(k2013_04),           Before(k2013_04),
     WriteData, ReadData, nullptr, &kLayoutRows[0]},
    {"urn:cbr-ru:rep0409250:v0.2.4.",  From(k2013_04),             Between(k2013_04, k2013_10),
     WriteData, ReadData, nullptr, &kLayoutRows[1]},
    {"urn:cbr-ru:rep0409250:v0.3.4.",  From(k2013_10),             From(k2013_10),
     WriteData, ReadData, nullptr, &kLayoutRows[2]},
    {"urn:cbr-ru:rep0409250:v0.3.4.2", Between(k2013_10, k2017),   Between(k2013_10, k2017),
     WriteData, ReadData, nullptr, &kLayoutRows[3]},
    {"urn:cbr-ru:rep0409250:v1.0.4.5", From(k2017),                From(k2017),
     WriteData, ReadData, nullptr, &kLayoutRows[4]},
    {"urn:cbr-ru:rep0409250:v2.0.4.5", From(Dotted("01.04.2018")), From(Dotted("01.04.2018")),
     WriteData, ReadData, nullptr, &kLayoutRows[5]},
    {"urn:cbr-ru:rep0409250:v3.0.4.5", From(Dotted("01.04.2019")), From(Dotted("01.04.2019")),
     WriteData, ReadData, nullptr, &kLayoutRows[6]},
    {"urn:cbr-ru:rep0409250:v4.0.4.5", From(Dotted("01.04.2023")), From(Dotted("01.04.2023")),
     WriteData, ReadData, nullptr, &kLayoutRows[7]},
};

// The form's rules for ВидОтчета, Периодичность and ОКУД of the root, in
// the order they run.
namespace kind_rules {
using report_kind::Rule, report_kind::Has, report_kind::NotBefore, report_kind::OkudIs, report_kind::LastIs,
      report_kind::Val, report_kind::Per, report_kind::KindPer, report_kind::Always, report_kind::When;
using enum report_kind::Subject;
constexpr Rule kEarly[] = {
    {.when = {Has(ReportFormCode, "AZ")}, .section = "TIP_250", .sectionEnd = "END_FORM TIP_250",
     .cases = {Always(Per("квартальная")),
               When(LastIs("\"Полугодовая\""), KindPer("Отчет платеж. НКО", "полугодовая")),
               When(LastIs("\"Квартальная\""), KindPer(kQuarterlyKind, "квартальная"))}},
    {.when = {OkudIs("0409250"), NotBefore(ReportDate, "01.04.2017")}, .section = "PERIOD_AZ",
     .sectionEnd = "END_FORM PERIOD_AZ ", .cases = {Always(KindPer(Val(2), Val(3)))}},
};
}  // namespace kind_rules

}  // namespace

const FormDescriptor kForm0409250{
    .key = 250,
    .number = "250",
    .codeLetters = "AZ",
    .identity = {.root = "Ф0409250", .codes = {"KAZ"}},
    .identityCode = "KAZ",
    .versions = kVersions,
    // The entry merges the explanatory texts itself, before the header pass;
    // the body decides on the data.
    .noData = {.ftx4Section = "F250_FTX4", .merge = Ftx4Merge::None, .element = NoData::ByBody},
    .toXml = {.dataOpen = "<Данные250 Ид=\"1\">",
              .dataClose = "</Данные250>",
              .preparer = {.noChiefAccountantUnder = "AZ"},
              .afterIdentity = MergeFtx,
              .reportKind = {.early = kind_rules::kEarly}},
    .toText = {.refusal = "версия МетаДанных не равна urn:cbr-ru:rep0409250:v0.1.4. или "
                          "urn:cbr-ru:rep0409250:v0.2.4. или urn:cbr-ru:rep0409250:v0.3.4. или "
                          "urn:cbr-ru:rep0409250:v1.0.4.5 или urn:cbr-ru:rep0409250:v2.0.4.5 или "
                          "urn:cbr-ru:rep0409250:v3.0.4.5 или urn:cbr-ru:rep0409250:v4.0.4.5",
               .assembly = {.explanationText = ExplanationText}},
};

}  // namespace quarnxml::form0409250

// Form 0409024: the reasons a report is submitted and the audit
// organisations with their contracts and audits; XML to text reads them
// back after the sections of the shared template body.
#include "forms/0409024/form0409024.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "core/dates.h"
#include "core/quarn_to_xml.h"
#include "core/sections.h"
#include "core/text.h"
#include "core/xml_out.h"
#include "core/xml_to_quarn.h"
#include "forms/shared/shapes.h"
#include "forms/shared/xml_template.h"

namespace quarnxml::form0409024 {
namespace {

// The elements and their attributes, with the "F024B" values they hold;
// both directions read them here.
constexpr std::string_view kReason = "КодПричиныПредст";
constexpr Column kReasonColumn{"ПричинаПредст", 1};
constexpr std::string_view kAuditor = "СведАудОрг";
constexpr Column kAuditorColumns[] = {{"Аудитор", 1}, {"Наименование", 2}, {"ПредНаименов", 3},
                                      {"ОГРН", 4},    {"ЮридичАдрес", 5},  {"ФактичАдрес", 6}};
constexpr RowSpec kAuditorRow{"<СведАудОрг ", kAuditorColumns, {}, false, " >"};
constexpr Column kSroColumns[] = {{"ДатаПриема", 7, &kIsoDate},
                                  {"НаименованиеСРО", 8},
                                  {"НомерСРОвГР", 9},
                                  {"НомерАОвРСО", 10},
                                  {"НомерАОвРУФО", 11}};
constexpr RowSpec kSroRow{"<СведоСРО ", kSroColumns, {}, false, " />"};
constexpr std::string_view kBlock = "ДоговораиПроверки";
constexpr Column kReportingKind{"ВидОтчетности", 12};
constexpr std::string_view kContract = "Договор";
constexpr Column kDocumentKind{"ВидДокумента", 13};
constexpr Column kContractDate{"ДатаЗаключ", 15, &kIsoDate};
constexpr std::string_view kAudit = "ПроверкипоДоговору";
constexpr Column kPeriod{"ПериодОтчетности", 14};
constexpr std::string_view kServices = "ПредоставлУслуги";
constexpr Column kServiceDates[] = {{"ДатаНачала", 16, &kIsoDate}, {"ДатаОконч", 17, &kIsoDate}};
constexpr std::string_view kNote = "ПримечаниеГр14";
constexpr Column kNoteColumn{"Примечание", 18};
constexpr int kGroup = 19, kRowMark = 20, kContinuationMark = 21;

// "<element " and "ab": appended, as GCC misreads the overlap of a literal added to a temporary.
std::string Open(std::string_view element) {
    std::string s(1, '<');
    s.append(element).push_back(' ');
    return s;
}
std::string Joined(std::string_view a, std::string_view b) {
    std::string s(a);
    s.append(b);
    return s;
}

// A value of the line as its column writes it.
std::string Written(const SectionLine &l, const Column &c) {
    return c.map && c.map->toXml ? c.map->toXml(l[c.value]) : l[c.value];
}

// An "F024B" line: 21 values, read when the line is written; what grouping
// the lines needs is kept of each.
struct AuditLine {
    TextView text;
    TextView group;  // value kGroup
    bool main = false;
    bool continuation = false;

    explicit AuditLine(TextView line) : text(line) {
        const QuotedLineView v(line);
        group = v[kGroup];
        main = v[kRowMark] == "1" && v[kContinuationMark].empty();
        continuation = v[kRowMark] == "0" && v[kContinuationMark] == "1";
    }
};

// The values of a line that is being written.
struct AuditValues {
    SectionLine values;
    explicit AuditValues(const AuditLine &l) : values(ViewSectionLine(l.text)) {}
    TextView operator[](int k) const { return values[k]; }
};

void WriteReasons(Context &ctx, const FormDescriptor &form) {
    CopySectionBody(ctx, FindFormSection(ctx, form, "F024P"), ctx.ScratchLines);
    for (const TextView line : ctx.ScratchLines)
        ctx.OutputLines.Add(SingleAttribute(Open(kReason), kReasonColumn.name,
                                            ExtractField(QuotedValue(line, kReasonColumn.value), ' ', 1), " />"));
}

// A line with an empty auditor key continues the auditor of the line above;
// a run of such lines all take the key of the line that opened it.
void FillContinuationKeys(Context &ctx, const SectionBody &body) {
    for (int i = body.First(); i <= body.Last(); ++i) {
        const std::string line = ctx.InputLines[i];
        if (!QuotedValue(line, 1).empty()) continue;
        ctx.InputLines.Set(i, "\"" + QuotedValue(ctx.InputLines[i - 1], 1) + "\"," + CopyFrom(line, 4));
    }
}

std::string DocumentKind(int group, const AuditValues &l) {
    if (group == 1) return "1";
    if (group == 5) return {};
    return Trim(CopyHeld(l[kDocumentKind.value], 1, 2));
}

std::string NoteOf(const AuditValues &l) { return " " + l[kNoteColumn.value]; }

void WriteNote(Context &ctx, const std::string &note) {
    if (note != " ") ctx.OutputLines.Add(SingleAttribute(Open(kNote), kNoteColumn.name, note, " />"));
}

void WriteAuditorTag(Context &ctx, const AuditValues &l, bool &opening) {
    if (!opening) return;
    opening = false;
    AddRow(ctx, kAuditorRow, l.values);
}

std::string ServicesTag(const AuditValues &l) {
    std::string s = Open(kServices);
    for (const Column &c : kServiceDates) {
        if (&c != kServiceDates) s += ' ';
        s += SingleAttribute("", c.name, Written(l.values, c), "");
    }
    return s + " />";
}

void WriteMainBlock(Context &ctx, int group, const AuditLine &line, bool &opening) {
    const AuditValues l(line);
    WriteAuditorTag(ctx, l, opening);
    AddRow(ctx, kSroRow, l.values);
    ctx.OutputLines.Add(SingleAttribute(Open(kBlock), kReportingKind.name, l[kReportingKind.value], ">"));
    std::string contract = Open(kContract);
    const std::string kind = DocumentKind(group, l);
    if (!kind.empty()) contract += SingleAttribute("", kDocumentKind.name, kind, " ");
    if (!l[kContractDate.value].empty())
        contract += SingleAttribute(" ", kContractDate.name, Written(l.values, kContractDate), ">");
    else
        contract += ">" + std::string(39, ' ');
    ctx.OutputLines.Add(contract);
    ctx.OutputLines.Add(l[kPeriod.value].empty() ? StartTag(kAudit)
                                                 : SingleAttribute(Open(kAudit), kPeriod.name, l[kPeriod.value], ">"));
    ctx.OutputLines.Add(ServicesTag(l));
    ctx.OutputLines.Add(EndTag(kAudit));
    ctx.OutputLines.Add(EndTag(kContract));
    WriteNote(ctx, NoteOf(l));
    ctx.OutputLines.Add(EndTag(kBlock));
}

void WriteContinuationBlock(Context &ctx, const AuditLine &line, const AuditLine &first, bool &opening) {
    const AuditValues l(line);
    WriteAuditorTag(ctx, l, opening);
    ctx.OutputLines.Add(StartTag(kBlock));
    ctx.OutputLines.Add(StartTag(kContract));
    ctx.OutputLines.Add(SingleAttribute(Open(kAudit), kPeriod.name, l[kPeriod.value], ">"));
    ctx.OutputLines.Add(Open(kServices) + " />");
    ctx.OutputLines.Add(EndTag(kAudit));
    ctx.OutputLines.Add(EndTag(kContract));
    if (first.main) WriteNote(ctx, NoteOf(AuditValues(first)));
    ctx.OutputLines.Add(EndTag(kBlock));
}

void WriteAuditors(Context &ctx, const FormDescriptor &form) {
    const SectionBody body = FindFormSection(ctx, form, "F024B");
    if (!body) return;
    FillContinuationKeys(ctx, body);

    std::vector<AuditLine> lines;
    lines.reserve(static_cast<std::size_t>(body.Count()));
    std::vector<std::string> keys;
    keys.reserve(static_cast<std::size_t>(body.Count()));
    for (int i = body.First(); i <= body.Last(); ++i) {
        const TextView text = ctx.InputLines[i];
        lines.emplace_back(text);
        keys.push_back(QuotedLineView(text)[1]);
    }

    for (const KeyGroup &auditor : GroupByKey(keys, true)) {
        bool opening = true;
        for (int group = 1; group <= 5; ++group) {
            std::vector<const AuditLine *> members;
            for (std::size_t idx : auditor.members) {
                const AuditLine &l = lines[idx];
                if (l.group == IntToStr(group) && (l.main || l.continuation)) members.push_back(&l);
            }
            if (members.empty()) continue;
            // The group's continuation lines are written during its first line's turn.
            const AuditLine &first = *members.front();
            if (first.main) WriteMainBlock(ctx, group, first, opening);
            for (const AuditLine *l : members)
                if (l->continuation) WriteContinuationBlock(ctx, *l, first, opening);
            for (std::size_t i = 1; i < members.size(); ++i)
                if (members[i]->main) WriteMainBlock(ctx, group, *members[i], opening);
        }
        if (!opening) ctx.OutputLines.Add(EndTag(kAuditor));
    }
}

void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    WriteReasons(ctx, form);
    WriteAuditors(ctx, form);
}

// --- XML to text -------------------------------------------------------------

void ReadColumn(std::string_view attrs, const Column &c, TextRow &row) { ReadColumns(attrs, {&c, 1}, row); }

// One line per contract block, in document order. A block begins at its
// own element, and an element of a part at or before the last one the
// block has shown begins another. A block is a main line when its own
// element has attributes or when it shows what only a main line carries (a
// СведоСРО right before it, a document kind or contract date, service
// dates, written empty or not); a main line takes that СведоСРО. Any other
// block is a continuation line of the group of the main line before it.
// The auditor's values go to its first line, its key to every line. Each
// line goes to `section` as soon as the next one begins, so that only one is
// held.
void ReadAuditors(const Context &ctx, const std::string &data, TextSection &section) {
    const std::string auditor = Joined(data, kAuditor), sro = Joined(auditor, ElementName(kSroRow.opening));
    const std::string block = Joined(auditor, kBlock), contract = Joined(block, kContract);
    const std::string audit = Joined(contract, kAudit);
    enum Part { Block, Contract, Audit, Services, Note, None };  // in their order in a block
    const std::string parts[] = {block, contract, audit, Joined(audit, kServices), Joined(block, kNote)};

    TextRow line;             // the current block's values
    bool open = false;        // `line` holds a block
    bool main = false;        // ... that is a main line
    TextRow first, pending;   // the auditor's values for its first line; the СведоСРО before a block
    bool sroBefore = false;
    std::string key, group;   // the auditor's key; the group of its last main line
    int last = None;          // the last part the current block showed; None: no block open
    auto write = [&] {
        TextRow &l = line;
        if (main) {
            const std::string &kind = At(l, kDocumentKind.value);
            group = kind == "1" ? "1" : kind.empty() ? "5" : "2";
            At(l, kRowMark) = "1";
        } else {
            // A continuation line carries its period alone.
            for (int k = kSroColumns[0].value; k <= kNoteColumn.value; ++k)
                if (k != kPeriod.value) At(l, k).clear();
            At(l, kRowMark) = "0";
            At(l, kContinuationMark) = "1";
        }
        At(l, kGroup) = group;
        At(l, kContinuationMark);  // every line holds its 21 values
        section.Add(l);
    };
    ElementWalk elements = ctx.XmlNodes.WalkElementsWithPathPrefix(auditor);
    for (ElementAt e; elements.Next(e);) {
        if (e.tagb == auditor || e.tagb == sro) {
            if (open && e.tagb == auditor) write();
            open = open && e.tagb != auditor;
            TextRow &to = e.tagb == auditor ? first : pending;
            to.clear();
            ReadColumns(e.comm, e.tagb == auditor ? std::span<const Column>(kAuditorColumns) : kSroColumns, to);
            if (e.tagb == auditor) key = At(first, 1), group = "1";
            sroBefore = e.tagb == sro && e.record;
            last = None;
            continue;
        }
        const int part = static_cast<int>(std::find(std::begin(parts), std::end(parts), e.tagb) - std::begin(parts));
        if (part == None) continue;
        if (part == Block || last == None || part <= last) {
            if (open) write();
            TextRow &l = line;
            l = std::move(first);
            first.clear();
            At(l, 1) = key;
            for (const Column &c : kSroColumns) At(l, c.value) = At(pending, c.value);
            main = sroBefore || (part == Block && e.HasAttributes());
            pending.clear();
            sroBefore = false;
            open = true;
        }
        last = part;
        TextRow &l = line;
        switch (part) {
            case Block: ReadColumn(e.comm, kReportingKind, l); break;
            case Contract:
                main = main || e.HasAttributes();
                ReadColumn(e.comm, kDocumentKind, l);
                ReadColumn(e.comm, kContractDate, l);
                break;
            case Audit: ReadColumn(e.comm, kPeriod, l); break;
            case Services:
                main = main || e.HasAttributes();
                ReadColumns(e.comm, kServiceDates, l);
                break;
            case Note: ReadColumn(e.comm, kNoteColumn, l); break;
        }
    }
    if (open) write();
}

void ReadData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    ReadSpecialistSections(ctx, form);
    const std::string data = DataPath(ctx, form);
    std::vector<TextRow> reasons;
    for (const ElementAt &e : ctx.XmlNodes.ElementsWithPath(Joined(data, kReason)))
        ReadColumn(e.comm, kReasonColumn, reasons.emplace_back());
    AddTextSection(ctx, "F024P", reasons);
    TextSection auditors(ctx, "F024B");
    ReadAuditors(ctx, data, auditors);
    auditors.Finish();
    ReadFormNoDataSection(ctx, form);
}

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409024:v0.1.4.5", From(Dotted("01.01.2016")), From(Dotted("01.01.2016")), WriteData,
     ReadData},
};

}  // namespace

const FormDescriptor kForm0409024{
    .key = 24,
    .number = "024",
    .codeLetters = "ME",
    .identity = {.kind = IdentityKind::CodeSet, .root = "Ф0409024", .codes = {"KME"}},
    .identityCode = "KME",
    .versions = kVersions,
    .noData = {.ftx4Section = "F024_FTX4"},
    .toXml = {.dataOpen = "<Данные024>", .dataClose = "</Данные024 >", .preparer = {.noChiefAccountantUnder = "ME"}},
};

}  // namespace quarnxml::form0409024

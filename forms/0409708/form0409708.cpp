// Form 0409708: a professional participant's licences and the organisations
// it belongs to, and its specialists: workers, their certificates and
// functions, and the staff totals.
#include "forms/0409708/form0409708.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/dates.h"
#include "core/quarn_to_xml.h"
#include "core/sections.h"
#include "core/text.h"
#include "core/xml_out.h"
#include "core/xml_to_quarn.h"
#include "forms/shared/xml_template.h"

namespace quarnxml::form0409708 {
namespace {

void WriteLicences(Context &ctx, const FormDescriptor &form) {
    LineList body;
    CopySectionBody(ctx, FindFormSection(ctx, form, "F708_02"), body);
    auto kindLines = [&](const char *kind) {
        ctx.ScratchLines.Clear();
        for (const TextView l : body)
            if (QuotedValue(l, 6) == kind) ctx.ScratchLines.Add(l);
        return ctx.ScratchLines.Count() > 0;
    };
    if (kindLines("L")) {
        ctx.OutputLines.Add("<Данные_Лицензий>");
        for (const TextView l : ctx.ScratchLines)
            ctx.OutputLines.Add("<Лицензии Номер_ПП=\"" + QuotedValue(l, 1) + "\" Номер_лицензии=\"" +
                                QuotedValue(l, 2) + "\" />");
        ctx.OutputLines.Add("</Данные_Лицензий>");
    }
    if (kindLines("S")) {
        ctx.OutputLines.Add("<Данные_Организаций>");
        for (const TextView l : ctx.ScratchLines)
            ctx.OutputLines.Add("<Организации Номер_ПП=\"" + QuotedValue(l, 3) + "\" Дата_вступления=\"" +
                                DottedDateToIso(QuotedValue(l, 4)) + "\" Наим_Орг=\"" + QuotedValue(l, 5) +
                                "\" />");
        ctx.OutputLines.Add("</Данные_Организаций>");
    }
}

// The controllers of Составитель: the lines of "F708_01" other than those
// of kind "П".
void WriteControllers(Context &ctx, const FormDescriptor &) {
    const SectionBody body = FindNamedSection(ctx, "F708_01");
    for (int i = body.First(); i <= body.Last(); ++i) {
        const TextView line = ctx.InputLines[i];
        if (QuotedValue(line, 5) == "П") continue;
        ctx.OutputLines.Add("<Контролер Должность= \"" + QuotedValue(line, 4) + "\" ФИО= \"" + QuotedValue(line, 3) +
                            "\"/>");
    }
}

// A line with an empty worker number continues the worker above; a run of
// such lines all take the number of the line that opened it. The lines stay
// the report's: a line keeps only which line's value 1 it takes.
class SpecialistLines {
public:
    SpecialistLines(Context &ctx, const FormDescriptor &form) : ctx_(ctx), body_(FindFormSection(ctx, form, "F708")) {
        numberFrom_.reserve(static_cast<std::size_t>(std::max(body_.Count(), 0)));
        std::int32_t opener = 0;
        for (int i = 0; i < body_.Count(); ++i) {
            if (i == 0 || !QuotedValue(ctx.InputLines[body_.First() + i], 1).empty()) opener = i;
            numberFrom_.push_back(opener);
        }
    }

    int Count() const { return static_cast<int>(numberFrom_.size()); }
    // Line i (0-based) as the report holds it, and the worker number it takes.
    TextView Line(int i) const { return ctx_.InputLines[body_.First() + i]; }
    std::string Number(int i, const QuotedLineView &line) const {
        const std::int32_t from = numberFrom_[static_cast<std::size_t>(i)];
        return from == i ? std::string(line[1]) : QuotedValue(Line(from), 1);
    }

private:
    const Context &ctx_;
    SectionBody body_;
    std::vector<std::int32_t> numberFrom_;  // per line: the line whose value 1 it takes
};

struct RowKind {
    const char *codes[2];
    const char *container;
    const char *opening;
    void (*attributes)(ElementLine &row, const QuotedLineView &line, std::string_view worker, bool head);
};

const char *Head(bool head) { return head ? "Да" : "Нет"; }

constexpr RowKind kRowKinds[] = {
    {{"ИР", "ИС"}, "Данные_Работников", "<Работники ",
     [](ElementLine &r, const QuotedLineView &l, std::string_view worker, bool head) {
         r.Always("Номер_Работника", worker).Always("Руководитель", Head(head));
         r.Optional("Фамилия", l[2]).Optional("Имя", l[3]).Optional("Отчество", l[4]);
         r.Optional("ИНН", l[5]).Optional("Иной_Идент", l[6]).Optional("Документ", l[7]);
         r.Optional("Должность", l[8]);
     }},
    {{"АР", "АС"}, "Данные_Аттестатов", "<Аттестаты ",
     [](ElementLine &r, const QuotedLineView &l, std::string_view worker, bool head) {
         r.Always("Номер_ПП", l[9]).Always("Номер_Работника", worker).Always("Руководитель", Head(head));
         r.Optional("НомерАтт", l[11]).Optional("Серия", l[10]);
         r.Optional("Дата_присвоения", DottedDateToIso(l[12])).Optional("Квалификация", l[13]);
     }},
    {{"ФР", "ФС"}, "Данные_функций", "<Функции ",
     [](ElementLine &r, const QuotedLineView &l, std::string_view worker, bool head) {
         r.Always("Номер_ПП", l[14]).Always("Номер_Работника", worker).Always("Руководитель", Head(head));
         r.Optional("Функция", l[15]);
     }},
    {{"ШТ", "ШТ"}, "Штат", "<Штат ",
     [](ElementLine &r, const QuotedLineView &l, std::string_view, bool) {
         r.Optional("Штат_Всего", l[16]).Optional("Штат_Нерезидент", l[17]).Optional("Штат_Квал", l[18]);
     }},
};
constexpr std::size_t kKinds = std::size(kRowKinds);

// The kind of a line by its value 19, and whether it is the head's;
// kKinds for none.
std::pair<std::size_t, bool> KindOf(TextView code) {
    for (std::size_t k = 0; k < kKinds; ++k)
        if (code == kRowKinds[k].codes[0] || code == kRowKinds[k].codes[1]) return {k, code == kRowKinds[k].codes[0]};
    return {kKinds, false};
}

void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    WriteLicences(ctx, form);
    const SpecialistLines prepared(ctx, form);
    // Each kind's rows in one container, in section order.
    std::vector<std::uint8_t> kindOf(static_cast<std::size_t>(prepared.Count()));
    std::array<int, kKinds> counts{};
    for (int i = 0; i < prepared.Count(); ++i) {
        const std::size_t k = KindOf(QuotedLineView(prepared.Line(i))[19]).first;
        kindOf[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(k);
        if (k < kKinds) ++counts[k];
    }
    for (std::size_t k = 0; k < kKinds; ++k) {
        if (counts[k] == 0) continue;
        const RowKind &kind = kRowKinds[k];
        ctx.OutputLines.Add("<" + std::string(kind.container) + ">");
        for (int i = 0; i < prepared.Count(); ++i) {
            if (kindOf[static_cast<std::size_t>(i)] != k) continue;
            const QuotedLineView l(prepared.Line(i));
            ElementLine row(kind.opening);
            kind.attributes(row, l, prepared.Number(i, l), KindOf(l[19]).second);
            ctx.OutputLines.Add(row.Close("/>"));
        }
        ctx.OutputLines.Add("</" + std::string(kind.container) + ">");
    }
}

// Text to XML writes every worker, certificate and function with its
// Руководитель, "Да" or "Нет", the only place the text's kind of line keeps
// whether it is the head's.
constexpr std::string_view kHeadMark[] = {"Руководитель"};
constexpr XmlRecordRule kRecords[] = {
    {.parent = "Данные708Данные_Работников", .element = "Работники", .keys = kHeadMark, .repeatsKept = true},
    {.parent = "Данные708Данные_Аттестатов", .element = "Аттестаты", .keys = kHeadMark, .repeatsKept = true},
    {.parent = "Данные708Данные_функций", .element = "Функции", .keys = kHeadMark, .repeatsKept = true},
};

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409708:v0.1.4.5", From(Dotted("01.01.2016")), From(Dotted("01.01.2016")), WriteData,
     ReadSpecialistsTemplate},
};

}  // namespace

const FormDescriptor kForm0409708{
    .key = 708,
    .number = "708",
    .codeLetters = "DP",
    .identity = {.kind = IdentityKind::CodeSet, .root = "Ф0409708", .codes = {"KDP"}},
    .identityCode = "KDP",
    .versions = kVersions,
    .noData = {.ftx4Section = "F708_FTX4", .merge = Ftx4Merge::TextOnly, .element = NoData::SectionCodeOrEmpty},
    .toXml = {.dataOpen = "<Данные708  Ид=\"1\">",
              .dataClose = "</Данные708 >",
              .preparer = {.controllers = WriteControllers, .noChiefAccountantUnder = "DP"}},
    .toText = {.records = kRecords},
};

}  // namespace quarnxml::form0409708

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
// such lines all take the number of the line that opened it. The section's
// lines stay the report's: a line that takes a number is put together when
// it is written, from its run's key, and only the keys are kept.
class SpecialistLines {
public:
    SpecialistLines(Context &ctx, const FormDescriptor &form) : ctx_(ctx), body_(FindFormSection(ctx, form, "F708")) {
        keyOf_.reserve(static_cast<std::size_t>(std::max(body_.Count(), 0)));
        std::string previousKey = "\"\"";
        for (int i = body_.First(); i <= body_.Last(); ++i) {
            const TextView line = ctx.InputLines[i];
            std::string key = ExtractField(line, ',', 1);
            if (key == "\"\"") key = "\"" + QuotedValue(previousKey, 1) + "\"";
            if (line.substr(0, line.find(',')) == key) {
                keyOf_.push_back(-1);
            } else {
                if (keys_.empty() || keys_.back() != key) keys_.push_back(key);
                keyOf_.push_back(static_cast<int>(keys_.size()) - 1);
            }
            previousKey = std::move(key);
        }
    }

    int Count() const { return static_cast<int>(keyOf_.size()); }
    // Line i (0-based) as the rows read it; a view of the report or of `scratch`.
    std::string_view Line(int i, std::string &scratch) const {
        const TextView line = ctx_.InputLines[body_.First() + i];
        const int key = keyOf_[static_cast<std::size_t>(i)];
        if (key < 0) return line;
        const std::size_t comma = line.find(',');
        scratch = keys_[static_cast<std::size_t>(key)];
        if (comma != std::string_view::npos) scratch += line.substr(comma);
        return scratch;
    }

private:
    const Context &ctx_;
    SectionBody body_;
    std::vector<int> keyOf_;         // per line: its key in keys_, -1 for its own
    std::vector<std::string> keys_;  // the keys of the runs, each once
};

struct RowKind {
    const char *codes[2];
    const char *container;
    const char *opening;
    void (*attributes)(ElementLine &row, const QuotedLineView &line, bool head);
};

const char *Head(bool head) { return head ? "Да" : "Нет"; }

constexpr RowKind kRowKinds[] = {
    {{"ИР", "ИС"}, "Данные_Работников", "<Работники ",
     [](ElementLine &r, const QuotedLineView &l, bool head) {
         r.Always("Номер_Работника", l[1]).Always("Руководитель", Head(head));
         r.Optional("Фамилия", l[2]).Optional("Имя", l[3]).Optional("Отчество", l[4]);
         r.Optional("ИНН", l[5]).Optional("Иной_Идент", l[6]).Optional("Документ", l[7]);
         r.Optional("Должность", l[8]);
     }},
    {{"АР", "АС"}, "Данные_Аттестатов", "<Аттестаты ",
     [](ElementLine &r, const QuotedLineView &l, bool head) {
         r.Always("Номер_ПП", l[9]).Always("Номер_Работника", l[1]).Always("Руководитель", Head(head));
         r.Optional("НомерАтт", l[11]).Optional("Серия", l[10]);
         r.Optional("Дата_присвоения", DottedDateToIso(l[12])).Optional("Квалификация", l[13]);
     }},
    {{"ФР", "ФС"}, "Данные_функций", "<Функции ",
     [](ElementLine &r, const QuotedLineView &l, bool head) {
         r.Always("Номер_ПП", l[14]).Always("Номер_Работника", l[1]).Always("Руководитель", Head(head));
         r.Optional("Функция", l[15]);
     }},
    {{"ШТ", "ШТ"}, "Штат", "<Штат ",
     [](ElementLine &r, const QuotedLineView &l, bool) {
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
    std::string scratch;
    // Each kind's rows in one container, in section order.
    std::vector<std::uint8_t> kindOf(static_cast<std::size_t>(prepared.Count()));
    std::array<int, kKinds> counts{};
    for (int i = 0; i < prepared.Count(); ++i) {
        const std::size_t k = KindOf(QuotedLineView(prepared.Line(i, scratch))[19]).first;
        kindOf[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(k);
        if (k < kKinds) ++counts[k];
    }
    for (std::size_t k = 0; k < kKinds; ++k) {
        if (counts[k] == 0) continue;
        const RowKind &kind = kRowKinds[k];
        ctx.OutputLines.Add("<" + std::string(kind.container) + ">");
        for (int i = 0; i < prepared.Count(); ++i) {
            if (kindOf[static_cast<std::size_t>(i)] != k) continue;
            const QuotedLineView l(prepared.Line(i, scratch));
            ElementLine row(kind.opening);
            kind.attributes(row, l, KindOf(l[19]).second);
            ctx.OutputLines.Add(row.Close("/>"));
        }
        ctx.OutputLines.Add("</" + std::string(kind.container) + ">");
    }
}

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
};

}  // namespace quarnxml::form0409708

#include "forms/shared/xml_template.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "core/dates.h"
#include "core/quarn_out.h"
#include "core/text.h"
#include "core/xml_attr.h"

namespace quarnxml {
namespace {

// Element paths of the form numbered `number`.
struct Paths {
    std::string root;  // "Ф0409708"
    std::string data;  // "Ф0409708Данные708"
    explicit Paths(std::string_view number)
        : root("Ф0409" + std::string(number)), data(root + "Данные" + std::string(number)) {}
};

std::string Section(std::string_view number, std::string_view suffix) {
    return "F" + std::string(number) + std::string(suffix);
}

// The attributes of the elements of `path`, in document order; an element
// without any has them empty. By the whole path: an element of another name
// inside one is none.
std::vector<TextView> Attributes(const Context &ctx, const std::string &path) {
    std::vector<TextView> out;
    for (const ElementAt &e : ctx.XmlNodes.ElementsWithPath(path)) out.push_back(e.comm);
    return out;
}

void Controllers(Context &ctx, const Paths &p, std::string_view number) {
    // By the whole path: an element inside a Контролер is none.
    const std::vector<ElementAt> records = ctx.XmlNodes.ElementsWithPath(p.root + "СоставительКонтролер");
    if (records.empty()) return;
    const std::string name = Section(number, "_01");
    ctx.WorkList5.Add(BeginForm(name));
    ctx.WorkList5.Add(ValueLine({"Признак представления отчета", "1", "", "", "П", "1", "1", ""}));
    bool first = true;
    for (const ElementAt &e : records) {
        const std::string fio = ReadXmlAttribute(e.comm, "ФИО="), post = ReadXmlAttribute(e.comm, "Должность=");
        if (first)
            ctx.WorkList5.Add(ValueLine({"Контролер", "", fio, post, "Л", "1", "2", ""}));
        else
            ctx.WorkList5.Add(ValueLine({"", "", fio, post, "Д", "1", "0", "2"}));
        first = false;
    }
    ctx.WorkList5.Add(EndForm(name));
}

void LicencesAndOrganisations(Context &ctx, const Paths &p, std::string_view number) {
    // A record's kind is its element's: a licence without Номер_лицензии, or
    // one with no attribute at all, is still a licence.
    const std::string licence = p.data + "Данные_ЛицензийЛицензии";
    std::vector<ElementAt> records = ctx.XmlNodes.ElementsWithPath(licence);
    const std::vector<ElementAt> orgs = ctx.XmlNodes.ElementsWithPath(p.data + "Данные_ОрганизацийОрганизации");
    records.insert(records.end(), orgs.begin(), orgs.end());
    std::sort(records.begin(), records.end(), [](const ElementAt &a, const ElementAt &b) { return a.num < b.num; });
    if (records.empty()) return;
    const std::string name = Section(number, "_02");
    ctx.WorkList5.Add(BeginForm(name));
    for (const ElementAt &e : records) {
        const TextView a = e.comm;
        std::array<std::string, 9> v{};
        if (e.tagb == licence) {
            v[0] = ReadXmlAttribute(a, "Номер_ПП=");
            v[1] = ReadXmlAttribute(a, "Номер_лицензии=");
            v[5] = "L";
            v[6] = "1";
        } else {
            v[2] = ReadXmlAttribute(a, "Номер_ПП=");
            v[3] = IsoDateToDotted(ReadXmlAttribute(a, "Дата_вступления="));
            v[4] = ReadXmlAttribute(a, "Наим_Орг=");
            v[5] = "S";
            v[6] = "2";
        }
        v[7] = "1";
        ctx.WorkList5.Add(ValueLine(v));
    }
    ctx.WorkList5.Add(EndForm(name));
}

enum class Kind { Worker, Certificate, Function, Staff };

// The line of one worker-section entry of attributes `a`. Each record says
// by its own Руководитель whether it is the head's ("Да"), as text to XML
// writes it from the line's own kind: a certificate does not take its
// worker's, so that it keeps its line whoever stands beside it.
std::string SpecialistLine(Kind kind, const TextView a) {
    std::array<std::string_view, 22> v{};
    std::string date;
    XmlAttributeReader attrs(a);
    auto get = [&attrs](const char *name) { return attrs.Value(name); };
    const bool head = kind != Kind::Staff && get("Руководитель=") == "Да";
    switch (kind) {
        case Kind::Worker:
            v[0] = get("Номер_Работника=");
            v[1] = get("Фамилия=");
            v[2] = get("Имя=");
            v[3] = get("Отчество=");
            v[4] = get("ИНН=");
            v[5] = get("Иной_Идент=");
            v[6] = get("Документ=");
            v[7] = get("Должность=");
            v[18] = head ? "ИР" : "ИС";
            v[19] = head ? "1" : "5";
            break;
        case Kind::Certificate:
            v[0] = get("Номер_Работника=");
            v[8] = get("Номер_ПП=");
            v[9] = get("Серия=");
            v[10] = get("НомерАтт=");
            date = IsoDateToDotted(get("Дата_присвоения="));
            v[11] = date;
            v[12] = get("Квалификация=");
            v[18] = head ? "АР" : "АС";
            v[19] = head ? "2" : "6";
            break;
        case Kind::Function:
            v[0] = get("Номер_Работника=");
            v[13] = get("Номер_ПП=");
            v[14] = get("Функция=");
            v[18] = head ? "ФР" : "ФС";
            v[19] = head ? "3" : "7";
            break;
        case Kind::Staff:
            v[15] = get("Штат_Всего=");
            v[16] = get("Штат_Нерезидент=");
            v[17] = get("Штат_Квал=");
            v[18] = "ШТ";
            v[19] = "4";
            break;
    }
    v[20] = "1";
    return ValueLine(v);
}

void Specialists(Context &ctx, const Paths &p, std::string_view number) {
    struct Pass {
        Kind kind;
        const char *path;
    };
    const Pass passes[] = {
        {Kind::Worker, "Данные_РаботниковРаботники"},
        {Kind::Certificate, "Данные_АттестатовАттестаты"},
        {Kind::Function, "Данные_функцийФункции"},
        {Kind::Staff, "ШтатШтат"},
    };
    // Every element of a pass's path is an entry, one without attributes
    // too; an element of another name inside one is none.
    constexpr std::size_t kStaff = std::size(passes) - 1;
    const std::vector<TextView> staff = Attributes(ctx, p.data + passes[kStaff].path);
    // The entries of the workers, certificates and functions, in the order
    // read (pass by pass). One without a worker number is the worker of the
    // empty number, whose lines stand first: a first line without a number
    // is its own, which text to XML reads back as such.
    struct Entry {
        TextView number;
        TextView attributes;
        Kind kind;
        std::uint32_t spelling = 0;  // the first entry of its exact number
    };
    std::vector<Entry> entries;
    for (std::size_t k = 0; k < kStaff; ++k)
        for (const ElementAt &e : ctx.XmlNodes.ElementsWithPath(p.data + passes[k].path))
            entries.push_back({ReadXmlAttributeView(e.comm, "Номер_Работника="), e.comm, passes[k].kind});
    if (entries.empty() && staff.empty()) return;
    // By worker number, told apart exactly: in CompareText order, numbers
    // that differ in letter case only in the order first read, and in the
    // order read within a number.
    {
        std::vector<std::uint32_t> byBytes(entries.size());
        for (std::size_t e = 0; e < entries.size(); ++e) byBytes[e] = static_cast<std::uint32_t>(e);
        std::stable_sort(byBytes.begin(), byBytes.end(),
                         [&](std::uint32_t a, std::uint32_t b) { return entries[a].number < entries[b].number; });
        for (std::size_t e = 0; e < byBytes.size(); ++e)
            entries[byBytes[e]].spelling =
                e > 0 && entries[byBytes[e]].number == entries[byBytes[e - 1]].number
                    ? entries[byBytes[e - 1]].spelling
                    : byBytes[e];
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        const int c = CompareText(a.number, b.number);
        return c != 0 ? c < 0 : a.spelling < b.spelling;
    });
    const std::string name = "F" + std::string(number);
    ctx.WorkList5.Add(BeginForm(name));
    for (const Entry &e : entries) ctx.WorkList5.Add(SpecialistLine(e.kind, e.attributes));
    for (const TextView a : staff) ctx.WorkList5.Add(SpecialistLine(Kind::Staff, a));
    ctx.WorkList5.Add(EndForm(name));
}

}  // namespace

void ReadSpecialistSections(Context &ctx, const FormDescriptor &form) {
    const Paths p(form.number);
    ctx.WorkList5.Clear();
    Controllers(ctx, p, form.number);
    LicencesAndOrganisations(ctx, p, form.number);
    Specialists(ctx, p, form.number);
}

void ReadLicenceSections(Context &ctx, const FormDescriptor &form) {
    ctx.WorkList5.Clear();
    LicencesAndOrganisations(ctx, Paths(form.number), form.number);
}

void ReadFormNoDataSection(Context &ctx, const FormDescriptor &form) {
    ReadNoDataSection(ctx, Paths(form.number).root, form.noData.ftx4Section);
}

void ReadSpecialistsTemplate(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    ReadSpecialistSections(ctx, form);
    ReadFormNoDataSection(ctx, form);
}

}  // namespace quarnxml

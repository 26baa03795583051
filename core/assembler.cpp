#include "core/assembler.h"

#include <initializer_list>
#include <optional>
#include <vector>

#include "core/dates.h"
#include "core/errors.h"
#include "core/quarn_out.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_value.h"
#include "platform/codepage.h"

namespace quarnxml {
namespace {

// A date of ИнфПК; the text written for one the contents record left out is none.
std::string SoftwareDate(std::string_view iso) {
    return iso == kIsoDatePlaceholder ? std::string() : IsoDateToDotted(iso);
}

// The reference at the start of `s` as the text report writes it, into
// `out`, and its length; false for an "&" that opens none. A quote is the
// escaped quote, a tab stays, a line break is a blank, and a character
// windows-1251 lacks is the substitute code page 866 gives one it lacks.
bool DecodeReference(std::string_view s, TextBuffer &out, std::size_t &length) {
    char32_t c;
    if (!ReadReference(s, c, length, true)) return false;
    if (c == '"') return out += "~^", true;
    if (c == '~') return out += "~~", true;
    if (c == '\t') return out += '\t', true;
    if (c == '\r' || c == '\n') return out += ' ', true;
    const int b = c < 32 ? -1 : platform::CodePointToCp1251(c);
    out += b < 0 || XmlCannotCarry(static_cast<unsigned char>(b)) ? platform::kOemSubstitute : static_cast<char>(b);
    return true;
}

struct Signatory {
    std::string *position;
    std::string *name;
    std::string *phone;  // only the executor's
    const char *defaultPosition;
    const char *defaultName;
};

// The first element of the path, with or without attributes.
ElementAt FirstElement(const NodeTable &nodes, const std::string &path) {
    ElementWalk walk = nodes.WalkElementsWithPath(path);
    ElementAt e;
    walk.Next(e);
    return e;
}

// Position, name and telephone of a signatory from the first element of
// Составитель of one of the names, in the order given; one without
// attributes has them empty.
void ReadSignatory(Context &ctx, const Signatory &s, std::initializer_list<std::string_view> names) {
    ElementAt element;
    const std::string preparer = ctx.CurrentRootElement + "Составитель";
    for (std::string_view name : names)
        if (!element) element = FirstElement(ctx.XmlNodes, preparer + std::string(name));
    if (!element) {
        *s.position = s.defaultPosition;
        *s.name = s.defaultName;
        if (s.phone) s.phone->clear();
        return;
    }
    SplitAttributePairs(ctx, element.comm);
    *s.position = AttributePairValue(ctx, "Должность=");
    *s.name = AttributePairValue(ctx, "ФИО=");
    if (s.phone) *s.phone = AttributePairValue(ctx, "Телефон=");
}

// The offset `count` characters on from `from` in a text of the XML,
// where a reference ("&quot;", "&#34;") is the one character it stands for.
std::size_t CharactersOn(std::string_view text, std::size_t from, std::size_t count) {
    std::size_t i = from;
    for (; count > 0 && i < text.size(); --count) {
        const std::size_t semi = text[i] == '&' ? text.find(';', i) : std::string_view::npos;
        i = semi != std::string_view::npos && semi - i <= 10 ? semi + 1 : i + 1;
    }
    return i;
}

// The value lines of the chunkers: a piece ends at the first blank that
// makes it longer than `limit` characters, counted as the text's own.
// `wholeRuns`: for a text read back as its trimmed lines joined by one blank,
// a cut takes a run of blanks whole and only one that begins past the limit,
// so that the text read back cuts where it did.
template <typename AddPiece>
void CutAtBlanks(std::string_view text, std::size_t limit, bool keepBlankRest, AddPiece add, bool wholeRuns = false) {
    auto skipRun = [&](std::size_t from) {
        while (wholeRuns && from < text.size() && text[from] == ' ') ++from;
        return from;
    };
    std::size_t start = skipRun(0);
    for (std::size_t i = CharactersOn(text, start, limit); i < text.size(); ++i) {
        if (text[i] != ' ' || (wholeRuns && text[i - 1] == ' ')) continue;
        add(TrimView(text.substr(start, i + 1 - start)));
        start = skipRun(i + 1);
        i = CharactersOn(text, start, limit) - 1;
    }
    const std::string_view rest = text.substr(start);
    if (keepBlankRest ? !rest.empty() : !TrimView(rest).empty()) add(TrimView(rest));
}

std::string TabsAsBlanks(std::string_view text) {
    std::string s(text);
    for (char &c : s)
        if (c == '\t') c = ' ';
    return s;
}

}  // namespace

ReportLineDecoder::ReportLineDecoder() {
    for (int c = 0; c < 256; ++c) {
        oem_[c] = platform::AnsiToOemChar(static_cast<unsigned char>(c));
        quoteLike_[c] = c != '"' && oem_[c] == '"';
    }
}

void ReportLineDecoder::Append(TextBuffer &out, std::string_view line) const {
    // In a value line a character that code page 866 writes as a double
    // quote would end its value there: it is written as an escaped quote.
    const bool valueLine = line.starts_with('"');
    auto put = [&](char c) {
        if (valueLine && quoteLike_[static_cast<unsigned char>(c)]) out += "~^";
        else out += c;
    };
    std::size_t run = 0;  // the bytes from here on are written as they are
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c != '~' && c != '&' && !(valueLine && quoteLike_[static_cast<unsigned char>(c)])) continue;
        out.append(line.substr(run, i - run));
        run = i + 1;
        if (c == '~') {
            out += "~~";
            continue;
        }
        if (c == '&') {
            const std::size_t at = out.size();
            std::size_t length;
            if (DecodeReference(line.substr(i), out, length)) {
                if (out.size() == at + 1) {  // one character, which may be quote-like
                    const char d = out.back();
                    out.pop_back();
                    put(d);
                }
                i += length - 1;
                run = i + 1;
                continue;
            }
        }
        put(c);
    }
    out.append(line.substr(run));
}

void ReportLineDecoder::AppendInOem(TextBuffer &out, std::string_view line) const {
    const std::size_t at = out.size();
    Append(out, line);
    for (std::size_t k = at; k < out.size(); ++k) out[k] = static_cast<char>(oem_[static_cast<unsigned char>(out[k])]);
}

std::string DecodeReportLine(std::string_view line) {
    TextBuffer out;
    out.reserve(line.size() + 8);
    ReportLineDecoder().Append(out, line);
    return out.str();
}

namespace {

// A text as one line's value: CR, LF and double quotes dropped, tabs as blanks.
std::string OneLineText(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text) {
        if (c == '\r' || c == '\n' || c == '"') continue;
        s += c == '\t' ? ' ' : c;
    }
    return s;
}

}  // namespace

void AddQuotedTextLines(Context &ctx, std::string_view text) {
    CutAtBlanks(
        OneLineText(text), 90, false, [&](std::string_view piece) { ctx.WorkList4.Add(ValueLine({piece})); }, true);
}

void AddProtocolMessage(Context &ctx, std::string_view text) {
    const std::string s = OneLineText(text);
    const std::string_view message = TrimView(s);
    constexpr std::size_t kLimit = 90;
    std::size_t start = 0;
    for (std::size_t i = CharactersOn(message, start, kLimit); i < message.size(); ++i) {
        if (message[i] != ' ') continue;
        ctx.WorkList4.Add(ValueLine({message.substr(start, i - start)}));
        start = i;
        i = CharactersOn(message, start, kLimit) - 1;
    }
    if (start < message.size()) ctx.WorkList4.Add(ValueLine({message.substr(start)}));
}

void AddChunks(LineList &to, std::string_view text, const ChunkOptions &options) {
    const std::string blanked = options.tabsAsBlanks ? TabsAsBlanks(text) : std::string();
    bool first = true;
    std::vector<std::string> values;
    CutAtBlanks(options.tabsAsBlanks ? std::string_view(blanked) : text, options.limit, options.blankRestIsALine,
                [&](std::string_view piece) {
                    values.assign(options.before.begin(), options.before.end());
                    values.emplace_back(piece);
                    const auto after = first && !options.afterFirst.empty() ? options.afterFirst : options.after;
                    values.insert(values.end(), after.begin(), after.end());
                    to.Add(ValueLine(values));
                    first = false;
                });
}

void AddKeyedTextChunks(Context &ctx, std::string_view text, std::string_view key) {
    AddChunks(ctx.WorkList5, text, {.before = {&key, 1}});
}

void AddTextChunks(Context &ctx, std::string_view text) { AddChunks(ctx.WorkList5, text, {}); }

ElementAt ReportRoot(const Context &ctx) {
    const ElementAt root = ctx.XmlNodes.RootElement();
    return root.tagb == ctx.CurrentRootElement ? root : ElementAt{};
}

ElementAt PreparerOf(const Context &ctx) {
    return FirstElement(ctx.XmlNodes, ctx.CurrentRootElement + "Составитель");
}

TextView ReportDateOfRoot(const Context &ctx) {
    TextView date;
    if (!XmlAttributeReader(ReportRoot(ctx).comm).Find("ОтчДата=", date))
        throw EMalformedReport("Not found REP_DATE in XML-file: элемент " + ctx.CurrentRootElement +
                               " без атрибута ОтчДата");
    if (date.empty()) throw EInvalidDate(date);
    return date;
}

std::optional<std::string> ExplanationOf(const NodeTable &nodes, std::string_view root) {
    std::optional<std::string> text;
    ElementWalk walk = nodes.WalkElementsWithPath(std::string(root) + "Пояснение");
    for (ElementAt e; walk.Next(e);) {
        const std::string own = nodes.OwnText(e);
        if (!text) text.emplace();
        if (!text->empty() && !own.empty()) *text += ' ';
        *text += own;
    }
    return text;
}

void AssembleTextReport(Context &ctx, const AssemblyRules &rules) {
    AssembleTextLines(ctx, rules);
    WriteTextReport(ctx);
}

void AssembleTextLines(Context &ctx, const AssemblyRules &rules) {
    const NodeTable &nodes = ctx.XmlNodes;
    auto &sod = ctx.SodFields;
    HeaderKeys &h = ctx.Header;

    // 1. Nothing of an earlier report.
    ClearHeaderFields(ctx);
    for (int i = 1; i <= 14; ++i) sod[static_cast<std::size_t>(i)].clear();
    ctx.WorkList5 = LineList();

    // 2-3. The root element. Its dates are read as views of the record,
    // so that a refusal names the attribute.
    const TextView rootAttrs = ReportRoot(ctx).comm;
    XmlAttributeReader rootReader(rootAttrs);
    const TextView isoReportDate = ReportDateOfRoot(ctx);
    TextView formed;
    SplitAttributePairs(ctx, rootAttrs);
    sod[3] = nodes.Namespace();
    sod[13] = AttributePairValue(ctx, "УникИдОЭС=");
    sod[4] = AttributePairValue(ctx, "ВидОЭС=");
    sod[1] = AttributePairValue(ctx, "КодФормы=");
    sod[2] = AttributePairValue(ctx, "ОКУД=");
    sod[5] = AttributePairValue(ctx, "ВидОтчета=");
    ctx.ReportDate = IsoDateToDotted(isoReportDate);
    sod[6] = AttributePairValue(ctx, "Периодичность=");
    // The fixed date and time stand for a missing one, not for one that is no xs:dateTime.
    std::string formedDate, formedTime;
    if (!rootReader.Find("ДатаВремяФормирования=", formed) || formed.empty()) {
        ctx.SignDate = "24.11.2011";
        ctx.FormTime = "19:56";
    } else if (SplitDateTime(formed, formedDate, formedTime)) {
        ctx.SignDate = IsoDateToDotted(formedDate);
        ctx.FormTime = formedTime;
    } else {
        throw EInvalidDate(formed);
    }

    // 4. Periodicity letter.
    std::string &letter = sod[14];
    const std::string periodUpper = UpperText(sod[6]);
    if (periodUpper.find("ПО ТРЕБОВАНИЮ") != std::string::npos) {
        letter = "T";
        // Under "R" the periodicity stays: "суточная" there goes back to XML
        // as "нерегулярная", which such a form does not read.
        if (rules.periodLetter != PeriodLetter::Regular) sod[6] = "суточная";
    } else if (rules.periodLetter == PeriodLetter::IrregularOrRegular) {
        if (periodUpper.find("НЕРЕГУЛЯРНАЯ") != std::string::npos) {
            letter = "N";
            sod[6] = "суточная";
        } else {
            letter = "R";
        }
    }
    if (rules.periodLetter == PeriodLetter::Irregular) letter = "N";
    if (rules.periodLetter == PeriodLetter::Regular) letter = "R";

    // 5. Составитель.
    const ElementAt preparer = PreparerOf(ctx);
    SplitAttributePairs(ctx, preparer.comm);
    const std::string orgCode = AttributePairValue(ctx, "КодОрг=");
    ctx.RegNum = ExtractField(orgCode, '/', 1);
    ctx.FilialNum = ExtractField(orgCode, '/', 2);
    const std::string orgKind = AttributePairValue(ctx, "ВидОрг=");
    ctx.OrgKind = orgKind == "КО" ? "1" : orgKind == "ТУ" ? "2" : orgKind == "УБР" ? "3" : "";
    const std::string okato = AttributePairValue(ctx, "ОКАТО=");
    h.BNK_SOATO = okato;
    ctx.TuCode = AttributePairValue(ctx, "КодТУ=");
    if (ctx.TuCode.empty()) ctx.TuCode = CopyCharacters(okato, 1, 2);
    ctx.Bik = AttributePairValue(ctx, "БИК=");
    h.BNK_OKPO = AttributePairValue(ctx, "ОКПО=");
    ctx.Ogrn = AttributePairValue(ctx, "ОГРН=");
    ctx.ShortName = AttributePairValue(ctx, "СокрНаимен=");
    ctx.Address = AttributePairValue(ctx, "Адрес=");
    const TextView signed_ = ReadXmlAttributeView(preparer.comm, "ДатаПодписания=");
    if (!signed_.empty()) ctx.SignDate = IsoDateToDotted(signed_);

    // 6. Signatories.
    ReadSignatory(ctx, {&h.BNK_RUKSVK, &h.BNK_RUKSVK_FIO, nullptr, "Должность руководителя СВК",
                        "Ф.И.О. руководителя СВК"},
                  {"СлужбаКонтроля"});
    ReadSignatory(ctx, {&h.BNK_RUKDLG, &h.BNK_RUK_FIO, nullptr, "Должность руководителя", "Ф.И.О. руководителя"},
                  {"Руководитель", "ДолжнЛицоУполнПодпОтчет"});
    ReadSignatory(ctx, {&h.BNK_BUHDLG, &h.BNK_BUH_FIO, nullptr, "Должность Главбуха", "Ф.И.О. Главбуха"},
                  {"ГлавБух"});
    ReadSignatory(ctx, {&h.REP_OI_DOLG, &h.REP_OI_FIO, &h.REP_OI_PHONE, "Должность Исполнителя",
                        "Ф.И.О. Исполнителя"},
                  {"Исполнитель"});

    // 7. Kind of bank report.
    h.BNK_TYPE = "B";
    h.BNK_STATE = "D";
    const std::string sodLetters = Copy(ctx.CurrentSodName, 5, 2);
    for (const BankTypeRule &r : rules.bankTypes) {
        if (sod[5] != r.kind || sod[6] != r.periodicity) continue;
        h.BNK_TYPE = std::string(r.bankType);
        h.BNK_PNKO_PERIOD = std::string(r.pnkoPeriod);
        break;
    }

    // 8. ИнфПК.
    const ElementAt software = FirstElement(nodes, ctx.CurrentRootElement + "ИнфПК");
    if (!software) throw EMalformedReport("Not found InfPK ");
    SplitAttributePairs(ctx, software.comm);
    sod[7] = AttributePairValue(ctx, "ИмяПК=");
    sod[8] = AttributePairValue(ctx, "НомерВерсииМета=");
    sod[9] = SoftwareDate(AttributePairValue(ctx, "ДатаВерсииМета="));
    sod[11] = SoftwareDate(AttributePairValue(ctx, "ДатаВерсииПК="));
    h.EXE_DATE = sod[11];
    sod[10] = AttributePairValue(ctx, "НомерВерсииПК=");

    // 9. REKW.
    const std::string &root = ctx.CurrentRootElement;
    const bool withChiefAccountant = rules.chiefAccountantBefore == Date{} ||
                                     ParseFlexibleDate(ctx.ReportDate, ctx.Today) < rules.chiefAccountantBefore;
    h.BNK_NAME.clear();
    h.BNK_ADRJ.clear();
    h.BNK_NFIL_P = "0";
    h.BNK_NFIL = "0";
    h.EXE_VERS = "0.17RTV";
    LineList rekw;
    auto keyLine = [&](std::string_view k, std::string_view v) { rekw.Add(ValueLine({k, v})); };
    rekw.Add("BEGIN_FORM REKW FULL");
    keyLine("BNK_VID_ORG", ctx.OrgKind);
    keyLine("BNK_KOD_KP", ctx.TuCode);
    keyLine("BNK_MNSNUM", ctx.Ogrn);
    keyLine("BNK_REGN", ctx.RegNum);
    keyLine("BNK_FILN", ctx.FilialNum);
    if (!rules.withoutBik) keyLine("BNK_BIK", ctx.Bik);
    keyLine("BNK_NAME", h.BNK_NAME);
    keyLine("BNK_SNAME", ctx.ShortName);
    keyLine("BNK_ADRJ", h.BNK_ADRJ);
    keyLine("BNK_ADRF", ctx.Address);
    keyLine("BNK_OKPO", h.BNK_OKPO);
    keyLine("BNK_SOATO", h.BNK_SOATO);
    keyLine("BNK_TYPE", h.BNK_TYPE);
    if (!h.BNK_PNKO_PERIOD.empty()) keyLine("BNK_PNKO_PERIOD", h.BNK_PNKO_PERIOD);
    keyLine("BNK_STATE", h.BNK_STATE);
    keyLine("BNK_RUKDLG", h.BNK_RUKDLG);
    keyLine("BNK_RUK_FIO", h.BNK_RUK_FIO);
    if (withChiefAccountant) {
        keyLine("BNK_BUHDLG", h.BNK_BUHDLG);
        keyLine("BNK_BUH_FIO", h.BNK_BUH_FIO);
    }
    keyLine("REP_OI_DOLG", h.REP_OI_DOLG);
    keyLine("REP_OI_FIO", h.REP_OI_FIO);
    keyLine("REP_OI_PHONE", h.REP_OI_PHONE);
    keyLine("BNK_NFIL_P", h.BNK_NFIL_P);
    keyLine("BNK_NFIL", h.BNK_NFIL);
    keyLine("BNK_RUKSVK", h.BNK_RUKSVK);
    keyLine("BNK_RUKSVK_FIO", h.BNK_RUKSVK_FIO);
    keyLine("EXE_DATE", h.EXE_DATE);
    keyLine("EXE_VERS", h.EXE_VERS);
    keyLine("BNK_TASK", "ЛУНДРАКЕ");
    rekw.Add("END_FORM REKW 0");

    // 10. Header line, REKW and the converter's sections.
    const std::string codeLetters = Trim(Copy(ctx.CurrentFormCode, 2, 2));
    const Date reportDate = ParseFlexibleDate(ctx.ReportDate, ctx.Today);
    if (rules.identityCodeInHeader)
        ctx.FormCode = ctx.CurrentFormCode;
    else
        ctx.FormCode = (reportDate < rules.gCodeBefore ? "G" : "K") + codeLetters;
    if (sod[7] != "QUARN") sod[9] = "31.12.2099";
    LineList &out = ctx.WorkList4;
    out.Clear();
    out.SetSorted(false);
    // The values the line carries are escaped as a value line's are.
    out.Add(EscapeQuotes("BEGIN_REPORT " + ctx.FormCode + " " + ctx.ReportDate + " " + ctx.SignDate + " " +
                         Copy(ctx.FormTime, 1, 5) + " " + sod[9] + " " + PadLeft(ctx.RegNum, 4, '0') + "/" +
                         PadLeft(ctx.FilialNum, 4, '0') + " " + ctx.ShortName));
    for (const TextView line : rekw) out.Add(line);
    // The sections go over to the report's lines, which alone keep them.
    LineList forms;
    ctx.Files.Take("FORMS", forms);
    out.TakeLines(std::move(forms));

    // 11. Contents section.
    const std::string &sodName = ctx.CurrentSodName;
    for (const CodeText &p : rules.periodicities)
        if (p.formCode == ctx.CurrentFormCode) sod[6] = std::string(p.text);
    const std::string formLetters = Copy(ctx.FormCode, 2, 2);
    for (const LettersKind &k : rules.kinds)
        if (formLetters == k.letters) {
            sod[5] = std::string(k.kind);
            sod[6] = std::string(k.periodicity);
        }
    out.Add("BEGIN_FORM " + sodName + " FULL");
    out.Add(ValueLine({sod[1], sod[2], sod[3], sod[4], sod[5], sod[6], sod[7], sod[8], sod[9], sod[10], sod[11],
                       sod[12], sod[13], sod[14], sod[15]}));
    out.Add("END_FORM " + sodName + " 0");

    // 12. OED.
    out.Add("BEGIN_FORM OED_" + sodLetters + " FULL");
    out.Add(ValueLine({"OKUD", rules.okud.empty() ? Copy(root, 2, 7) : std::string(rules.okud)}));
    out.Add(ValueLine({"OKATO", CopyCharacters(okato, 1, 2)}));
    out.Add(ValueLine({"OKPO", h.BNK_OKPO}));
    out.Add(ValueLine({"RNKO", ctx.FilialNum.empty() ? ctx.RegNum : ctx.RegNum + "/" + ctx.FilialNum}));
    out.Add(ValueLine({"BIKKO", ctx.Bik}));
    out.Add(ValueLine({"DTMO", CompactDate(ctx.ReportDate)}));
    out.Add(ValueLine({"DTME", CompactDate(ctx.ReportDate)}));
    out.Add(ValueLine({"DTMF", CompactDate(ctx.SignDate) + Copy(ctx.FormTime, 1, 2) + Copy(ctx.FormTime, 4, 2) + "00"}));
    out.Add("END_FORM OED_" + sodLetters + " 0");

    // 13. Protocol.
    const std::string protocol = "K" + codeLetters + "_PROT";
    out.Add("BEGIN_FORM " + protocol + " FULL");
    // A message of the same text as the one before it is the other status of
    // one line (a code holding both "E" and "W"), which text to XML makes again.
    std::string previous;
    ElementWalk messages = nodes.WalkElementsWithPath(root + "ПротоколКонтроляСообщение");
    for (ElementAt e; messages.Next(e);) {
        std::string text = nodes.OwnText(e);
        if (text.empty() || text == previous) continue;
        AddProtocolMessage(ctx, text);
        previous = std::move(text);
    }
    out.Add("END_FORM " + protocol + " 0");

    // 14. Explanatory text.
    if (const std::optional<std::string> explanation = ExplanationOf(nodes, root)) {
        std::string section = "FTX";
        if (!rules.explanation.contentsCode.empty() && sod[1] == rules.explanation.contentsCode)
            for (const CodeText &s : rules.explanation.sections)
                if (s.formCode == ctx.FormCode) section = std::string(s.text);
        out.Add(section == "FTX" ? std::string("BEGIN_FORM FTX") : "BEGIN_FORM " + section + " FULL");
        const std::string_view text = *explanation;
        AddQuotedTextLines(ctx, rules.explanationText ? rules.explanationText(ctx, text) : text);
        out.Add("END_FORM " + section + " 0");
    }

    // 15. End.
    out.Add("END_REPORT 0");

}

void WriteTextReport(Context &ctx) {
    // 16-17. Decoded, in code page 866, the non-blank lines joined. Each
    // block of lines goes once it is written, so the report is held about
    // once while it is written out.
    LineList &out = ctx.WorkList4;
    const std::size_t size = out.TextSize();
    TextBuffer &result = ctx.ResultText;
    result.clear();
    // Room for what decoding adds; room never written is never touched.
    result.TryReserve(size + size / 16);
    const ReportLineDecoder decoder;
    out.Drain([&](const TextView line) {
        const std::size_t at = result.size();
        decoder.AppendInOem(result, line);
        if (TrimView(result.view().substr(at)).empty())
            result.resize(at);
        else
            result.append("\r\n");
    });
}

}  // namespace quarnxml
